/*
 * Runs the shop: it finds the selected entry, shows it in the show window and sells it.
 * RefreshCurrentEquipmentAndCharactor reads the nested tabs and stores the entry's object name in
 * m_equipmentName, the key that the show window, the purchase and the upgrade panel all use. A
 * push refreshes that key and fills the window by kind of entry; "Buy" refreshes it again, takes
 * the price, records the goods, writes the save and redraws. Weapons, armour, items and skills
 * each have their own price and lock rules, so display and purchase must read the same fields.
 * Events not handled here go to the weapon upgrade panel.
 */
#include "screens/shop/UIShop.h"

#include <glm/glm.hpp>
#include <optional>

#include "data/DataCenter.h"
#include "data/conf/ParseInt.h"
#include "engine/core/Log.h"
#include "screens/frame/ScreenTools.h"
#include "screens/frame/UtilUIUpdateAttribute.h"
#include "screens/medals/UtilMedalPrompt.h"
#include "screens/shop/EntryKind.h"
#include "screens/shop/UtilUIShopList.h"
#include "screens/shop/WeaponUpgradePanel.h"
#include "ui_toolkit/controls/VUIButtonSelectGroupEx2.h"
#include "ui_toolkit/sprites/VUIMeshSprite.h"
#include "ui_toolkit/text/VUILabel.h"

namespace {

constexpr const char* kDrawSound = "Meu_Gun_DrawDown";
constexpr engine::Color kLockedTint{0.4f, 0.4f, 0.4f, 1.0f};
const glm::vec3 kButtonInView{0.0f, 0.0f, 0.0f};
const glm::vec3 kButtonOutOfView{0.0f, 1000.0f, 0.0f};

template <class T>
T* ComponentBelow(engine::Transform& parent, std::string_view path) {
  engine::Transform* t = parent.Find(path);
  return t ? t->gameObject().GetComponent<T>() : nullptr;
}

// The panel of the current tab of a tab group; null, logged, when there is none.
engine::GameObject* CurrentPanel(const VUIButtonSelectGroupEx& tabs) {
  // The negative case is tested before the cast, which would otherwise turn it into a huge index.
  // A tab without a panel counts as having none.
  if (tabs.current < 0 || static_cast<size_t>(tabs.current) >= tabs.tabInfo.size() ||
      !tabs.tabInfo[static_cast<size_t>(tabs.current)].panel) {
    engine::Log::Error("the shop's tabs \"" + tabs.gameObject().name() + "\" show no panel");
    return nullptr;
  }
  return tabs.tabInfo[static_cast<size_t>(tabs.current)].panel.get();
}

// The level of a campaign character; 0 (every weapon locked), logged, without its record.
int32_t CharacterLevel(int character) {
  DataSave& save = DataCenter::Save();
  if (save.IsCharacterUnlock(character)) return save.GetCharacterLv(character);
  engine::Log::Error(std::string("the save holds no character ") + std::to_string(character));
  return 0;
}

// What tells armour and items apart in the shop: their table and the save's counts.
template <class Info>
struct Goods;

template <>
struct Goods<ArmorInfo> {
  static const char* Table() { return "armour"; }
  static const ArmorInfo* Find(const std::string& key) { return DataCenter::Conf().m_armorInfoMapByName.Find(key); }
  static bool Owned(const DataSave& save, const std::string& name) { return save.IsArmorUnlock(name); }
  static int Count(const DataSave& save, const std::string& name) { return save.GetArmorNums(name); }
  // Unlock is used for goods not owned yet and takes the first amount. SetCount takes the new
  // total, so the caller adds the old count itself.
  static void Unlock(DataSave& save, const std::string& name, int n) { save.UnlockArmor(name, n); }
  static void SetCount(DataSave& save, const std::string& name, int n) { save.SetArmorTimes(name, n); }
};

template <>
struct Goods<ItemInfo> {
  static const char* Table() { return "item"; }
  static const ItemInfo* Find(const std::string& key) { return DataCenter::Conf().m_itemInfoMapByName.Find(key); }
  static bool Owned(const DataSave& save, const std::string& name) { return save.IsItemUnlock(name); }
  static int Count(const DataSave& save, const std::string& name) { return save.GetItemNums(name); }
  static void Unlock(DataSave& save, const std::string& name, int n) { save.UnlockItem(name, n); }
  static void SetCount(DataSave& save, const std::string& name, int n) { save.SetItemNums(name, n); }
};

}  // namespace

