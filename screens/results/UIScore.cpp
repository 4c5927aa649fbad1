/*
 * Shows the saved statistics of one character at a time and lets the player step through the four.
 * Start and the arrow buttons both run UpdateCharacterScoreInfo, a routine that slides the panel
 * out, refills it and slides it back in with a fresh preview model. The methods share
 * m_charactorIndex, which picks the record and the model, and m_charactorScoreInfoShow, which
 * tells the routine whether there is a panel to slide out first. The remaining events lead to
 * other scenes, with the scene history deciding where "Back" goes.
 */
#include "screens/results/UIScore.h"

#include <cstdio>
#include <optional>

#include "audio/VAudioController.h"
#include "data/DataCenter.h"
#include "engine/core/Log.h"
#include "screens/briefing/CharacterModel.h"
#include "screens/frame/UtilUIUpdateAttribute.h"

namespace {

void Show(VUILabel* label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

void UIScore::Start() {
  AttachToRoot();
  FadeIn();
  DataState& state = DataCenter::State();
  VAudioController* audio = MakeMenuAudioIfMissing(kAudioObjectName);
  // Menu music is started when something else was playing. Recording its name in the shared state
  // keeps the next screen that makes this test from starting it again, and the mission's own
  // track, named after its level scene, is then stopped.
  if (audio && state.bgmName != kMenuMusic) {
    audio->PlayAudio(kMenuMusic);
    state.bgmName = kMenuMusic;
    audio->StopAudio("Mus_" + LevelSceneName(state.GetLevelInfo()->scene));
  }
  // A model is created at once so the stage is filled from the start; the routine replaces it when
  // it slides the panel in.
  CreatePlayerModel(m_charactorIndex);
  StartRoutine(UpdateCharacterScoreInfo(m_charactorIndex));
}

void UIScore::ShowCharacter(int32_t index) {
  // The member must be set before the routine starts, because UpdateCharacterScore and
  // ShowCharactorInfo read it and not the routine's parameter.
  m_charactorIndex = index;
  StartRoutine(UpdateCharacterScoreInfo(m_charactorIndex));
}

void UIScore::HandleEvent(VUIControl* control, int32_t eventType, float, float, engine::Object*) {
  const std::string& name = NameOf(control);
  const char* sound = kClickSound;
  if (name == "Left" && eventType == kClick) {
    // Stepping left from character 1 gives 0 and wraps to 4; stepping right from 4 gives 5 and
    // wraps to 1.
    ShowCharacter(m_charactorIndex - 1 <= 0 ? kCharacters : m_charactorIndex - 1);
    // No click is played for the arrows, since the routine plays the panel's slide sounds.
    return;
  } else if (name == "Right" && eventType == kClick) {
    ShowCharacter(m_charactorIndex + 1 > kCharacters ? 1 : m_charactorIndex + 1);
    return;
  } else if (name == "CharactorUIShowMove") {
    return;
  } else if (name == "Back" && eventType == kClick) {
    GoBack();
    sound = kBackSound;
  } else if (name == "Function" && HandleTopBarMenu(control, eventType, UIBlockObj.get(), kSlipInThenOut)) {
    return;  // the top bar menu plays its own click
  } else if (const char* scene = TopBarScene(name); scene && eventType == kClick) {
    // Back from there leads here.
    if (SwitchScene(scene)) UtilUIUpdateAttribute::SetLastScene("Score");
  } else if ((name == "Achievements" || name == "Rank") && eventType == kClick) {
    // Nothing behind these; the press still sounds.
  } else {
    return;
  }
  PlayMenuSound(sound);
}

bool UIScore::SwitchScene(const std::string& scene) {
  if (scene.empty() || scene == "Score") return false;
  // This does not touch the history. The top bar branch pushes "Score" and GoBack pops, each after
  // a fade was accepted.
  return FadeStraight(scene);
}

void UIScore::GoBack() {
  const std::optional<std::string> last = UtilUIUpdateAttribute::GetLastScene();
  if (!last) {
    engine::Log::Error(gameObject().name() + ": \"Back\" with an empty scene history; the screen stays");
    return;
  }
  // Popped only once the fade is on its way, so a refused name keeps the way back.
  if (SwitchScene(*last)) UtilUIUpdateAttribute::PopLastScene();
}

engine::Routine UIScore::UpdateCharacterScoreInfo(int32_t index) {
  // The panel has to be out of view before its texts change, so the routine waits for the slide to
  // finish. When the panel is already out, the refill starts at once.
  if (m_charactorScoreInfoShow) {
    HideCharactorInfo();
    m_charactorScoreInfoShow = false;
    co_await engine::WaitForSeconds(kPanelSlide);
  }
  UpdateCharacterScore();
  const CharacterEquipInfo* info = DataCenter::Save().GetCharacterEquipInfo(index);
  // A missing character record clears the name, so the previous character's name does not stay on
  // screen.
  if (engine::GameObject* name = FindUI("VUIControl/Name/NameText"))
    Show(name->GetComponent<VUILabel>(), info ? info->name : std::string());
  ShowCharactorInfo();
  m_charactorScoreInfoShow = true;
  co_await engine::WaitForSeconds(kPanelSlide);
  co_await engine::NextFrame{};
}

std::string UIScore::TimeText(int32_t seconds) {
  // 7384 seconds give h = 2, then 184 / 60 = 3 minutes and 7384 - 7200 - 180 = 4 seconds:
  // "02:03:04". Hours are not wrapped at 24, and 100 or more simply take a third digit.
  const int32_t h = seconds / 3600;
  const int32_t m = (seconds - 3600 * h) / 60;
  const int32_t s = seconds - 3600 * h - 60 * m;
  char text[40];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", h, m, s);
  return text;
}

void UIScore::UpdateCharacterScore() {
  DataSave& save = DataCenter::Save();
  // The medal count belongs to the whole save, so it is shown even when the character has no
  // record. The other labels then keep their earlier text.
  Show(AchievementsEarned.get(), std::to_string(save.GetMedalCount()));
  const CharacterEquipInfo* info = save.GetCharacterEquipInfo(m_charactorIndex);
  if (!info) {
    engine::Log::Error("No record of character " + std::to_string(m_charactorIndex) + "; no statistics to show");
    return;
  }
  Show(AverageAccuracy.get(), std::to_string(info->averageAccuracy) + "%");
  Show(Bosses_Killed.get(), std::to_string(info->bossKill));
  Show(Deaths.get(), std::to_string(info->dead));
  Show(Distance_Walked.get(), std::to_string(info->distanceWalked) + "KM");
  Show(Enemies_Killed.get(), std::to_string(info->emenyKill));
  Show(Missions_Completed.get(), std::to_string(info->mainMissionComplete));
  Show(Time_Played.get(), TimeText(info->totalTime));
}

void UIScore::ShowCharactorInfo() {
  PlayClip(FindUI("VUIControl/ScoreWindow"), "EquipmentInAnim");
  PlayClip(PreviewCamera(), "CharactorUIShowCameraAnim");
  PlayMenuSound("Meu_SuitUp_RightSide_Slipout_First");
  // The old model is removed before the new one is made, because CreatePlayerModel overwrites
  // m_player, the reference needed to destroy it.
  DeletePlayerModel();
  CreatePlayerModel(m_charactorIndex);
  PlayClip(FindUI("VUIControl/CharacterDetails"), "CharacterDetailsIn");
  PlayClip(FindUI("VUIControl/Name"), "NameInAnim");
}

void UIScore::HideCharactorInfo() {
  PlayClip(FindUI("VUIControl/ScoreWindow"), "EquipmentAnim");
  PlayClip(PreviewCamera(), "CharactorUIShowCameraAnimOut");
  PlayMenuSound("Meu_SuitUp_RightSide_Slipout");
  PlayClip(FindUI("VUIControl/CharacterDetails"), "CharacterDetailsOut");
  PlayClip(FindUI("VUIControl/Name"), "NameAnim");
}

engine::GameObject* UIScore::PreviewCamera() const {
  // The result is null when the stage is not set or has no "Camera" child.
  engine::Transform* camera = m_charactorUIShow ? m_charactorUIShow->transform().Find("Camera") : nullptr;
  return camera ? &camera->gameObject() : nullptr;
}

void UIScore::CreatePlayerModel(int32_t charactorIndex) {
  m_player = character_model::Create(CharaterObjects, charactorIndex, m_charactorUIShow.get());
}

void UIScore::DeletePlayerModel() {
  // The whole game object is destroyed, not just the PlayerContral component, and the reference is
  // cleared so nothing here uses it afterwards.
  if (PlayerContral* player = m_player.get()) engine::Destroy(&player->gameObject());
  m_player = nullptr;
}

void UIScore::Reflect(engine::TypeInfo<UIScore>& t) {
  t.Field("m_charactorUIShow", &UIScore::m_charactorUIShow, "the preview stage")
      .Field("UIBlockObj", &UIScore::UIBlockObj, "shown while the top bar menu is open")
      .Field("m_charactorIndex", &UIScore::m_charactorIndex, "the shown character, 1 to 4")
      .Field("m_charactorScoreInfoShow", &UIScore::m_charactorScoreInfoShow, "the statistics panel shows")
      .Field("CharaterObjects", &UIScore::CharaterObjects, "the four character templates, character 1 first")
      .Field("AchievementsEarned", &UIScore::AchievementsEarned)
      .Field("AverageAccuracy", &UIScore::AverageAccuracy)
      .Field("Bosses_Killed", &UIScore::Bosses_Killed)
      .Field("Deaths", &UIScore::Deaths)
      .Field("Distance_Walked", &UIScore::Distance_Walked)
      .Field("Enemies_Killed", &UIScore::Enemies_Killed)
      .Field("Missions_Completed", &UIScore::Missions_Completed)
      .Field("Time_Played", &UIScore::Time_Played);
}
