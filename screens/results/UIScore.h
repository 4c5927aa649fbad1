#pragma once
// The campaign's statistics screen "Score": one character at a time in a carousel of the
// four, with his preview model, his name and eight lifetime statistics that the results
// screen gathered. It writes nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "screens/frame/UIScreenFrame.h"
#include "soldier/controller/PlayerContral.h"
#include "ui_toolkit/text/VUILabel.h"

class UIScore : public UIScreenFrame {
 public:
  static constexpr int kCharacters = 4;
  static constexpr float kPanelSlide = 0.25f;  // seconds the panel takes to slide out or in
  static constexpr const char* kAudioObjectName = "AudioContral";

  engine::Ref<engine::GameObject> m_charactorUIShow;
  engine::Ref<engine::GameObject> UIBlockObj;  // shields the screen while the top bar menu is open
  engine::Ref<PlayerContral> m_player;
  int32_t m_charactorIndex = 1;  // the shown character, 1 to 4
  bool m_charactorScoreInfoShow = true;
  std::vector<std::shared_ptr<engine::Prefab>> CharaterObjects;  // the four characters, index = character - 1
  engine::Ref<VUILabel> AchievementsEarned, AverageAccuracy, Bosses_Killed, Deaths, Distance_Walked, Enemies_Killed,
      Missions_Completed, Time_Played;

  void Start() override;
  void HandleEvent(VUIControl* control, int32_t eventType, float wparam, float lparam, engine::Object* data) override;

  // Slides the panel out (when it shows), refills it for `index` and slides it in again.
  engine::Routine UpdateCharacterScoreInfo(int32_t index);
  void UpdateCharacterScore();
  void ShowCharactorInfo();
  void HideCharactorInfo();
  void CreatePlayerModel(int32_t charactorIndex);
  void DeletePlayerModel();

  // "h:mm:ss" with every part at least two digits: 3725 s is "01:02:05".
  static std::string TimeText(int32_t seconds);

  static void Reflect(engine::TypeInfo<UIScore>& t);

 private:
  // Fades straight to `scene` unless it is empty or this screen; false when nothing fades.
  bool SwitchScene(const std::string& scene);
  // "Back": to the top of the scene history, popped once the fade started.
  void GoBack();
  void ShowCharacter(int32_t index);
  // The preview stage's camera, which carries the stage's clips.
  engine::GameObject* PreviewCamera() const;
};
