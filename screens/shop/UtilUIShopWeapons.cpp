/*
 * Fills a scrolling row with one entry per good of the configured kind and keeps its marks, slot
 * icons and counters in step with the save, which it only reads. Start clones a template for each
 * good and then sizes the scroll; OnEnable refreshes everything that can change between two
 * showings. A row's object name is the good's id, and the marking code reads the id back from that
 * name, so renaming a row breaks its marks.
 */
#include "screens/shop/UtilUIShopWeapons.h"

#include <cmath>

#include "data/DataCenter.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "screens/bank/UtilUIIAP.h"
#include "screens/frame/ScreenTools.h"
#include "ui_toolkit/controls/VUIButtonSelect.h"

namespace {

// The two saved gun ids that have a picture of their own in UpdateWeaponItems; other ids share a
// third picture.
constexpr int32_t kP90 = 1002;
constexpr int32_t kAK47 = 1007;
// Slot value for a locked item slot, kept apart from 0, which stands for an empty one.
constexpr int32_t kLocked = -1;
constexpr float kItemIconScale = 0.7f;

// Null means either that the child is missing or that it lacks the component, so callers need a
// single test.
template <class T>
T* ChildComponent(engine::GameObject& parent, std::string_view path) {
  engine::Transform* child = parent.transform().Find(path);
  return child ? child->gameObject().GetComponent<T>() : nullptr;
}

// A mark is shown and drawn, or hidden and not drawn; a shown mark may still be left undrawn.
void SetMark(engine::GameObject& row, const char* name, bool shown, bool drawn) {
  engine::Transform* mark = row.transform().Find(name);
  if (!mark) return;
  mark->gameObject().SetActive(shown);
  for (auto* renderer : mark->gameObject().GetComponentsInChildren<engine::MeshRenderer>(true))
    renderer->SetEnabled(drawn);
}

// Being unlocked is not enough: with x at 0 the good still counts as not bought. The unlock test
// comes first, so the levels of a locked good are not looked up.
bool Bought(const std::string& id) {
  const DataSave& save = DataCenter::Save();
  return save.IsWeaponUnlock(id) && save.GetWeaponDur(id).x > 0.0f;
}

// Text that does not start with a number, or whose number is too large for an int, gives 0 instead
// of an exception. Characters after the number are ignored, so "1007x" gives 1007.
int32_t AsId(const std::string& text) {
  try {
    return std::stoi(text);
  } catch (const std::exception&) {
    return 0;
  }
}

// A good in a slot shows only its equipped mark.
void MarkRow(engine::GameObject& row) {
  const bool equipped = DataCenter::Save().IsEquiped(AsId(row.name()));
  const bool bought = Bought(row.name());
  // A good both bought and equipped keeps its "buyed" object active but with its renderers off, so
  // the two marks do not overlap.
  SetMark(row, "buyed", bought, bought && !equipped);
  SetMark(row, "equiped", equipped, equipped);
}

// 0 empties the slot, kLocked shows the lock picture and a positive id shows that item's icon.
void SetSlotIcon(engine::GameObject* slot, int32_t id) {
  VUIMeshSprite* icon = slot ? ChildComponent<VUIMeshSprite>(*slot, "Icon") : nullptr;
  if (!icon) return;
  if (id == 0) {
    icon->frameName.clear();
  } else if (id == kLocked) {
    icon->frameName = "WeaponLocked";
    // An item shown here earlier left the icon at 0.7, so the lock picture must set full size
    // again.
    icon->transform().SetLocalScale(glm::vec3(1.0f));
  } else if (id > 0) {
    const WeaponInfo_KRV* weapon = DataCenter::Conf().GetWeaponInfoByID(id);
    if (weapon && weapon->DWeapons) icon->frameName = weapon->DWeapons->IconName;
    icon->transform().SetLocalScale(glm::vec3(kItemIconScale));
  }
  icon->UpdateMesh();
}

}  // namespace

