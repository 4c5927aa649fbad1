/*
 * Turns control events and frame time into the actions of the run's menu, options, HUD, shop and
 * bank. An event is matched by the control's name and its code, and the branch then switches the
 * state, calls UILevel or changes the save. The shop and, apart from Play, the bank leave in two
 * steps: Leave notes the target and starts the closing clip, and OnUpdate makes the switch when
 * the timer has run out. A purchase is a flow of its own: StartGrant shuts input and sends the
 * request, PollGrant asks for the answer each frame, and Credit or DropGrant ends it.
 */
#include "levels/dash/ui/UILevelStates.h"

#include <cmath>
#include <string>

#include "audio/AudioSystem_KRV.h"
#include "audio/VAudioManager.h"
#include "data/DataCenter.h"
#include "data/GameMain.h"
#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "levels/dash/DashLevelSystem.h"
#include "platform/device/Utils.h"
#include "screens/bank/BankCredit.h"
#include "screens/bank/IAPPlugin.h"
#include "screens/bank/UtilUIIAP.h"
#include "screens/frame/BrowserPages.h"
#include "screens/frame/ScreenTools.h"
#include "screens/frame/UIScreenFrame.h"
#include "screens/hud/UIMessagePanel.h"
#include "screens/shop/UtilUIShopWeapons.h"
#include "soldier/camera/CameraContral.h"
#include "soldier/weapons/BulletEmitter.h"
#include "ui_toolkit/input/VUIControl.h"
#include "ui_toolkit/sprites/VUIMeshSprite.h"

namespace {

constexpr const char* kCampaignResults = "MissionEnd";
constexpr const char* kWorldMap = "WorldMap";

using Type = UILevel::UILevelStateType;
using ORIENT = ContralBase::ORIENT;

// Codes of the toolkit's controls.
constexpr int32_t kDown = 1;
constexpr int32_t kUp = 2;
constexpr int32_t kClick = 3;  // also a slider's move and a stick's release
constexpr int32_t kHeld = 4;

constexpr const char* kSupportQuery = "game=qrt&version=1.0.3";
// A slot id of -1 is a slot not yet bought, 0 is an open and empty one, and a positive number is
// the good it holds.
constexpr int32_t kLocked = -1;
constexpr int32_t kSlot2Price = 200;  // money
constexpr int32_t kSlot3Price = 40;   // crystals

void Play(const char* sound) {
  if (AudioSystem_KRV* relay = AudioSystem_KRV::Instance()) relay->PlayAudio_KRV(sound);
}

// Returns a reference, so the null case needs a string that outlives the call. The empty name
// matches none of the branches below.
const std::string& NameOf(const VUIControl* control) {
  static const std::string kNone;
  return control ? control->gameObject().name() : kNone;
}

// Rows in the shop and the bank are told apart by the object their control hangs under, whose name
// carries the row's number.
std::string ParentName(const VUIControl* control) {
  if (!control) return {};
  engine::Transform* parent = control->gameObject().transform().parent();
  return parent ? parent->gameObject().name() : std::string{};
}

// The clip of that name, or the default clip without a name.
void PlayClip(engine::GameObject* go, const char* clip) {
  auto* clips = go ? go->GetComponent<engine::Animation>() : nullptr;
  // An object without clips is let pass, so a panel that cannot move still opens and closes.
  if (!clips) return;
  if (clip)
    clips->Play(clip);
  else
    clips->Play();
}

void SetTree(engine::GameObject* go, bool active) {
  if (go) SetActiveRecursively(*go, active);
}

void SetTree(const engine::Ref<engine::GameObject>& go, bool active) { SetTree(go.get(), active); }

// Reads the number at the start of the text: "1003b" gives 1003, while "Row10" throws and gives 0,
// as does a number too large for an int. The shop takes 0 as nothing selected.
int32_t AsInt(const std::string& text) {
  try {
    return std::stoi(text);
  } catch (const std::exception&) {
    return 0;
  }
}

// A run good counts as bought when the weapon map holds its id and the first number is above 0
// (a one-run good is set back to 0 once a run used it).
bool Owned(int32_t id) {
  const DataSave& save = DataCenter::Save();
  const std::string key = std::to_string(id);
  // The key is tested first, so the numbers are read just for an id the map holds.
  return save.IsWeaponUnlock(key) && save.GetWeaponDur(key).x > 0.0f;
}

// These ids go into slot 1; Equip puts every other good into slot 2 or 3.
bool IsRunGun(int32_t id) { return id == 1002 || id == 1007 || id == 1008; }

void CameraToPlay() {
  if (GameMain::cameraContral) GameMain::cameraContral->GotoPlay();
}
void CameraToShop() {
  if (GameMain::cameraContral) GameMain::cameraContral->GotoShop();
}
void CameraToMenu() {
  if (GameMain::cameraContral) GameMain::cameraContral->GotoMenu();
}
void StartRun() {
  if (DashLevelSystem* run = DashLevelSystem::Instance()) run->StartLevel();
}

}  // namespace

