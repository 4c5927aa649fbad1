/*
 * Puts every sound and music play through one path: rules registered for the sample name may
 * refuse it, the source is listed with its unscaled volume, and the category's volume and on/off
 * switch are applied. Stop silences the source, informs the rules and removes the entry, while
 * Update removes entries whose event has finished. Volume and switch changes work on this list, so
 * they reach only the sources still in it. The on/off choices are read from the settings in Awake
 * and written back when changed.
 */
#include "audio/VAudioManager.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/Settings.h"
#include "engine/scene/World.h"

namespace {
constexpr const char* kMusicOffKey = "MusicOff";
constexpr const char* kSoundOffKey = "SoundOff";
}  // namespace

// Creates the manager on demand. Code that runs during teardown should ask checkInstance() first,
// as the events' OnDestroy methods do.
VAudioManager* VAudioManager::instance() {
  if (s_instance) return s_instance.get();
  engine::GameObject* go = engine::GameObject::Create("VAudioManager");
  auto* manager = go->AddComponent<VAudioManager>();
  engine::DontDestroyOnLoad(go);
  return manager;
}

bool VAudioManager::checkInstance() { return static_cast<bool>(s_instance); }

std::string VAudioManager::SampleName(const std::string& objectName) {
  // "Step(Clone)" becomes "Step", so instances of a template share the rules registered under its
  // name.
  size_t clone = objectName.find("(Clone)");
  return clone == std::string::npos ? objectName : objectName.substr(0, clone);
}

void VAudioManager::Awake() {
  // Any nonzero value means off; a missing key reads as on.
  m_isMusicOn = engine::Settings::GetInt(kMusicOffKey, 0) == 0;
  m_isSoundOn = engine::Settings::GetInt(kSoundOffKey, 0) == 0;
  // The newest manager wins.
  if (s_instance && s_instance.get() != this) engine::Destroy(&s_instance->gameObject());
  // A listener exists after this step, which VAudioController_KRV relies on when its own search
  // finds none.
  audioListener = engine::FindObjectOfType<engine::AudioListener>();
  if (!audioListener) {
    engine::GameObject* holder = engine::GameObject::Create("AudioListener");
    audioListener = holder->AddComponent<engine::AudioListener>();
    engine::DontDestroyOnLoad(holder);
  }
  s_instance = this;
}

void VAudioManager::OnDestroy() {
  // A manager replaced by a newer one must not clear the newer one's registration.
  if (s_instance.get() == this) s_instance.reset();
}

void VAudioManager::Update() {
  // Finished events are forgotten; so are sources that no longer exist, since nothing can
  // reach them any more.
  std::erase_if(m_playAudios, [](const Entry& e) {
    if (!e.source) return true;
    // An entry without an event has no playing state to ask, so it stays until it is stopped or
    // its source is gone.
    return e.info.audioEvt && !e.info.audioEvt->isPlaying();
  });
}

// The result points into m_playAudios, so it must not be kept once Update or Stop may have erased
// the entry.
const VAudioManager::AudioInfo* VAudioManager::InfoOf(const AudioSourcePort* audio) const {
  for (auto& e : m_playAudios)
    if (e.source.get() == audio) return &e.info;
  return nullptr;
}

void VAudioManager::PlaySound(AudioSourcePort* audio, const std::shared_ptr<engine::AudioClip>& clip, bool loop,
                              bool cutoff) {
  Play(audio, clip, loop, cutoff, true);
}

void VAudioManager::PlayMusic(AudioSourcePort* audio, const std::shared_ptr<engine::AudioClip>& clip, bool loop,
                              bool cutoff) {
  Play(audio, clip, loop, cutoff, false);
}

void VAudioManager::Play(AudioSourcePort* audio, const std::shared_ptr<engine::AudioClip>& clip, bool loop, bool cutoff,
                         bool sfx) {
  if (!audio || !clip) {
    engine::Log::Error(std::string("VAudioManager: a play without ") + (audio ? "a clip" : "an audio source") +
                       " is ignored");
    return;
  }
  // Rules get the real playing time: a 2 second clip at pitch 0.5 lasts 4. A refusal returns
  // before the list or the source is touched.
  if (!TryPlay(&audio->gameObject(), clip->length() / audio->pitch())) return;

  auto it = std::find_if(m_playAudios.begin(), m_playAudios.end(),
                         [audio](const Entry& e) { return e.source.get() == audio; });
  if (it != m_playAudios.end()) {
    // The source must carry its unscaled volume on entry. A caller that replays without resetting
    // it would have the category volume applied twice.
    it->info.volume = audio->volume();
  } else {
    AudioInfo info{audio->gameObject().GetComponent<IVAudioEvent>(), loop, sfx, audio->volume()};
    m_playAudios.push_back({audio, info});
  }
  // With a stored volume of 0.8 and a sound volume of 0.5 the source gets 0.4; setting the sound
  // volume to 1 later brings back 0.8.
  audio->SetVolume(audio->volume() * (sfx ? m_soundVolume : m_musicVolume));
  const bool on = sfx ? m_isSoundOn : m_isMusicOn;
  if (loop) {
    audio->SetLoop(true);
    audio->SetClip(clip);
    // A loop in a switched-off category is prepared and listed but not started, so SwitchCategory
    // can find it later.
    if (on) audio->Play();
    return;
  }
  audio->SetLoop(false);
  // Only a cutoff play replaces the source's own clip; otherwise PlayOneShot lays the new clip
  // over what is sounding.
  if (cutoff) audio->SetClip(clip);
  if (!on) return;
  if (cutoff)
    audio->Play();
  else
    audio->PlayOneShot(clip);
}

