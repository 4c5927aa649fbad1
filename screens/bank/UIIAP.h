#pragma once
// The campaign's currency bank "IAP": one list of eight packs per currency, of which the
// screen shows the one of the chosen currency. "Buy" on a pack asks the grant bridge for a
// rewarded video; the screen waits behind a busy cover, credits the pack when the video
// reports a reward and gives the grant up after 90 s.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "screens/bank/BankCurrency.h"
#include "screens/frame/UIScreenFrame.h"

class UIIAP : public UIScreenFrame {
 public:
  using IAPTYPE = BankCurrency;

  static constexpr float kGrantTimeOut = 90.0f;  // seconds a pending grant is waited for
  static constexpr const char* kMenuAudioName = "AudioContral";
  static constexpr const char* kProductPrefixKey = "productIdPrefix";  // service setting

  // A pack of the bank: number 1..8, the object names of its places in the two lists, the
  // amounts and the store product-id suffixes.
  struct Pack {
    int32_t number;
    const char* crystalParent;
    int32_t crystals;
    const char* moneyParent;
    int32_t money;
    const char* crystalSuffix;
    const char* moneySuffix;
  };
  // The pack and the list ("Crystal01" a crystal pack) of a "Buy" button's parent name.
  struct PackChoice {
    const Pack* pack;
    bool crystalList;
  };
  static std::optional<PackChoice> PackOf(const std::string& parentName);
  // The store product id of a suffix: the prefix setting, ".", the suffix (the suffix alone
  // without a prefix).
  static std::string ProductId(const std::string& suffix);

  engine::Ref<engine::GameObject> UIBlockObj;   // shields the screen while the top bar menu is open
  engine::Ref<engine::GameObject> UIBlockObj2;  // the busy cover while a grant is pending
  int32_t purchasetype = -1;                    // pack number of the pending grant; -1 when none
  bool purchaseKey = false;                     // a grant is pending
  float purchaseOutTime = 0.0f;                 // seconds since the pending grant started

  void Start() override;
  void Update() override;
  void HandleEvent(VUIControl* control, int32_t eventType, float wparam, float lparam, engine::Object* data) override;

  static void Reflect(engine::TypeInfo<UIIAP>& t) {
    t.Field("UIBlockObj", &UIIAP::UIBlockObj, "shown while the top bar menu is open")
        .Field("UIBlockObj2", &UIIAP::UIBlockObj2, "the busy cover, shown while a grant is pending");
  }

 private:
  // Pushes "IAP" on the history and fades: "Shop" and "MissionConfirm" through "Loading", the
  // rest straight. A scene not of the build does nothing.
  bool SwitchScene(const std::string& scene);
  // "Buy" under a pack: true when a grant request started.
  bool RequestPack(const VUIControl& button);
  // One frame of the pending grant: the time-out, then the bridge's status.
  void PollGrant();
  void ShowIndicator();
  void HideIndicator();
  // Ends the pending grant without a credit.
  void DropGrant();
  void PurchaseFunction(int32_t type);
  void PurchaseMoneyFunction(int32_t type);
  // The platform message box; the text is logged as well, since the desktop shows no box.
  static int32_t ShowMessage(const std::string& message);
};
