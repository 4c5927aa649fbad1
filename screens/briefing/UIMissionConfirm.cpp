/*
 * Runs the mission briefing: stepping through the four characters, opening the lists of their
 * equipment, and leaving for the mission or another scene. m_charactorIndex is the state these
 * steps share; when it changes, the info routines are started again and the weapon panel is
 * refilled from the save's record. HandleEvent routes a control by its name and event type and
 * plays one sound at the end unless a branch returns earlier. SwitchScene starts the fade and puts
 * the briefing on the scene history.
 */
#include "screens/briefing/UIMissionConfirm.h"

#include "data/DataCenter.h"
#include "data/LevelInfo.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "screens/frame/ScreenTools.h"
#include "screens/frame/UtilUIUpdateAttribute.h"
#include "ui_toolkit/controls/VUIButtonSelectGroupEx2.h"

namespace {

constexpr const char* kSlotSound = "Meu_Gun_Drawup&Select";
constexpr const char* kGoSound = "Meu_Button_GO";

}  // namespace

void UIMissionConfirm::Start() {
  // The briefing plays no music of its own: it only needs the object its sounds play on.
  MakeMenuAudioIfMissing("AudioContral");
  AttachToRoot();
  FadeIn();
  if (engine::GameObject* scroll = Panel("VUIControl/EquipmentWindow/EquipmentsExpand/EquipmentExpandScroll/Scroll"))
    m_scroll = scroll->GetComponent<VUIScroll>();
  m_scrollObect = Panel("VUIControl/EquipmentWindow/EquipmentsExpand/EquipmentExpandScroll/ScrollObject");
  m_sliderObject = Panel("VUIControl/Slider/SliderEquip");

  // Coming from the hub, the bank button is shown in place of "Go". A last scene that is absent
  // compares unequal and counts as not coming from the hub.
  const bool fromBase = UtilUIUpdateAttribute::GetLastScene() == std::optional<std::string>("Base");
  if (engine::GameObject* go = Panel("VUIControl/Go")) SetActiveRecursively(*go, !fromBase);
  if (engine::GameObject* bank = Panel("VUIControl/VMarket")) SetActiveRecursively(*bank, fromBase);

  StartRoutine(UpdateCharacterEquipInfo(m_charactorIndex));
  StartRoutine(UpdateCharacterInfo(m_charactorIndex));
  CreatePlayerModel(m_charactorIndex);
  // The weapon panel opens on the first weapon; without a record it is left as the scene has it.
  if (const CharacterEquipInfo* record = Record(m_charactorIndex)) UpdateWeaponsInfo(record->weapon01);
}

// Logs a path that is not found, but still returns null for it, so callers have to test the
// result.
engine::GameObject* UIMissionConfirm::Panel(const char* path) const {
  engine::GameObject* go = FindUI(path);
  if (!go) engine::Log::Error(std::string("MissionConfirm: no \"") + path + "\" in the scene");
  return go;
}

CharacterEquipInfo* UIMissionConfirm::Record(int index) const {
  CharacterEquipInfo* record = DataCenter::Save().GetCharacterEquipInfo(index);
  if (!record) engine::Log::Error("MissionConfirm: the save holds no character " + std::to_string(index));
  return record;
}

void UIMissionConfirm::HandleEvent(VUIControl* control, int32_t eventType, float wparam, float, engine::Object*) {
  const std::string& name = NameOf(control);
  const char* sound = kClickSound;
  // The top-bar targets that come back here: the briefing stays twice on the history.
  auto leaveAndReturn = [this](const char* scene) {
    // SwitchScene has already recorded the briefing, so this makes the second record; it happens
    // only when the fade started.
    if (SwitchScene(scene)) UtilUIUpdateAttribute::SetLastScene(kSceneName);
  };
  if (name == "Left" && eventType == kClick) {
    StepCharacter(-1);
  } else if (name == "Right" && eventType == kClick) {
    StepCharacter(+1);
  } else if (name == "CharactorUIShowMove" && eventType == 2) {
    // wparam goes in unchanged as the angle about the vertical axis. The branch returns early, so
    // turning the model makes no sound, and it does nothing while there is no model.
    if (!m_player) return;
    m_player->SetEnabled(false);
    m_player->transform().Rotate(glm::vec3(0.0f, 1.0f, 0.0f), wparam);
    return;
  } else if ((name == "WeaponBtn1" || name == "WeaponBtn2") && eventType == 1) {
    const CharacterEquipInfo* record = Record(m_charactorIndex);
    // Each slot opens on the weapon the save records for it. Without a record, or when the slot is
    // not chosen, the press stays silent.
    if (!record || !ChooseWeaponSlot(*control, name == "WeaponBtn1" ? record->weapon01 : record->weapon02)) return;
    sound = kSlotSound;
  } else if (name == "WeaponBtn3" && eventType == 1) {
    const CharacterEquipInfo* record = Record(m_charactorIndex);
    // Unlike the weapon slots, a missing record does not stop this branch: the skill list opens
    // all the same.
    UpdateSkillInfo(record ? record->skill : std::string());
    StartRoutine(UpdateSkillsExpand());
    DeselectCurrentRow();
    sound = kSlotSound;
  } else if (name == "ItemsBtn" && eventType == 1) {
    // The items and armor slots return here without the shared sound at the end.
    StartRoutine(UpdateItemsExpand());
    return;
  } else if (name == "ArmorBtn" && eventType == 1) {
    StartRoutine(UpdateArmorsExpand());
    return;
  } else if (name == "Btn" && eventType == 1) {
    // Choosing a row in the list takes the selection away from the slot buttons.
    DeselectCurrentSlot();
    sound = kSlotSound;
  } else if (name == "CloseExpand" && eventType == kClick) {
    CloseList();
  } else if (name == "Go" && eventType == kClick) {
    const std::string target = LevelSceneName(DataCenter::State().GetLevelInfo()->scene);
    // The character is stored only once the fade has begun. ClearScene has to follow SwitchScene,
    // which has just recorded the briefing; in the other order "MissionConfirm" would stay on the
    // history.
    if (SwitchScene(target)) {
      DataCenter::State().SetCurrentCharactor(m_charactorIndex);
      UtilUIUpdateAttribute::ClearScene();
    }
    sound = kGoSound;
  } else if (name == "Back" && eventType == kClick) {
    SwitchScene("WorldMap");
    sound = kBackSound;
  } else if (name == "VMarket" && eventType == kClick) {
    leaveAndReturn("IAP");
  } else if (name == "Function" && eventType == kPushed) {
    ShowAttribute();
    if (UIBlockObj) SetActiveRecursively(*UIBlockObj, true);
  } else if (name == "Function" && eventType == kReleased) {
    HideAttribute();
    if (UIBlockObj) SetActiveRecursively(*UIBlockObj, false);
  } else if (name == "Base" && eventType == kClick) {
    leaveAndReturn("Base");
  } else if (name == "Dailies" && eventType == kClick) {
    leaveAndReturn("Medals");
  } else if (name == "Shop" && eventType == kClick) {
    leaveAndReturn("Shop");
  } else if (name == "Options" && eventType == kClick) {
    leaveAndReturn("Options");
  } else if ((name == "Achievements" || name == "Rank") && eventType == kClick) {
    // Nothing behind these; the press still sounds.
  } else {
    // Unknown names end here, and so do known names with an event type they do not handle; neither
    // makes a sound.
    return;
  }
  PlayMenuSound(sound);
}

