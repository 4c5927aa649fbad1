// The briefing's equipment window: the shown character's three slots, the details of the
// chosen weapon or skill, and the scrolled list of what may be dragged onto the chosen slot.
#include <array>
#include <cmath>
#include <cstdio>
#include <glm/glm.hpp>
#include <vector>

#include "data/DataCenter.h"
#include "data/conf/ParseInt.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "screens/briefing/UIMissionConfirm.h"
#include "screens/briefing/UtilEquipments.h"
#include "screens/frame/ScreenTools.h"
#include "ui_toolkit/controls/VUIButtonSelect.h"
#include "ui_toolkit/controls/VUIButtonSelectGroupEx2.h"
#include "ui_toolkit/sprites/VUIMeshSprite.h"
#include "ui_toolkit/text/VUILabel.h"

namespace {

// Root of the paths in this part of the screen; the slide clips, the slots and the details panel
// are looked up below it.
constexpr const char* kWindow = "VUIControl/EquipmentWindow";
constexpr const char* kListSlideIn = "Meu_SuitUp_LeftSide_Slipin";
constexpr const char* kListSlideOut = "Meu_SuitUp_LeftSide_Slipout";

// Null when the path leads nowhere. SetLabel, ShowChild and SetIcon then do nothing, so a part
// absent from a slot or row is skipped without a log line.
engine::GameObject* Child(engine::GameObject& owner, const char* path) {
  engine::Transform* t = owner.transform().Find(path);
  return t ? &t->gameObject() : nullptr;
}

void SetLabel(engine::GameObject& owner, const char* path, const std::string& text) {
  if (engine::GameObject* go = Child(owner, path))
    if (auto* label = go->GetComponent<VUILabel>()) label->SetText(text);
}

void ShowChild(engine::GameObject& owner, const char* path, bool show) {
  if (engine::GameObject* go = Child(owner, path)) SetActiveRecursively(*go, show);
}

// Star k (1 to 5) below `owner` is lit exactly when k - 1 < stars.
void ShowStars(engine::GameObject& owner, int stars) {
  // Stars beyond the count are switched off explicitly, because slots are refilled in place: going
  // from 4 stars to 2 has to clear Star3 and Star4. Matching by name leaves other select buttons
  // below the owner alone.
  for (int k = 1; k <= 5; ++k) {
    const std::string name = "Star" + std::to_string(k);
    for (VUIButtonSelect* star : owner.GetComponentsInChildren<VUIButtonSelect>(true))
      if (star->gameObject().name() == name) star->SetSelected(k - 1 < stars);
  }
}

// A float as the details panel writes it: at most 7 significant digits, no trailing zeros.
std::string FloatText(float value) {
  char buffer[32];
  // Seven digits hide the float's rounding noise: 0.1f gives "0.1", 2.5f gives "2.5" and 3.0f
  // gives "3".
  std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
  return buffer;
}

// The entry of a per-upgrade-level array, 0 (logged) when the table is too short.
template <class T>
T AtLevel(const std::vector<T>& values, float level, const std::string& weapon) {
  // Upgrade levels are stored as floats and count from 0, unlike character levels. The cast drops
  // the fraction, so 2.0 and 2.9 both read values[2].
  const auto i = static_cast<long>(level);
  if (i >= 0 && static_cast<size_t>(i) < values.size()) return values[static_cast<size_t>(i)];
  engine::Log::Error("MissionConfirm: the upgrade table of " + weapon + " has no level " + std::to_string(i));
  return T{};
}

// The four upgrade levels of a weapon; a weapon the player does not own (a character's
// starting weapon) stands at the first level of each.
glm::vec4 UpgradeLevels(const std::string& weapon) {
  // The components are separate upgrades; UpdateWeaponsInfo reads x for attack, y for speed, z for
  // capacity and w for reload time. The zero vector picks the first entry of each table.
  const DataSave& save = DataCenter::Save();
  return save.IsWeaponUnlock(weapon) ? save.GetWeaponDur(weapon) : glm::vec4(0.0f);
}

UtilEquipments* SlotsOf(engine::GameObject* equipments) {
  UtilEquipments* slots = equipments ? equipments->GetComponent<UtilEquipments>() : nullptr;
  if (!slots) engine::Log::Error("MissionConfirm: no UtilEquipments on \"EquipmentWindow/Equipments\"");
  return slots;
}

}  // namespace