// The constructor and destructor are defined here because the owned WeaponUpgradePanel has to be a
// complete type where it is destroyed.
UIShop::UIShop() = default;
UIShop::~UIShop() = default;

void UIShop::Start() {
  StartFrame();
  UpdateWeaponInfoInShowWindow();
  InitalLevelText();
  // The panel object exists from here on, so the methods that use it test for null first.
  m_weaponUpgradePanel = std::make_unique<WeaponUpgradePanel>(m_vui.get(), this);
  UtilMedalPrompt::CheakMedalShop();
}

// ---- the scene's parts ----

engine::GameObject* UIShop::ShowWindowPart(const char* child) const {
  return FindUI(std::string("VUIControl/ShowWindow/") + child);
}

void UIShop::ShowPart(const char* child, bool show) const {
  if (engine::GameObject* go = ShowWindowPart(child)) SetActiveRecursively(*go, show);
}

void UIShop::SetPartText(const char* child, const std::string& text) const {
  if (auto* label = ShowWindowComponent<VUILabel>(child)) label->SetText(text);
}

void UIShop::SetPartFrame(const char* child, const std::string& frame) const {
  if (auto* sprite = ShowWindowComponent<VUIMeshSprite>(child)) {
    sprite->frameName = frame;
    sprite->UpdateMesh();
  }
}

void UIShop::ShowPrice(int32_t amount, bool crystals) const {
  // The sprite alone tells the two currencies apart, so the amount is expected without the sign
  // that marks crystal prices in the weapon table.
  SetPartFrame("Price", crystals ? UtilUIShopList::kCrystalSprite : UtilUIShopList::kMoneySprite);
  SetPartText("PriceText", GroupedNumber(amount));
}

void UIShop::SetIconAvailable(bool available) const {
  if (auto* icon = ShowWindowComponent<VUIMeshSprite>("Icon")) {
    icon->color = available ? engine::Color::White() : kLockedTint;
    icon->UpdateMesh();
  }
}

void UIShop::PutBuyButton(bool inView) const {
  // The button and its text are moved 1000 units away rather than deactivated. They are separate
  // objects, so both must move together.
  for (const char* part : {"RightBtn/Buy", "RightBtn/Text"})
    if (engine::GameObject* go = ShowWindowPart(part))
      go->transform().SetLocalPosition(inView ? kButtonInView : kButtonOutOfView);
}

void UIShop::SetBuyText(const char* text) const { SetPartText("RightBtn/Text", text); }

void UIShop::MoveToWorldX(const char* path, float x) const {
  engine::GameObject* go = FindUI(path);
  if (!go) return;
  // World x is replaced while y and z are kept. The panels are hidden by being moved far to the
  // side and are not deactivated.
  glm::vec3 at = go->transform().position();
  at.x = x;
  go->transform().SetPosition(at);
}

// ---- selection ----

