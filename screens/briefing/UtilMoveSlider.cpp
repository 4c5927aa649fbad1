/*
 * Runs one drag from a list row to an equipment slot. The start looks up the row's entry by the
 * name of the icon's parent, gives the shared proxy its icon, places it at the finger and presses
 * the proxy's knob from code, with this component's delegates bound to it. The knob's end delegate
 * then tries the slots, and the one that takes a fitting drop writes the save and refreshes the
 * screen. The entry pointers tell the drop what was dragged, so each start clears them first.
 */
#include "screens/briefing/UtilMoveSlider.h"

#include <string>

#include "data/DataCenter.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "screens/briefing/UIMissionConfirm.h"
#include "screens/briefing/UtilEquipments.h"
#include "screens/frame/UIScreenFrame.h"
#include "screens/shop/EntryKind.h"
#include "ui_toolkit/controls/VUIButtonSelect.h"
#include "ui_toolkit/controls/VUIButtonSliderCallBack.h"
#include "ui_toolkit/gestures/VUIMoveCallBack.h"
#include "ui_toolkit/sprites/VUIMeshSprite.h"

namespace {

constexpr const char* kDrawDown = "Meu_Gun_DrawDown";

// Sets the same frame on both looks, so the icon does not change when the proxy goes from normal
// to pressed. A look without an object or a sprite is passed over.
void ShowFrame(engine::GameObject& proxy, const std::string& frame) {
  for (const char* look : {"Normal", "Pressed"})
    if (engine::Transform* t = proxy.transform().Find(look))
      if (auto* sprite = t->gameObject().GetComponent<VUIMeshSprite>()) sprite->frameName = frame;
}

}  // namespace

engine::GameObject* UtilMoveSlider::WindowRoot() const {
  engine::Transform* t = &transform();
  // Tied to the depth of the scene hierarchy: moving the icon up or down a level makes this return
  // another object. A chain shorter than six parents ends in null.
  for (int up = 0; up < 6 && t; ++up) t = t->parent();
  return t ? &t->gameObject() : nullptr;
}

// The message carries only a point, so it is wrapped as a Moved input before it joins the common
// path.
void UtilMoveSlider::OnMoveBeginMessage(glm::vec3 touch) {
  OnVUIMoveBegin(VUIMoveCallBack::InputFromMessage(touch, VUIInputType::Moved));
}

void UtilMoveSlider::OnVUIMoveBegin(VUIInput input) {
  engine::GameObject* root = WindowRoot();
  engine::Transform* proxy = root ? root->transform().Find("Slider/SliderEquip") : nullptr;
  m_sliderObject = proxy ? &proxy->gameObject() : nullptr;
  // Cleared before the lookup, so a row whose name is not found cannot equip the entry of the drag
  // before it.
  m_weaponInfo = nullptr;
  m_armorInfo = nullptr;
  m_itemInfo = nullptr;
  m_skillInfo = nullptr;
  if (!m_sliderObject) {
    engine::Log::Error(gameObject().name() + ": no drag proxy \"Slider/SliderEquip\" above the list row");
    return;
  }
  const engine::Transform* row = transform().parent();
  // The row object's name is the key into the data tables and also decides the entry's kind;
  // without a parent it is empty.
  const std::string key = row ? row->gameObject().name() : std::string();
  const DataConf& conf = DataCenter::Conf();
  switch (KindOfEntry(key)) {
    case EntryKind::Weapon:
      m_weaponInfo = conf.GetWeaponInfoByName(key);
      if (m_weaponInfo && m_weaponInfo->DWeapons) ShowFrame(*m_sliderObject, m_weaponInfo->DWeapons->IconName);
      UIScreenFrame::PlayMenuSound(kDrawDown);
      break;
    // No table fills the armour and item kinds yet: an unknown name shows nothing.
    case EntryKind::Armor:
      m_armorInfo = conf.m_armorInfoMapByName.Find(key);
      if (m_armorInfo) ShowFrame(*m_sliderObject, m_armorInfo->icon);
      break;
    case EntryKind::Item:
      m_itemInfo = conf.m_itemInfoMapByName.Find(key);
      if (m_itemInfo) ShowFrame(*m_sliderObject, m_itemInfo->icon);
      break;
    case EntryKind::Skill:
      m_skillInfo = conf.GetSkillInfoByName(key);
      if (m_skillInfo && m_skillInfo->DASkill) ShowFrame(*m_sliderObject, m_skillInfo->DASkill->Name);
      UIScreenFrame::PlayMenuSound(kDrawDown);
      break;
    case EntryKind::None:
      break;
  }
  // The proxy goes under the finger before the press below, which uses the same input. The touch
  // position is taken as the local position without conversion.
  m_sliderObject->transform().SetLocalPosition({input.position.x, input.position.y, 0.0f});
  auto* knob = m_sliderObject->GetComponent<VUIButtonSliderCallBack>();
  if (!knob) {
    engine::Log::Error(gameObject().name() + ": the drag proxy has no VUIButtonSliderCallBack");
    return;
  }
  // Bound again on every drag, because the proxy is shared and its knob must report to the row
  // that started this drag. They have to be in place before the press.
  knob->begin_delegate = [this](VUIInput in) { OnButtonSliderBeginDelegate(in); };
  knob->move_delegate = [this](VUIInput in) { OnButtonSliderMoveDelegate(in); };
  knob->end_delegate = [this](VUIInput in) { OnButtonSliderEndDelegate(in); };
  // The finger went down on the list icon, not on the knob, so the knob is given its press from
  // here to take over the gesture.
  knob->SimCommandDown(input);
}

