/*
 * Drives the scene's UI once a frame: the current state is updated first, then the touches travel
 * through the UI root to HandleEvent and on to that state, and last the held keys become requests
 * to the player's controller. InputClose shuts out the touches and keys but not the state's
 * update, so a timed exit or a waiting purchase still moves on. The states decide when a board, a
 * banner or the sniping layout appears; the code here moves or switches the objects. Start has to
 * find the UI root first, because the lookups by path search below it.
 */
#include "levels/dash/ui/UILevel.h"

#include <string>

#include "data/DataCenter.h"
#include "data/GameMain.h"
#include "engine/animation/Animation.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Transform.h"
#include "levels/dash/DashLevelSystem.h"
#include "levels/dash/DashResourse.h"
#include "levels/dash/ui/UILevelStates.h"
#include "screens/frame/ScreenTools.h"
#include "screens/frame/UtilUISlider.h"
#include "screens/frame/UtilUIUpdateAttribute.h"
#include "screens/hud/UIEndBroad.h"
#include "soldier/camera/CameraContral.h"
#include "ui_toolkit/controls/VUIFade.h"
#include "ui_toolkit/gestures/GUIJoystick.h"
#include "ui_toolkit/input/VUIInputManager.h"

namespace {
// MoveBoard hides a board by distance and leaves its active state alone.
constexpr float kHiddenBoardY = 10000.0f;
constexpr float kSnipeHiddenY = 30000.0f;
// The move stick pushed further down than this crouches.
constexpr float kKneeStick = -0.6f;

using STATE = ContralBase::STATE_CONTRAL;
using ORIENT = ContralBase::ORIENT;

// A name without a layer leaves the object on the layer it has.
void SetLayer(engine::GameObject& go, const char* layerName) {
  const int layer = engine::LayerMask::NameToLayer(layerName);
  if (layer >= 0) go.SetLayer(layer);
}
}  // namespace

void SetObjectsActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active, bool children) {
  for (const auto& go : objects) {
    if (!go) continue;
    if (children)
      SetActiveRecursively(*go, active);
    else
      go->SetActive(active);
  }
}

UILevel::UILevel() = default;
UILevel::~UILevel() = default;

void UILevel::Start() {
  engine::Time::SetTargetFrameRate(60);
  // A controller set in the scene wins over the current player's; the lookups run just when it is
  // unset.
  if (!playerContral && GameMain::CurrentPlayer) {
    playerContral = engine::Ref<PlayerContral>(GameMain::CurrentPlayer->GetComponent<PlayerContral>());
    playerProperty = engine::Ref<PlayerProperty>(GameMain::CurrentPlayer->GetComponent<PlayerProperty>());
    bufBase = engine::Ref<BufBase>(GameMain::CurrentPlayer->GetComponent<BufBase>());
  }
  // Registering as the handler is what routes the control events to HandleEvent. Without a root
  // the touches go nowhere, but the keys still steer, since Update tests m_vui for the touches
  // alone.
  m_vui = VUI::Instance("VUI");
  if (m_vui) {
    m_vui->SetHandler(this);
  } else {
    engine::Log::Error(gameObject().name() + ": the scene has no UI root \"VUI\"");
  }
  if (engine::GameObject* fade = FindUI("VUIControl/Fade"))
    if (auto* vuiFade = fade->GetComponent<VUIFade>()) vuiFade->FadeIn();
  if (m_vui) {
    if (engine::Transform* weapons = m_vui->transform().Find("VUIControl/NormalMode/Weapons"))
      m_weaponObject = engine::Ref<engine::GameObject>(&weapons->gameObject());
    if (engine::Transform* skill = m_vui->transform().Find("VUIControl/Skill/Text"))
      SkillNumber = engine::Ref<VUILabel>(skill->gameObject().GetComponent<VUILabel>());
  }
  if (m_block) SetActiveRecursively(*m_block, false);
  HideAllUI();
  // Built once and kept for the life of this object: the state machine holds bare pointers to
  // them, so replacing one while it is the current or the previous state would leave a dangling
  // pointer.
  menuState = std::make_unique<MenuState>(*this);
  gameState = std::make_unique<GameState>(*this);
  shopState = std::make_unique<ShopState>(*this);
  iapState = std::make_unique<IapState>(*this);
  optionState = std::make_unique<OptionState>(*this);
  // A campaign level has no menu or intro to pick the play state: it is played at once.
  if (InCampaignLevel()) SetState(static_cast<int32_t>(UILevelStateType::GAME));
}

