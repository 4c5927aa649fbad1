/*
 * Edits a working copy of a weapon's four levels and touches the save only on "Ok". Open loads the
 * saved levels and money and resets the pending cost; HandleEvent turns clicks into Step calls,
 * which check the price and update the slider, the value label and the total. One index ties
 * everything together: track i is component i of the level vectors, entry i of kStepCosts and the
 * object "BlockSlider" i + 1, so reordering one of them means reordering all.
 */
#include "screens/shop/WeaponUpgradePanel.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "data/DataCenter.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "screens/frame/ScreenTools.h"
#include "ui_toolkit/controls/VUIButtonBlockSlider.h"
#include "ui_toolkit/controls/VUIButtonSelect.h"
#include "ui_toolkit/sprites/VUIMeshSprite.h"

namespace {

constexpr const char* kPanel = "VUIControl/WeaponUpGrade";

// A negative level or one past the end gives no value, which the callers turn into an empty text
// or a refused step.
template <class T>
std::optional<T> Entry(const std::vector<T>& values, int32_t level) {
  if (level < 0 || static_cast<size_t>(level) >= values.size()) return std::nullopt;
  return values[static_cast<size_t>(level)];
}

// The step cost arrays of the four tracks, in track order.
constexpr std::array<std::vector<int32_t> NumericalData::Weapon::*, 4> kStepCosts{
    &NumericalData::Weapon::UpgradeAttackCost, &NumericalData::Weapon::UpgradeSpeedCost,
    &NumericalData::Weapon::UpgradeCapacityCost, &NumericalData::Weapon::UpgradeReloadTimeCost};

// Levels are stored as floats in a vec4; a fraction is cut off, so 2.7 counts as level 2.
int32_t Whole(float level) { return static_cast<int32_t>(level); }

}  // namespace

// Needs both bounds: 12 and 18 give "12-18", and if either is missing the text is empty.
std::string UIShop::WeaponUpgradePanel::AttackText(const NumericalData::Weapon& row, int32_t level) {
  const auto down = Entry(row.AttackDown, level), up = Entry(row.AttackUp, level);
  return down && up ? std::to_string(*down) + std::string("-") + std::to_string(*up) : std::string();
}

std::string UIShop::WeaponUpgradePanel::SpeedText(const NumericalData::Weapon& row, int32_t level, const char* unit) {
  const auto speed = Entry(row.Speed, level);
  return speed ? ShortestText(*speed) + unit : std::string();
}

// The same number stands on both sides, so a capacity of 30 reads "30/30".
std::string UIShop::WeaponUpgradePanel::CapacityText(const NumericalData::Weapon& row, int32_t level) {
  const auto capacity = Entry(row.Capacity, level);
  return capacity ? std::to_string(*capacity) + std::string("/") + std::to_string(*capacity) : std::string();
}

std::string UIShop::WeaponUpgradePanel::ReloadText(const NumericalData::Weapon& row, int32_t level) {
  const auto reload = Entry(row.ReloadTime, level);
  return reload ? ShortestText(*reload) + "s" : std::string();
}

// The two labels are looked up once here. If an object is missing its reference stays empty, and
// later uses test for that.
UIShop::WeaponUpgradePanel::WeaponUpgradePanel(VUI* vui, UIShop* shop) : m_UISop(shop), m_vui(vui) {
  if (engine::GameObject* money = Part("Money")) CurrentMoneyLabel = money->GetComponent<VUILabel>();
  if (engine::GameObject* cost = Part("Cost")) TotalCostVUILabel = cost->GetComponent<VUILabel>();
}

// An empty path returns the panel object itself.
engine::GameObject* UIShop::WeaponUpgradePanel::Part(const std::string& path) const {
  if (!m_vui) return nullptr;
  engine::Transform* t = m_vui->transform().Find(path.empty() ? std::string(kPanel) : std::string(kPanel) + "/" + path);
  return t ? &t->gameObject() : nullptr;
}

// Looks the weapon up by weaponName on each call, so that field must be set first. The pointer
// leads into the configuration data and is not owned by the caller.
const NumericalData::Weapon* UIShop::WeaponUpgradePanel::Row() const {
  const WeaponInfo_KRV* weapon = DataCenter::Conf().GetWeaponInfoByName(weaponName);
  if (weapon && weapon->NWeapon) return &*weapon->NWeapon;
  engine::Log::Error("the upgrade panel finds no upgrade row for \"" + weaponName + "\"");
  return nullptr;
}

