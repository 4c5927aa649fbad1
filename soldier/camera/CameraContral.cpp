/*
 * Keeps the camera at an offset from the player and adds a shake on top. Start sets up the section
 * state machine, looks up the player and measures the view. From then on LateUpdate advances the
 * state machine and the action list, picks the left or right focus from the player's fire
 * orientation, and writes the position. The x offset eases toward the focus, while y and z come
 * straight from the state machine. The view tests work from the main camera's field of view and
 * aspect.
 */
#include "soldier/camera/CameraContral.h"

#include <cmath>
#include <numbers>

#include "data/GameMain.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

void CameraContral::SectionData::Reflect(engine::StructInfo<SectionData>& s) {
  s.Field("name", &SectionData::name, "label")
      .Field("destination", &SectionData::destination, "offset from the player at the end of the move")
      .Field("left", &SectionData::left, "left focus value at the end of the move")
      .Field("right", &SectionData::right, "right focus value at the end of the move")
      .Field("lastTime", &SectionData::lastTime, "seconds the move takes (section 0: seconds the first view is held)")
      .Field("startTime", &SectionData::startTime, "unused");
}

void CameraContral::Start() {
  cameraFSM = std::make_unique<CameraFSM>();
  SectionData first;
  // With no sections the error is logged and a default SectionData is used, so the state machine
  // still gets a starting state.
  if (sectionDatas.empty())
    engine::Log::Error(gameObject().name() + ": CameraContral has no sectionDatas");
  else
    first = sectionDatas[0];
  cameraFSM->SetState(CameraFSM::CameraStateType::STATIC, first.destination, glm::vec3(0.0f), 0.0f, first.left,
                      first.right, 0.0f, 0.0f);
  QueueIntro();

  if (engine::GameObject* player = GameMain::CurrentPlayer.get()) {
    playerTransform = engine::Ref<engine::Transform>(&player->transform());
    playerContral = engine::Ref<ContralBase>(player->GetComponent<ContralBase>());
    if (!playerContral) engine::Log::Error("CameraContral: the player " + player->name() + " has no controller");
  } else {
    engine::Log::Error("CameraContral: no current player");
  }

  // Must come after cameraFSM is created and given its first state, because SetState copies the
  // focus position from it.
  SetState(CameraState::FOCUS_RIGHT);
  _currentState = CameraState::FOCUS_RIGHT;
  MeasureView();
}

namespace {

// Half the visible height per unit of distance from the camera.
float HalfHeightPerUnit(const engine::Camera& camera) {
  // fieldOfView is the full vertical angle in degrees, so it is halved and turned into radians: 60
  // gives tan(30°), about 0.577 per unit.
  return std::tan(camera.fieldOfView * 0.5f / 180.0f * std::numbers::pi_v<float>);
}

}  // namespace

// ScreenHeight and ScreenWidth hold half extents at the player's depth, which is why CameraRange
// adds and subtracts the full ScreenWidth. An early return leaves the earlier values in place.
void CameraContral::MeasureView() {
  engine::Camera* main = engine::Camera::main();
  if (!main) {
    engine::Log::Error("CameraContral: no main camera");
    return;
  }
  if (!playerTransform) return;
  const float d = std::abs(main->transform().position().z - playerTransform->position().z);
  ScreenHeight = d * HalfHeightPerUnit(*main);
  ScreenWidth = ScreenHeight * main->aspect();
}

bool CameraContral::IsInCamera(glm::vec3 position) const {
  engine::Camera* main = engine::Camera::main();
  if (!main || !playerTransform) return false;
  const glm::vec3 player = playerTransform->position();
  const float halfWidth =
      std::abs(main->transform().position().z - player.z) * HalfHeightPerUnit(*main) * main->aspect();
  // Tests only the right side, centred on the player's x and not the camera's, with 15 units of
  // margin. At distance 10, field of view 60 and aspect 2, half the width is about 11.5, so the
  // limit is player.x + 26.5.
  return position.x < player.x + halfWidth + 15.0f;
}

bool CameraContral::IsBackInCamera(glm::vec3 position) const {
  engine::Camera* main = engine::Camera::main();
  if (!main) return false;
  const glm::vec3 eye = main->transform().position();
  // Uses the depth of the position itself and the camera's x, with no margin. Only the right edge
  // counts: a point left of the camera passes at any distance.
  return std::abs(eye.z - position.z) * HalfHeightPerUnit(*main) * main->aspect() > position.x - eye.x;
}

