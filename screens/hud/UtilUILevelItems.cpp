/*
 * Fills the slots in two steps: Awake turns the character's item names into icon frame names and
 * asks the atlas to load them, then Start puts each frame on its sprite or hides the slot. The
 * three icon name strings are what links the steps, so a slot whose name is still empty after
 * Awake, for whatever reason, is hidden in Start.
 */
#include "screens/hud/UtilUILevelItems.h"

#include <array>
#include <string>
#include <tuple>
#include <utility>

#include "data/DataCenter.h"
#include "engine/core/Log.h"
#include "screens/frame/ScreenTools.h"

namespace {

// The icon frame of a carried item; empty (logged) for an item the tables do not know.
std::string IconOf(const std::string& item) {
  const ItemInfo* info = DataCenter::Conf().m_itemInfoMapByName.Find(item);
  if (!info) {
    engine::Log::Error("the HUD's item slot holds \"" + item + "\", which is no item of the tables");
    return {};
  }
  return info->icon;
}

}  // namespace

void UtilUILevelItems::Awake() {
  const int character = DataCenter::State().GetCurrentCharactor();
  const CharacterEquipInfo* equip = DataCenter::Save().GetCharacterEquipInfo(character);
  if (!equip) {
    engine::Log::Error("the HUD finds no equipment for character " + std::to_string(character) +
                       "; its item slots stay empty");
    return;
  }
  // The pairs hold pointers, so a write through iconName lands in the member itself; the const
  // array fixes the pointers, not the strings they lead to.
  const std::array<std::pair<const std::string*, std::string*>, 3> slots{
      {{&equip->item01, &m_item01IconName}, {&equip->item02, &m_item02IconName}, {&equip->item03, &m_item03IconName}}};
  for (const auto& [item, iconName] : slots) {
    // An empty slot is normal and is skipped before IconOf, which would log it as an unknown item.
    if (item->empty()) continue;
    *iconName = IconOf(*item);
    // The name is empty for an unknown item and also for a known one whose record has no icon;
    // either way nothing is loaded and the slot ends up hidden.
    if (!iconName->empty() && m_VUITextureDynamic) m_VUITextureDynamic->LoadFrame(*iconName);
  }
}

void UtilUILevelItems::Start() {
  // Built from references to the name strings and raw pointers taken from the refs. An unset ref
  // gives a null pointer, hence the separate tests on icon and button below.
  const std::array<std::tuple<const std::string&, VUIMeshSprite*, VUIButtonClick*>, 3> slots{
      {{m_item01IconName, m_item01Icon.get(), m_item01Btn.get()},
       {m_item02IconName, m_item02Icon.get(), m_item02Btn.get()},
       {m_item03IconName, m_item03Icon.get(), m_item03Btn.get()}}};
  for (const auto& [iconName, icon, button] : slots) {
    if (!iconName.empty()) {
      if (icon) {
        icon->frameName = iconName;
        icon->UpdateMesh();
      }
      // A filled slot is done here; its button is left in the state the scene gave it.
      continue;
    }
    // Button and icon are switched off separately, so a slot with only one of them set is still
    // hidden.
    if (button) SetActiveRecursively(button->gameObject(), false);
    if (icon) SetActiveRecursively(icon->gameObject(), false);
  }
}

void UtilUILevelItems::Reflect(engine::TypeInfo<UtilUILevelItems>& t) {
  t.Field("m_VUITextureDynamic", &UtilUILevelItems::m_VUITextureDynamic, "atlas the item icons are loaded from")
      .Field("m_item01Icon", &UtilUILevelItems::m_item01Icon, "slot 1's icon")
      .Field("m_item02Icon", &UtilUILevelItems::m_item02Icon, "slot 2's icon")
      .Field("m_item03Icon", &UtilUILevelItems::m_item03Icon, "slot 3's icon")
      .Field("m_item01Btn", &UtilUILevelItems::m_item01Btn, "slot 1's button")
      .Field("m_item02Btn", &UtilUILevelItems::m_item02Btn, "slot 2's button")
      .Field("m_item03Btn", &UtilUILevelItems::m_item03Btn, "slot 3's button");
}