// Entry `level` is the price of going from `level` to `level + 1`; `track` must be 0 to 3, as it
// indexes the array unchecked.
std::optional<int32_t> UIShop::WeaponUpgradePanel::StepCost(int track, int32_t level) const {
  const NumericalData::Weapon* row = Row();
  return row ? Entry((*row).*kStepCosts[static_cast<size_t>(track)], level) : std::nullopt;
}

std::string UIShop::WeaponUpgradePanel::ValueText(int track, int32_t level) const {
  const NumericalData::Weapon* row = Row();
  if (!row) return {};
  switch (track) {
    case 0:
      return AttackText(*row, level);
    case 1:
      return SpeedText(*row, level, "m/s");
    case 2:
      return CapacityText(*row, level);
    default:
      return ReloadText(*row, level);
  }
}

std::optional<int> UIShop::WeaponUpgradePanel::TrackOf(const VUIControl* control) {
  const engine::Transform* parent = control ? control->transform().parent() : nullptr;
  if (!parent) return std::nullopt;
  const std::string& name = parent->gameObject().name();
  for (int track = 0; track < 4; ++track)
    if (name == std::string("BlockSlider") + std::to_string(track + 1)) return track;
  return std::nullopt;
}

void UIShop::WeaponUpgradePanel::Open(const std::string& weapon) {
  // Set before anything else because ValueText below finds its row through this name. "Ok" passes
  // weaponName itself, which assignment to itself leaves intact.
  weaponName = weapon;
  engine::GameObject* panel = Part("");
  if (!panel) {
    engine::Log::Error("the shop has no upgrade panel \"VUIControl/WeaponUpGrade\"");
    return;
  }
  // The panel is shown by moving it to kShownX; y and z are kept.
  glm::vec3 at = panel->transform().position();
  at.x = kShownX;
  panel->transform().SetPosition(at);
  engine::Log::Info(weapon);

  const WeaponInfo_KRV* info = DataCenter::Conf().GetWeaponInfoByName(weapon);
  if (info && info->DWeapons) {
    if (engine::GameObject* name = Part("Name"))
      if (auto* label = name->GetComponent<VUILabel>()) label->SetText(info->DWeapons->TextName);
    if (engine::GameObject* icon = Part("Icon"))
      if (auto* sprite = icon->GetComponent<VUIMeshSprite>()) {
        sprite->frameName = info->DWeapons->IconName;
        sprite->UpdateMesh();
      }
  }

  const DataSave& save = DataCenter::Save();
  try {
    Levels = save.GetWeaponDur(weapon);
  } catch (const std::exception& e) {
    // An entry that is missing or unreadable starts from nothing rather than ending the screen.
    engine::Log::Error(std::string("the upgrade panel cannot read the levels: ") + e.what());
    Levels = glm::vec4(0.0f);
  }
  // Both copies start equal. Levels then stays fixed as the floor for "MINUS" while CurrentLevels
  // moves, and steps left over from an earlier opening are dropped.
  CurrentLevels = Levels;
  Costs = glm::vec4(0.0f);
  TotalCostMoney = 0;

  for (int track = 0; track < 4; ++track) {
    const std::string slider = std::string("BlockSlider") + std::to_string(track + 1);
    const int32_t level = Whole(CurrentLevels[track]);
    if (engine::GameObject* cost = Part(slider + "/Cost"))
      if (auto* label = cost->GetComponent<VUILabel>()) label->SetText(ValueText(track, level));
    if (engine::GameObject* bar = Part(slider))
      if (auto* blocks = bar->GetComponent<VUIButtonBlockSlider>()) blocks->SetLevel(Whole(Levels[track]));
  }

  if (TotalCostVUILabel) TotalCostVUILabel->SetText("0");
  // Step measures prices against this snapshot, not against the live save.
  CurrentMoney = save.GetMoney();
  if (CurrentMoneyLabel) CurrentMoneyLabel->SetText(std::to_string(CurrentMoney));

  const int32_t stars = getStar(weapon);
  engine::Log::Info(std::string("stars ") + std::to_string(stars));
  for (int k = 1; k <= 5; ++k)
    if (engine::GameObject* star = Part(std::string("Star") + std::to_string(k)))
      if (auto* button = star->GetComponent<VUIButtonSelect>()) button->SetSelected(k > stars);
}