// True means the control was one of the two volume sliders, whatever the event was. A move changes
// the live volume and the save in memory, and only letting go writes the save, so a drag costs one
// write instead of one for each step.
bool HandleVolumeSlider(const std::string& name, int32_t eventType, float wparam) {
  const bool music = name == "ButtonMusic";
  if (!music && name != "ButtonSound") return false;
  DataSave& save = DataCenter::Save();
  if (eventType == kClick) {
    // The cast drops the fraction: a rate of 0.756 is stored as 75, while the audio gets the exact
    // rate until the option is next read.
    const int option = static_cast<int>(wparam * 100.0f);
    VAudioManager* audio = VAudioManager::instance();
    if (music) {
      save.SetOptionMusic(option);
      if (audio) audio->SetMusicVolume(wparam);
    } else {
      save.SetOptionSound(option);
      if (audio) audio->SetSoundVolume(wparam);
    }
  } else if (eventType == kUp) {
    save.Save();
    Play("Meu_Button_Click");
  }
  return true;
}

// ---- timed exit ----

void UILevel::ChangeState::OnEnter() {
  // Clears an exit left over from an earlier visit, which would otherwise switch the state again
  // after it was entered anew. The shop and the bank do the same in their own OnEnter.
  isChanged = false;
  changeTime = kChangeTime;
}

void UILevel::ChangeState::OnUpdate(float deltaTime) {
  if (!isChanged) return;
  changeTime -= deltaTime;
  if (changeTime < 0.0f) {
    // Cleared before the call so that the exit fires once. The timer is already below zero, so a
    // flag left set would fire it again each frame for as long as this state stayed current.
    isChanged = false;
    if (exitDelegate) exitDelegate();
  }
}

// Only arms the exit. The state stays current and keeps receiving events until the timer ends, so
// another button pressed in that time replaces the target without restarting the timer.
void UILevel::ChangeState::Leave(UILevelStateType next, engine::GameObject* panel) {
  nextState = next;
  isChanged = true;
  PlayClip(panel, "PanelUP");
}

void UILevel::ChangeState::SwitchToNext() {
  engine::Log::Info("PanelUP");
  if (auto* level = engine::FindObjectOfType<UILevel>()) level->SetState(static_cast<int32_t>(nextState));
}

// ---- menu ----

void UILevel::MenuState::OnEnter() {
  SetObjectsActive(uiLevel.UIMenuobjs, true, false);
  uiLevel.SetMusicVolume(kMenuMusicVolume);
}

void UILevel::MenuState::OnExit() { SetObjectsActive(uiLevel.UIMenuobjs, false, false); }

void UILevel::MenuState::HandleEvent(VUIControl* control, int32_t eventType, float, float, engine::Object*) {
  const std::string& name = NameOf(control);
  // The code is tested along with the name, because one touch sends several codes and the name
  // alone would start the run more than once.
  if (name == "Play" && eventType == kClick) {
    uiLevel.SetState(static_cast<int32_t>(Type::GAME));
    // This also stops the keys in the same frame: SteerByKeys comes after the touches and tests
    // the flag again.
    uiLevel.InputClose = true;
    CameraToPlay();
    StartRun();
    Play("UI_Start");
  } else if (name == "Bank" && eventType == kDown) {
    CameraToShop();
    uiLevel.SetState(static_cast<int32_t>(Type::IAP));
    Play("UI_Click");
  } else if (name == "Option" && eventType == kClick) {
    uiLevel.SetState(static_cast<int32_t>(Type::OPTION));
    Play("UI_Click");
  } else if (name == "Shop" && eventType == kDown) {
    CameraToShop();
    uiLevel.SetState(static_cast<int32_t>(Type::SHOP));
    Play("UI_Click");
  }
}