void UIMissionConfirm::StepCharacter(int step) {
  // Wraps at both ends: a step of +1 from 4 gives 1, and -1 from 1 gives 4.
  if (step > 0)
    m_charactorIndex = m_charactorIndex >= 4 ? 1 : m_charactorIndex + 1;
  else
    m_charactorIndex = m_charactorIndex <= 1 ? 4 : m_charactorIndex - 1;
  StartRoutine(UpdateCharacterEquipInfo(m_charactorIndex));
  StartRoutine(UpdateCharacterInfo(m_charactorIndex));
  if (const CharacterEquipInfo* record = Record(m_charactorIndex)) UpdateWeaponsInfo(record->weapon01);
  // The list's rows and the selected slot still belong to the character before, so both are
  // cleared.
  DeletScrollChild();
  DeselectCurrentSlot();
}

bool UIMissionConfirm::SwitchScene(const std::string& scene) {
  // The search matches "Level" anywhere in the name, so a scene whose name contains it goes
  // through the loading screen.
  const bool throughLoading = scene == "Shop" || scene == kSceneName || scene.find("Level") != std::string::npos;
  if (!(throughLoading ? FadeThroughLoading(scene) : FadeStraight(scene))) return false;
  UtilUIUpdateAttribute::SetLastScene(kSceneName);
  return true;
}

// Fixes the slide mode for this screen; the bank and the hub pass kSlipOutThenIn instead.
// HideAttribute uses the same mode.
void UIMissionConfirm::ShowAttribute() { UIScreenFrame::ShowAttribute(kSlipInThenOut); }

void UIMissionConfirm::HideAttribute() { UIScreenFrame::HideAttribute(kSlipInThenOut); }

// Looked up anew at each call; null when the panel or its group component is missing, which
// DeselectCurrentSlot tolerates.
VUIButtonSelectGroupEx2* UIMissionConfirm::SlotGroup() const {
  engine::GameObject* slots = Panel("VUIControl/EquipmentWindow/Equipments");
  return slots ? slots->GetComponent<VUIButtonSelectGroupEx2>() : nullptr;
}

// The slots and the list's rows are two separate groups, so selecting in one does not clear the
// other; the handlers do that through this method and DeselectCurrentRow.
void UIMissionConfirm::DeselectCurrentSlot() {
  if (VUIButtonSelectGroupEx2* group = SlotGroup())
    if (VUIButtonSelect* current = group->GetCurrentButton()) current->SetSelected(false);
}

void UIMissionConfirm::DeselectCurrentRow() {
  // Relies on the object Start looked up and does nothing if it was not found.
  auto* group = m_scrollObect ? m_scrollObect->GetComponent<VUIButtonSelectGroupEx2>() : nullptr;
  if (!group) return;
  if (VUIButtonSelect* current = group->GetCurrentButton()) current->SetSelected(false);
}

void UIMissionConfirm::Reflect(engine::TypeInfo<UIMissionConfirm>& t) {
  t.Field("m_charactorUIShow", &UIMissionConfirm::m_charactorUIShow,
          "the preview stage the models stand on; its child \"Camera\" carries the preview camera's clips")
      .Field("UIBlockObj", &UIMissionConfirm::UIBlockObj, "the touch blocker shown while the top bar is open")
      .Field("m_VUITextureDynamic", &UIMissionConfirm::m_VUITextureDynamic,
             "the atlas the icons are registered from when shown")
      .Field("CharaterObjects", &UIMissionConfirm::CharaterObjects,
             "the four character templates, character 1 first; each with a PlayerContral")
      .Field("m_charactorIndex", &UIMissionConfirm::m_charactorIndex);
}