bool UIShop::RefreshCurrentEquipmentAndCharactor() {
  // The selection is read down a chain: character tab, its panel, the category tabs in it, that
  // category's panel, the list and its current button. A break in the chain returns false and
  // keeps the earlier entry name and button, though m_charactorIndex may have changed by then. The
  // callers in this class ignore the result and go on with the earlier selection.
  engine::GameObject* navbar = FindUI("VUIControl/CharactorsNavbar");
  auto* characters = navbar ? navbar->GetComponent<VUIButtonSelectGroupEx>() : nullptr;
  if (!characters) {
    engine::Log::Error("the shop has no character tabs \"VUIControl/CharactorsNavbar\"");
    return false;
  }
  engine::GameObject* characterPanel = CurrentPanel(*characters);
  if (!characterPanel) return false;
  std::string_view panelName = characterPanel->name();
  int character = 0;
  // "PanelCharactor" is 14 characters long, so "PanelCharactor2" leaves "2" and selects character
  // 2. Any other panel name keeps the earlier index.
  if (panelName.starts_with("PanelCharactor") && ParseInt(panelName.substr(14), character))
    m_charactorIndex = character;
  auto* categories = ComponentBelow<VUIButtonSelectGroupEx>(characterPanel->transform(), "ClassifyType");
  if (!categories) {
    engine::Log::Error(characterPanel->name() + " has no category tabs \"ClassifyType\"");
    return false;
  }
  engine::GameObject* categoryPanel = CurrentPanel(*categories);
  if (!categoryPanel) return false;
  auto* list = ComponentBelow<VUIButtonSelectGroupEx2>(categoryPanel->transform(), "ScrollObject");
  VUIButtonSelect* button = list ? list->GetCurrentButton() : nullptr;
  // The entry is the button's parent, and that object's name is the key into the data tables.
  engine::Transform* entry = button ? button->transform().parent() : nullptr;
  if (!entry) {
    engine::Log::Error(categoryPanel->name() + " has no selected entry");
    return false;
  }
  m_equipmentName = entry->gameObject().name();
  m_currentBtn = entry;
  return true;
}

// ---- the show window ----

void UIShop::UpdateWeaponsInfo(const std::string& weapon) {
  engine::GameObject* stats = ShowWindowPart("EquipmentsInfo");
  if (!stats) return;
  // The block is shown before the row is looked up, so when the row is missing the block stays
  // visible with its earlier texts.
  SetActiveRecursively(*stats, true);
  const WeaponInfo_KRV* info = DataCenter::Conf().GetWeaponInfoByName(weapon);
  if (!info || !info->NWeapon) {
    engine::Log::Error("the shop finds no upgrade row for \"" + weapon + "\"");
    return;
  }
  const NumericalData::Weapon& row = *info->NWeapon;
  SetPartText("EquipmentsInfo/weiliText", WeaponUpgradePanel::AttackText(row, 0));
  SetPartText("EquipmentsInfo/tanjiaText", WeaponUpgradePanel::CapacityText(row, 0));
  SetPartText("EquipmentsInfo/huandanText", WeaponUpgradePanel::ReloadText(row, 0));
  SetPartText("EquipmentsInfo/shesuText", WeaponUpgradePanel::SpeedText(row, 0, "/m"));
}

void UIShop::CloseWeaponsInfo() { ShowPart("EquipmentsInfo", false); }