// ---- options ----

void UILevel::OptionState::OnEnter() {
  SetObjectsActive(uiLevel.UIOptionobjs, true, true);
  // Set outright, where the boards flip it, so the blur is right here whatever it was before.
  uiLevel.SetBlur(true);
  uiLevel.ShowSavedVolumes("VUIControl/OptionPanel/Bk/Panel/BarMusic", "VUIControl/OptionPanel/Bk/Panel/BarSound");
}

void UILevel::OptionState::OnExit() {
  SetObjectsActive(uiLevel.UIOptionobjs, false, true);
  uiLevel.SetBlur(false);
}

void UILevel::OptionState::HandleEvent(VUIControl* control, int32_t eventType, float wparam, float, engine::Object*) {
  const std::string& name = NameOf(control);
  bool page = false;
  if (name == "Back" && eventType == kClick) {
    CameraToMenu();
    uiLevel.SetState(static_cast<int32_t>(Type::MENU));
    Play("UI_Back");
  } else if (name == "Review" && eventType == kClick) {
    BrowserPages::OpenStoreListing();
    page = true;
  } else if (name == "Support" && eventType == kClick) {
    BrowserPages::OpenSupport(kSupportQuery);
    page = true;
  } else if (name == "GameCenter" && eventType == kClick) {
    // Nothing behind it on this platform.
  } else {
    // Anything that is not one of the buttons may be a volume bar; other names are ignored there.
    HandleVolumeSlider(name, eventType, wparam);
  }
  if (page) {
    UIScreenFrame::PlayMenuSound("Meu_Button_Click");
    Play("UI_Click");
  }
}

// ---- the run's HUD ----

void UILevel::GameState::OnEnter() {
  SetObjectsActive(uiLevel.UIGamegobjs, true, false);
  SetTree(uiLevel.UIHelp, true);
  uiLevel.SetMusicVolume(kRunMusicVolume);
}

void UILevel::GameState::OnExit() { SetObjectsActive(uiLevel.UIGamegobjs, false, false); }

