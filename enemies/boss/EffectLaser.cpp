/*
 * Turns one angle per frame into a ray against the ground, then lays the line, the flares and the
 * damage along the result. Start finds the boss's numbers and switches the object off; a later
 * enable takes the speed from the laser-ray set and opens the beam, and a disable closes it,
 * provided all parts are set. Update casts only while Open is set, so activating the object is the
 * beam's switch.
 */
#include "enemies/boss/EffectLaser.h"

#include <cmath>

#include "data/GameMain.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "soldier/core/PropertyBase.h"
#include "soldier/weapons/ActiveTree.h"

namespace {
constexpr float kPi = 3.1415927f;

void Hide(engine::GameObject* part) {
  if (part) SetActiveRecursively(*part, false);
}
}  // namespace

void EffectLaser::Start() { StartRoutine(StartUp()); }

engine::Routine EffectLaser::StartUp() {
  Hide(LaserLine.get());
  Hide(hitPoint.get());
  speed = (LaserRange.y - LaserRange.x) / LastTime;
  CurrentAngle = LaserRange.x;
  bossData = transform().root().gameObject().GetComponent<BossData>();
  co_await engine::WaitForSeconds(0.1f);
  // The enable before Start found no bossData and left the beam closed; after this switch-off the
  // next activation finds it and can open.
  gameObject().SetActive(false);
}

void EffectLaser::Update() {
  if (Open) CreateRay("Ground");
}

void EffectLaser::OnEnable() {
  if (!bossData) return;  // not started yet: keeps its speed and stays closed
  const BossData::LaserRay& ray = bossData->laserRay;
  speed = static_cast<float>(ray.Down - ray.Up) / ray.Time;
  CurrentAngle = LaserRange.x;
  // Cleared before the cast below, so a beam that opens across the player hurts him in that same
  // frame.
  m_onPlayer = false;
  if (!HasParts()) return;
  Open = true;
  CreateRay("Ground");
}

void EffectLaser::OnDisable() {
  if (!HasParts()) return;
  Hide(LaserLine.get());
  Hide(hitPoint.get());
  Hide(lunchPoint.get());
  m_light->gameObject().SetActive(true);
  Open = false;
}

void EffectLaser::OpenEffect() {
  for (engine::GameObject* part : {lunchPoint.get(), LaserLine.get(), hitPoint.get()})
    if (part) SetActiveRecursively(*part, true);
  if (m_light) m_light->gameObject().SetActive(true);
}

void EffectLaser::SetOrient(EnemyBossUnitHandle::Orient orient) {
  switch (orient) {
    case EnemyBossUnitHandle::Orient::Left:
      orientInt = 1;
      break;
    case EnemyBossUnitHandle::Orient::Right:
      orientInt = -1;
      break;
  }
}

void EffectLaser::CreateRay(const std::string& LayerName) {
  CurrentAngle += engine::Time::deltaTime() * speed;
  if (CurrentAngle < LaserRange.y) CurrentAngle = LaserRange.x;
  // One unit sideways with the tangent as the drop: facing left at 225 degrees gives (-1, -1, 0),
  // 45 degrees below the horizontal.
  const glm::vec3 direction(static_cast<float>(-orientInt), -std::tan(CurrentAngle * kPi / 180.0f), 0.0f);
  const glm::vec3 origin = transform().position();
  const int layer = engine::LayerMask::NameToLayer(LayerName);
  engine::RaycastHit hit;
  glm::vec3 end = origin + glm::normalize(direction) * kRayLength;
  // An unknown layer must not reach the shift, since shifting by a negative count is undefined.
  // Without a ground hit the line and flares keep their last place, while the damage still runs
  // the full ray length.
  if (layer >= 0 && engine::Physics::Raycast(origin, direction, hit, kRayLength, 1 << layer)) {
    end = hit.point;
    const float d = glm::distance(hit.point, origin);
    // The line lies along its own y axis, hence the 90 degrees taken off: 225 facing left gives
    // 135, which points y down and to the left; facing right gives -135, the mirror image.
    const float tilt = (CurrentAngle - 90.0f) * static_cast<float>(orientInt);
    if (hitPoint) hitPoint->transform().SetPosition(hit.point);
    if (LaserLine) {
      engine::Transform& line = LaserLine->transform();
      line.SetPosition((origin + hit.point) * 0.5f);
      line.SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, tilt));
      line.SetLocalScale(glm::vec3(1.0f, 1.2f * d, 1.0f));
      // The beam's texture repeats along it instead of stretching.
      if (auto* renderer = LaserLine->GetComponent<engine::Renderer>())
        if (engine::Material* material = renderer->material())
          material->SetVector("_MainTex_ST", {1.0f, d, 0.0f, 0.0f});
    }
    if (lunchPoint) lunchPoint->transform().SetRotation(engine::Quaternion::Euler(tilt - 90.0f, 270.0f, 0.0f));
  }
  HurtAlong(origin, end);
  if (m_light)
    m_light->intensity =
        LightRange.x + (LightRange.y - LightRange.x) * 0.5f * (std::sin(engine::Time::time() * 10.0f) + 1.0f);
}

// The beam is a weapon: the ray set's damage, dealt when the beam reaches the player and not
// again until it has left him. The beam is drawn from the hand, off the play plane; it
// reaches the player at his own depth. A crouching player (on "Robot") ducks under it.
void EffectLaser::HurtAlong(glm::vec3 origin, glm::vec3 end) {
  PropertyBase* struck = nullptr;
  engine::RaycastHit hit;
  if (engine::GameObject* player = GameMain::CurrentPlayer.get()) {
    const float depth = player->transform().position().z;
    origin.z = depth;
    end.z = depth;
    const glm::vec3 along = end - origin;
    if (engine::Physics::Raycast(origin, along, hit, glm::length(along), 1 << engine::LayerMask::Player))
      struck = hit.gameObject()->GetComponent<PropertyBase>();
  }
  // The flag still holds the last frame's result here, so only a change from clear to struck costs
  // hit points; ten frames of unbroken contact cost one hit.
  if (struck && !m_onPlayer && bossData) struck->LostHp(bossData->laserRay.Attack, hit.point);
  m_onPlayer = struck != nullptr;
}

void EffectLaser::Reflect(engine::TypeInfo<EffectLaser>& t) {
  t.Field("LaserLine", &EffectLaser::LaserLine, "the beam line, stretched along its y axis")
      .Field("hitPoint", &EffectLaser::hitPoint, "flare at the beam's end")
      .Field("lunchPoint", &EffectLaser::lunchPoint, "the muzzle flare")
      .Field("m_light", &EffectLaser::m_light, "the beam's light")
      .Field("LightRange", &EffectLaser::LightRange, "lowest and highest light intensity")
      .Field("LaserRange", &EffectLaser::LaserRange, "start and end angle of the sweep, degrees")
      .Field("orientInt", &EffectLaser::orientInt, "1 facing left, -1 facing right")
      .Field("LastTime", &EffectLaser::LastTime, "sweep seconds until the beam is first opened")
      .Field("Open", &EffectLaser::Open, "the beam runs");
}