// Searches the scene at each call. The button branches test name and event code first, so the
// search runs just for the clicks that need it.
bool UILevel::InCampaignLevel() { return engine::FindObjectOfType<DashLevelSystem>() == nullptr; }

void UILevel::Update() {
  // Comes before the InputClose test on purpose: the shop's and bank's closing timers and the
  // bank's purchase polling count on it while input is shut.
  UpdateFSM(engine::Time::deltaTime());
  if (InputClose) return;
  // Set before the touches are handled, so that a button such as Jump or Dodge can clear it and
  // hold back the automatic run at the end of SteerByKeys.
  isActive = true;
  if (m_vui)
    for (const VUIInput& input : VUIInputManager::GetInput()) m_vui->HandleInput(input);
  SteerByKeys();
}

// Turns held keys into requests. The key tests do not exclude each other, so the order decides
// which request comes last: with A and D held together, the run to the left is requested first and
// the one to the right after it.
void UILevel::SteerByKeys() {
  // A touch may have ended the frame's input (a board's button, "Play").
  if (InputClose || !playerContral) return;
  PlayerContral& contral = *playerContral;
  // Seated in the intro helicopter (which asks for the seat each frame), the soldier waits for
  // the throw: a run request would stand him up and run him on the spot while the menu shows.
  if (contral.CurrentState == STATE::SAT || contral.StateContral() == STATE::SAT) return;
  using engine::Input;
  using engine::KeyCode;
  if (Input::GetKey(KeyCode::W)) {
    contral.SetStateContral(STATE::JUMP);
    isActive = false;
  }
  if (Input::GetKey(KeyCode::A)) {
    contral.SetStateContral(STATE::RUN);
    contral.SetPlayerOrient(ORIENT::LEFT);
    isActive = false;
  }
  if (Input::GetKey(KeyCode::D)) {
    contral.SetStateContral(STATE::RUN);
    contral.SetPlayerOrient(ORIENT::RIGHT);
    isActive = false;
  }
  const bool dodgeKey = Input::GetKey(KeyCode::S);
  if (dodgeKey) {
    contral.SetStateContral(STATE::DODGE);
    isActive = false;
  }
  // With nothing steering the player this frame, the soldier runs right by himself. A held W has
  // cleared isActive, so the jump is not followed by a run request.
  if (!dodgeKey && isActive) {
    contral.SetStateContral(STATE::RUN);
    contral.SetPlayerOrient(ORIENT::RIGHT);
  }
  // The crouching layer keeps enemy shots off a kneeling soldier. Once a later request has
  // replaced the crouch, the soldier stands and runs, and must be hit like any runner.
  if (contral.StateContral() != STATE::KNEE && contral.CurrentState != STATE::KNEE &&
      contral.gameObject().layer() == engine::LayerMask::NameToLayer("Robot"))
    SetLayer(contral.gameObject(), "Player");
}

void UILevel::HandleEvent(VUIControl* control, int32_t eventType, float wparam, float lparam, engine::Object* data) {
  HandleEventFSM(control, eventType, wparam, lparam, data);
}