// The sum of the four levels is divided by 32, scaled to 5 and cut down to a whole star. Levels of
// 8 each give 32 and thus 5 stars; a sum of 16 gives 2.5, shown as 2; a sum of 6 gives 0.9375, so
// none. A weapon the player does not own has no stars.
int UIMissionConfirm::getStar(const std::string& name) const {
  const glm::vec4 l = UpgradeLevels(name);
  return static_cast<int>(((l.x + l.y) + l.z + l.w) * 0.03125f * 5.0f);
}

void UIMissionConfirm::SetIcon(engine::GameObject& owner, const char* child, const std::string& frame, bool load) {
  engine::GameObject* icon = Child(owner, child);
  auto* sprite = icon ? icon->GetComponent<VUIMeshSprite>() : nullptr;
  if (!sprite) return;
  // The frame is registered before the sprite takes its name, so that it is in the atlas when
  // UpdateMesh rebuilds the sprite.
  if (load && m_VUITextureDynamic) m_VUITextureDynamic->LoadFrame(frame);
  sprite->frameName = frame;
  sprite->UpdateMesh();
}

// An empty weapon name leaves its slot as it was. The skill is passed on even when empty, because
// FillSkillSlot then has an icon to hide.
void UIMissionConfirm::RefreshCharacterEquipInfo(int index) {
  const CharacterEquipInfo* record = Record(index);
  UtilEquipments* slots = SlotsOf(FindUI(std::string(kWindow) + "/Equipments"));
  if (!record || !slots) return;
  if (!record->weapon01.empty() && slots->weapon01Object) FillWeaponSlot(*slots->weapon01Object, record->weapon01);
  if (!record->weapon02.empty() && slots->weapon02Object) FillWeaponSlot(*slots->weapon02Object, record->weapon02);
  if (slots->weapon03Object) FillSkillSlot(*slots->weapon03Object, record->skill);
}

void UIMissionConfirm::FillWeaponSlot(engine::GameObject& slot, const std::string& weapon) {
  const WeaponInfo_KRV* entry = DataCenter::Conf().GetWeaponInfoByName(weapon);
  if (!entry || !entry->DWeapons) return;
  const DesignerData::Weapon& design = *entry->DWeapons;
  // The slot events and the drag-to-equip widget read the slot's weapon type from its name.
  int type = 0;
  // The table keeps the type as text holding a number. It is parsed and turned into the type's
  // name, which ChooseWeaponSlot later converts back with WeaponTypeFromName. If parsing fails,
  // the slot keeps its previous name but its label, icon and stars are still filled.
  if (ParseInt(design.type, type))
    slot.SetName(WeaponTypeName(static_cast<WeaponType>(type)));
  else
    engine::Log::Error("MissionConfirm: " + weapon + " has no weapon type: \"" + design.type + "\"");
  SetLabel(slot, "Content/Name", design.TextName);
  SetIcon(slot, "Content/Icon", design.IconName, true);
  if (engine::GameObject* content = Child(slot, "Content")) ShowStars(*content, getStar(design.Name));
}

// An empty skill hides just the icon. A skill that is not in the tables, or of which the save
// counts fewer than one, leaves the slot untouched. Otherwise the slot is named after the skill's
// key, where a weapon slot is named after its type.
void UIMissionConfirm::FillSkillSlot(engine::GameObject& slot, const std::string& skill) {
  if (skill.empty()) {
    ShowChild(slot, "Content/Icon", false);
    return;
  }
  const SkillInfo_KRV* entry = DataCenter::Conf().GetSkillInfoByName(skill);
  if (!entry || !entry->DASkill || DataCenter::Save().GetSkillNums(skill) < 1) return;
  slot.SetName(skill);
  // For skills the visible text is in IconName and the atlas frame in Name; the skill rows in
  // BuildRows read them the same way.
  SetLabel(slot, "Content/Name", entry->DASkill->IconName);
  ShowChild(slot, "Content/Icon", true);
  SetIcon(slot, "Content/Icon", entry->DASkill->Name, true);
}

