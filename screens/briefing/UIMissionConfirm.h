#pragma once
// The mission briefing "MissionConfirm": the player steps through the four characters, sees
// the shown one turning on the preview stage with his name, level, experience, hit-point and
// speed bars, equips him by dragging rows of the equipment lists onto his slots, and launches
// the chosen mission level. Opened from the base hub it only equips (the bank button stands
// where the launch button was).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/conf/WeaponType.h"
#include "engine/resources/Resources.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "screens/briefing/CharacterModel.h"
#include "screens/frame/UIScreenFrame.h"
#include "soldier/controller/PlayerContral.h"
#include "ui_toolkit/gestures/VUIScroll.h"
#include "ui_toolkit/sprites/VUITexture.h"

class CharacterEquipInfo;
class VUIButtonSelectGroupEx2;

class UIMissionConfirm : public UIScreenFrame {
 public:
  static constexpr const char* kSceneName = "MissionConfirm";
  // Where a preview model stands on the stage, and the way it faces there (degrees).
  static constexpr glm::vec3 kModelPosition = character_model::kStagePosition;
  static constexpr float kModelFacing = character_model::kFacing;
  // Hit points and speed that fill their bars; from this width a bar shows its right cap.
  static constexpr float kFullHp = 13728.0f;
  static constexpr float kFullSpeed = 10.0f;
  static constexpr float kRightCapFrom = 102.0f;
  // The panels slide for this long before they are refilled.
  static constexpr float kSlideTime = 0.25f;
  // The equipment list: rows 65 units apart from (34, 70), a rubber band of 240 beyond them.
  static constexpr float kRowHeight = 65.0f;
  static constexpr float kRowX = 34.0f;
  static constexpr float kFirstRowY = 70.0f;
  static constexpr float kScrollBand = 240.0f;

  engine::Ref<engine::GameObject> m_charactorUIShow;
  engine::Ref<engine::GameObject> UIBlockObj;
  engine::Ref<VUITexture> m_VUITextureDynamic;
  engine::Ref<PlayerContral> m_player;
  int32_t m_charactorIndex = 1;
  bool m_equipmentExpandShow = false;
  bool m_charactorInfoShow = true;
  bool m_equipmentWindowShow = true;
  engine::Ref<VUIScroll> m_scroll;
  engine::Ref<engine::GameObject> m_scrollObect;
  engine::Ref<engine::GameObject> m_sliderObject;
  std::vector<std::shared_ptr<engine::Prefab>> CharaterObjects;

  void Start() override;
  void HandleEvent(VUIControl* control, int32_t eventType, float wparam, float lparam, engine::Object* data) override;

  // Leaves for `scene`: "MissionConfirm" goes on the scene history, the shop and the mission
  // levels through "Loading". False, and nothing done, when the fade refuses the scene.
  bool SwitchScene(const std::string& scene);
  void ShowAttribute();
  void HideAttribute();

  // ---- the character panel ----
  engine::Routine UpdateCharacterInfo(int index);
  void CreatePlayerModel(int charactorIndex);
  void DeletePlayerModel();
  void ShowCharactorInfo();
  void HideCharactorInfo();
  void UpdateLvBar(int index);
  void UpdateHpBar(int index);
  void UpdateSpeedBar(int index);

  // ---- the equipment panel ----
  engine::Routine UpdateCharacterEquipInfo(int index);
  // Redraws the three slots of the character; the drag-to-equip widget calls it after equipping.
  void RefreshCharacterEquipInfo(int index);
  // The weapon's stars, 0 to 5, from its upgrade levels.
  int getStar(const std::string& name) const;
  // The details panel for a weapon; false when the weapon is not in the tables.
  bool UpdateWeaponsInfo(const std::string& name);
  void UpdateSkillInfo(const std::string& name);
  engine::Routine UpdateWeaponsExpand(WeaponType type);
  engine::Routine UpdateArmorsExpand();
  engine::Routine UpdateItemsExpand();
  engine::Routine UpdateSkillsExpand();
  void DeletScrollChild();

  static void Reflect(engine::TypeInfo<UIMissionConfirm>& t);

 private:
  enum class ListKind { Weapons, Armors, Items, Skills };

  engine::Routine UpdateExpand(ListKind kind, WeaponType type);
  // The rows of a list, made below the row template; how many.
  int BuildRows(ListKind kind, WeaponType type, engine::GameObject& rowTemplate);
  // A copy of the row template beside it: the k-th row, named `key`, switched on.
  engine::GameObject* AddRow(engine::GameObject& rowTemplate, const std::string& key, int k);
  void FitScroll(int rows);
  void OpenList();
  void CloseList();
  void StepCharacter(int step);
  // A weapon slot's event: its details, then the list of its weapon type.
  bool ChooseWeaponSlot(VUIControl& button, const std::string& weapon);
  void DeselectCurrentSlot();
  void DeselectCurrentRow();
  void FillWeaponSlot(engine::GameObject& slot, const std::string& weapon);
  void FillSkillSlot(engine::GameObject& slot, const std::string& skill);
  // Gives the sprite the frame, registered from the screen's atlas first when `load`.
  void SetIcon(engine::GameObject& owner, const char* child, const std::string& frame, bool load);
  void FitWeaponModel(const std::string& weapon);
  // The shown character's record; null, logged, when the save has none.
  CharacterEquipInfo* Record(int index) const;
  VUIButtonSelectGroupEx2* SlotGroup() const;
  engine::GameObject* Panel(const char* path) const;
};