void UIShop::UpdateWeaponInfoInShowWindow() {
  const WeaponInfo_KRV* weapon = DataCenter::Conf().GetWeaponInfoByName(m_equipmentName);
  // Returning quietly matters for Start, which calls this with whatever name the member holds
  // before any entry was read from the tabs.
  if (!weapon || !weapon->DWeapons) return;
  UpdateWeaponsInfo(m_equipmentName);
  const DesignerData::Weapon& design = *weapon->DWeapons;
  SetPartFrame("Bk", "TextBk01");
  SetPartText("Name", design.TextName);
  SetPartFrame("Icon", design.IconName);
  SetPartText("Details", design.Desc);
  const int32_t cost = weapon->NWeapon_unlock_level.Cost;
  // A negative cost is a crystal price: -50 shows as 50 crystals, while 300 shows as 300 money.
  ShowPrice(cost < 0 ? -cost : cost, cost < 0);
  ShowPart("ItemNum", false);
  ShowPart("SkillBK", false);

  const int32_t unlockLevel = weapon->NWeapon_unlock_level.UnlockLevel;
  // The level tested is that of the current character in the shared state, which the character
  // tabs change. A level equal to unlockLevel is enough.
  if (CharacterLevel(DataCenter::State().GetCurrentCharactor()) < unlockLevel) {
    ShowPart("Locked", true);
    SetIconAvailable(false);
    ShowPart("Owned", false);
    ShowPart("UnlockLevelText", true);
    SetPartText("UnlockLevelText", std::string("Unlock LV ") + std::to_string(unlockLevel));
    PutBuyButton(false);
    return;
  }
  SetIconAvailable(true);
  ShowPart("Locked", false);
  ShowPart("UnlockLevelText", false);
  // The button is brought into view first, so the owned crystal weapon below can move it out
  // again.
  PutBuyButton(true);
  if (DataCenter::Save().IsWeaponUnlock(design.Name)) {
    // Owned weapons bought with crystals offer no upgrade.
    if (cost < 0) PutBuyButton(false);
    ShowPart("Owned", true);
    SetBuyText("Upgrade");
  } else {
    ShowPart("Owned", false);
    SetBuyText("Buy");
  }
}

template <class Info>
void UIShop::UpdateGoodsInfoInShowWindow() {
  const Info* found = Goods<Info>::Find(m_equipmentName);
  if (!found) {
    engine::Log::Error(std::string("the ") + Goods<Info>::Table() + " table has no \"" + m_equipmentName + "\"");
    return;
  }
  const Info& info = *found;
  const DataSave& save = DataCenter::Save();
  // The save is asked by the row's own name, while the table is searched by the entry's name.
  // BuyGoods follows the same split.
  const bool owned = Goods<Info>::Owned(save, info.name);
  const int32_t count = owned ? Goods<Info>::Count(save, info.name) : 0;
  SetPartFrame("Bk", "TextBk03");
  SetPartText("Name", info.textName);
  SetPartFrame("Icon", info.icon);
  SetPartText("Details", info.desc);
  // A buyMoney of -1 is a marker, not a price: the amount then comes from buyCrystal. BuyGoods
  // makes the same test, and the two must agree or the price shown would not be the price taken.
  const bool crystals = info.buyMoney == -1;
  ShowPrice(crystals ? info.buyCrystal : info.buyMoney, crystals);
  SetPartText("ItemNum", std::string("X") + std::to_string(info.buyAmount));
  ShowPart("ItemNum", true);
  if (engine::GameObject* buy = ShowWindowPart("RightBtn/Buy")) buy->transform().SetLocalPosition(kButtonInView);
  // Armour and items are locked by the save's week, unlike weapons, which are locked by the
  // character's level.
  if (save.GetWeek() < info.unlockLevel) {
    ShowPart("Locked", true);
    SetIconAvailable(false);
    ShowPart("Owned", false);
    ShowPart("UnlockLevelText", true);
    SetPartText("UnlockLevelText", std::string("UnlockLevel: ") + std::to_string(info.unlockLevel));
    return;
  }
  SetIconAvailable(true);
  ShowPart("Locked", false);
  ShowPart("UnlockLevelText", false);
  ShowPart("Owned", owned);
  // For owned goods the text previews the purchase: a count of 4 and a buyAmount of 3 show "YOU
  // OWN:4->7".
  const int32_t before = owned ? count : info.buyAmount;
  const int32_t after = owned ? count + info.buyAmount : info.buyAmount;
  SetPartText("ItemText", std::string("YOU OWN:") + std::to_string(before) + std::string("->") + std::to_string(after));
  ShowPart("ItemText", true);
}

void UIShop::UpdateArmorInfoInShowWindow() { UpdateGoodsInfoInShowWindow<ArmorInfo>(); }

void UIShop::UpdateItemInfoInShowWindow() { UpdateGoodsInfoInShowWindow<ItemInfo>(); }