// Returns false before anything on screen changes if the weapon or the window is not found. Once
// the panel has been switched over, the result is true even when a table row is absent and the
// texts stay as they were.
bool UIMissionConfirm::UpdateWeaponsInfo(const std::string& name) {
  const WeaponInfo_KRV* entry = DataCenter::Conf().GetWeaponInfoByName(name);
  engine::GameObject* window = Panel(kWindow);
  if (!entry || !window) return false;
  ShowChild(*window, "EquipmentsSkill", false);
  ShowChild(*window, "EquipmentsInfo", true);
  // Besides redrawing the slots, this names them after their weapon types, which ChooseWeaponSlot
  // depends on right after this call.
  RefreshCharacterEquipInfo(m_charactorIndex);
  if (!entry->NWeapon || !entry->DWeapons) {
    engine::Log::Error("MissionConfirm: " + name + " has no upgrade or designer row");
    return true;
  }
  const NumericalData::Weapon& n = *entry->NWeapon;
  // Each component indexes its own table. With levels (2, 0, 1, 3), both attack bounds come from
  // entry 2, speed from entry 0, capacity from entry 1 and reload time from entry 3.
  const glm::vec4 l = UpgradeLevels(name);
  const std::string capacity = std::to_string(AtLevel(n.Capacity, l.z, name));
  SetLabel(*window, "EquipmentsInfo/weiliText",
           std::to_string(AtLevel(n.AttackDown, l.x, name)) + "-" + std::to_string(AtLevel(n.AttackUp, l.x, name)));
  SetLabel(*window, "EquipmentsInfo/tanjiaText", capacity + "/" + capacity);
  SetLabel(*window, "EquipmentsInfo/huandanText", FloatText(AtLevel(n.ReloadTime, l.w, name)) + "s");
  SetLabel(*window, "EquipmentsInfo/shesuText", FloatText(AtLevel(n.Speed, l.y, name)) + "/m");
  SetLabel(*window, "EquipmentsInfo/Details", entry->DWeapons->Desc);
  return true;
}

// The counterpart of UpdateWeaponsInfo: the two panels swap, so one is visible at a time. An
// unknown skill clears the details text, so the previous skill's description does not linger.
void UIMissionConfirm::UpdateSkillInfo(const std::string& name) {
  const SkillInfo_KRV* entry = DataCenter::Conf().GetSkillInfoByName(name);
  engine::GameObject* window = Panel(kWindow);
  if (!window) return;
  ShowChild(*window, "EquipmentsSkill", true);
  ShowChild(*window, "EquipmentsInfo", false);
  SetLabel(*window, "EquipmentsSkill/Details", entry && entry->DASkill ? entry->DASkill->Desc : std::string());
}

bool UIMissionConfirm::ChooseWeaponSlot(VUIControl& button, const std::string& weapon) {
  // This call has to come before the slot's name is read, since it refreshes the slots and gives
  // them their type names.
  if (!UpdateWeaponsInfo(weapon)) return false;
  // The event comes from a button inside the slot; the type name is on the button's parent.
  engine::Transform* slot = button.transform().parent();
  const std::optional<WeaponType> type = slot ? WeaponTypeFromName(slot->gameObject().name()) : std::nullopt;
  if (!type) {
    engine::Log::Error("MissionConfirm: the slot of " + button.name() + " names no weapon type");
    return false;
  }
  StartRoutine(UpdateWeaponsExpand(*type));
  DeselectCurrentRow();
  return true;
}