void UILevel::GameState::HandleEvent(VUIControl* control, int32_t eventType, float wparam, float lparam,
                                     engine::Object*) {
  const std::string& name = NameOf(control);
  PlayerContral* contral = uiLevel.playerContral.get();
  if (name == "JoystickB") {
    // Every event of this stick requests fire to the right, and its release then overrides that
    // with MIDDLE. In the other order a release would leave the fire request standing.
    uiLevel.HandleJoystickRight();
    if (eventType == kClick && contral) contral->SetFireOrient(ORIENT::MIDDLE);
  } else if (name == "JoystickA") {
    uiLevel.HandleJoystickLeft(wparam, lparam);
    engine::Log::Info("JoystickA");
  } else if (name == "Reload" && eventType == kClick) {
    // A dead player cannot reload. When playerProperty is not set, the player counts as alive.
    if (contral && !(uiLevel.playerProperty && uiLevel.playerProperty->IsDead())) {
      if (contral->bulletEmitter) contral->bulletEmitter->reload();
      contral->SetFireOrient(ORIENT::RELOAD);
    }
  } else if (name == "Pause" && eventType == kClick) {
    uiLevel.ShowPauseBroad();
    Play("UI_Click");
  } else if (name == "Quite" && eventType == kClick && UILevel::InCampaignLevel()) {
    // Leaving a campaign level gives it up: back to the world map, with nothing passed or paid.
    uiLevel.HidePauseBroad();
    SetTree(uiLevel.m_block, false);
    uiLevel.SwitchScene(kWorldMap);
    Play("UI_Click");
  } else if (name == "Quite" && eventType == kClick) {
    // Reached only outside a campaign level, since the branch above takes that case. If the two
    // were swapped, a level would run these steps for a run it does not have.
    uiLevel.HidePauseBroad();
    SetTree(uiLevel.m_block, false);
    // The abandoned run pays nothing, and the next run's board must not count its kills and
    // score; the one-run goods it carried are used up as after any other run.
    if (DashLevelSystem* run = DashLevelSystem::Instance()) run->ConsumeItem();
    // Written after ConsumeItem, so that the saved slots no longer hold the goods this run used
    // up.
    DataCenter::Save().Save();
    DataCenter::State().m_missionTempData.Reset();
    uiLevel.ResetMenu();
    Play("UI_Click");
  } else if ((name == "PlayAgain" || name == "Menu") && eventType == kClick && UILevel::InCampaignLevel()) {
    // A campaign level (a mission or the tutorial) has no run to restart or menu to return
    // to: either button takes the finished level to its results.
    uiLevel.HideEndBroad();
    // HideEndBroad has set the time scale back to 1 by now, so the next scene does not start with
    // the end board's slowed clock.
    uiLevel.SwitchScene(kCampaignResults);
    Play("UI_Click");
  } else if (name == "PlayAgain" && eventType == kClick) {
    // Has to come before the reset: the end board left the clock at 0.00001, and the new run would
    // crawl at that speed.
    uiLevel.HideEndBroad();
    uiLevel.ResetLevel();
    // While the level-end cover shows it swallows touches, so the HUD of the new run cannot be
    // used until it is off.
    SetTree(uiLevel.m_block, false);
    Play("UI_Click");
  } else if (name == "Menu" && eventType == kClick) {
    uiLevel.HideEndBroad();
    SetTree(uiLevel.m_block, false);
    uiLevel.ResetMenu();
    Play("UI_Click");
  } else if (name == "Resume" && eventType == kClick) {
    engine::Time::SetTimeScale(1.0f);
    uiLevel.HidePauseBroad();
    Play("UI_Click");
    if (contral) contral->SetFireOrient(ORIENT::NOTHING);
  } else if (name == "Jump") {
    // The press asks for a jump at once. While the button is held the request is repeated only as
    // long as the controller's jumpTime is above 0.
    if (eventType == kDown || (eventType == kHeld && contral && contral->jumpTime > 0.0f)) {
      uiLevel.HandleJump();
      // Keeps SteerByKeys from requesting the default run to the right later in this frame, on top
      // of the jump.
      uiLevel.isActive = false;
    }
  } else if (name == "Dodge" && eventType == kDown) {
    uiLevel.HandleDodge();
    uiLevel.isActive = false;
  } else {
    // The volume bars on the pause board are handled here, since no branch above knows their
    // names.
    HandleVolumeSlider(name, eventType, wparam);
  }
}

// ---- shop ----

UILevel::ShopState::ShopState(UILevel& level) : ChangeState(level) {
  // The delegate keeps a bare pointer to this state, so the state must stay where it was built and
  // not be copied or moved.
  exitDelegate = [this] { SwitchToNext(); };
}

void UILevel::ShopState::OnEnter() {
  changeTime = kChangeTime;
  isChanged = false;
  // Nothing is selected at first. currentSelectedItemId counts the item buttons, not the slots: 1
  // stands for slot 2 and 2 for slot 3.
  currentSelectedId = 0;
  currentSelectedItemId = 1;
  SetObjectsActive(uiLevel.UIShopobjs, true, true);
  // The menu's own exit has just switched these off, so the shop brings them back to show beside
  // its panel, and its OnExit has to take them off again.
  SetObjectsActive(uiLevel.UIMenuobjs, true, false);
  PlayClip(uiLevel.ShopPanel.get(), "PanelDOWN");
  Play("UI_shop_Slipout");
  utilUIShopWeapons =
      engine::Ref<UtilUIShopWeapons>(uiLevel.gameObject().GetComponentInChildren<UtilUIShopWeapons>(true));
  uiMessagePanel = engine::Ref<UIMessagePanel>(uiLevel.gameObject().GetComponentInChildren<UIMessagePanel>(true));
  if (!uiMessagePanel) engine::Log::Error("The shop has no UIMessagePanel");
  // The shop's objects were just switched on with their whole trees, which can include the message
  // panel, so it is closed again last.
  HideMessage();
}

void UILevel::ShopState::OnExit() {
  SetObjectsActive(uiLevel.UIShopobjs, false, true);
  SetObjectsActive(uiLevel.UIMenuobjs, false, false);
}