void UIShop::UpdateSkillInfoInShowWindow() {
  const SkillInfo_KRV* skill = DataCenter::Conf().GetSkillInfoByName(m_equipmentName);
  if (!skill || !skill->DASkill) return;
  // The weapon figures do not apply to a skill, so a block left over from a weapon is closed
  // first.
  CloseWeaponsInfo();
  SetPartFrame("Bk", "TextBk01");
  // The designer row names the icon frame in `Name` and the shown name in `IconName`.
  SetPartText("Name", skill->DASkill->IconName);
  SetPartFrame("Icon", skill->DASkill->Name);
  SetPartText("Details", skill->DASkill->Desc);
  SetPartFrame("Price", UtilUIShopList::kCrystalSprite);
  // The price is the first entry of Cost, or 0 when the list is empty. Purchase uses the same
  // rule.
  SetPartText("PriceText", GroupedNumber(skill->NASkill.Cost.empty() ? 0 : skill->NASkill.Cost[0]));
  SetPartText("ItemNum", std::string("X") + std::to_string(DataCenter::Save().GetSkillNums(m_equipmentName)));
  ShowPart("ItemNum", true);
  if (engine::GameObject* buy = ShowWindowPart("RightBtn/Buy")) buy->transform().SetLocalPosition(kButtonInView);
  ShowPart("SkillBK", true);
  SetIconAvailable(true);
  ShowPart("Locked", false);
  ShowPart("UnlockLevelText", false);
  ShowPart("Owned", false);
  SetBuyText("Buy");
  if (engine::GameObject* text = ShowWindowPart("RightBtn/Text")) text->transform().SetLocalPosition(kButtonInView);
}

// ---- character tabs ----

void UIShop::InitalLevelText() {
  // The marks run from "Charactor01Level" to "Charactor04Level". A character the save does not
  // hold is shown as "LV 0".
  for (int n = 1; n <= 4; ++n) {
    engine::GameObject* mark =
        FindUI(std::string("VUIControl/CharactorsNavbar/Charactor0") + std::to_string(n) + "Level");
    auto* label = mark ? mark->GetComponent<VUILabel>() : nullptr;
    if (label) label->SetText(std::string("LV ") + std::to_string(CharacterLevel(n)));
  }
}

void UIShop::CloseLevelText() {
  for (int n = 1; n <= 4; ++n)
    if (engine::GameObject* mark =
            FindUI(std::string("VUIControl/CharactorsNavbar/Charactor0") + std::to_string(n) + "Level"))
      SetActiveRecursively(*mark, false);
}

// ---- panels ----

void UIShop::ShowWeaponUpgradePanel() {
  // The selection is read again so that the panel opens for the entry selected now.
  RefreshCurrentEquipmentAndCharactor();
  if (m_weaponUpgradePanel) m_weaponUpgradePanel->Open(m_equipmentName);
}

void UIShop::HideWeaponUpgradePanel() { MoveToWorldX("VUIControl/WeaponUpGrade", WeaponUpgradePanel::kHiddenX); }

void UIShop::ShowSkillUpgradePanel() {
  RefreshCurrentEquipmentAndCharactor();
  MoveToWorldX("VUIControl/SkillUpGrade", 13.0f);
}

void UIShop::HideSkillUpgradePanel() { MoveToWorldX("VUIControl/SkillUpGrade", -1000.0f); }

// ---- buying ----

bool UIShop::Pay(int32_t price, bool crystals) {
  // A refusal changes nothing, and a balance equal to the price is enough. The new balance is not
  // written to disk here: the caller saves after recording the goods, so payment and goods go out
  // in one write.
  DataSave& save = DataCenter::Save();
  if (crystals) {
    if (save.GetCrystal() < price) return false;
    save.SetCrystal(save.GetCrystal() - price);
  } else {
    if (save.GetMoney() < price) return false;
    save.SetMoney(save.GetMoney() - price);
  }
  return true;
}