// Undoes what UpdateExpand did, but without waiting: the rows are removed at once and the slides
// then play. If the character panel was hidden, ShowCharactorInfo also rebuilds the preview model
// from the record, so a first weapon equipped in the meantime appears on it.
void UIMissionConfirm::CloseList() {
  DeselectCurrentSlot();
  if (!m_charactorInfoShow) {
    ShowCharactorInfo();
    m_charactorInfoShow = true;
  }
  DeletScrollChild();
  PlayClip(FindUI(std::string(kWindow) + "/EquipmentsExpand"), "EquipmentExpandOutAnim");
  PlayClip(FindUI(std::string(kWindow) + "/EquipmentDetails"), "EquipmentDetailsAnim");
  PlayMenuSound(kListSlideOut);
  m_equipmentExpandShow = false;
}

// Refills the slots while the window is out of view, in the same rhythm as UpdateCharacterInfo.
// The argument is ignored; the slots follow m_charactorIndex, which must therefore be set before
// the routine runs.
engine::Routine UIMissionConfirm::UpdateCharacterEquipInfo(int) {
  engine::GameObject* window = FindUI(kWindow);
  // An open list is slid away here, but its rows stay until DeletScrollChild runs, and the
  // character panel is left to UpdateCharacterInfo.
  if (m_equipmentExpandShow) {
    PlayClip(FindUI(std::string(kWindow) + "/EquipmentsExpand"), "EquipmentExpandOutAnim");
    PlayClip(FindUI(std::string(kWindow) + "/EquipmentDetails"), "EquipmentDetailsAnim");
    m_equipmentExpandShow = false;
    PlayMenuSound("Meu_SuitUp_LeftCharactor_Slipout");
  }
  // With the window already out there is nothing to wait for, and the refill follows at once.
  if (m_equipmentWindowShow) {
    PlayClip(window, "EquipmentAnim");
    m_equipmentWindowShow = false;
    PlayMenuSound("Meu_SuitUp_RightSide_Slipout");
    co_await engine::WaitForSeconds(kSlideTime);
  }
  RefreshCharacterEquipInfo(m_charactorIndex);
  PlayClip(FindUI(kWindow), "EquipmentInAnim");
  m_equipmentWindowShow = true;
  PlayMenuSound("UI_SuitUp_RightSide_Slipin");
  co_await engine::WaitForSeconds(kSlideTime);
  co_await engine::NextFrame{};
}

engine::Routine UIMissionConfirm::UpdateWeaponsExpand(WeaponType type) { return UpdateExpand(ListKind::Weapons, type); }

// The weapon type is a filler for the lists of armour, items and skills: BuildRows reads it for
// weapons only.
engine::Routine UIMissionConfirm::UpdateArmorsExpand() { return UpdateExpand(ListKind::Armors, WeaponType::Knife); }

engine::Routine UIMissionConfirm::UpdateItemsExpand() { return UpdateExpand(ListKind::Items, WeaponType::Knife); }

engine::Routine UIMissionConfirm::UpdateSkillsExpand() { return UpdateExpand(ListKind::Skills, WeaponType::Knife); }

// Common path of the four lists: clear the old rows, hide the character panel, slide an open list
// out and wait for it, build the new rows, fit the scroll range to their number, and slide the
// list in.
engine::Routine UIMissionConfirm::UpdateExpand(ListKind kind, WeaponType type) {
  // Only the weapon and skill lists sound as they slide.
  const bool sounds = kind == ListKind::Weapons || kind == ListKind::Skills;
  // Old rows must go before new ones are built, because AddRow places from the first position
  // again and the two lists would overlap.
  DeletScrollChild();
  if (m_charactorInfoShow) {
    HideCharactorInfo();
    m_charactorInfoShow = false;
  }
  // Only an already open list costs the extra wait; it lets the old list leave before it is filled
  // with other rows.
  if (m_equipmentExpandShow) {
    PlayClip(FindUI(std::string(kWindow) + "/EquipmentsExpand"), "EquipmentExpandOutAnim");
    PlayClip(FindUI(std::string(kWindow) + "/EquipmentDetails"), "EquipmentDetailsAnim");
    m_equipmentExpandShow = false;
    if (sounds) PlayMenuSound(kListSlideOut);
    co_await engine::WaitForSeconds(kSlideTime);
  }
  engine::GameObject* rowTemplate = m_scrollObect ? Child(*m_scrollObect, "ItemPrefab") : nullptr;
  if (!rowTemplate) {
    engine::Log::Error("MissionConfirm: no row template \"ScrollObject/ItemPrefab\"; the list stays empty");
    // At this point the list counts as closed and the character panel is hidden; CloseList brings
    // the panel back.
    co_return;
  }
  // The rows are built first because the scroll range depends on how many there are.
  FitScroll(BuildRows(kind, type, *rowTemplate));
  PlayClip(FindUI(std::string(kWindow) + "/EquipmentsExpand"), "EquipmentExpandAnim");
  PlayClip(FindUI(std::string(kWindow) + "/EquipmentDetails"), "EquipmentDetailsInAnim");
  m_equipmentExpandShow = true;
  if (sounds) PlayMenuSound(kListSlideIn);
  co_await engine::WaitForSeconds(kSlideTime);
  co_await engine::NextFrame{};
}

