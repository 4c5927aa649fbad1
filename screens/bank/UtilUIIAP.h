#pragma once
// The run scene's bank list: one entry per pack set in the scene, cloned from the list's
// entry template into a paged scroll list, with the description of the selected entry and
// the money and crystal counters. The run scene's bank state selects entries and asks for
// the grants; this widget shows them.
#include <cstdint>
#include <string>
#include <vector>

#include "data/conf/WeaponType.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "platform/device/CurrencyCounter.h"
#include "ui_toolkit/gestures/VUIScroll.h"
#include "ui_toolkit/sprites/VUIMeshSprite.h"
#include "ui_toolkit/text/VUILabel.h"

class UtilUIIAP : public engine::Component, public CurrencyCounter {
 public:
  static constexpr float kEntrySpacing = 65.0f;   // UI units between entries and between page stops
  static constexpr float kFirstEntryX = -160.0f;  // local x of entry 0
  static constexpr float kBorderMargin = 60.0f;   // how far past its range the list may be pulled
  static constexpr size_t kNameLength = 8;        // characters of a name shown before "..."

  // One pack of the list, as the scene sets it.
  struct IapType {
    std::string name;     // shown in the list
    std::string dec;      // the description
    float price = 0.0f;   // not shown: every entry reads "Free"
    std::string icon;     // atlas frame
    std::string iapHttp;  // the product id handed to the grant bridge
    int32_t money = 0;    // credited by the run's bank
    int32_t crystal = 0;
    static void Reflect(engine::StructInfo<IapType>& s);
  };

  WeaponType type = WeaponType::Knife;  // nothing reads it
  int32_t m_pageCount = 0;              // scroll pages: entries + 1
  engine::Ref<VUIScroll> m_scroll;
  std::vector<std::string> m_iconNameList;  // the entries' icon frames, in entry order
  std::vector<engine::Ref<VUIMeshSprite>> m_iconMeshList;
  bool m_loadPic = false;  // nothing reads it
  engine::Ref<VUILabel> decLable;
  engine::Ref<VUILabel> MoneyLabel;
  engine::Ref<VUILabel> CrystalLabel;
  engine::Ref<engine::GameObject> BuyObj;   // the selected entry's buy button
  engine::Ref<engine::GameObject> FreeObj;  // the free-offer button
  std::vector<IapType> iapTypes;
  engine::Ref<engine::GameObject> TapjoyIcon;  // nothing reads it

  // The saved money and crystals into their labels, as plain numbers.
  void UpdateMoney() override;
  // The description of entry `IapID`; "" for a negative id (the free offer) or one past the list.
  void UpdateDec(int32_t IapID);
  // A list name as an entry shows it: the first 8 characters and "..." when it has 8 or more.
  static std::string ShortName(const std::string& name);

  void OnEnable() override;
  void Start() override;

  static void Reflect(engine::TypeInfo<UtilUIIAP>& t);

 private:
  void BuildEntry(engine::GameObject& templateObject, size_t index);
  void SetUpScroll();
};