// There are three outcomes: nothing when the table has no such row, false when the goods are
// locked or too dear, and true when they were bought. Purchase treats just the false as a refusal.
template <class Info>
std::optional<bool> UIShop::BuyGoods() {
  const Info* info = Goods<Info>::Find(m_equipmentName);
  if (!info) return std::nullopt;
  DataSave& save = DataCenter::Save();
  // Goods of a later week are shown but not sold yet.
  if (save.GetWeek() < info->unlockLevel) return false;
  const bool crystals = info->buyMoney == -1;
  if (!Pay(crystals ? info->buyCrystal : info->buyMoney, crystals)) return false;
  if (Goods<Info>::Owned(save, info->name))
    Goods<Info>::SetCount(save, info->name, Goods<Info>::Count(save, info->name) + info->buyAmount);
  else
    Goods<Info>::Unlock(save, info->name, info->buyAmount);
  // By now both the balance and the count have changed. The redraw that follows reads the new
  // count.
  save.Save();
  UpdateGoodsInfoInShowWindow<Info>();
  return true;
}

// Returns false when a purchase is refused, which makes HandleEvent skip the sound. Opening the
// upgrade panel, finding no table row and meeting an entry of no kind all return true.
bool UIShop::Purchase() {
  RefreshCurrentEquipmentAndCharactor();
  DataSave& save = DataCenter::Save();
  const DataConf& conf = DataCenter::Conf();
  // An owned weapon is not sold again; the same button opens its upgrade panel. This test comes
  // before the kinds are told apart, so the sale below concerns weapons not owned yet.
  if (save.IsWeaponUnlock(m_equipmentName)) {
    ShowWeaponUpgradePanel();
  } else {
    switch (KindOfEntry(m_equipmentName)) {
      case EntryKind::Weapon: {
        const WeaponInfo_KRV* weapon = conf.GetWeaponInfoByName(m_equipmentName);
        if (!weapon) break;
        const int32_t cost = weapon->NWeapon_unlock_level.Cost;
        // A cost below 1 is a crystal price of minus the cost (0 is free).
        if (!(cost < 1 ? Pay(-cost, true) : Pay(cost, false))) return false;
        // The weapon is unlocked after the payment succeeded, and the redraw then changes the
        // button text from "Buy" to "Upgrade".
        save.UnlockWeapon(m_equipmentName);
        save.Save();
        UpdateWeaponInfoInShowWindow();
        break;
      }
      case EntryKind::Armor:
      case EntryKind::Item: {
        const std::optional<bool> bought =
            KindOfEntry(m_equipmentName) == EntryKind::Armor ? BuyGoods<ArmorInfo>() : BuyGoods<ItemInfo>();
        if (bought && !*bought) return false;
        break;
      }
      case EntryKind::Skill: {
        const SkillInfo_KRV* skill = conf.GetSkillInfoByName(m_equipmentName);
        if (!skill) break;
        const int32_t price = skill->NASkill.Cost.empty() ? 0 : skill->NASkill.Cost[0];
        // A price below 1 skips the payment, so a skill without a cost entry is handed out free.
        if (price >= 1 && !Pay(price, true)) return false;
        // Each purchase adds three uses to the count: 2 becomes 5.
        save.SetSkillNums(m_equipmentName, save.GetSkillNums(m_equipmentName) + 3);
        save.Save();
        UpdateSkillInfoInShowWindow();
        break;
      }
      case EntryKind::None:
        break;
    }
  }
  // Medals are checked after the goods are recorded. Refused purchases have returned before this
  // point.
  UtilMedalPrompt::CheakMedalShop();
  return true;
}

// ---- events ----

void UIShop::SwitchScene(const std::string& scene) {
  // An empty name or the shop itself is ignored, and the history gets the shop's name once a fade
  // was accepted, so a refused scene adds no entry.
  if (scene.empty() || scene == kSceneName) return;
  if (FadeStraight(scene)) UtilUIUpdateAttribute::SetLastScene(kSceneName);
}