void UILevel::SetState(int32_t stateType) {
  // A campaign level is played in its HUD alone: the run's menu, shop, bank and options
  // belong to the run, whose controller the level does not have.
  if (stateType != static_cast<int32_t>(UILevelStateType::GAME) && InCampaignLevel()) {
    engine::Log::Warning(gameObject().name() + ": a campaign level stays in its HUD; state " +
                         std::to_string(stateType) + " is not opened");
    return;
  }
  UILevelFSM::State* state = nullptr;
  // The case numbers are the values of UILevelStateType.
  switch (stateType) {
    case 0:
      state = menuState.get();
      break;
    case 1:
      state = gameState.get();
      break;
    case 2:
      state = shopState.get();
      break;
    case 3:
      state = iapState.get();
      break;
    case 4:
      state = optionState.get();
      break;
    default:
      // The state it replaces may be this one: it lives until the next unknown number.
      std::swap(m_noState, m_spareState);
      // Frees the object from two unknown numbers back, not the current one. After A was selected,
      // the next unknown number moves A to m_spareState and makes B here, so A can still run its
      // exit; the one after that frees A.
      m_noState = std::make_unique<UILevelFSM::State>();
      state = m_noState.get();
  }
  // Set before the switch, so the old state's exit and the new state's enter both find the new
  // type here.
  currentStateType = static_cast<UILevelStateType>(stateType);
  if (VelmoraAdButton) VelmoraAdButton->SetActive(stateType == 0);
  SwitchFSM(state);
}

void UILevel::ShowEndBroad() {
  FlipBlur();
  // At a scale of 0.00001, ten real seconds move the game on by 0.0001 seconds, so the run all but
  // stands still behind the board.
  engine::Time::SetTimeScale(kEndBoardTimeScale);
  engine::GameObject* board = FindUI("VUIControl/EndBroad");
  if (!board) return;
  if (auto* endBroad = board->GetComponent<UIEndBroad>()) {
    endBroad->UpdateLabel();
  } else {
    engine::Log::Error("\"VUIControl/EndBroad\" carries no UIEndBroad; the run is not paid out");
  }
  MoveBoard("VUIControl/EndBroad", true);
  // A won mission closed input with its banner; the board's buttons are the way on, and the
  // level-end cover keeps every other control out of reach.
  InputClose = false;
}

void UILevel::HideEndBroad() {
  FlipBlur();
  engine::Time::SetTimeScale(1.0f);
  MoveBoard("VUIControl/EndBroad", false);
}

void UILevel::ShowPauseBroad() {
  FlipBlur();
  MoveBoard("VUIControl/PauseBroad", true);
  // Read from the save at each opening, so the bars also show a volume changed in the options
  // panel since the last time.
  ShowSavedVolumes("VUIControl/PauseBroad/Bk/Panel/BarMusic", "VUIControl/PauseBroad/Bk/Panel/BarSound");
}

void UILevel::HidePauseBroad() {
  FlipBlur();
  MoveBoard("VUIControl/PauseBroad", false);
}

// The save holds whole numbers out of 100 and a slider takes a rate out of 1, so a saved 60 is
// shown as 0.6.
void UILevel::ShowSavedVolumes(std::string_view musicBar, std::string_view soundBar) const {
  const DataSave& save = DataCenter::Save();
  if (engine::GameObject* bar = FindUI(musicBar))
    if (auto* slider = bar->GetComponent<UtilUISlider>())
      slider->SetSliderRate(static_cast<float>(save.GetOptionMusic()) / 100.0f);
  if (engine::GameObject* bar = FindUI(soundBar))
    if (auto* slider = bar->GetComponent<UtilUISlider>())
      slider->SetSliderRate(static_cast<float>(save.GetOptionSound()) / 100.0f);
}

// Each show of a board needs exactly one hide: two shows in a row would turn the blur off again
// and leave the later hide to turn it on.
void UILevel::FlipBlur() {
  if (blurEffect) blurEffect->SetEnabled(!blurEffect->enabled());
}

void UILevel::SetBlur(bool on) {
  if (blurEffect) blurEffect->SetEnabled(on);
}

// The machine stays in the HUD state, so no screen objects change here; just the run, the pools
// and the start banner begin again.
void UILevel::ResetLevel() {
  if (DashLevelSystem* run = DashLevelSystem::Instance()) run->Reset();
  if (DashResourse* pools = DashResourse::Instance()) pools->Reset();
  ShowMissionStart();
}

