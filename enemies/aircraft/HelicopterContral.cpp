/*
 * Flies a helicopter along a straight line and carries soldiers and bombs with it. MoveTo derives
 * velocity, acceleration and braking distance from a destination; UpdateState then steps the state
 * from ACC to MOVE, DEC and STATIC, reading and writing the velocity of the rigid body.
 * InitialEnemy and InitialMissile ready the cargo, Update pins it in place every frame, and
 * ThrowEnemy and ThrowMissile let it go by emptying its slots, which ends the pinning.
 */
#include "enemies/aircraft/HelicopterContral.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "audio/AudioSystem_KRV.h"
#include "enemies/aircraft/BodyVelocity.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "soldier/projectiles/Bomb.h"

using State = HelicopterContral::STATE_CONTRAL;

namespace {

// An axis that does not accelerate needs no time to reach its speed.
float TimeToSpeed(float speed, float accel) {
  // Dividing by the largest float gives practically 0, where dividing by a zero acceleration would
  // give infinity or NaN.
  const float divisor = std::abs(accel) < 0.001f ? std::numeric_limits<float>::max() : accel;
  return speed / divisor;
}

void SetGravity(const engine::Component& part, bool on) {
  if (auto* body = part.GetComponent<engine::Rigidbody>()) body->SetUseGravity(on);
}

ObjectEvent TimedEvent(AIScript::AIActionDown down, float seconds) {
  ObjectEvent event;
  event.type = ObjectEvent::EventType::TIME;
  event.actionUp = AIScript::AIActionUp::None;
  event.actionDown = down;
  event.lastTime = seconds;
  return event;
}

}  // namespace

void HelicopterContral::Update() {
  UpdateState(state);
  FixedEnemy();
  FixedMissile();
}

glm::vec3 HelicopterContral::velocity() const { return BodyVelocity(*this); }

void HelicopterContral::SetVelocity(const glm::vec3& value) { SetBodyVelocity(*this, value); }

void HelicopterContral::SetLean(float value) {
  if (animationHelicopter) animationHelicopter->lean = value;
}

// With the defaults: 5 s to full speed, a braking distance of 12.5 units.
void HelicopterContral::MoveTo(glm::vec3 destination) {
  const glm::vec3 offset = destination - transform().position();
  const float length = glm::length(offset);
  // Already at the destination, the direction is zero, and so are the speed and the braking
  // distance.
  const glm::vec3 dir = length > 0.0f ? offset / length : glm::vec3(0.0f);
  acceleration = dir * accelerationMag;
  m_velocity = dir * m_velocityMag;
  // Speed and acceleration point the same way, so their signs cancel: -5 over -1 gives 5 s. The
  // maximum picks a moving axis over those that give 0.
  const float t = std::max({TimeToSpeed(m_velocity.x, acceleration.x), TimeToSpeed(m_velocity.y, acceleration.y),
                            TimeToSpeed(m_velocity.z, acceleration.z)});
  distance = 0.5f * acceleration * t * t;
  state = State::MOVE;
  SetVelocity(m_velocity);
}

float HelicopterContral::getDistance() const {
  // An infinite distance keeps the state MOVE from ever braking when there is no marker.
  if (!DestinationT) return std::numeric_limits<float>::infinity();
  return glm::distance(transform().position(), DestinationT->position());
}

void HelicopterContral::UpdateState(STATE_CONTRAL current) {
  const float dt = engine::Time::deltaTime();
  const float cruise = glm::length(m_velocity);
  // The share of full speed, for the model's lean; nothing to share without a cruise speed.
  auto speedShare = [cruise](glm::vec3 v) { return cruise > 0.0f ? glm::length(v) / cruise : 0.0f; };
  switch (current) {
    case State::MOVE:
      // Checked only in the cruise state, since the braking distance was computed for a stop from
      // full speed.
      if (getDistance() <= glm::length(distance)) state = State::DEC;
      break;
    case State::ACC: {
      glm::vec3 v = velocity();
      // Speeds are compared, not directions; the last 0.01 is closed by setting the exact cruise
      // velocity.
      if (cruise - glm::length(v) > 0.01f) {
        v += acceleration * dt;
        SetVelocity(v);
        SetLean(speedShare(v));
      } else {
        SetVelocity(m_velocity);
        state = State::MOVE;
      }
      break;
    }
    case State::DEC: {
      glm::vec3 v = velocity();
      // The stop band of 0.1 is wider than one braking step of 0.02, at acceleration 1 and 50
      // frames per second, so the speed lands inside it.
      if (glm::length(v) > 0.1f) {
        v -= acceleration * dt;
        SetVelocity(v);
        SetLean(speedShare(v));
      } else {
        SetVelocity(glm::vec3(0.0f));
        state = State::STATIC;
      }
      break;
    }
    case State::STATIC:
      break;
  }
}

