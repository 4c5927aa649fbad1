/*
 * Update drives a one-way state machine: Rise ends the climb, Hover waits and then starts the
 * fall, and DOWN leaves the rest to physics and the Bomb. Between rise and hover the missile
 * reports to BossMissileCollect, which may hold it, destroy it or give it its speed, angle and
 * damage. Those numbers are read when the fall begins, so they must be written before FlyTime runs
 * out.
 */
#include "enemies/boss/projectiles/AIMissle.h"

#include "data/GameMain.h"
#include "effects/spawner/EffectSystem.h"
#include "enemies/boss/projectiles/BossMissileCollect.h"
#include "enemies/boss/projectiles/TraceScript.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "soldier/projectiles/Bomb.h"

void AIMissle::Start() {
  state = MissleState::UP;
  if (auto* body = GetComponent<engine::Rigidbody>()) body->SetVelocity(glm::vec3(0.0f, UpMag, 0.0f));
  // The player is taken once, here; a later change of CurrentPlayer does not redirect this
  // missile.
  target = GameMain::CurrentPlayer;
}

void AIMissle::Update() {
  switch (state) {
    case MissleState::UP:
      Rise();
      break;
    case MissleState::MIDDLE:
    case MissleState::TRACE:
      Hover();
      break;
    case MissleState::DOWN:
      break;  // the Bomb explodes on contact
  }
}

void AIMissle::Rise() {
  if (!(transform().position().y > MaxY)) return;
  if (auto* body = GetComponent<engine::Rigidbody>()) {
    // With gravity on, the missile would sink during the hover.
    body->SetUseGravity(false);
    body->SetVelocity(glm::vec3(0.0f));
  }
  // The state moves on before the collector is told, because that call may switch this missile off
  // or destroy it. A held missile thus resumes in its hover.
  state = traced ? MissleState::TRACE : MissleState::MIDDLE;
  if (BossMissileCollect* collector = BossMissileCollect::Instance()) collector->Collected(*this);
}

void AIMissle::Hover() {
  time += engine::Time::deltaTime();
  if (!(time > FlyTime)) return;
  // Read before BeginFall, which overwrites the state with DOWN.
  const bool homing = state == MissleState::TRACE;
  BeginFall();
  engine::GameObject* player = target.get();
  if (homing) {
    if (EffectSystem* effects = EffectSystem::Instance(); effects && player)
      effects->EffectAim2(player->transform().position() + glm::vec3(0.0f, 0.5f, 0.0f), glm::quat(1, 0, 0, 0));
    if (auto* trace = GetComponent<TraceScript>()) {
      trace->SetEnabled(true);
      trace->UpdateAngle = UpdateAngle;
    } else {
      engine::Log::Error(gameObject().name() + ": a homing missile without a TraceScript falls straight");
    }
  } else if (BossMissileCollect* collector = BossMissileCollect::Instance(); collector && !collector->Open && player) {
    const glm::vec3 at = player->transform().position();
    // A player at (3, 0, 5) puts the missile at (3, 10, 5) and the marker at (3, 0.1, 5). While
    // the collector is open this is skipped and the missile falls from where it is.
    transform().SetPosition(glm::vec3(at.x, kDropHeight, at.z));
    collector->CreateTargetEffect(at + glm::vec3(0.0f, 0.1f, 0.0f));
  }
  if (auto* bomb = GetComponent<Bomb>())
    bomb->hurtHp = static_cast<float>(Damage);
  else
    engine::Log::Error(gameObject().name() + ": a boss missile without a Bomb does no damage");
}

void AIMissle::BeginFall() {
  state = MissleState::DOWN;
  if (auto* body = GetComponent<engine::Rigidbody>()) {
    // Without gravity the fall keeps an even pace: 10 units at Speed 4 take 2.5 s.
    body->SetUseGravity(false);
    body->SetVelocity(glm::vec3(0.0f, -Speed, 0.0f));
  }
  for (engine::Collider* collider : GetComponents<engine::Collider>()) collider->SetEnabled(true);
}

void AIMissle::Reflect(engine::TypeInfo<AIMissle>& t) {
  t.Field("MaxY", &AIMissle::MaxY, "the rise ends above this height")
      .Field("UpMag", &AIMissle::UpMag, "rise speed, straight up")
      .Field("DownMag", &AIMissle::DownMag, "unused")
      .Field("FlyTime", &AIMissle::FlyTime, "hover seconds before the fall")
      .Field("Speed", &AIMissle::Speed, "fall speed")
      .Field("Damage", &AIMissle::Damage, "blast damage once falling")
      .Field("UpdateAngle", &AIMissle::UpdateAngle, "homing degrees per turn")
      .Field("traced", &AIMissle::traced, "homing missile")
      .Field("state", &AIMissle::state, "UP, MIDDLE, TRACE or DOWN");
}
