#pragma once
// The one place where audio sources start and stop: music and sound-effect categories with
// their volumes and on/off switches, the sources it played (so later changes reach them),
// and the per-sample rules asked before each play. Lives across scene loads.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "audio/AudioSourcePort.h"
#include "audio/IVAudioEvent.h"
#include "audio/IVAudioRule.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class VAudioManager : public engine::Component {
 public:
  struct AudioInfo {
    engine::Ref<IVAudioEvent> audioEvt;
    bool loop = false;
    bool sfx = true;
    // The source's volume just before the category volume was applied.
    float volume = 1.0f;
  };

  // The current manager; creates a persistent "VAudioManager" object when there is none.
  static VAudioManager* instance();
  // Whether a manager exists; never creates one.
  static bool checkInstance();
  // An event object's name cut before its first "(Clone)".
  static std::string SampleName(const std::string& objectName);

  void PlaySound(AudioSourcePort* audio, const std::shared_ptr<engine::AudioClip>& clip, bool loop,
                 bool cutoff = false);
  void PlayMusic(AudioSourcePort* audio, const std::shared_ptr<engine::AudioClip>& clip, bool loop,
                 bool cutoff = false);
  void StopSound(AudioSourcePort* audio);
  void StopMusic(AudioSourcePort* audio);
  void Pause(AudioSourcePort* audio);

  // Asks the rules of the object's sample name; `length` is the clip's playing time in seconds.
  bool TryPlay(engine::GameObject* go, float length);
  void TryStop(engine::GameObject* go);
  void RegistRule(const std::string& name, IVAudioRule* rule);

  bool isMusicOn() const { return m_isMusicOn; }
  void SetIsMusicOn(bool on);
  bool isSoundOn() const { return m_isSoundOn; }
  void SetIsSoundOn(bool on);
  float musicVolume() const { return m_musicVolume; }
  void SetMusicVolume(float volume);
  float soundVolume() const { return m_soundVolume; }
  void SetSoundVolume(float volume);

  engine::AudioListener* AudioListener() const { return audioListener.get(); }
  void ClearLoop() {}

  // The entry of a source the manager remembers, or null.
  const AudioInfo* InfoOf(const AudioSourcePort* audio) const;
  size_t playingCount() const { return m_playAudios.size(); }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeInfo<VAudioManager>&) {}

 private:
  struct Entry {
    engine::Ref<AudioSourcePort> source;
    AudioInfo info;
  };

  void Play(AudioSourcePort* audio, const std::shared_ptr<engine::AudioClip>& clip, bool loop, bool cutoff, bool sfx);
  void Stop(AudioSourcePort* audio);
  void SwitchCategory(bool sfx, bool on);
  void ScaleCategory(bool sfx, float volume);

  // In play order, so volume and switch changes reach the sources in a fixed order.
  std::vector<Entry> m_playAudios;
  std::map<std::string, std::vector<engine::Ref<IVAudioRule>>> m_audio_rules;
  bool m_isMusicOn = true;
  bool m_isSoundOn = true;
  float m_musicVolume = 1.0f;
  float m_soundVolume = 1.0f;
  engine::Ref<engine::AudioListener> audioListener;
  inline static engine::Ref<VAudioManager> s_instance;
};