int HelicopterContral::SeatCount() const {
  // The shortest list sets the limit, as Seat indexes both: 6 soldiers with 4 seats and 3
  // rotations give 3 and an error.
  const int seats = static_cast<int>(std::min({Sats.size(), AIRotation.size(), size_t{kSeats}}));
  if (EnemyNumber <= seats) return std::max(EnemyNumber, 0);
  engine::Log::Error(gameObject().name() + ": " + std::to_string(EnemyNumber) + " soldiers for " +
                     std::to_string(seats) + " seats; the others stay behind");
  return seats;
}

// The troop template is the helicopter's own `enemyPrefab`; the mission composer's enemy
// list, once a level has one, hands over its first entry instead.
void HelicopterContral::InitialEnemy() {
  // Sized for all seats at once, so Seat can write at any index SeatCount allows.
  enemyQuternions.assign(kSeats, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (!enemyPrefab) {
    engine::Log::Error(gameObject().name() + ": no troop template; the helicopter flies empty");
    return;
  }
  const int count = SeatCount();
  if (enemys.size() < static_cast<size_t>(count)) enemys.resize(count);
  for (int i = 0; i < count; ++i) Seat(i);
}

void HelicopterContral::Seat(int index) {
  engine::Transform* seat = Sats[index].get();
  if (!seat) {
    engine::Log::Error(gameObject().name() + ": seat " + std::to_string(index) + " is missing; it stays empty");
    return;
  }
  engine::GameObject* soldier = engine::Instantiate(enemyPrefab, seat->position(), seat->rotation());
  if (!soldier) return;
  auto* ai = soldier->GetComponent<AIEnemy>();
  if (!ai) {
    engine::Log::Error(gameObject().name() + ": the troop template has no AIEnemy; seat " + std::to_string(index) +
                       " stays empty");
    engine::Destroy(soldier);
    return;
  }
  enemys[index] = engine::Ref<AIEnemy>(ai);
  // The local pose is set after the parent, since it is relative to the seat.
  soldier->transform().SetParent(seat, false);
  soldier->transform().SetLocalPosition(glm::vec3(0.0f));
  soldier->transform().SetLocalEulerAngles(AIRotation[index]);
  ai->weapon = AIScript::AIEnemyWeapon::WEAPON1;
  // Gravity off also tells ArrivePoint that the soldier is still seated.
  SetGravity(*ai, false);
  ai->isFlying = true;
  ai->attackDistance = 0.0f;
  ai->Enqueue(AIScript::QueueIdex::ObjectEven, TimedEvent(AIScript::AIActionDown::SAT, kSeatedSeconds));
  engine::Log::Info("InitialEnemy");
  // World rotation, read after the local angles are in place; FixedEnemy writes it back each
  // frame, so the soldier does not tilt or turn with the helicopter.
  enemyQuternions[index] = soldier->transform().rotation();
}

void HelicopterContral::FixedEnemy() {
  for (size_t i = 0; i < enemys.size(); ++i) {
    AIEnemy* soldier = enemys[i].get();
    if (!soldier) continue;
    soldier->transform().SetLocalPosition(glm::vec3(0.0f));
    if (i < enemyQuternions.size()) soldier->transform().SetRotation(enemyQuternions[i]);
  }
}

// One soldier every `deltaTime` seconds and a frame; each jumps out towards +z and falls.
bool HelicopterContral::ThrowEnemy() {
  // These are the class's own drop timer and interval, not the frame time. The timer also runs
  // before the first drop and after the last, so with three soldiers it is the end of the fourth
  // interval that answers false.
  if (time < deltaTime) {
    time += engine::Time::deltaTime();
    return true;
  }
  time = 0.0f;
  auto seated = std::find_if(enemys.begin(), enemys.end(), [](const engine::Ref<AIEnemy>& e) { return bool(e); });
  if (seated == enemys.end()) return false;
  AIEnemy& soldier = **seated;
  soldier.currentObjectEvent.reset();
  soldier.Enqueue(AIScript::QueueIdex::ObjectEven, TimedEvent(AIScript::AIActionDown::SATJUMP, kJumpSeconds));
  soldier.attackDistance = kLandedAttackDistance;
  // With gravity on, ArrivePoint may pull the soldier onto the lane.
  SetGravity(soldier, true);
  SetBodyVelocity(soldier, glm::vec3(0.0f, 0.0f, 1.0f));
  // Detached and with its slot emptied, the soldier is no longer moved by the helicopter or by
  // FixedEnemy.
  soldier.transform().SetParent(nullptr, true);
  *seated = nullptr;
  return true;
}

// The bombs' own clocks (their flight limit) start only when they are let go.
void HelicopterContral::InitialMissile() {
  for (const auto& missile : Missiles) {
    if (!missile) continue;
    if (auto* bomb = missile->GetComponent<Bomb>()) {
      bomb->OrientVelocity = false;
      bomb->SetEnabled(false);
    }
    // The body must not build up falling speed while FixedMissile holds the bomb in place.
    if (auto* body = missile->GetComponent<engine::Rigidbody>()) body->SetUseGravity(false);
  }
}

void HelicopterContral::FixedMissile() {
  // Slots 0, 1 and 2 hang at z 1, 0 and -1, one behind the other.
  for (size_t i = 0; i < Missiles.size(); ++i)
    if (Missiles[i]) Missiles[i]->transform().SetLocalPosition({0.0f, 0.0f, 1.0f - static_cast<float>(i)});
}

// Three bombs spread sideways at -deltaMissile, 0 and +deltaMissile, carrying the
// helicopter's own velocity down to the lane.
void HelicopterContral::ThrowMissile() {
  // StartBombRun computes its release point from the helicopter's z speed, so the bombs must keep
  // that speed to reach the lane.
  const glm::vec3 carried = velocity();
  for (size_t i = 0; i < Missiles.size(); ++i) {
    engine::GameObject* missile = Missiles[i].get();
    if (!missile) continue;
    if (auto* bomb = missile->GetComponent<Bomb>()) {
      bomb->OrientVelocity = true;
      bomb->SetEnabled(true);
    }
    if (auto* body = missile->GetComponent<engine::Rigidbody>()) {
      body->SetUseGravity(true);
      // The slot index sets the side: with deltaMissile 2, slots 0 to 2 get -2, 0 and 2, and an
      // empty slot leaves a gap.
      body->SetVelocity(carried + glm::vec3((static_cast<float>(i) - 1.0f) * deltaMissile, 0.0f, 0.0f));
    }
    missile->transform().SetParent(nullptr, true);
    // BombRun calls this every frame past its limit; the emptied slot keeps a bomb from being
    // released twice.
    Missiles[i] = nullptr;
    if (AudioSystem_KRV* audio = AudioSystem_KRV::Instance()) audio->AirBombAudio();
  }
}

void HelicopterContral::Reflect(engine::TypeInfo<HelicopterContral>& t) {
  t.Field("m_velocityMag", &HelicopterContral::m_velocityMag, "cruise speed, units per second")
      .Field("m_velocity", &HelicopterContral::m_velocity, "cruise velocity towards the current target")
      .Field("accelerationMag", &HelicopterContral::accelerationMag,
             "acceleration and braking, units per second squared")
      .Field("acceleration", &HelicopterContral::acceleration, "acceleration towards the current target")
      .Field("distance", &HelicopterContral::distance, "braking distance vector; its length counts")
      .Field("animationHelicopter", &HelicopterContral::animationHelicopter, "the model that leans with the speed")
      .Field("DestinationT", &HelicopterContral::DestinationT, "the destination marker")
      .Field("enemyPrefab", &HelicopterContral::enemyPrefab, "the seated soldiers' template")
      .Field("EnemyNumber", &HelicopterContral::EnemyNumber, "seats used, at most 4")
      .Field("enemys", &HelicopterContral::enemys, "the seated soldiers")
      .Field("AIRotation", &HelicopterContral::AIRotation, "each seated soldier's local Euler angles")
      .Field("Sats", &HelicopterContral::Sats, "the seats")
      .Field("Missiles", &HelicopterContral::Missiles, "the bombs hanging under the helicopter")
      .Field("deltaTime", &HelicopterContral::deltaTime, "seconds between two dropped soldiers")
      .Field("deltaMissile", &HelicopterContral::deltaMissile, "sideways spread of the bombs, units per second")
      .Field("time", &HelicopterContral::time, "drop timer")
      .Field("state", &HelicopterContral::state, "the mover state");
}
