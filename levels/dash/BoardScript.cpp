/*
 * Runs a breakable board through its cycle of reuse. Switching the board on makes it whole again:
 * the "return" clip plays, the collider works and the countdown is refilled. A collision or
 * trigger contact then leads to Explore, which starts the burst and arms the countdown, and Update
 * switches the object off when the time has run out. That leaves it ready for the next OnEnable.
 */
#include "levels/dash/BoardScript.h"

#include "audio/AudioSystem_KRV.h"
#include "effects/spawner/EffectSystem.h"
#include "engine/core/Time.h"
#include "soldier/weapons/ActiveTree.h"

void BoardScript::OnEnable() {
  // A copy just made has no clips yet, and nothing to undo.
  if (IsExplore && aniamtionPlayer && aniamtionPlayer->GetState("return")) aniamtionPlayer->Play("return");
  SetColliderEnabled(true);
  ReadyToExplore = false;
  time = Maxtime;
}

void BoardScript::Update() {
  if (!ReadyToExplore) return;
  time -= engine::Time::deltaTime();
  // Gone until the pool hands the board out again.
  if (time < 0.0f) SetActiveRecursively(gameObject(), false);
}

void BoardScript::OnCollisionEnter(const engine::Collision&) {
  if (IsExplore) Explore(true);
}

void BoardScript::OnTriggerEnter(engine::Collider&) {
  // A trigger contact is ignored while a clip is still playing, for instance "return" just after
  // the board was switched on. A solid collision has no such wait.
  if (IsExplore && !(aniamtionPlayer && aniamtionPlayer->isPlaying())) Explore(false);
}

void BoardScript::Explore(bool withSound) {
  if (aniamtionPlayer) aniamtionPlayer->Play("Take 001");
  if (EffectSystem* effects = EffectSystem::Instance()) effects->EffectBoardExplore(transform().position());
  if (withSound)
    if (AudioSystem_KRV* relay = AudioSystem_KRV::Instance()) relay->ExploreAudio("");
  // The contact handlers do not look at ReadyToExplore; the disabled collider is what keeps a
  // burst board from bursting twice.
  SetColliderEnabled(false);
  if (BombObj) SetActiveRecursively(*BombObj, false);
  ReadyToExplore = true;
}

void BoardScript::SetColliderEnabled(bool enabled) {
  if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(enabled);
}

void BoardScript::Reflect(engine::TypeInfo<BoardScript>& t) {
  t.Base<DashBuilding>()
      .Field("IsExplore", &BoardScript::IsExplore, "the board bursts on contact")
      .Field("aniamtionPlayer", &BoardScript::aniamtionPlayer, "the board's clips \"return\" and \"Take 001\"")
      .Field("time", &BoardScript::time, "seconds left before a burst board disappears")
      .Field("Maxtime", &BoardScript::Maxtime, "seconds a burst board stays")
      .Field("ReadyToExplore", &BoardScript::ReadyToExplore, "burst, counting down")
      .Field("BombObj", &BoardScript::BombObj, "part hidden when it bursts");
}