// Rows run downwards: k = 0 stands at y = 70, k = 1 at 5 and k = 2 at -60, all relative to the
// template's parent. Null when no copy could be made.
engine::GameObject* UIMissionConfirm::AddRow(engine::GameObject& rowTemplate, const std::string& key, int k) {
  engine::GameObject* row =
      engine::World::Current().Instantiate(rowTemplate, nullptr, nullptr, rowTemplate.transform().parent());
  if (!row) return nullptr;
  // The new name also matters for clearing the list: DeletScrollChild spares children named
  // "ItemPrefab", so a copy that kept the template's name would stay behind.
  row->SetName(key);
  row->transform().SetLocalPosition({kRowX, kFirstRowY - kRowHeight * static_cast<float>(k), 0.0f});
  // The template stays hidden; its copies are the list.
  row->SetActive(true);
  return row;
}

// `rows` serves as both the next row's position and the result. It goes up before the copy is
// known to exist, so a failed copy leaves a gap and is still counted in the scroll range.
int UIMissionConfirm::BuildRows(ListKind kind, WeaponType type, engine::GameObject& rowTemplate) {
  const DataConf& conf = DataCenter::Conf();
  const DataSave& save = DataCenter::Save();
  int rows = 0;
  // Armour and items: the count shown, the weapon-only parts hidden.
  auto countedRow = [&](const std::string& name, const std::string& icon, const std::string& textName, int count) {
    engine::GameObject* row = AddRow(rowTemplate, name, rows++);
    if (!row) return;
    SetLabel(*row, "Name", textName);
    SetIcon(*row, "Icon", icon, false);
    ShowChild(*row, "Num", true);
    // Appended, not "X" + text: GCC 12's optimiser warns falsely (-Wrestrict) on literal + string.
    std::string num = "X";
    num += std::to_string(count);
    SetLabel(*row, "Num", num);
    for (const char* part : {"Ammo", "Dur", "DurStatus"}) ShowChild(*row, part, false);
  };
  // The owned kinds of armour or items the character does not wear. No table fills these
  // kinds yet: a kind without entries lists nothing.
  auto countedRows = [&](const auto& table, const auto& kinds, auto isOwned, auto isWorn, auto count) {
    // The checks and the count arrive as DataSave member pointers, so one loop serves both armour
    // and items. Rows are grouped by kind, in the order of the caller's array.
    for (auto effect : kinds) {
      const auto* entries = table.Find(effect);
      if (!entries) continue;
      for (const auto& info : *entries)
        if ((save.*isOwned)(info.name) && !(save.*isWorn)(m_charactorIndex, info.name))
          countedRow(info.name, info.icon, info.textName, (save.*count)(info.name));
    }
  };
  switch (kind) {
    case ListKind::Weapons: {
      // A kind the tables have no weapons of lists nothing.
      const int count = conf.m_weaponInfoMap_KRV.Contains(type) ? conf.GetWeaponCount(type) : 0;
      for (int i = 0; i < count; ++i) {
        const WeaponInfo_KRV& entry = conf.GetWeaponInfo(type, i);
        // Weapons the player does not own are skipped, but one already in a slot is still listed,
        // unlike worn armour, items and skills. Since `rows` counts only listed weapons, owning
        // entries 1 and 4 gives rows 0 and 1 with no hole between them.
        if (!entry.DWeapons || !save.IsWeaponUnlock(entry.DWeapons->Name)) continue;
        engine::GameObject* row = AddRow(rowTemplate, entry.DWeapons->Name, rows++);
        if (!row) continue;
        SetLabel(*row, "Name", entry.DWeapons->TextName);
        SetIcon(*row, "Icon", entry.DWeapons->IconName, true);
        ShowStars(*row, getStar(entry.DWeapons->Name));
      }
      break;
    }
    case ListKind::Armors:
      countedRows(conf.m_armorInfoMap,
                  std::array{ArmorEffectType::HpMax, ArmorEffectType::HitDamage, ArmorEffectType::HpRecover,
                             ArmorEffectType::MoveSpeed},
                  &DataSave::IsArmorUnlock, &DataSave::IsArmorEquiped, &DataSave::GetArmorNums);
      break;
    case ListKind::Items:
      countedRows(conf.m_itemInfoMap,
                  std::array{ItemEffectType::AddHp, ItemEffectType::MoveSpeedUp, ItemEffectType::PowerUp},
                  &DataSave::IsItemUnlock, &DataSave::IsItemEquiped, &DataSave::GetItemNums);
      break;
    case ListKind::Skills:
      for (const auto& [id, skill] : conf.GetSkillInfoMap()) {
        const std::string& key = skill.NASkill.Id;
        // A skill is offered if it has a designer row, is unlocked, is not already equipped by
        // this character, and at least one is left.
        if (!skill.DASkill || !save.IsSkillUnlock(key) || save.IsSkillEquiped(m_charactorIndex, key) ||
            save.GetSkillNums(key) < 1)
          continue;
        engine::GameObject* row = AddRow(rowTemplate, key, rows++);
        if (!row) continue;
        SetLabel(*row, "Name", skill.DASkill->IconName);
        SetIcon(*row, "Icon", skill.DASkill->Name, true);
        // Skill icons are shown at scale 1, whatever scale the template's icon has.
        if (engine::GameObject* icon = Child(*row, "Icon")) icon->transform().SetLocalScale(glm::vec3(1.0f));
      }
      break;
  }
  return rows;
}