void UILevel::ShopState::HandleEvent(VUIControl* control, int32_t eventType, float, float, engine::Object*) {
  const std::string& name = NameOf(control);
  DataSave& save = DataCenter::Save();
  engine::GameObject* panel = uiLevel.ShopPanel.get();
  if (name == "Play" && eventType == kClick) {
    // The HUD state follows only when the closing timer ends. Closing input on the next line does
    // not hold that up, because the state is updated before the flag is tested.
    Leave(Type::GAME, panel);
    uiLevel.InputClose = true;
    CameraToPlay();
    StartRun();
    Play("UI_Start");
    Play("UI_shop_Slipin");
  } else if (name == "Bank" && eventType == kDown) {
    Leave(Type::IAP, panel);
    Play("UI_Click");
    Play("UI_shop_Slipin");
  } else if (name == "Option" && eventType == kClick) {
    Leave(Type::OPTION, panel);
    Play("UI_Click");
    Play("UI_shop_Slipin");
  } else if (name == "Shop" && eventType == kDown) {
    // Inside the shop the Shop button works as a toggle and leads back to the menu.
    Leave(Type::MENU, panel);
    CameraToMenu();
    Play("UI_Click");
    Play("UI_shop_Slipin");
  } else if (ParentName(control).find("10") != std::string::npos && eventType == kDown) {
    // A goods row is known by "10" in its parent's name, as in the ids 1002 and 1003. SelectRow
    // reads the id from the start of the same name, so a row's name must begin with it.
    SelectRow(ParentName(control));
    Play("UI_item_select");
  } else if (name == "BUY" && eventType == kClick) {
    Buy();
  } else if (name == "Equip" && eventType == kClick) {
    Equip();
    Play("UI_item_equip");
  } else if (name == "ItemBtn1" && eventType == kDown) {
    if (save.GetWeapon02ID() == kLocked) {
      engine::Log::Info("buy ItemBtn1");
      ShowMessage(2);
    } else {
      currentSelectedItemId = 1;
    }
    Play("UI_item_select");
  } else if (name == "ItemBtn2" && eventType == kDown) {
    // Slot 2 has to be opened before slot 3: while both are locked, this button brings up slot 2's
    // message as well, in step with UnlockSlot, which opens slot 2 first.
    if (save.GetWeapon02ID() == kLocked) {
      engine::Log::Info("buy ItemBtn1");
      ShowMessage(2);
    } else if (save.GetWeapon03ID() == kLocked) {
      ShowMessage(3);
      engine::Log::Info("buy ItemBtn2");
    } else {
      currentSelectedItemId = 2;
    }
    Play("UI_item_select");
  } else if (name == "BuyLock" && eventType == kClick) {
    UnlockSlot();
    Play("UI_BuyItem");
  } else if (name == "MessageBack" && eventType == kClick) {
    HideMessage();
    Play("UI_Back");
  }
}

void UILevel::ShopState::SelectRow(const std::string& rowName) {
  const int32_t id = AsInt(rowName);
  if (utilUIShopWeapons) utilUIShopWeapons->UpdateDec(id);
  currentSelectedId = id;
  // Without an id there is nothing to buy or equip, so the two buttons stay as they were.
  if (id == 0 || !utilUIShopWeapons) return;
  if (Owned(id)) {
    SetTree(utilUIShopWeapons->BuyObj, false);
    // An owned good that is already equipped shows neither button.
    SetTree(utilUIShopWeapons->EquipObj, !DataCenter::Save().IsEquiped(id));
  } else {
    SetTree(utilUIShopWeapons->EquipObj, false);
    SetTree(utilUIShopWeapons->BuyObj, true);
  }
}

