/*
 * Makes a kneeling rocket soldier face the player and fire while the player is in reach and in
 * sight. AimdAtPlayer is the entry point, meant for one call per frame after Start, because Shoot
 * adds a frame's time on each call. It leaves early without a target or when the soldier is dead;
 * otherwise Shoot aims and runs the rocket timer, and the body turns whether or not there was a
 * shot.
 */
#include "enemies/support/AIRPG.h"

#include <cmath>
#include <limits>

#include "data/GameMain.h"
#include "effects/spawner/EffectSystem.h"
#include "enemies/ai/Aiming.h"
#include "enemies/support/DepthTurn.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "soldier/core/PropertyBase.h"

using State = AnimationBase::AnimationState;

void AIRPG::Start() {
  if (!m_animation) m_animation = GetComponentInChildren<AnimationBase>();
  // If the player has no such child the target stays null, which AimdAtPlayer reports once.
  if (!target && GameMain::CurrentPlayer) target = GameMain::CurrentPlayer->transform().Find("TargetPoint");
  if (m_animation) {
    m_animation->SetStateUp(State::IDLE_UP);
    m_animation->SetStateDown(State::DOWNKNEE);
  }
  // The first rocket may go as soon as the player is seen.
  time = deltaTime + 1.0f;
}

bool AIRPG::IsInAttackDistance() const {
  // The eye is required although the distance starts at FireRange, so a soldier without eyes is
  // out of reach at any distance.
  if (!target || !EyeTransform || !FireRange) return false;
  return glm::distance(target->position(), FireRange->position()) <= attackDistance;
}

bool AIRPG::IsFindPalyer() const {
  if (!target || !EyeTransform) return false;
  return aiming::SeesPlayerBody(EyeTransform->position(), target->position(), kSightRange,
                                engine::Physics::DefaultRaycastLayers);
}

float AIRPG::GetDistance() const {
  // Infinity makes every test for being nearer than some limit fail when there is nothing to
  // measure.
  if (!target || !EyeTransform) return std::numeric_limits<float>::infinity();
  return glm::distance(target->position(), EyeTransform->position());
}

bool AIRPG::IsInView() const {
  if (!target) return false;
  const glm::vec3 d = transform().position() - target->position();
  // Avoids a division by zero: a target straight along z counts as in view. Otherwise the slope
  // decides, not an angle: dz 4 and dx 2 give 2, which is in view for a MaxRadian below 2.
  if (d.x == 0.0f) return true;
  return std::abs(d.z / d.x) > MaxRadian;
}

void AIRPG::AimdAtPlayer() {
  if (!target) {
    if (!reportedNoTarget_)
      engine::Log::Error(gameObject().name() + ": the rocket soldier has no player \"TargetPoint\"; it stands still");
    reportedNoTarget_ = true;
    return;
  }
  // A dead rocket soldier neither aims nor fires: his body plays its death.
  if (auto* property = GetComponent<PropertyBase>(); property && property->IsDead()) return;
  // These two tests also make sure that the target and EyeTransform are set, which Shoot takes for
  // granted.
  if (IsInAttackDistance() && IsFindPalyer()) Shoot();
  TurnBody();
}

void AIRPG::Shoot() {
  const glm::vec3 d = target->position() - EyeTransform->position();
  if (m_animation) {
    m_animation->leanFire = aiming::LeanToward(d);
    m_animation->lean = m_animation->leanFire;
  }
  // Turned before Fire, so the launcher already points at the target when the rocket leaves.
  if (bulletEmitter) bulletEmitter->transform().LookAt(*target);
  time += engine::Time::deltaTime();
  // The plain deltaTime is the member, the pause between rockets, not the frame time. The timer
  // stands still while the player is out of reach or hidden, and goes on from there: with a pause
  // of 3, a timer stopped at 2 needs a little over 1 more second.
  if (time > deltaTime) {
    time = 0.0f;
    // The timer is already back at 0, so a launcher that refuses costs a full pause. The launch
    // effect needs a real shot, while the FIRE pose is shown either way.
    if (bulletEmitter && bulletEmitter->Fire())
      if (EffectSystem* effects = EffectSystem::Instance())
        effects->EffectRPGFire(nullptr, bulletEmitter->transform().position(), transform().rotation());
    if (m_animation) m_animation->SetStateUp(State::FIRE);
  } else {
    if (m_animation) m_animation->SetStateUp(State::IDLE_UP);
    if (bulletEmitter) bulletEmitter->UnFire();
  }
}

// At yaw 180 the body faces the lane from behind it; the side offset turns it toward the player.
void AIRPG::TurnBody() {
  const glm::vec3 d = transform().position() - target->position();
  // Read back first so that pitch and roll survive; the yaw alone is replaced.
  glm::vec3 euler = transform().localEulerAngles();
  euler.y = depth_turn::Degrees(d.x, d.z, MaxZRotation) + 180.0f;
  transform().SetLocalEulerAngles(euler);
}

void AIRPG::Reflect(engine::TypeInfo<AIRPG>& t) {
  t.Field("m_animation", &AIRPG::m_animation, "the soldier's animation; the body's own when not set")
      .Field("bulletEmitter", &AIRPG::bulletEmitter, "the rocket launcher; aiming turns its transform")
      .Field("target", &AIRPG::target, "what it aims at; the player's \"TargetPoint\" when not set")
      .Field("EyeTransform", &AIRPG::EyeTransform, "where it looks from")
      .Field("attackDistance", &AIRPG::attackDistance, "reach, measured from FireRange")
      .Field("MaxZRotation", &AIRPG::MaxZRotation, "degrees of body turn per unit of dx / dz")
      .Field("MaxRadian", &AIRPG::MaxRadian, "view cone of IsInView")
      .Field("deltaTime", &AIRPG::deltaTime, "seconds between rockets")
      .Field("time", &AIRPG::time, "rocket timer")
      .Field("FireRange", &AIRPG::FireRange, "centre of the reach sphere");
}
