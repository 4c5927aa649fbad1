/*
 * Applies the saved volumes, makes sure the shared music object exists, and fades to "dash1" on
 * "Begin".
 */
#include "screens/opening/UIEntry.h"

#include "audio/VAudioController.h"
#include "audio/VAudioManager.h"
#include "data/DataCenter.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "screens/frame/UtilUIUpdateAttribute.h"

void UIEntry::Start() {
  engine::Time::SetTargetFrameRate(kTargetFrameRate);
  AttachToRoot();
  FadeIn();

  const DataSave& save = DataCenter::Save();
  VAudioManager* manager = VAudioManager::instance();
  // Options are stored as 0 to 100 and the manager takes a fraction, so 50 becomes 0.5.
  manager->SetMusicVolume(static_cast<float>(save.GetOptionMusic()) / 100.0f);
  manager->SetSoundVolume(static_cast<float>(save.GetOptionSound()) / 100.0f);

  // The title's menu audio object outlives every menu; a second visit keeps the one there is
  // and the music it plays.
  DataState& state = DataCenter::State();
  // Anything placed below this return runs only when no audio object exists yet.
  if (state.audio) return;
  engine::GameObject* go = engine::GameObject::Create("AudioController");
  auto* audio = go->AddComponent<VAudioController>();
  state.audio = go;
  state.bgmName = kMenuMusic;
  audio->PlayAudio(kMenuMusic);
  // Keeps the object alive through scene loads, since state.audio refers to it beyond this scene.
  engine::DontDestroyOnLoad(go);
}

void UIEntry::HandleEvent(VUIControl* control, int32_t eventType, float, float, engine::Object*) {
  if (NameOf(control) != "Begin" || eventType != kClick) return;
  PlayMenuSound("Meu_Button_GO");
  // Recorded only when the fade was accepted, so a refused scene leaves the last scene as it was.
  if (SwitchScene("dash1")) UtilUIUpdateAttribute::SetLastScene("Entry");
}

bool UIEntry::SwitchScene(const std::string& scene) { return FadeStraight(scene); }
