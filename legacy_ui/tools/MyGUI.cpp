/*
 * Start finds the soldier, builds the controls and registers this object as their handler. From
 * then on touches go through Update to the manager, and control events come back through
 * HandleEvent, which picks a handler by control id. Most of these end in Request and Orient, while
 * the fire stick and weapon change call the soldier directly. Update also reads the keys and asks
 * for IDLE when a frame brings no input; isActive carries that fact between the methods.
 */
#include "legacy_ui/tools/MyGUI.h"

#include <cmath>

#include "data/GameMain.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "legacy_ui/tools/ToolSupport.h"
#include "legacy_ui/ui/UIAngle.h"

using State = ContralBase::STATE_CONTRAL;
using Orientation = ContralBase::ORIENT;

namespace {
// Below this many pixels from its centre a stick counts as released.
constexpr float kDeadZone = 20.0f;
// Every click and push button shows this same cell of material 2.
constexpr engine::Rect kButtonTexture{0, 0, 64, 64};

// The id given here is what HandleEvent switches on, so it must be one of m_ControlId and unique
// among the controls.
template <class T>
std::shared_ptr<T> Control(int id, const engine::Rect& rect) {
  auto control = std::make_shared<T>();
  control->SetId(id);
  control->SetRect(rect);
  return control;
}

// Normal and Pressed show the same picture; Disabled gets none.
template <class T>
std::shared_ptr<T> Button(int id, const engine::Rect& rect, const std::shared_ptr<engine::Material>& material,
                          const engine::Rect& texture, glm::vec2 size) {
  auto button = Control<T>(id, rect);
  button->SetTexture(UIButtonBase::Normal, material, texture, size);
  button->SetTexture(UIButtonBase::Pressed, material, texture, size);
  return button;
}
}  // namespace

void MyGUI::Start() {
  engine::Time::SetTargetFrameRate(60);
  // A soldier set on the component wins over the current player's. Both may be missing, so each
  // later use of playerContral is guarded.
  if (!playerContral && GameMain::CurrentPlayer)
    playerContral = engine::Ref<PlayerContral>(GameMain::CurrentPlayer->GetComponent<PlayerContral>());
  if (!playerContral) engine::Log::Error("MyGUI: no PlayerContral to steer; the controls move nothing");
  // BuildControls takes materials 0 to 4, hence five.
  legacy_ui::CheckMaterialCount("MyGUI", m_Material, 5);
  // Must come before the Add calls below, which would otherwise pass null pointers.
  BuildControls();
  if (!m_UIManager) {
    engine::Log::Error("MyGUI: no m_UIManager set; the HUD shows nothing");
    return;
  }
  m_UIManager->SetUIHandler(this);
  m_UIManager->Add(m_joystick_right);
  m_UIManager->Add(m_change_weapon);
  m_UIManager->Add(m_button_jump);
  m_UIManager->Add(m_pause);
  m_UIManager->Add(m_left_push);
  m_UIManager->Add(m_right_push);
}

void MyGUI::BuildControls() {
  auto material = [this](size_t k) { return legacy_ui::MaterialAt(m_Material, k); };
  m_joystick_Back1 = Control<UIImage>(Joystick_Back1, {0, 0, 210, 210});
  m_joystick_Back1->SetTexture(material(1), {0, 0, 256, 256}, {210, 210});
  m_joystick_Back2 = Control<UIImage>(Joystick_Back2, {767, 0, 193, 193});
  m_joystick_Back2->SetTexture(material(1), {0, 0, 256, 256}, {193, 193});

  // The 118 pixel knob sits centred on the 210 pixel base: (210 - 118) / 2 = 46.
  m_joystick_left =
      Button<UIJoystickButton>(Joystick_left, {46, 46, 118, 118}, material(0), {0, 0, 128, 128}, {118, 118});
  m_joystick_left->SetMinDistance(0);
  m_joystick_left->SetMaxDistance(37);
  // The right edge, 750 + 210 = 960, is also that of m_joystick_Back2, 767 + 193.
  m_joystick_right = Control<UIJoystickNoMoveButton>(Joystick_right, {750, 0, 210, 210});
  // Unlike the other buttons this one has a separate picture for each state, so it is set up
  // without the Button helper.
  m_joystick_right->SetTexture(UIButtonBase::Normal, material(3), {0, 0, 256, 256}, {210, 210});
  m_joystick_right->SetTexture(UIButtonBase::Pressed, material(4), {0, 0, 256, 256}, {210, 210});
  m_joystick_right->SetMinDistance(0);
  m_joystick_right->SetMaxDistance(70);

  m_change_weapon = Button<UIClickButton>(Button_weapon, {890, 550, 78, 70}, material(2), kButtonTexture, {128, 128});
  m_button_jump = Button<UIClickButton>(Jump, {504, 42, 128, 128}, material(2), kButtonTexture, {128, 128});
  m_button_kneel = Button<UIClickButton>(Kneel, {261, 42, 78, 70}, material(2), kButtonTexture, {64, 64});
  m_pause = Button<UIClickButton>(Pause, {490, 550, 78, 70}, material(2), kButtonTexture, {128, 128});
  // The two run buttons lie side by side with a gap of 10 pixels: the left one ends at 170 and the
  // right one starts at 180.
  m_left_push = Button<UIPushButton>(LeftButton, {20, 42, 150, 150}, material(2), kButtonTexture, {150, 150});
  m_right_push = Button<UIPushButton>(RightButton, {180, 42, 150, 150}, material(2), kButtonTexture, {150, 150});
}

