/*
 * Builds two-column shop grids by copying a scene row, and puts off loading their icons until the
 * list stands at the origin. Each Start fetches the template, adds and fills a row per table
 * entry, and ends with FinishGrid, which destroys the template and sizes the scroll area, so no
 * row can be added after it. SetRowIcon fills the two icon lists that LoadTexture, run from
 * Update, reads later.
 */
#include "screens/shop/UtilUIShopList.h"

#include <glm/glm.hpp>

#include "data/DataCenter.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "screens/frame/ScreenTools.h"
#include "ui_toolkit/controls/VUIButtonSelect.h"
#include "ui_toolkit/text/VUILabel.h"

namespace {

constexpr engine::Color kLockedTint{0.4f, 0.4f, 0.4f, 1.0f};

template <class T>
T* ChildComponent(engine::GameObject& row, const char* child) {
  engine::Transform* t = row.transform().Find(child);
  return t ? t->gameObject().GetComponent<T>() : nullptr;
}

void SetFrame(engine::GameObject& row, const char* child, const std::string& frame) {
  if (auto* sprite = ChildComponent<VUIMeshSprite>(row, child)) {
    sprite->frameName = frame;
    sprite->UpdateMesh();
  }
}

void ShowChild(engine::GameObject& row, const char* child, bool show) {
  if (engine::Transform* t = row.transform().Find(child)) SetActiveRecursively(t->gameObject(), show);
}

void SelectFirstRow(engine::GameObject& row) {
  if (auto* button = ChildComponent<VUIButtonSelect>(row, "ItemBtn")) button->SetSelected(true);
}

// Stops of the vertical page list: the first two at 0, the others counting down from the
// next-to-last row.
std::vector<float> PageStops(int pages, float rowHeight) {
  std::vector<float> stops(static_cast<size_t>(pages), 0.0f);
  // With 5 pages of height 60 the stops are 0, 0, 120, 60, 0; with fewer than 3 pages they all
  // stay 0.
  for (int i = 2; i < pages; ++i) stops[static_cast<size_t>(i)] = static_cast<float>(pages - 1 - i) * rowHeight;
  return stops;
}

}  // namespace

void UtilUIShopList::LoadTexture() {
  if (m_loadPic) return;
  // The squared distance is compared, so the list counts as shown within 0.00001 of the origin; a
  // list standing elsewhere tries again next frame.
  if (glm::dot(transform().position(), transform().position()) >= 1e-10f) return;
  if (m_VUITextureDynamic)
    for (const std::string& frame : m_iconNameList) m_VUITextureDynamic->LoadFrame(frame);
  // SetRowIcon built these meshes before this load, so they are built again after the frames.
  for (const engine::Ref<VUIMeshSprite>& icon : m_iconMeshList)
    if (icon) icon->UpdateMesh();
  m_loadPic = true;
}

engine::GameObject* UtilUIShopList::RowTemplate() const {
  engine::Transform* t = transform().Find("ScrollObject/ItemPrefab");
  if (!t) {
    engine::Log::Error(gameObject().name() + ": no row template \"ScrollObject/ItemPrefab\"; the list stays empty");
    return nullptr;
  }
  return &t->gameObject();
}

engine::GameObject* UtilUIShopList::AddRow(engine::GameObject& rowTemplate, const std::string& key, int index,
                                           float rowHeight) {
  engine::Transform* parent = rowTemplate.transform().parent();
  engine::GameObject* row = engine::World::Current().Instantiate(rowTemplate, nullptr, nullptr, parent);
  if (!row) return nullptr;
  row->SetName(key);
  // Even indexes go to the left column at x -105, odd ones to the right at -40; index 3 with a row
  // height of 60 lands at (-40, 10).
  row->transform().SetLocalPosition(glm::vec3(static_cast<float>(index % 2) * 65.0f - 105.0f,
                                              70.0f - static_cast<float>(index / 2) * rowHeight, 0.0f));
  if (index == 0) SelectFirstRow(*row);
  return row;
}

void UtilUIShopList::SetRowIcon(engine::GameObject& row, const std::string& frame, bool locked) {
  auto* icon = ChildComponent<VUIMeshSprite>(row, "Icon");
  if (!icon) return;
  icon->frameName = frame;
  // Both lists grow together, and only for rows that have an icon sprite.
  m_iconMeshList.emplace_back(icon);
  m_iconNameList.push_back(frame);
  icon->color = locked ? kLockedTint : engine::Color::White();
  icon->UpdateMesh();
}