void UILevel::ShopState::Buy() {
  engine::Log::Info("Buy");
  if (currentSelectedId == 0) return;
  engine::Log::Info("Buy");
  const WeaponInfo_KRV* weapon = DataCenter::Conf().GetWeaponInfoByID(currentSelectedId);
  if (!weapon) return;
  DataSave& save = DataCenter::Save();
  const int32_t cost = weapon->NWeapon_unlock_level.Cost;
  // Owned looks a good up by its number written as text, so the table's Id has to read the same or
  // the purchase would not be found again.
  const std::string key = weapon->DWeapons ? weapon->DWeapons->Id : std::to_string(currentSelectedId);
  // The sign of the cost picks the currency: -30 asks for 30 crystals and 500 asks for 500 money.
  // With 25 crystals the first is refused, as 25 is less than 30.
  const bool crystals = cost < 0;
  if (crystals ? save.GetCrystal() < -cost : save.GetMoney() < cost) {
    ShowMessage(crystals ? 1 : 0);
    RefreshCounters();
    Play("UI_BuyItem");
    return;
  }
  // The 1 in the first number is what marks the good as bought for Owned.
  save.SetWeaponDur(key, glm::vec4(1.0f, 0.0f, 0.0f, 0.0f));
  // A crystal cost is negative, so adding it pays: 50 crystals and a cost of -30 leave 20.
  if (crystals)
    save.SetCrystal(save.GetCrystal() + cost);
  else
    save.SetMoney(save.GetMoney() - cost);
  // Written once, when the good and its price are both in the save, so that neither is stored
  // without the other.
  save.Save();
  if (utilUIShopWeapons) {
    SetTree(utilUIShopWeapons->EquipObj, true);
    SetTree(utilUIShopWeapons->BuyObj, false);
  }
  RefreshCounters();
  Play("UI_BuyItem");
}

void UILevel::ShopState::Equip() {
  // The purchase is checked again here and does not rest on the Equip button being hidden for
  // goods not yet bought.
  if (currentSelectedId == 0 || !Owned(currentSelectedId)) return;
  DataSave& save = DataCenter::Save();
  const int32_t id = currentSelectedId;
  auto hideButtons = [this] {
    if (!utilUIShopWeapons) return;
    SetTree(utilUIShopWeapons->EquipObj, false);
    SetTree(utilUIShopWeapons->BuyObj, false);
  };
  // A gun goes to slot 1 whichever item button was picked. Other goods go to the picked slot, and
  // a slot that is still locked is never filled.
  if (IsRunGun(id)) {
    save.SetWeapon01ID(id);
  } else if (currentSelectedItemId == 2) {
    if (save.GetWeapon03ID() != id) {
      if (save.GetWeapon03ID() != kLocked) save.SetWeapon03ID(id);
      hideButtons();
    }
  } else if (currentSelectedItemId == 1) {
    if (save.GetWeapon02ID() != kLocked && save.GetWeapon02ID() != id) {
      save.SetWeapon02ID(id);
      hideButtons();
    }
  }
  RedrawSlots();
  // Called after the slots were set, so the run works from the new choice.
  if (DashLevelSystem* run = DashLevelSystem::Instance()) run->UpdateItem();
  save.Save();
}

void UILevel::ShopState::UnlockSlot() {
  DataSave& save = DataCenter::Save();
  if (save.GetWeapon02ID() == kLocked) {
    if (save.GetMoney() > kSlot2Price) {
      save.SetMoney(save.GetMoney() - kSlot2Price);
      // Turns the slot from locked to open and empty, which is what lets Equip fill it.
      save.SetWeapon02ID(0);
      save.Save();
      RedrawSlots();
      HideMessage();
    } else {
      ShowMessage(0);
    }
    RefreshCounters();
  } else if (save.GetWeapon03ID() == kLocked) {
    if (save.GetCrystal() > kSlot3Price) {
      save.SetCrystal(save.GetCrystal() - kSlot3Price);
      save.SetWeapon03ID(0);
      save.Save();
      RedrawSlots();
      HideMessage();
    } else {
      ShowMessage(1);
    }
    RefreshCounters();
  }
}

// The index picks the text: 0 and 1 are used when money or crystals fall short, 2 and 3 when slot
// 2 or slot 3 is still locked.
void UILevel::ShopState::ShowMessage(int index) {
  if (!uiMessagePanel) return;
  SetActiveRecursively(uiMessagePanel->gameObject(), true);
  uiMessagePanel->UpdateLabel(index);
}

void UILevel::ShopState::HideMessage() {
  if (uiMessagePanel) SetActiveRecursively(uiMessagePanel->gameObject(), false);
}

void UILevel::ShopState::RefreshCounters() {
  if (utilUIShopWeapons) utilUIShopWeapons->UpdateMoney();
}

void UILevel::ShopState::RedrawSlots() {
  if (utilUIShopWeapons) utilUIShopWeapons->UpdateWeaponItems();
}

// ---- bank ----