void MyGUI::Request(State state) {
  if (playerContral) playerContral->SetStateContral(state);
}

void MyGUI::Orient(Orientation orient) {
  if (playerContral) playerContral->SetPlayerOrient(orient);
}

void MyGUI::Update() {
  // Assumes a frame without input until a touch, key or event says otherwise. An event's false
  // therefore lasts no longer than the start of the next Update.
  isActive = true;
  for (const engine::Touch& touch : engine::Input::touches()) {
    if (m_UIManager) m_UIManager->HandleInput(touch);
    // Any touch counts as input, even one that hits no control, and holds back the IDLE request
    // below.
    isActive = false;
  }
  // Later keys' requests replace earlier ones'.
  if (engine::Input::GetKeyDown(engine::KeyCode::W)) {
    Request(State::JUMP);
    isActive = false;
  }
  if (engine::Input::GetKey(engine::KeyCode::A)) {
    Request(State::RUN);
    Orient(Orientation::LEFT);
    isActive = false;
  }
  if (engine::Input::GetKey(engine::KeyCode::D)) {
    Request(State::RUN);
    Orient(Orientation::RIGHT);
    isActive = false;
  }
  // Tested after the run keys and without a direction of its own: with A and S held, the soldier
  // is turned left by A and the last request is DODGE.
  const bool dodgeKey = engine::Input::GetKey(engine::KeyCode::S);
  if (dodgeKey) {
    Request(State::DODGE);
    isActive = false;
  }
  if (!dodgeKey && isActive) {
    Request(State::IDLE);
    // Replays the movement stick's last reported position, so a stick held still keeps steering.
    // At the initial distance of 0 this falls in the dead zone and does not set the soldier
    // moving.
    HandleJoystickLeft(m_wparam, m_lparam);
  }
}

void MyGUI::HandleEvent(UIControl& control, int command, float wparam, float lparam) {
  switch (control.Id()) {
    case Jump:
      HandleJump();
      break;
    case Kneel:
      HandleKneel();
      break;
    case Joystick_left:
      HandleJoystickLeft(wparam, lparam);
      // Without this, the next IDLE check in the same frame would override what the stick has just
      // asked for.
      isActive = false;
      m_wparam = wparam;
      m_lparam = lparam;
      break;
    case LeftButton:
      HandleRunButton(command, Orientation::LEFT, lastTimeLeft);
      break;
    case RightButton:
      HandleRunButton(command, Orientation::RIGHT, lastTimeRight);
      break;
    case Joystick_right:
      HandleJoystickRight(wparam, lparam);
      // Has to follow HandleJoystickRight, which sets FIRE_LEFT or FIRE_RIGHT even inside the dead
      // zone; in the other order the release would leave a firing side set.
      if (command == UIJoystickBase::Up && playerContral) playerContral->SetFireOrient(Orientation::MIDDLE);
      break;
    case Button_weapon:
      engine::Log::Info("Change Weapon!");
      ChangeWeapon();
      break;
    case Pause:
      // Only the picture is blurred: the game itself keeps running.
      if (blurEffect)
        blurEffect->SetEnabled(!blurEffect->enabled());
      else
        engine::Log::Error("MyGUI: no blurEffect set to switch");
      break;
    default:
      break;
  }
}

// A second press within half a second of the last single press dodges, facing left from
// either button; a held or released button keeps running its way.
void MyGUI::HandleRunButton(int command, Orientation side, float& lastTime) {
  if (command == UIPushButton::Idle || command == UIPushButton::Up) {
    Orient(side);
    Request(State::RUN);
    return;
  }
  // Commands other than Down, Idle and Up are ignored.
  if (command != UIPushButton::Down) return;
  const float now = engine::Time::time();
  // Each button has its own lastTime, so pressing left and then right is not a double tap.
  if (std::abs(lastTime - now) < 0.5f) {
    Orient(Orientation::LEFT);
    Request(State::DODGE);
  } else {
    Orient(side);
    Request(State::RUN);
    // Only a single press restarts the interval. After a press at 1.0 s, presses at 1.3 s and 1.45
    // s both dodge, and one at 1.6 s runs and becomes the new reference.
    lastTime = now;
  }
}