bool UtilMoveSlider::DropOn(int slot, glm::vec2 point) {
  engine::GameObject* root = WindowRoot();
  engine::Transform* equipments = root ? root->transform().Find("EquipmentWindow/Equipments") : nullptr;
  auto* slots = equipments ? equipments->gameObject().GetComponent<UtilEquipments>() : nullptr;
  if (!slots) return false;
  engine::GameObject* slotObject = slot == 1   ? slots->weapon01Object.get()
                                   : slot == 2 ? slots->weapon02Object.get()
                                               : slots->weapon03Object.get();
  engine::Transform* t = slotObject ? slotObject->transform().Find("WeaponBtn" + std::to_string(slot)) : nullptr;
  auto* button = t ? t->gameObject().GetComponent<VUIButtonSelect>() : nullptr;
  // False means this slot does not take the drop and the next one may be tried: its button is
  // missing, not selected, or does not hold the point.
  if (!button || !button->IsSelected() || !button->PtInControl(point)) return false;

  UIMissionConfirm* screen = m_missionConfirm.get();
  // From here on the slot has taken the drop, so the result is true even when nothing gets
  // equipped.
  if (!screen) {
    engine::Log::Error(gameObject().name() + ": no briefing screen to equip for");
    return true;
  }
  const int c = screen->m_charactorIndex;
  DataSave& save = DataCenter::Save();
  if (!save.IsCharacterUnlock(c)) {
    engine::Log::Error(gameObject().name() + ": the save holds no character " + std::to_string(c));
    return true;
  }
  // Weapons fit slots 1 and 2, the skill only slot 3. A skill dropped on slot 1, or armour on any
  // slot, ends in the last branch with nothing saved or redrawn.
  if (slot <= 2 && m_weaponInfo && m_weaponInfo->DWeapons) {
    save.EquipWeaponInPos(c, m_weaponInfo->DWeapons->Name, slot);
  } else if (slot == 3 && m_skillInfo && m_skillInfo->DASkill) {
    save.EquipSkill(c, m_skillInfo->DASkill->Id);
  } else {
    return true;
  }
  // Reached only after a change; the save is written first, then the screen redraws the
  // character's equipment.
  save.Save();
  screen->RefreshCharacterEquipInfo(c);
  if (slot != 1) UIScreenFrame::PlayMenuSound(kDrawDown);
  return true;
}

void UtilMoveSlider::OnButtonSliderEndDelegate(VUIInput input) {
  // Slots are tried in order and the first that takes the drop ends the search, so one drop
  // changes at most one slot.
  for (int slot = 1; slot <= 3; ++slot)
    if (DropOn(slot, input.position)) break;
  // The proxy is parked whether or not a slot took the drop.
  if (m_sliderObject) m_sliderObject->transform().SetLocalPosition(kParked);
}

void UtilMoveSlider::Reflect(engine::TypeInfo<UtilMoveSlider>& t) {
  t.Field("m_missionConfirm", &UtilMoveSlider::m_missionConfirm, "the briefing screen whose character is equipped")
      .Message("OnVUIMoveBegin", &UtilMoveSlider::OnMoveBeginMessage);
}
