/*
 * Runs an enemy helicopter's mission on top of its mover. Start readies the cargo and checks the
 * destination marker, then LateUpdate runs the step for the helicopter's type each frame. The
 * steps read the mover's state: at rest means either that the closing leg can begin or that it has
 * ended, and m_underway tells the two apart. A run ends in Remove, which also sets the type to
 * STATIC so that no further step runs.
 */
#include "enemies/aircraft/AIHelicopter.h"

#include <charconv>
#include <cmath>
#include <string>

#include "data/GameMain.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"

using Type = AIHelicopter::HelicopterType;
using Mover = HelicopterContral::STATE_CONTRAL;

namespace {

constexpr const char* kBombRunMark = "   oooooooooooooooo";

std::string BombRunLine(float value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return std::string(buffer, result.ptr) + kBombRunMark;
}

}  // namespace

void AIHelicopter::Start() {
  m_contral = GetComponent<HelicopterContral>();
  if (!m_contral) {
    engine::Log::Error(gameObject().name() + ": AIHelicopter finds no HelicopterContral; it does nothing");
    return;
  }
  HelicopterContral& mover = *m_contral;
  // The steps of these three types dereference the marker without a check, so a helicopter lacking
  // it is turned into STATIC here.
  const bool needsDestination = type == Type::LOAD || type == Type::ATTACK || type == Type::MISSILE_H;
  if (needsDestination && !mover.DestinationT) {
    engine::Log::Error(gameObject().name() + ": no destination marker; the helicopter stays where it is");
    type = Type::STATIC;
    return;
  }
  switch (type) {
    case Type::MISSILE_H:
      mover.InitialMissile();
      break;
    case Type::LOAD:
      mover.MoveTo(mover.DestinationT->position());
      mover.InitialEnemy();
      break;
    default:
      break;
  }
}

// After the mover's own step of this frame.
void AIHelicopter::LateUpdate() {
  if (!m_contral) return;
  switch (type) {
    case Type::LOAD:
      TroopDrop(*m_contral);
      break;
    case Type::ATTACK:
      FlyThrough(*m_contral);
      break;
    case Type::MISSILE_H:
      BombRun(*m_contral);
      break;
    default:
      break;
  }
}

void AIHelicopter::SetOff(HelicopterContral& mover, glm::vec3 destination) {
  // MoveTo comes first because it sets full speed and the state MOVE, which the next lines replace
  // with a start from rest.
  mover.MoveTo(destination);
  mover.state = Mover::ACC;
  mover.SetVelocity(glm::vec3(0.0f));
  if (mover.animationHelicopter) mover.animationHelicopter->lean = 0.0f;
}

// Stands at the destination until the last soldier is out, then climbs away and is removed
// at its exit point (or wherever its climb comes to rest short of it).
void AIHelicopter::TroopDrop(HelicopterContral& mover) {
  const glm::vec3 position = transform().position();
  if (!m_underway) {
    // ThrowEnemy is called only at rest and answers true while it waits or drops, so the climb
    // begins once it finds no soldier left.
    if (mover.state != Mover::STATIC || mover.ThrowEnemy()) return;
    m_exit = mover.DestinationT->position() + kClimb;
    const glm::vec3 climb = m_exit - position;
    // Already at the exit, the direction stays zero, the dot product below is 0 and the next frame
    // removes the helicopter.
    m_climbDirection = glm::length(climb) > 0.0f ? glm::normalize(climb) : glm::vec3(0.0f);
    SetOff(mover, m_exit);
    m_underway = true;
    return;
  }
  // The dot product falls to 0 or less once the helicopter has crossed the plane through the exit,
  // even if a frame carries it past the point itself.
  if (mover.state == Mover::STATIC || glm::dot(m_exit - position, m_climbDirection) <= 0.0f) Remove();
}

// Flies from a standstill to its destination, its exit; removed there or once past x -20.
void AIHelicopter::FlyThrough(HelicopterContral& mover) {
  if (!m_underway) {
    if (mover.state == Mover::STATIC) {
      SetOff(mover, mover.DestinationT->position());
      m_underway = true;
    }
  } else if (mover.state == Mover::STATIC) {
    Remove();
    return;
  }
  if (transform().position().x < kAttackExitX) Remove();
}

// Releases the bombs one fall time before the helicopter crosses the player's lane, so
// they come down on it; removed past z -15, or at rest at its destination.
void AIHelicopter::BombRun(HelicopterContral& mover) {
  if (!m_underway) {
    if (mover.state == Mover::STATIC) {
      StartBombRun(mover);
      m_underway = true;
    }
  } else if (mover.state == Mover::STATIC) {
    Remove();
    return;
  }
  const float z = transform().position().z;
  // This holds on later frames too, but emptied bomb slots make repeated calls do nothing. It
  // precedes the removal so that the bombs are detached first.
  if (z < limitZ) mover.ThrowMissile();
  if (z < kBombRunExitZ) Remove();
}

void AIHelicopter::StartBombRun(HelicopterContral& mover) {
  mover.MoveTo(mover.DestinationT->position());
  mover.state = Mover::MOVE;
  mover.SetVelocity(mover.m_velocity);
  if (mover.animationHelicopter) mover.animationHelicopter->lean = 0.0f;
  const float gravity = std::abs(engine::Physics::gravity().y);
  const float height = std::abs(transform().position().y - GameMain::GroundHigh);
  // Fall time from rest: height 20 under gravity 10 gives 2 s. At a z speed of -5, d is -10, so
  // with the lane at z 0 the release is at z 10.
  const float t = gravity > 0.0f ? std::sqrt(2.0f * height / gravity) : 0.0f;
  engine::Log::Info(BombRunLine(t));
  const float d = t * mover.m_velocity.z;
  engine::Log::Info(BombRunLine(d));
  float laneZ = 0.0f;
  if (GameMain::CurrentPlayer)
    laneZ = GameMain::CurrentPlayer->transform().position().z;
  else
    engine::Log::Error(gameObject().name() + ": no player to bomb; the bombs aim at the lane z 0");
  limitZ = laneZ - d;
}

void AIHelicopter::Remove() {
  type = Type::STATIC;
  engine::Destroy(holder ? holder.get() : &gameObject());
}

void AIHelicopter::Reflect(engine::TypeInfo<AIHelicopter>& t) {
  t.Field("type", &AIHelicopter::type, "troop drop, fly-through, bomb run or nothing")
      .Field("m_contral", &AIHelicopter::m_contral, "the helicopter's mover, found at start")
      .Field("limitZ", &AIHelicopter::limitZ, "the z at which the bombs are released")
      .Field("holder", &AIHelicopter::holder, "removed with the helicopter: the template root holding it");
}