void VAudioManager::StopSound(AudioSourcePort* audio) { Stop(audio); }
void VAudioManager::StopMusic(AudioSourcePort* audio) { Stop(audio); }

void VAudioManager::Stop(AudioSourcePort* audio) {
  if (!audio) return;
  audio->Stop();
  // Rules hear of the stop even if the source is no longer in the list.
  TryStop(&audio->gameObject());
  std::erase_if(m_playAudios, [audio](const Entry& e) { return e.source.get() == audio; });
}

void VAudioManager::Pause(AudioSourcePort* audio) {
  if (audio) audio->Pause();
}

// True when no rule is registered for the name. The first refusal ends the walk, so later rules
// are not asked.
bool VAudioManager::TryPlay(engine::GameObject* go, float length) {
  if (!go) return true;
  auto it = m_audio_rules.find(SampleName(go->name()));
  if (it == m_audio_rules.end()) return true;
  const std::string sample = it->first;
  const float overTime = engine::Time::realtimeSinceStartup() + length;
  // By index: a rule may stop another sample, which reaches the rules again.
  for (size_t i = 0; i < it->second.size(); ++i) {
    IVAudioRule* rule = it->second[i].get();
    if (rule && !rule->Try(sample, go, overTime)) return false;
  }
  return true;
}

void VAudioManager::TryStop(engine::GameObject* go) {
  if (!go) return;
  auto it = m_audio_rules.find(SampleName(go->name()));
  if (it == m_audio_rules.end()) return;
  for (size_t i = 0; i < it->second.size(); ++i)
    if (IVAudioRule* rule = it->second[i].get()) rule->Stop(go);
}

// The name must be given without "(Clone)", since lookups strip it. Several rules for one name are
// asked in the order they were registered.
void VAudioManager::RegistRule(const std::string& name, IVAudioRule* rule) { m_audio_rules[name].emplace_back(rule); }

void VAudioManager::SetIsMusicOn(bool on) {
  // Set before SwitchCategory, because the loops it triggers end up in Play, which reads this flag
  // and would keep them silent.
  m_isMusicOn = on;
  SwitchCategory(false, on);
  engine::Settings::SetInt(kMusicOffKey, on ? 0 : 1);
}

void VAudioManager::SetIsSoundOn(bool on) {
  m_isSoundOn = on;
  SwitchCategory(true, on);
  engine::Settings::SetInt(kSoundOffKey, on ? 0 : 1);
}

void VAudioManager::SwitchCategory(bool sfx, bool on) {
  if (on) {
    // Collected first: a trigger plays through this manager and may add entries.
    std::vector<engine::Ref<IVAudioEvent>> loops;
    // Only loops come back when a category is switched on; one-shots that were stopped do not.
    for (auto& e : m_playAudios)
      if (e.info.sfx == sfx && e.info.loop && e.info.audioEvt) loops.push_back(e.info.audioEvt);
    for (auto& evt : loops)
      if (evt) evt->Trigger();
    return;
  }
  // The entries stay in the list here, unlike in Stop, so that loops can be triggered again later.
  for (auto& e : m_playAudios)
    if (e.info.sfx == sfx && e.source) e.source->Stop();
}

void VAudioManager::SetMusicVolume(float volume) {
  m_musicVolume = std::clamp(volume, 0.0f, 1.0f);
  ScaleCategory(false, m_musicVolume);
}

void VAudioManager::SetSoundVolume(float volume) {
  m_soundVolume = std::clamp(volume, 0.0f, 1.0f);
  ScaleCategory(true, m_soundVolume);
}

void VAudioManager::ScaleCategory(bool sfx, float volume) {
  // Scales from the stored volume and not the current one, so repeated changes do not add up and a
  // volume of 0 can be undone.
  for (auto& e : m_playAudios)
    if (e.info.sfx == sfx && e.source) e.source->SetVolume(e.info.volume * volume);
}