UILevel::IapState::IapState(UILevel& level) : ChangeState(level) {
  exitDelegate = [this] { SwitchToNext(); };
}

void UILevel::IapState::OnEnter() {
  isChanged = false;
  changeTime = kChangeTime;
  // -1 means that no pack is waiting to be credited.
  purchasetype = -1;
  purchaseKey = false;
  purchaseOutTime = 0.0f;
  // Unlike in the shop, 0 is a real choice here: it is the first pack, so BUY pressed straight
  // away asks for that one.
  currentSelectedId = 0;
  SetObjectsActive(uiLevel.UIBankobjs, true, true);
  SetObjectsActive(uiLevel.UIMenuobjs, true, false);
  PlayClip(uiLevel.IAPPanel.get(), "PanelDOWN");
  utilUIIAP = engine::Ref<UtilUIIAP>(uiLevel.gameObject().GetComponentInChildren<UtilUIIAP>(true));
  Play("UI_shop_Slipout");
}

void UILevel::IapState::OnExit() {
  SetObjectsActive(uiLevel.UIBankobjs, false, true);
  SetObjectsActive(uiLevel.UIMenuobjs, false, false);
}

void UILevel::IapState::OnUpdate(float deltaTime) {
  ChangeState::OnUpdate(deltaTime);
  // Polled from the frame update because input is closed while a purchase waits, so no event could
  // drive it.
  if (purchaseKey) PollGrant(deltaTime);
}

void UILevel::IapState::HandleEvent(VUIControl* control, int32_t eventType, float, float, engine::Object*) {
  const std::string& name = NameOf(control);
  const std::string parent = ParentName(control);
  engine::GameObject* panel = uiLevel.IAPPanel.get();
  if (name == "Play" && eventType == kClick) {
    // Play switches to the HUD at once here, where the shop waits for its closing timer.
    uiLevel.SetState(static_cast<int32_t>(Type::GAME));
    uiLevel.InputClose = true;
    CameraToPlay();
    PlayClip(panel, "PanelUP");
    StartRun();
    Play("UI_Start");
    Play("UI_shop_Slipin");
  } else if (name == "Bank" && eventType == kDown) {
    CameraToMenu();
    Leave(Type::MENU, panel);
    Play("UI_Click");
    Play("UI_shop_Slipin");
  } else if (name == "Option" && eventType == kClick) {
    Leave(Type::OPTION, panel);
    Play("UI_shop_Slipin");
  } else if (name == "Shop" && eventType == kDown) {
    Leave(Type::SHOP, panel);
    Play("UI_shop_Slipin");
  } else if (parent.size() == 1 && eventType == kDown) {
    engine::Log::Info(name);
    // A parent name of one character marks a pack's row, and its digit is the index into iapTypes,
    // so rows 0 to 9 can be chosen this way.
    currentSelectedId = AsInt(parent);
    if (utilUIIAP) {
      utilUIIAP->UpdateDec(currentSelectedId);
      SetTree(utilUIIAP->BuyObj, true);
      SetTree(utilUIIAP->FreeObj, false);
    }
    Play("UI_item_select");
  } else if (parent == "tapjoy" && eventType == kDown) {
    engine::Log::Info(name);
    if (utilUIIAP) {
      utilUIIAP->UpdateDec(-1);
      SetTree(utilUIIAP->BuyObj, false);
      SetTree(utilUIIAP->FreeObj, true);
    }
    currentSelectedId = kFreeOffer;
    Play("UI_item_select");
  } else if (name == "FREE" && eventType == kClick) {
    Play("UI_BuyItem");
  } else if (name == "BUY" && eventType == kClick) {
    // One purchase at a time: a second request would overwrite purchasetype, and the first answer
    // would then credit the wrong pack.
    if (purchaseKey) return;
    StartGrant();
    Play("UI_BuyItem");
  }
}

void UILevel::IapState::StartGrant() {
  purchaseKey = true;
  // The pack is noted apart from the selection, so the credit goes to the pack that was asked for
  // even if the selection changes during the wait.
  purchasetype = currentSelectedId;
  // Also sets the waiting time back to 0, which the limit in PollGrant counts from.
  ShowIndicator();
  // The sign is tested before the cast, because a negative number cast to size_t becomes a huge
  // one.
  const bool known =
      utilUIIAP && currentSelectedId >= 0 && static_cast<size_t>(currentSelectedId) < utilUIIAP->iapTypes.size();
  // The free offer and a missing list have no product id; the bridge still asks for a video.
  IAPPlugin::NowPurchaseProduct(known ? utilUIIAP->iapTypes[static_cast<size_t>(currentSelectedId)].iapHttp : "", "1");
}