int32_t UIShop::WeaponUpgradePanel::getStar(const std::string& weapon) {
  const DataSave& save = DataCenter::Save();
  if (!save.IsWeaponUnlock(weapon)) return 0;
  glm::vec4 levels(0.0f);
  try {
    levels = save.GetWeaponDur(weapon);
  } catch (const std::exception&) {
    return 0;
  }
  const float sum = levels.x + levels.y + levels.z + levels.w;
  // 0.03125 is 1/32, and 32 is the sum of four tracks at level 8. A sum of 32 gives exactly 5, 20
  // gives 3.125 and so 3, and 6 gives 0.9375 and so 0.
  return static_cast<int32_t>(std::trunc(sum * 0.03125f * 5.0f));
}

void UIShop::WeaponUpgradePanel::SetPanelText(VUIControl* control, int32_t level) {
  const std::optional<int> track = TrackOf(control);
  if (!track) return;
  // TrackOf found a track through the parent, so the parent exists here.
  engine::Transform* cost = control->transform().parent()->Find("Cost");
  if (auto* label = cost ? cost->gameObject().GetComponent<VUILabel>() : nullptr)
    label->SetText(ValueText(*track, level));
}

void UIShop::WeaponUpgradePanel::ShowTotal() {
  if (TotalCostVUILabel) TotalCostVUILabel->SetText(std::to_string(TotalCostMoney));
}

bool UIShop::WeaponUpgradePanel::Step(VUIControl* control, int track, bool up) {
  const int32_t level = Whole(CurrentLevels[track]);
  // Going down returns what the last step cost: from 3 to 4 charges entry 3, and from 4 back to 3
  // refunds entry 3. At level 0 the index is held at 0, and the test below then refuses the step.
  const std::optional<int32_t> cost = StepCost(track, up ? level : std::max(level - 1, 0));
  engine::Log::Info(std::to_string(level) + std::string(" ") + std::to_string(CurrentMoney) + std::string(" ") +
                    std::to_string(TotalCostMoney) + " " + (cost ? std::to_string(*cost) : std::string("none")));
  // A step whose cost the row does not hold is refused like one past the top.
  const bool allowed =
      cost && (up ? level <= kMaxLevel - 1 && CurrentMoney >= TotalCostMoney + *cost : level > Whole(Levels[track]));
  if (!allowed) {
    engine::Log::Info(kRefused);
    // A refused step still returns true, so the click sounds.
    return true;
  }
  const int32_t next = up ? level + 1 : level - 1;
  const int32_t change = up ? *cost : -*cost;
  CurrentLevels[track] = static_cast<float>(next);
  if (auto* bar = control->transform().parent()->gameObject().GetComponent<VUIButtonBlockSlider>()) bar->SetLevel(next);
  SetPanelText(control, next);
  // Costs and TotalCostMoney change by the same signed amount, which keeps the total equal to the
  // sum over the tracks.
  Costs[track] += static_cast<float>(change);
  TotalCostMoney += change;
  ShowTotal();
  return true;
}

bool UIShop::WeaponUpgradePanel::HandleEvent(VUIControl* control, int32_t eventType, float, float, engine::Object*) {
  if (eventType != UIScreenFrame::kClick || !control) return false;
  const std::string& name = control->name();
  if (name == "ADD" || name == "MINUS") {
    const std::optional<int> track = TrackOf(control);
    if (!track) {
      engine::Log::Info(kRefused);
      return true;
    }
    return Step(control, *track, name == "ADD");
  }
  if (name == "Ok") {
    DataSave& save = DataCenter::Save();
    // Checked against the save's present money, as it may differ from the snapshot taken at
    // opening. If it falls short, nothing is written.
    if (save.GetMoney() - TotalCostMoney < 0) return true;
    // Levels and money are both set before the one Save call, so the stored file holds the upgrade
    // together with its payment.
    save.SetWeaponDur(weaponName, CurrentLevels);
    save.SetMoney(save.GetMoney() - TotalCostMoney);
    save.Save();
    // Open returns early when the panel object is missing, before its own reset; clearing here
    // keeps a paid total from being charged again.
    TotalCostMoney = 0;
    Open(weaponName);
    return false;
  }
  if (name == "Chanel") {
    // Pending steps are not written, and the next Open discards them.
    if (m_UISop) m_UISop->HideWeaponUpgradePanel();
    return false;
  }
  return false;
}