void MyGUI::HandleJump() {
  Request(State::JUMP);
  isActive = false;
}

void MyGUI::HandleKneel() {
  engine::Log::Info("Knell");
  Request(State::DODGE);
  isActive = false;
}

void MyGUI::HandleJoystickLeft(float wparam, float lparam) {
  const float theta = wparam;
  const float d = lparam;
  if (d < kDeadZone) {
    // A released stick does not make a kneeling soldier stand up.
    if (!playerContral || playerContral->StateContral() != State::KNEE) Request(State::IDLE);
    return;
  }
  const float pi = legacy_ui::kPi;
  // Straight up and straight down belong to neither half by the strict comparison and so face
  // right.
  const Orientation orient = pi / 2 < theta && theta < 3 * pi / 2 ? Orientation::LEFT : Orientation::RIGHT;
  // Half the cone, in radians, to be laid on both sides of the vertical: the default 90 degrees
  // gives pi / 4, so directions from 45 to 135 degrees jump and 225 to 315 dodge.
  const float hj = JumpAngle / 180.0f * pi * 0.5f;
  const float hd = DodgeAngle / 180.0f * pi * 0.5f;
  // The tests below go round in rising angle, each relying on the earlier ones having failed.
  // Directions past the downward cone match none and keep this RUN. A distance of exactly 20
  // passes the dead zone test above but not the strict ones below, so inside a cone it gives
  // NOTHING.
  State state = State::RUN;
  if (theta < pi / 2 - hj)
    state = State::RUN;
  else if (theta < pi / 2 + hj)
    state = d > kDeadZone ? State::JUMP : State::NOTHING;
  else if (theta < 3 * pi / 2 - hd)
    state = State::RUN;
  else if (theta < 3 * pi / 2 + hd)
    state = d > kDeadZone ? State::DODGE : State::NOTHING;
  Request(state);
  Orient(orient);
}

void MyGUI::HandleJoystickRight(float wparam, float lparam) {
  if (!playerContral) return;
  const float theta = wparam;
  const float pi = legacy_ui::kPi;
  // Stays 0 in the dead zone, which levels the aim.
  float lean = 0.0f;
  if (lparam < kDeadZone) {
    playerContral->SetFireOrient(playerContral->FireOrient() == Orientation::LEFT ? Orientation::FIRE_LEFT
                                                                                  : Orientation::FIRE_RIGHT);
  } else if (pi / 2 < theta && theta < 3 * pi / 2) {
    playerContral->SetFireOrient(Orientation::FIRE_LEFT);
    // Halfway between up and left, theta = 3 pi / 4, gives 2 - 1.5 = 0.5.
    lean = 2.0f - 2.0f * theta / pi;  // 1 straight up, 0 left, -1 straight down
  } else {
    playerContral->SetFireOrient(Orientation::FIRE_RIGHT);
    // The right half spans the jump from 2 pi to 0, so angles from 3 pi / 2 on are shifted by a
    // full turn: 7 pi / 4 gives 3.5 - 4 = -0.5, while pi / 4 gives 0.5.
    lean = 2.0f * theta / pi - (theta >= 3 * pi / 2 ? 4.0f : 0.0f);  // 0 right, 1 up, -1 straight down
  }
  playerContral->SetLean(lean);
  playerContral->SetLeanFire(lean);
}

void MyGUI::ChangeWeapon() {
  if (!playerContral) return;
  // The two tests are exclusive; run one after the other they would switch to GUN1 and straight
  // back. Any other gun is left as it is.
  if (playerContral->CurrnetGun() == GunSystem::PLAYERGUN::GUN2)
    playerContral->SetCurrnetGun(GunSystem::PLAYERGUN::GUN1);
  else if (playerContral->CurrnetGun() == GunSystem::PLAYERGUN::GUN1)
    playerContral->SetCurrnetGun(GunSystem::PLAYERGUN::GUN2);
}

void MyGUI::Reflect(engine::TypeInfo<MyGUI>& t) {
  t.Field("m_Material", &MyGUI::m_Material,
          "0: movement-stick knob, 1: stick bases, 2: the buttons, 3 and 4: the fire stick released and pressed")
      .Field("m_UIManager", &MyGUI::m_UIManager, "the legacy UI manager the controls go to")
      .Field("playerContral", &MyGUI::playerContral, "the soldier steered; the current player's when unset")
      .Field("blurEffect", &MyGUI::blurEffect, "the full-screen blur the pause button switches")
      .Field("JumpAngle", &MyGUI::JumpAngle, "degrees of the movement stick's upward cone that jumps")
      .Field("DodgeAngle", &MyGUI::DodgeAngle, "degrees of the movement stick's downward cone that dodges");
}