void UILevel::IapState::PollGrant(float deltaTime) {
  purchaseOutTime += deltaTime;
  if (purchaseOutTime > kGrantTimeOut) {
    // Dropped before the box opens, so the cover is gone and polling has ended by the time the
    // player reads the message.
    DropGrant();
    engine::Log::Warning("Run bank: Connection timed out!");
    if (Utils::ShowMessageBox1("", "Connection timed out!", "OK") == 0) return;
  }
  const int32_t status = IAPPlugin::GetPurchaseStatus();
  engine::Log::Info("Run bank: grant status " + std::to_string(status));
  switch (status) {
    case IAPPlugin::kBuying:
      // purchaseKey stays set, so the next frame asks again.
      return;
    case IAPPlugin::kSuccess: {
      HideIndicator();
      // The pack is copied out and the purchase closed before the credit, so a status that still
      // says success in the next frame is not polled and cannot pay twice.
      const int32_t entry = purchasetype;
      purchasetype = -1;
      purchaseKey = false;
      Credit(entry);
      return;
    }
    case IAPPlugin::kUserCancel:
    case IAPPlugin::kError:
      // A cancel or an error ends without a message box; a status that is none of the four named
      // ones brings one up.
      DropGrant();
      return;
    default:
      DropGrant();
      engine::Log::Warning("Run bank: Sorry, the connection failed!");
      Utils::ShowMessageBox1("", "Sorry, the connection failed!", "OK");
  }
}

void UILevel::IapState::Credit(int32_t entry) {
  engine::Log::Info(std::to_string(entry));
  // An index outside the list, such as -1, is logged and pays nothing.
  if (!utilUIIAP || entry < 0 || static_cast<size_t>(entry) >= utilUIIAP->iapTypes.size()) {
    engine::Log::Error("Run bank: no pack " + std::to_string(entry) + " to credit");
    return;
  }
  const UtilUIIAP::IapType& pack = utilUIIAP->iapTypes[static_cast<size_t>(entry)];
  CreditBank(pack.money, pack.crystal);
  utilUIIAP->UpdateMoney();
}

// Ends a purchase without credit. Clearing purchaseKey stops the polling and lets BUY work again.
void UILevel::IapState::DropGrant() {
  HideIndicator();
  purchaseKey = false;
  purchasetype = -1;
}

void UILevel::IapState::ShowIndicator() {
  purchaseOutTime = 0.0f;
  // Closed input and the cover keep the player in the bank while the purchase is open; a state
  // switch would end the updates that poll for its answer.
  uiLevel.InputClose = true;
  SetTree(uiLevel.m_block, true);
  if (engine::GameObject* mask = uiLevel.FindUI("VUIControl/Fade/Mask")) {
    if (auto* sprite = mask->GetComponent<VUIMeshSprite>()) {
      // Black at half opacity, so the bank stays visible but dimmed behind the spinner.
      sprite->color = engine::Color{0.0f, 0.0f, 0.0f, 0.5f};
      mask->SetActive(true);
      sprite->UpdateMesh();
    }
  }
  engine::Log::Info("Screen class " + std::to_string(Utils::ScreenType()));
  if (engine::GameObject* spinner = uiLevel.FindUI("VUIControl/juhua")) {
    SetActiveRecursively(*spinner, true);
    PlayClip(spinner, nullptr);
  }
}

// Has to undo every step of ShowIndicator, since a cover or flag left behind would keep the UI
// from answering. Success calls it directly; a cancel, a failure and a time-out reach it through
// DropGrant.
void UILevel::IapState::HideIndicator() {
  SetTree(uiLevel.m_block, false);
  uiLevel.InputClose = false;
  if (engine::GameObject* mask = uiLevel.FindUI("VUIControl/Fade/Mask")) mask->SetActive(false);
  if (engine::GameObject* spinner = uiLevel.FindUI("VUIControl/juhua")) SetActiveRecursively(*spinner, false);
}