// Fields that Start fills, such as m_scroll and Items, are not registered.
void UtilUIShopWeapons::Reflect(engine::TypeInfo<UtilUIShopWeapons>& t) {
  t.Field("m_VUITextureDynamic", &UtilUIShopWeapons::m_VUITextureDynamic, "atlas of the icons")
      .Field("type", &UtilUIShopWeapons::type, "the kind of goods listed")
      .Field("decLable", &UtilUIShopWeapons::decLable, "the selected good's description")
      .Field("MoneyLabel", &UtilUIShopWeapons::MoneyLabel, "the saved money")
      .Field("CrystalLabel", &UtilUIShopWeapons::CrystalLabel, "the saved crystals")
      .Field("Weapon01Obj", &UtilUIShopWeapons::Weapon01Obj, "the gun slot, with its child \"Icon\"")
      .Field("Weapon02Obj", &UtilUIShopWeapons::Weapon02Obj, "item slot 2, with its child \"Icon\"")
      .Field("Weapon03Obj", &UtilUIShopWeapons::Weapon03Obj, "item slot 3, with its child \"Icon\"")
      .Field("BuyObj", &UtilUIShopWeapons::BuyObj, "holder of the buy button")
      .Field("EquipObj", &UtilUIShopWeapons::EquipObj, "holder of the equip button");
}

void UtilUIShopWeapons::Start() {
  engine::Transform* found = transform().Find("ScrollObject/ItemPrefab");
  if (!found) {
    engine::Log::Error(gameObject().name() + ": no row template \"ScrollObject/ItemPrefab\"; the shop row stays empty");
    // Nothing has been built at this point, so m_pageCount stays 0 and m_scroll stays null.
    return;
  }
  engine::GameObject& rowTemplate = found->gameObject();
  const int32_t n = DataCenter::Conf().GetWeaponCount(type);
  for (int32_t i = 0; i < n; ++i) GenerateIcon(i, rowTemplate);
  // The template may go only after the last copy, because each GenerateIcon call clones it and
  // asks it for its parent.
  engine::Destroy(&rowTemplate);
  m_pageCount = n;
  SetUpScroll(n);
}

void UtilUIShopWeapons::GenerateIcon(int32_t index, engine::GameObject& rowTemplate) {
  const WeaponInfo_KRV& weapon = DataCenter::Conf().GetWeaponInfo(type, index);
  if (!weapon.DWeapons) return;
  const DesignerData::Weapon& design = *weapon.DWeapons;
  engine::GameObject* row = engine::Instantiate(rowTemplate);
  if (!row) return;
  // MarkRow below and every later refresh take the good's id from this name.
  row->SetName(design.Id);
  row->transform().SetParent(rowTemplate.transform().parent(), false);
  // The place comes from the table index: index 3 sits at 3 x 65 + 40 = 235. It is set after the
  // parent because it is a local position.
  row->transform().SetLocalPosition({static_cast<float>(index) * kRowSpacing + kFirstRowX, 0.0f, 0.0f});
  // Switched on explicitly, so the template itself may be inactive in the scene.
  row->SetActive(true);
  if (index == 0)
    if (auto* button = ChildComponent<VUIButtonSelect>(*row, "ItemBtn")) button->SetSelected(true);
  if (auto* label = ChildComponent<VUILabel>(*row, "name")) label->SetText(UtilUIIAP::ShortName(design.TextName));

  // The sign of the cost selects the currency: -30 shows the crystal picture and 30, while 1500 or
  // 0 shows "jinbi". The text uses the absolute value, so the minus never reaches the player.
  const int32_t cost = weapon.NWeapon_unlock_level.Cost;
  if (auto* price = ChildComponent<VUIMeshSprite>(*row, "Price")) {
    price->frameName = cost < 0 ? "StatusBarCrystalImg" : "jinbi";
    price->UpdateMesh();
  }
  auto* priceText = ChildComponent<VUILabel>(*row, "PriceText");
  if (priceText) priceText->SetText(GroupedNumber(std::abs(cost)));
  engine::Log::Info(design.Id + " costs " + std::to_string(cost) + (priceText ? "" : " (no PriceText)"));

  if (auto* icon = ChildComponent<VUIMeshSprite>(*row, "Icon")) {
    icon->frameName = design.IconName;
    // Name and mesh are added together, so equal indices in the two lists belong to the same icon.
    m_iconNameList.push_back(design.IconName);
    m_iconMeshList.emplace_back(icon);
    icon->UpdateMesh();
  }
  MarkRow(*row);
  Items.emplace_back(row);
}

