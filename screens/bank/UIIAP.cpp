/*
 * Shows the pack list of the chosen currency and runs one grant at a time. A click on "Buy" finds
 * the pack, marks the grant pending and asks IAPPlugin; from then on Update polls once a frame
 * until the grant is credited through CreditBank or dropped. purchaseKey, purchasetype and
 * purchaseOutTime describe the pending grant and are shared by these steps. The currency kept in
 * the game state decides both the list shown at Start and the balance credited.
 */
#include "screens/bank/UIIAP.h"

#include <array>

#include "data/DataCenter.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "platform/ServiceSettings.h"
#include "platform/device/Utils.h"
#include "screens/bank/BankCredit.h"
#include "screens/bank/IAPPlugin.h"
#include "screens/frame/ScreenTools.h"
#include "screens/frame/UtilUIUpdateAttribute.h"

namespace {

// PackNumbered indexes this table by number - 1, so the rows must stay in number order without
// gaps: 3 gives kPacks[2], "Crystal03".
constexpr std::array<UIIAP::Pack, 8> kPacks{{
    {1, "Crystal01", 10, "Coin01", 10000, "099cents1", "099cents2"},
    {2, "Crystal02", 32, "Coin02", 32000, "299cents1", "299cents2"},
    {3, "Crystal03", 54, "Coin03", 54000, "499cents1", "499cents2"},
    {4, "Crystal04", 110, "Coin04", 110000, "999cents1", "999cents2"},
    {5, "Crystal05", 225, "Coin05", 225000, "1999cents1", "1999cents2"},
    {6, "Crystal06", 345, "Coin06", 345000, "2999cents1", "2999cents2"},
    {7, "Crystal07", 585, "Coin07", 585000, "4999cents1", "4999cents2"},
    {8, "Crystal08", 1200, "Coin08", 1200000, "9999cents1", "9999cents2"},
}};

// The pack of number `type`, or null outside 1..8.
const UIIAP::Pack* PackNumbered(int32_t type) {
  return type >= 1 && type <= static_cast<int32_t>(kPacks.size()) ? &kPacks[static_cast<size_t>(type - 1)] : nullptr;
}

}  // namespace

// Compares whole names: "Coin03" gives pack 3 with crystalList false. The returned pointer leads
// into the constant table, so it stays valid.
std::optional<UIIAP::PackChoice> UIIAP::PackOf(const std::string& parentName) {
  for (const Pack& pack : kPacks)
    if (parentName == pack.crystalParent) return PackChoice{&pack, true};
  for (const Pack& pack : kPacks)
    if (parentName == pack.moneyParent) return PackChoice{&pack, false};
  return std::nullopt;
}

std::string UIIAP::ProductId(const std::string& suffix) {
  const std::string prefix = ServiceSettings::Get(kProductPrefixKey);
  return prefix.empty() ? suffix : prefix + "." + suffix;
}

void UIIAP::Start() {
  AttachToRoot();
  FadeIn();
  // Only the chosen currency's list is in view; the other waits far to the right.
  const bool crystals = DataCenter::State().IAPtype == IAPTYPE::CRYSTAL;
  engine::GameObject* shown = FindUI(crystals ? "VUIControl/Crystal" : "VUIControl/Coin");
  engine::GameObject* hidden = FindUI(crystals ? "VUIControl/Coin" : "VUIControl/Crystal");
  if (shown) shown->transform().SetPosition({0.0f, 0.0f, 0.0f});
  if (hidden) hidden->transform().SetPosition({1000.0f, 0.0f, 0.0f});
  // Taken before StartMenuMusic, so an audio object that was already there keeps its name and only
  // one that appears during the call is renamed.
  const bool madeAudio = !DataCenter::State().audio;
  StartMenuMusic();
  if (engine::GameObject* audio = DataCenter::State().audio.get(); madeAudio && audio) audio->SetName(kMenuAudioName);
}

void UIIAP::Update() {
  UIScreenFrame::Update();
  if (purchaseKey) PollGrant();
}