void UILevel::ResetMenu() {
  if (GameMain::cameraContral) GameMain::cameraContral->LocalMenu();
  DashLevelSystem* run = DashLevelSystem::Instance();
  if (run) run->GotoMenu();
  // The switch itself changes the screens: the HUD's exit takes its objects off and the menu's
  // enter brings its own back.
  SetState(static_cast<int32_t>(UILevelStateType::MENU));
  if (DashResourse* pools = DashResourse::Instance()) pools->Reset();
  // Quitting a run uses up its one-run goods before it calls ResetMenu, so this call finds the
  // slots already changed.
  if (run) run->UpdateItem();
}

void UILevel::ShowMissionComplete() {
  // Done before the banner is looked up, so input is closed even in a scene without one.
  // ShowEndBroad opens it again.
  ResetButton();
  engine::GameObject* banner = FindUI("VUIControl/MISSION-COMPLETE");
  if (!banner) return;
  SetActiveRecursively(*banner, true);
  // The clip is found by this exact spelling, so it must match the name in the scene's data.
  if (auto* clips = banner->GetComponent<engine::Animation>()) clips->Play("misson");
}

void UILevel::ShowBanner(std::string_view path) const {
  engine::GameObject* banner = FindUI(path);
  if (!banner) return;
  SetActiveRecursively(*banner, true);
  if (auto* clips = banner->GetComponent<engine::Animation>()) clips->Play();
}

// The sticks must let go before input closes: from then on Update passes no touch to the UI, and a
// stick still held would not learn that the finger was lifted.
void UILevel::ResetButton() {
  for (GUIJoystick* stick : gameObject().GetComponentsInChildren<GUIJoystick>()) stick->End();
  InputClose = true;
}

void UILevel::HideAllUI() {
  SetObjectsActive(UIMenuobjs, false, false);
  SetObjectsActive(UIGamegobjs, false, false);
  SetObjectsActive(UIShopobjs, false, false);
  SetObjectsActive(UIBankobjs, false, false);
}

void UILevel::HandleJoystickLeft(float wparam, float lparam) {
  if (!playerContral) return;
  PlayerContral& contral = *playerContral;
  // lparam is the stick's vertical push: -0.7 crouches, while -0.6 and anything above it runs.
  if (lparam < kKneeStick) {
    engine::Log::Info("KNEE");
    SetLayer(contral.gameObject(), "Robot");
    contral.SetStateContral(STATE::KNEE);
  } else {
    engine::Log::Info("RUN");
    SetLayer(contral.gameObject(), "Player");
    contral.SetStateContral(STATE::RUN);
  }
  // The side is set for a crouch as well: a stick at (-0.2, -0.9) kneels with the orientation
  // LEFT, and a wparam of exactly 0 counts as right.
  contral.SetPlayerOrient(wparam < 0.0f ? ORIENT::LEFT : ORIENT::RIGHT);
}

void UILevel::HandleJoystickRight() {
  if (playerContral) playerContral->SetFireOrient(ORIENT::FIRE_RIGHT);
}

void UILevel::HandleJump() {
  if (playerContral) playerContral->SetStateContral(STATE::JUMP);
}

void UILevel::HandleDodge() {
  if (playerContral) playerContral->SetStateContral(STATE::DODGE);
}

void UILevel::ChangeWeapon() {
  if (!playerContral) return;
  using GUN = GunSystem::PLAYERGUN;
  // The second test has to be an else: as two separate tests, GUN2 would become GUN1 and could be
  // changed straight back. Other guns stay as they are.
  if (playerContral->CurrnetGun() == GUN::GUN2)
    playerContral->SetCurrnetGun(GUN::GUN1);
  else if (playerContral->CurrnetGun() == GUN::GUN1)
    playerContral->SetCurrnetGun(GUN::GUN2);
}