void UIShop::HandleEvent(VUIControl* control, int32_t eventType, float wparam, float lparam, engine::Object* data) {
  // The order of the branches matters: named buttons come first, then any push is taken as a
  // change of selection, and what is left is offered to the upgrade panel. Branches that fall
  // through share the sound at the end.
  const std::string& name = NameOf(control);
  const char* sound = kClickSound;
  int character = 0;
  if (name == "Buy" && eventType == kClick) {
    // A refused purchase ends without the click, so the missing sound is the one response given
    // here.
    if (!Purchase()) return;
  } else if (name == "Repair" && eventType == kClick) {
    // Only weapons have upgrade levels: any other entry keeps the weapon map as it is.
    if (KindOfEntry(m_equipmentName) == EntryKind::Weapon && DataCenter::Conf().GetWeaponInfoByName(m_equipmentName)) {
      DataCenter::Save().SetWeaponDur(m_equipmentName, glm::vec4(7.0f, 7.0f, 7.0f, 0.0f));
      DataCenter::Save().Save();
      UpdateWeaponInfoInShowWindow();
    }
  } else if (name == "Back" && eventType == kClick) {
    FadeToLastScene();
    sound = kBackSound;
  } else if (name == "Function" && HandleTopBarMenu(control, eventType, UIBlockObj.get(), kSlipInThenOut)) {
    return;  // the top bar menu plays its own click
  } else if ((name == "Shop" || name == "Achievements") && eventType == kClick) {
    // The shop itself, or nothing behind the button yet; the press still sounds.
  } else if (const char* scene = TopBarScene(name); scene && eventType == kClick) {
    SwitchScene(scene);
  } else if (eventType == kPushed) {
    // The pushed control is not examined; the selection is read from the tabs, which covers
    // character tabs, category tabs and list entries alike.
    RefreshCurrentEquipmentAndCharactor();
    switch (KindOfEntry(m_equipmentName)) {
      case EntryKind::Weapon:
        UpdateWeaponInfoInShowWindow();
        sound = kDrawSound;
        break;
      case EntryKind::Skill:
        UpdateSkillInfoInShowWindow();
        sound = kDrawSound;
        break;
      case EntryKind::Armor:
        UpdateArmorInfoInShowWindow();
        // A null sound keeps the shared line at the end silent for armour and items.
        sound = nullptr;
        break;
      case EntryKind::Item:
        UpdateItemInfoInShowWindow();
        sound = nullptr;
        break;
      case EntryKind::None:
        break;
    }
  } else if (name == "WeaponUpGrade_Return" && eventType == kClick) {
    HideWeaponUpgradePanel();
    sound = kBackSound;
  } else if (name.size() == 11 && name.starts_with("Charactor0") && ParseInt(name.substr(10), character) &&
             character >= 1 && character <= 4 && eventType == kClick) {
    // The condition above accepts a ten-character prefix and one digit, "Charactor01" to
    // "Charactor04", so the level marks with their longer names do not match. All four marks are
    // hidden before the chosen one is shown, which leaves one visible.
    CloseLevelText();
    if (engine::GameObject* mark = FindUI("VUIControl/CharactorsNavbar/" + name + "Level"))
      SetActiveRecursively(*mark, true);
    PlayMenuSound(kClickSound);
    // Weapon locks in the show window use this character's level from the next redraw on; the
    // window is not redrawn here.
    DataCenter::State().SetCurrentCharactor(character);
    return;
  } else {
    // Whatever the upgrade panel does not handle either ends without a sound.
    if (!m_weaponUpgradePanel || !m_weaponUpgradePanel->HandleEvent(control, eventType, wparam, lparam, data)) return;
  }
  if (sound) PlayMenuSound(sound);
}