// Four rows give a range of 0 to 260 and borders at -240 and 500. An empty list has the range 0 to
// 0, so only the rubber band remains.
void UIMissionConfirm::FitScroll(int rows) {
  if (m_scroll) {
    VUIScroll& s = *m_scroll;
    s.rangeYMin = 0.0f;
    s.borderYMin = s.rangeYMin - kScrollBand;
    s.rangeYMax = kRowHeight * static_cast<float>(rows);
    s.borderYMax = s.rangeYMax + kScrollBand;
    s.pageY.assign(static_cast<size_t>(rows), 0.0f);
    // Page stops run from the far end back to 0: for four rows they are 195, 130, 65 and 0.
    for (int i = 0; i < rows; ++i) s.pageY[static_cast<size_t>(i)] = kRowHeight * static_cast<float>(rows - 1 - i);
    // The stored position and the content object both return to zero, so a new list opens at its
    // start and not where the previous one was left. Reset comes after the ranges, borders and
    // stops have been set.
    s.position = glm::vec2(0.0f);
    s.Reset();
  }
  if (m_scrollObect) m_scrollObect->transform().SetLocalPosition(glm::vec3(0.0f));
}

void UIMissionConfirm::DeletScrollChild() {
  if (!m_scrollObect) return;
  // Copies the list of children, because destroying them while walking the parent's own list could
  // change it underneath the loop.
  const std::vector<engine::Transform*> children = m_scrollObect->transform().children();
  for (engine::Transform* child : children)
    if (child->gameObject().name() != "ItemPrefab") engine::World::Current().Destroy(&child->gameObject());
}