void CameraContral::LateUpdate() {
  // Returning here also stops the shake clock, so a shake under way continues from the same
  // ShockTime after the freeze.
  if (IsFroze) return;
  const float dt = engine::Time::deltaTime();
  if (cameraFSM) cameraFSM->Update(dt);
  actionList.Update();

  if (playerContral) {
    switch (playerContral->FireOrient()) {
      case ContralBase::ORIENT::FIRE_LEFT:
      case ContralBase::ORIENT::LEFT:
        SetCurrentState(CameraState::FOCUS_LEFT);
        break;
      case ContralBase::ORIENT::FIRE_RIGHT:
      case ContralBase::ORIENT::RIGHT:
        SetCurrentState(CameraState::FOCUS_RIGHT);
        break;
      // Other orientations keep the last focus.
      default:
        break;
    }
  }

  // Covers a share of the remaining gap each frame: at dt 0.02 that is 6 percent, so a gap of 10
  // shrinks to 9.4.
  currentPosition.x = engine::Mathf::Lerp(currentPosition.x, destination.x, 3.0f * dt);
  if (cameraFSM) {
    const glm::vec3 offset = cameraFSM->Offset();
    currentPosition.y = offset.y;
    currentPosition.z = offset.z;
  }
  // Without a player there is nothing to follow; the shake is not counted either.
  if (!playerTransform) return;
  // currentPosition is an offset from the player, not a world position. The shake goes only into
  // the written result, so it never builds up in currentPosition.
  transform().SetPosition(currentPosition + playerTransform->position() + GetShockOffset());
}

// Only sets the target that LateUpdate eases toward; a state other than the two focus states
// leaves it unchanged.
bool CameraContral::SetState(CameraState State) {
  if (!cameraFSM) return true;
  if (State == CameraState::FOCUS_RIGHT)
    destination = cameraFSM->rightPos();
  else if (State == CameraState::FOCUS_LEFT)
    destination = cameraFSM->leftPos();
  return true;
}

glm::vec2 CameraContral::CameraRange() const {
  const float x = transform().position().x;
  return {x - ScreenWidth, x + ScreenWidth};
}

void CameraContral::SetShock() {
  engine::Log::Info("SetShock");
  ShockOffset = glm::vec3(0.0f, 0.5f, 0.0f);
  ShockTime = 0.1f;
  ShcokCycle = 1.0f;
}

void CameraContral::SetShock(glm::vec3 direct, float time) {
  engine::Log::Info("SetShock");
  ShockOffset = direct * amplitude;
  ShockTime = 0.0f;
  ShockALLTime = time;
  ShcokCycle = 1.0f;
}

// x and y are drawn separately, each within amplitude either way. cycle counts half periods, so
// time 0.1 with cycle 4 shakes for about 0.4 seconds.
void CameraContral::SetRandomShock(float time, float cycle) {
  ShockOffset.x = engine::Random::Range(-1.0f, 1.0f) * amplitude;
  ShockOffset.y = engine::Random::Range(-1.0f, 1.0f) * amplitude;
  ShockTime = 0.0f;
  ShockALLTime = time;
  ShcokCycle = cycle;
}

// Advances the shake clock as well as reading it, so call it once per frame.
glm::vec3 CameraContral::GetShockOffset() {
  if (ShockTime > ShockALLTime * ShcokCycle) return glm::vec3(0.0f);
  ShockTime += engine::Time::deltaTime();
  // A zero half period would divide by zero: such a shake has nothing to show.
  if (ShockALLTime <= 0.0f) return glm::vec3(0.0f);
  // With ShockALLTime 0.2 and ShcokCycle 2 the offset peaks at 0.1 seconds, crosses zero at 0.2,
  // peaks the opposite way at 0.3 and ends at 0.4.
  return ShockOffset * std::sin(ShockTime * std::numbers::pi_v<float> / ShockALLTime);
}

void CameraContral::Reflect(engine::TypeInfo<CameraContral>& t) {
  // The timed and random shakes overwrite ShockALLTime and ShcokCycle, so values set here hold
  // only until such a call.
  t.Field("sectionDatas", &CameraContral::sectionDatas, "camera sections; the run scene uses rows 0 to 4")
      .Field("rightPos", &CameraContral::rightPos, "editor default, not read by the motion")
      .Field("leftPos", &CameraContral::leftPos, "editor default, not read by the motion")
      .Field("Offest", &CameraContral::Offest, "editor default, not read by the motion")
      .Field("Islimited", &CameraContral::Islimited, "set by the arena locks")
      .Field("IsFroze", &CameraContral::IsFroze, "a frozen camera does nothing in its late pass")
      .Field("LimitedRange", &CameraContral::LimitedRange, "x span of the arena lock")
      .Field("ShockALLTime", &CameraContral::ShockALLTime, "the shake's half period, seconds")
      .Field("amplitude", &CameraContral::amplitude, "scale of the shake offsets")
      .Field("ShcokCycle", &CameraContral::ShcokCycle, "half periods a shake lasts")
      .Field("currentsection", &CameraContral::currentsection, "the section the next section step moves to");
}