void UtilUIShopList::FinishGrid(engine::GameObject& rowTemplate, int rows, float rowHeight) {
  // At once, so that the list's select group never counts the template among its rows.
  engine::World::Current().DestroyImmediate(&rowTemplate);
  // Rounds up, so 5 entries need 3 grid rows; no entries give 0 and an empty list of stops.
  m_pageCount = (rows + 1) / 2;
  if (!m_scroll) {
    engine::Transform* t = transform().Find("Scroll");
    m_scroll = t ? t->gameObject().GetComponent<VUIScroll>() : nullptr;
  }
  if (!m_scroll) {
    engine::Log::Error(gameObject().name() + ": no scroll area \"Scroll\"; the list does not scroll");
    return;
  }
  m_scroll->rangeYMin = 0.0f;
  m_scroll->borderYMin = -240.0f;
  // Three grid rows of 60 give a range up to 180 and a border at 420.
  m_scroll->rangeYMax = static_cast<float>(m_pageCount) * rowHeight;
  m_scroll->borderYMax = m_scroll->rangeYMax + 240.0f;
  m_scroll->pageY = PageStops(m_pageCount, rowHeight);
}

void UtilUIShopList::Reflect(engine::TypeInfo<UtilUIShopList>& t) {
  t.Field("m_VUITextureDynamic", &UtilUIShopList::m_VUITextureDynamic, "the atlas the icons are loaded from")
      .Field("m_pageCount", &UtilUIShopList::m_pageCount)
      .Field("m_scroll", &UtilUIShopList::m_scroll, "the list's scroll area; by default the child \"Scroll\"")
      .Field("m_loadPic", &UtilUIShopList::m_loadPic);
}

void UtilUIShopSkill::Start() {
  engine::GameObject* rowTemplate = RowTemplate();
  if (!rowTemplate) return;
  const DataConf& conf = DataCenter::Conf();
  const DataSave& save = DataCenter::Save();
  int n = 0;
  // A missing kind leaves n at 0, yet FinishGrid still runs, so the template does not stay in the
  // list.
  if (conf.m_weaponInfoMap_KRV.Contains(type))
    n = conf.GetWeaponCount(type);
  else
    engine::Log::Error(gameObject().name() + ": the weapon table has no " + WeaponTypeName(type) + " weapons");
  constexpr float kRowHeight = 60.0f;
  for (int index = 0; index < n; ++index) {
    const WeaponInfo_KRV& weapon = conf.GetWeaponInfo(type, index);
    engine::GameObject* row = AddRow(*rowTemplate, weapon.DWeapons->Name, index, kRowHeight);
    if (!row) continue;
    const int cost = weapon.NWeapon_unlock_level.Cost;
    // A cost of -1 selects the crystal sprite; other values, 0 included, get the money sprite.
    SetFrame(*row, "Price", cost == -1 ? kCrystalSprite : kMoneySprite);
    engine::Log::Info(std::to_string(cost) + " PriceText " +
                      (row->transform().Find("PriceText") ? "found" : "not found"));
    // An unlock level of 4 keeps the row locked in week 3 and opens it from week 4 on.
    const bool locked = save.GetWeek() < weapon.NWeapon_unlock_level.UnlockLevel;
    ShowChild(*row, "Locked", locked);
    SetRowIcon(*row, weapon.DWeapons->IconName, locked);
  }
  FinishGrid(*rowTemplate, n, kRowHeight);
}

void UtilUIShopSkills::Start() {
  engine::GameObject* rowTemplate = RowTemplate();
  if (!rowTemplate) return;
  constexpr float kRowHeight = 65.0f;
  int rows = 0;
  for (const auto& [id, skill] : DataCenter::Conf().GetSkillInfoMap()) {
    // An entry without DASkill takes no cell, because rows grows only after this check.
    if (!skill.DASkill) continue;
    engine::GameObject* row = AddRow(*rowTemplate, skill.DASkill->Id, rows, kRowHeight);
    ++rows;
    if (!row) continue;
    std::string name = skill.DASkill->IconName;
    // Names longer than 8 bytes are cut to 8; the check keeps resize from padding shorter ones
    // with null characters.
    if (name.size() > 7) name.resize(8);
    if (auto* label = ChildComponent<VUILabel>(*row, "name")) label->SetText(name);
    SetFrame(*row, "Price", kCrystalSprite);
    // An empty cost list shows as 0; otherwise the first cost is shown.
    if (auto* price = ChildComponent<VUILabel>(*row, "PriceText"))
      price->SetText(GroupedNumber(skill.NASkill.Cost.empty() ? 0 : skill.NASkill.Cost[0]));
    ShowChild(*row, "Locked", false);
    SetRowIcon(*row, skill.DASkill->Name, false);
  }
  FinishGrid(*rowTemplate, rows, kRowHeight);
}