// The normal HUD is moved out of view rather than switched off, so the objects below it keep their
// own on and off settings. The stick and the weapon button are switched with their whole trees.
void UILevel::UIInSnipeMode() {
  if (engine::GameObject* normal = FindUI("VUIControl/NormalMode"))
    normal->transform().SetLocalPosition({0.0f, kSnipeHiddenY, 0.0f});
  if (engine::GameObject* stick = FindUI("VUIControl/JoystickA")) SetActiveRecursively(*stick, false);
  if (engine::GameObject* change = FindUI("VUIControl/ChangeWeapon")) SetActiveRecursively(*change, false);
}

void UILevel::UIOutSnipeMode() {
  // The HUD is put at the local origin, not at a remembered place, so its resting position has to
  // be (0, 0, 0).
  if (engine::GameObject* normal = FindUI("VUIControl/NormalMode"))
    normal->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
  if (engine::GameObject* stick = FindUI("VUIControl/JoystickA")) SetActiveRecursively(*stick, true);
  if (engine::GameObject* change = FindUI("VUIControl/ChangeWeapon")) SetActiveRecursively(*change, true);
}

void UILevel::SwitchScene(const std::string& scene) {
  // Stored before the fade starts, because the fade is given only "Loading" and not the scene that
  // is finally wanted.
  UtilUIUpdateAttribute::SetNextScene(scene);
  if (engine::GameObject* fade = FindUI("VUIControl/Fade"))
    if (auto* vuiFade = fade->GetComponent<VUIFade>()) vuiFade->FadeOut("Loading");
}

void UILevel::SetMusicVolume(float volume) {
  if (BackGroundMusic) BackGroundMusic->volume = volume;
}

engine::GameObject* UILevel::FindUI(std::string_view path) const {
  // A missing root takes the same way out as a missing path, so callers have a single null to
  // check.
  engine::Transform* found = m_vui ? m_vui->transform().Find(path) : nullptr;
  if (!found) {
    engine::Log::Error(gameObject().name() + ": the UI has no \"" + std::string(path) + "\"");
    return nullptr;
  }
  return &found->gameObject();
}

void UILevel::MoveBoard(std::string_view path, bool shown) const {
  engine::GameObject* board = FindUI(path);
  if (!board) return;
  // Only the depth is kept from the scene: x becomes 0 both when the board is shown and when it is
  // hidden.
  const float z = board->transform().localPosition().z;
  board->transform().SetLocalPosition({0.0f, shown ? 0.0f : kHiddenBoardY, z});
}

// m_vui, m_weaponObject and SkillNumber are not listed because Start looks them up itself.
void UILevel::Reflect(engine::TypeInfo<UILevel>& t) {
  t.Base<UILevelFSM>()
      .Field("m_block", &UILevel::m_block, "full-screen cover that swallows touches while the level ends")
      .Field("playerContral", &UILevel::playerContral, "the player's controller; the current player's when unset")
      .Field("blurEffect", &UILevel::blurEffect, "full-screen blur behind the boards and the options panel")
      .Field("InputClose", &UILevel::InputClose, "no touch or key is processed while set")
      .Field("UIGamegobjs", &UILevel::UIGamegobjs, "objects of the run's HUD")
      .Field("UIMenuobjs", &UILevel::UIMenuobjs, "objects of the run's menu")
      .Field("UIShopobjs", &UILevel::UIShopobjs, "objects of the shop")
      .Field("ShopPanel", &UILevel::ShopPanel, "the shop panel, with the clips \"PanelDOWN\" and \"PanelUP\"")
      .Field("UIBankobjs", &UILevel::UIBankobjs, "objects of the bank")
      .Field("IAPPanel", &UILevel::IAPPanel, "the bank panel, with the clips \"PanelDOWN\" and \"PanelUP\"")
      .Field("UIOptionobjs", &UILevel::UIOptionobjs, "objects of the options panel")
      .Field("UIHelp", &UILevel::UIHelp, "control hints shown with the HUD")
      .Field("VelmoraAdButton", &UILevel::VelmoraAdButton, "the store button, shown in the menu only")
      .Field("isActive", &UILevel::isActive, "no input of this frame has steered the player yet")
      .Field("BackGroundMusic", &UILevel::BackGroundMusic, "the scene's music");
}