// With 3 rows the range is -195 to 195 and the border -225 to 225. The page stops run downward
// from 130 in steps of 65, 11 in all, and end at -520 whatever the row count.
void UtilUIShopWeapons::SetUpScroll(int32_t rows) {
  engine::Transform* scroll = transform().Find("Scroll");
  m_scroll = scroll ? scroll->gameObject().GetComponent<VUIScroll>() : nullptr;
  if (!m_scroll) {
    engine::Log::Error(gameObject().name() + ": no scroll \"Scroll\" for the shop row");
    return;
  }
  const float n = static_cast<float>(rows);
  m_scroll->rangeXMin = -kRowSpacing * n;
  m_scroll->borderXMin = m_scroll->rangeXMin - kBorderMargin;
  m_scroll->rangeXMax = kRowSpacing * n;
  m_scroll->borderXMax = m_scroll->rangeXMax + kBorderMargin;
  m_scroll->pageX.clear();
  for (int32_t k = 0; k < rows + kExtraPages; ++k)
    m_scroll->pageX.push_back(kRowSpacing * static_cast<float>(rows - 1 - k));
}

void UtilUIShopWeapons::OnEnable() {
  UpdateWeaponItems();
  UpdateMoney();
  // Each showing starts with no good chosen, so both buttons are hidden and the description is
  // emptied.
  if (BuyObj) SetActiveRecursively(*BuyObj, false);
  if (EquipObj) SetActiveRecursively(*EquipObj, false);
  if (decLable) decLable->SetText("");
  engine::Log::Info("UtilUIShopWeapons: shown");
}

void UtilUIShopWeapons::UpdateWeaponItems() {
  const DataSave& save = DataCenter::Save();
  if (VUIMeshSprite* gun = Weapon01Obj ? ChildComponent<VUIMeshSprite>(*Weapon01Obj, "Icon") : nullptr) {
    const int32_t id = save.GetWeapon01ID();
    // Unlike the item slots, the gun slot has no empty or locked picture: an id of 0 also gets the
    // last icon.
    gun->frameName = id == kP90 ? "icon_gun_smg_2" : id == kAK47 ? "icon_gun_rifle_4" : "icon_gun_smg_3";
    gun->UpdateMesh();
  }
  SetSlotIcon(Weapon02Obj.get(), save.GetWeapon02ID());
  SetSlotIcon(Weapon03Obj.get(), save.GetWeapon03ID());
  UpdateItemScroll();
}

void UtilUIShopWeapons::UpdateItemScroll() {
  // The counts differ while the rows are not built, for example when OnEnable runs before Start.
  // Skipping is fine then, since GenerateIcon marks each row as it makes it.
  if (static_cast<int32_t>(Items.size()) != DataCenter::Conf().GetWeaponCount(type)) return;
  for (const auto& row : Items)
    if (row) MarkRow(*row);
}

void UtilUIShopWeapons::UpdateMoney() {
  const DataSave& save = DataCenter::Save();
  if (MoneyLabel) MoneyLabel->SetText(std::to_string(save.GetMoney()));
  if (CrystalLabel) CrystalLabel->SetText(std::to_string(save.GetCrystal()));
}

void UtilUIShopWeapons::UpdateDec(int32_t weaponId) {
  if (!decLable) return;
  const WeaponInfo_KRV* weapon = DataCenter::Conf().GetWeaponInfoByID(weaponId);
  // An unknown id clears the text, so the previous good's description does not linger.
  decLable->SetText(weapon && weapon->DWeapons ? weapon->DWeapons->Desc : "");
}
