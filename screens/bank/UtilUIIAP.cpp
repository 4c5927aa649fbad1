/*
 * Builds the run scene's bank list from iapTypes and shows the saved balances. OnEnable refreshes
 * the counters and hides the two offer buttons; Start clones the template once per pack through
 * BuildEntry, destroys it and then sizes the scroll. An entry's object name is its pack's index,
 * the same number UpdateDec takes. Missing labels and buttons are skipped, while a missing
 * template or scroll is logged.
 */
#include "screens/bank/UtilUIIAP.h"

#include "data/DataCenter.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "screens/frame/ScreenTools.h"
#include "ui_toolkit/controls/VUIButtonSelect.h"

void UtilUIIAP::IapType::Reflect(engine::StructInfo<IapType>& s) {
  s.Field("name", &IapType::name)
      .Field("dec", &IapType::dec)
      .Field("price", &IapType::price)
      .Field("icon", &IapType::icon)
      .Field("iapHttp", &IapType::iapHttp)
      .Field("money", &IapType::money)
      .Field("crystal", &IapType::crystal);
}

void UtilUIIAP::Reflect(engine::TypeInfo<UtilUIIAP>& t) {
  t.Field("type", &UtilUIIAP::type, "nothing reads it")
      .Field("decLable", &UtilUIIAP::decLable, "the selected entry's description")
      .Field("MoneyLabel", &UtilUIIAP::MoneyLabel, "the saved money")
      .Field("CrystalLabel", &UtilUIIAP::CrystalLabel, "the saved crystals")
      .Field("BuyObj", &UtilUIIAP::BuyObj, "the buy button of the selected entry")
      .Field("FreeObj", &UtilUIIAP::FreeObj, "the free-offer button")
      .Field("iapTypes", &UtilUIIAP::iapTypes, "the packs of the list, in order")
      .Field("TapjoyIcon", &UtilUIIAP::TapjoyIcon, "nothing reads it");
}

namespace {

template <class T>
T* ChildComponent(engine::GameObject& parent, std::string_view path) {
  // Null both when the path is missing and when the child carries no T, so callers need a single
  // test.
  engine::Transform* child = parent.transform().Find(path);
  return child ? child->gameObject().GetComponent<T>() : nullptr;
}

// Bytes of the first `count` UTF-8 characters of `text` (a continuation byte never starts one).
size_t Utf8Prefix(const std::string& text, size_t count, size_t& characters) {
  characters = 0;
  size_t i = 0;
  // A character is counted at its first byte, and the loop stops at the first byte of the one
  // after the last wanted, so a multi-byte character is not cut. For "äbc" (4 bytes) and a count
  // of 2 the result is 3.
  for (; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (characters == count) break;
    ++characters;
  }
  return i;
}

}  // namespace

std::string UtilUIIAP::ShortName(const std::string& name) {
  size_t characters = 0;
  const size_t bytes = Utf8Prefix(name, kNameLength, characters);
  // "Knife" stays as it is, while "Crystals", exactly 8 characters, already becomes "Crystals...".
  return characters < kNameLength ? name : name.substr(0, bytes) + "...";
}

void UtilUIIAP::UpdateMoney() {
  const DataSave& save = DataCenter::Save();
  if (MoneyLabel) MoneyLabel->SetText(std::to_string(save.GetMoney()));
  if (CrystalLabel) CrystalLabel->SetText(std::to_string(save.GetCrystal()));
}

void UtilUIIAP::UpdateDec(int32_t IapID) {
  if (!decLable) return;
  // The sign is tested before the cast, because -1 as size_t would be a huge index. Only an id
  // past the end is logged, since a negative one is a normal call.
  if (IapID >= 0 && static_cast<size_t>(IapID) >= iapTypes.size())
    engine::Log::Error("UtilUIIAP: no entry " + std::to_string(IapID) + " to describe");
  const bool known = IapID >= 0 && static_cast<size_t>(IapID) < iapTypes.size();
  decLable->SetText(known ? iapTypes[static_cast<size_t>(IapID)].dec : "");
}

// Runs at each enabling, so the counters are read afresh and the description and buttons of an
// earlier selection are gone.
void UtilUIIAP::OnEnable() {
  UpdateMoney();
  if (BuyObj) SetActiveRecursively(*BuyObj, false);
  if (FreeObj) SetActiveRecursively(*FreeObj, false);
  if (decLable) decLable->SetText("");
}

void UtilUIIAP::Start() {
  engine::Transform* found = transform().Find("ScrollObject/ItemPrefab");
  if (!found) {
    engine::Log::Error(gameObject().name() +
                       ": no entry template \"ScrollObject/ItemPrefab\"; the bank list stays empty");
    return;
  }
  engine::GameObject& templateObject = found->gameObject();
  for (size_t i = 0; i < iapTypes.size(); ++i) BuildEntry(templateObject, i);
  // Destroyed only after the last clone, since BuildEntry copies the template and reads its
  // parent.
  engine::Destroy(&templateObject);
  SetUpScroll();
}

void UtilUIIAP::BuildEntry(engine::GameObject& templateObject, size_t index) {
  engine::GameObject* entry = engine::Instantiate(templateObject);
  if (!entry) return;
  const IapType& pack = iapTypes[index];
  entry->SetName(std::to_string(index));
  entry->transform().SetParent(templateObject.transform().parent(), false);
  // Entry 0 stands at -160, entry 1 at -95, entry 2 at -30.
  entry->transform().SetLocalPosition({kEntrySpacing * static_cast<float>(index) + kFirstEntryX, 0.0f, 0.0f});
  // The scene may keep its template hidden; the entries show.
  entry->SetActive(true);
  if (index == 0)
    if (auto* button = ChildComponent<VUIButtonSelect>(*entry, "ItemBtn")) button->SetSelected(true);
  if (auto* label = ChildComponent<VUILabel>(*entry, "name")) label->SetText(ShortName(pack.name));
  if (auto* label = ChildComponent<VUILabel>(*entry, "PriceText")) label->SetText("Free");
  if (auto* icon = ChildComponent<VUIMeshSprite>(*entry, "Icon")) {
    icon->frameName = pack.icon;
    // Both lists grow together, so one index gives an icon's sprite and its frame name.
    m_iconMeshList.emplace_back(icon);
    m_iconNameList.push_back(pack.icon);
    icon->UpdateMesh();
  }
}

void UtilUIIAP::SetUpScroll() {
  m_pageCount = static_cast<int32_t>(iapTypes.size()) + 1;
  engine::Transform* scroll = transform().Find("Scroll");
  m_scroll = scroll ? scroll->gameObject().GetComponent<VUIScroll>() : nullptr;
  if (!m_scroll) {
    engine::Log::Error(gameObject().name() + ": no scroll \"Scroll\" for the bank list");
    return;
  }
  // With 3 packs m_pageCount is 4: the range runs from -260 to 260 and the borders from -320 to
  // 320.
  const float pages = static_cast<float>(m_pageCount);
  m_scroll->rangeXMin = -kEntrySpacing * pages;
  m_scroll->borderXMin = -kEntrySpacing * pages - kBorderMargin;
  m_scroll->rangeXMax = kEntrySpacing * pages;
  m_scroll->borderXMax = m_scroll->rangeXMax + kBorderMargin;
  m_scroll->pageX.clear();
  // With m_pageCount 4 this makes 8 stops, from 195 down to -260 in steps of 65. The last stop is
  // -260 for a list of any length.
  for (int32_t k = 0; k < m_pageCount + 4; ++k)
    m_scroll->pageX.push_back(kEntrySpacing * static_cast<float>(m_pageCount - 1 - k));
}
