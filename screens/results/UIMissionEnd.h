#pragma once
// The results screen "MissionEnd" of a finished mission. When it opens it settles the run
// record: the experience, kills, score, money and accuracy of the character who played, his
// new level, his lifetime statistics, the money balance and the save; it shows the victory or
// defeat banner, the five results and the character with his bars. Afterwards it only
// navigates. A record is settled once: opening the screen again shows the same results and
// pays nothing more.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/DataState.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "screens/frame/UIScreenFrame.h"
#include "soldier/controller/PlayerContral.h"
#include "ui_toolkit/text/VUILabel.h"

class UIMissionEnd : public UIScreenFrame {
 public:
  // The highest level a character reaches; a character table that describes fewer levels
  // ends the levelling at its last one.
  static constexpr int kTopLevel = 50;
  // Bars show their right cap from this width (UI units).
  static constexpr float kRightCapFrom = 102.0f;
  static constexpr const char* kAudioObjectName = "AudioContral";

  engine::Ref<engine::GameObject> UIBlockObj;  // shields the screen while the top bar menu is open
  engine::Ref<engine::GameObject> m_charactorUIShow;
  engine::Ref<engine::GameObject> m_victoryObj;
  engine::Ref<engine::GameObject> m_loseObj;
  engine::Ref<VUILabel> m_missionExpText, m_missionExpTitle;
  engine::Ref<VUILabel> m_missionKillsText, m_missionKillsTitle;
  engine::Ref<VUILabel> m_missionScoreText, m_missionScoreTitle;
  engine::Ref<VUILabel> m_missionMoneyText, m_missionMoneyTitle;
  engine::Ref<VUILabel> m_missionAccuracyText;
  int32_t m_missionExp = 0;
  int32_t m_missionKills = 0;
  int32_t m_missionScore = 0;
  int32_t m_missionMoney = 0;
  int32_t m_missionAccuracy = 0;
  engine::Ref<PlayerContral> m_player;
  std::vector<std::shared_ptr<engine::Prefab>> CharaterObjects;  // the four characters, index = character - 1

  void Start() override;
  void HandleEvent(VUIControl* control, int32_t eventType, float wparam, float lparam, engine::Object* data) override;

  // The level-up of the current character: whole levels while his experience exceeds what
  // his level needs.
  void ExpForShow();
  void CreatePlayerModel(int charactorIndex);
  // The model stays until the scene ends.
  void DeletePlayerModel() {}
  void UpdateLvBar(int index);
  void UpdateHpBar(int index);
  void UpdateSpeedBar(int index);

  static void Reflect(engine::TypeInfo<UIMissionEnd>& t);

 private:
  // Works the record out and pays it; the results it settled.
  DataState::MissionTempData::Settlement Settle(int character, bool pass);
  void ShowResults(const DataState::MissionTempData::Settlement& results);
  // Pushes "WorldMap" on the history and fades: "Shop", "MissionConfirm" and the levels
  // through "Loading", the rest straight. A scene not of the build does nothing.
  bool SwitchScene(const std::string& scene);
  engine::GameObject* Bar(const char* name) const;
};