void UIIAP::HandleEvent(VUIControl* control, int32_t eventType, float, float, engine::Object*) {
  const std::string& name = NameOf(control);
  const char* sound = kClickSound;
  if (name == "Buy" && eventType == kClick) {
    // A refused request, with no matching pack or with a grant still pending, returns without the
    // click sound.
    if (!RequestPack(*control)) return;
    sound = "Meu_Button_BuyItem";
  } else if (name == "Back" && eventType == kClick) {
    SwitchScene("WorldMap");
    sound = kBackSound;
  } else if (name == "VMarket" && eventType == kClick) {
    SwitchScene("IAP");
  } else if (name == "Function" && HandleTopBarMenu(control, eventType, UIBlockObj.get(), kSlipOutThenIn)) {
    return;  // the top bar menu plays its own click
  } else if (name == "Base" && eventType == kClick) {
    SwitchScene("Base");
  } else if (name == "Map" && eventType == kClick) {
    SwitchScene("WorldMap");
  } else if (name == "Shop" && eventType == kClick) {
    SwitchScene("Shop");
  } else if ((name == "Achievements" || name == "Rank") && eventType == kClick) {
    // Nothing behind these yet; the press still sounds.
  } else if (name == "Options" && eventType == kClick) {
    SwitchScene("Options");
  } else if (name == "GoToCrystal" && eventType == kClick) {
    SwitchScene("IAP");
    // The choice travels in the game state, where Start reads it when the scene comes up again.
    DataCenter::State().IAPtype = IAPTYPE::CRYSTAL;
  } else if (name == "GoToCoin" && eventType == kClick) {
    SwitchScene("IAP");
    DataCenter::State().IAPtype = IAPTYPE::MONEY;
  } else {
    return;
  }
  PlayMenuSound(sound);
}

bool UIIAP::SwitchScene(const std::string& scene) {
  const bool throughLoading = scene == "Shop" || scene == "MissionConfirm";
  // The history is touched only once a fade has started, so a refused switch leaves the last scene
  // as it was.
  if (!(throughLoading ? FadeThroughLoading(scene) : FadeStraight(scene))) return false;
  UtilUIUpdateAttribute::SetLastScene("IAP");
  return true;
}

bool UIIAP::RequestPack(const VUIControl& button) {
  // The packs' buttons share the name "Buy", so the parent's name has to tell which pack was
  // pressed.
  const engine::Transform* parent = button.transform().parent();
  const std::optional<PackChoice> choice = PackOf(parent ? parent->gameObject().name() : "");
  if (!choice || purchaseKey) return false;
  purchasetype = choice->pack->number;
  // Blocks further requests until the credit or DropGrant clears it.
  purchaseKey = true;
  ShowIndicator();
  IAPPlugin::NowPurchaseProduct(
      ProductId(choice->crystalList ? choice->pack->crystalSuffix : choice->pack->moneySuffix), "1");
  return true;
}

void UIIAP::PollGrant() {
  purchaseOutTime += engine::Time::deltaTime();
  if (purchaseOutTime > kGrantTimeOut) {
    DropGrant();
    // The desktop's message box answers 0 at once: the grant stays given up.
    if (ShowMessage("Connection timed out!") == 0) return;
  }
  switch (IAPPlugin::GetPurchaseStatus()) {
    case IAPPlugin::kBuying:
      return;
    case IAPPlugin::kSuccess: {
      HideIndicator();
      // Copied first, because purchasetype is reset before the credit. Clearing purchaseKey ends
      // the polling; IAPPlugin keeps its success status, so without this the pack would be
      // credited again on the next frame.
      const int32_t pack = purchasetype;
      purchasetype = -1;
      purchaseKey = false;
      if (DataCenter::State().IAPtype == IAPTYPE::CRYSTAL)
        PurchaseFunction(pack);
      else
        PurchaseMoneyFunction(pack);
      return;
    }
    case IAPPlugin::kUserCancel:
    case IAPPlugin::kError:
      DropGrant();
      return;
    default:
      DropGrant();
      ShowMessage("Sorry, the connection failed!");
  }
}

// Leaves IAPPlugin's status alone: Update no longer polls once purchaseKey is false, and the next
// request sets the status back to kBuying.
void UIIAP::DropGrant() {
  HideIndicator();
  purchaseKey = false;
  purchasetype = -1;
}

void UIIAP::ShowIndicator() {
  // Zeroed here so that each request gets its own full waiting time.
  purchaseOutTime = 0.0f;
  if (UIBlockObj2) SetActiveRecursively(*UIBlockObj2, true);
  Utils::ShowIndicatorSystem_int(1, Utils::ScreenType() != 0, 0, 0, 0, 0);
}

void UIIAP::HideIndicator() {
  if (UIBlockObj2) SetActiveRecursively(*UIBlockObj2, false);
  Utils::HideIndicatorSystem();
}

// The 0 for money leaves that balance unchanged; pack 3 adds 54 crystals. A number without a pack
// adds nothing but still writes the save.
void UIIAP::PurchaseFunction(int32_t type) {
  const Pack* pack = PackNumbered(type);
  CreditBank(0, pack ? pack->crystals : 0);
}

void UIIAP::PurchaseMoneyFunction(int32_t type) {
  const Pack* pack = PackNumbered(type);
  CreditBank(pack ? pack->money : 0, 0);
}

int32_t UIIAP::ShowMessage(const std::string& message) {
  engine::Log::Warning("IAP: " + message);
  return Utils::ShowMessageBox1("", message, "OK");
}
