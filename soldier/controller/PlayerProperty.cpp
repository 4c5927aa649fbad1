/*
 * Keeps a soldier's hit points and stamina, and ends or restores his life. A hit on a living
 * soldier plays the hurt reaction and lowers CurrentHP; the late pass then finds it at or below 0
 * and calls CheckDead, which stops controller and animation and writes a dead state. Relive
 * reverses that. Stamina is spent in the controller's Vigour, while the copy here holds the last
 * value seen, so that a drop can be noticed.
 */
#include "soldier/controller/PlayerProperty.h"

#include "data/GameMain.h"
#include "effects/spawner/EffectSystem.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

using State = ContralBase::STATE_CONTRAL;

namespace {
bool IsDeadState(State s) { return s == State::DEAD1 || s == State::DEAD2 || s == State::DEAD3 || s == State::DEAD4; }
}  // namespace

// Both copies start equal, so the first late pass does not mistake a difference for spent stamina.
void PlayerProperty::Start() {
  if (playerContral) playerContral->Vigour = MaxVigour;
  Vigour = MaxVigour;
}

bool PlayerProperty::IsCurrentPlayer() const {
  return GameMain::CurrentPlayer && GameMain::CurrentPlayer.get() == &gameObject();
}

// True means the hit found hit points left, even if it used them up. At or below 0 nothing more is
// taken; such a hit can only run the death check early, while DeadOnce is armed.
bool PlayerProperty::LostHp(int blood) {
  if (CurrentHP > 0) {
    if (playerContral) playerContral->HurtAnimation();
    // The product is cut toward zero: 15 at a hitRate of 0.5 costs 7, and 1 costs nothing.
    // CurrentHP may end below 0.
    CurrentHP -= static_cast<int>(static_cast<float>(blood) * hitRate);
    return true;
  }
  if (playerContral && (playerContral->CurrentState == State::DEAD1 || playerContral->CurrentState == State::DEAD2 ||
                        playerContral->CurrentState == State::DEAD3)) {
    DeadOnce = false;
  } else if (DeadOnce) {
    CheckDead();
    DeadOnce = false;
  }
  return false;
}

bool PlayerProperty::LostHp(int blood, glm::vec3 point) {
  hitPoint = point;
  return LostHp(blood);
}

void PlayerProperty::LateUpdate() {
  if (playerContral) {
    const auto slot = static_cast<size_t>(playerContral->CurrnetGun());
    // The request repeats each frame while the magazine is empty; SetFireOrient drops the repeats
    // as long as RELOAD is pending.
    if (slot < emitters.size() && emitters[slot] && emitters[slot]->currentAmmo == 0) {
      playerContral->SetFireOrient(ContralBase::ORIENT::RELOAD);
      if (gun) gun->SetReload();
      Once = false;
    }
    if (playerContral->Vigour < MaxVigour) {
      // A value below the remembered one means stamina was spent since the last pass, so the pause
      // starts over.
      if (playerContral->Vigour < Vigour) {
        IncreaseTime = CurrentIncreaseTime;
        engine::Log::Info("Vigour");
        Vigour = playerContral->Vigour;
      }
      if (IncreaseTime < 0.0f) {
        playerContral->Vigour += DeltaIncrease * engine::Time::deltaTime();
        // Without this copy, after a refill from 50 to 80 a spend down to 60 would not look like a
        // drop, and the pause would not restart.
        Vigour = playerContral->Vigour;
        if (playerContral->Vigour > MaxVigour) playerContral->Vigour = MaxVigour;
      }
      IncreaseTime -= engine::Time::deltaTime();
    }
  }
  if (CurrentHP <= 0) CheckDead();
}

void PlayerProperty::CheckDead() {
  if (!playerContral) {
    engine::Log::Error(gameObject().name() + ": PlayerProperty has no playerContral; the death check is skipped");
    return;
  }
  // LateUpdate calls this each frame while the hit points are gone; the dead state keeps the steps
  // below from repeating.
  if (IsDeadState(playerContral->CurrentState)) return;
  AnimationPlayer* anim = playerContral->animationPlayer.get();
  if (anim) {
    anim->CloseAnimation();
    anim->SetEnabled(false);
  }
  playerContral->SetEnabled(false);
  if (auto* rb = GetComponent<engine::Rigidbody>()) {
    // Only the movement along x stops; the vertical speed is kept, so a soldier killed in the air
    // goes on falling.
    glm::vec3 v = rb->velocity();
    v.x = 0.0f;
    rb->SetVelocity(v);
  }
  // The player keeps his layer and gets no blood burst; the steps after this block are for the
  // other soldiers.
  if (IsCurrentPlayer()) {
    playerContral->SetStateContral(State::DEAD2);
    playerContral->CurrentState = State::DEAD2;
    if (anim) anim->PlayDead2();
    return;
  }
  gameObject().SetLayer(engine::LayerMask::NameToLayer("DeadEnemy"));
  playerContral->SetStateContral(State::DEAD4);
  playerContral->CurrentState = State::DEAD4;
  if (anim) anim->PlayDead4();
  if (bloodPoint) {
    if (EffectSystem* effects = EffectSystem::Instance())
      effects->EffectBloodDead(bloodPoint.get(), bloodPoint->position() + glm::vec3(0.0f, 1.5f, 0.0f),
                               transform().forward());
  }
}

void PlayerProperty::Relive() {
  engine::Log::Info("Relive");
  CurrentHP = MaxHP;
  if (playerContral) {
    if (playerContral->animationPlayer) playerContral->animationPlayer->SetEnabled(true);
    playerContral->SetEnabled(true);
    // Leaving the dead state also re-arms CheckDead, which returns at once while CurrentState is a
    // dead one.
    playerContral->CurrentState = State::RUN;
  }
  // The in-hit death check is armed again, so a revived soldier can be finished by a hit too.
  DeadOnce = true;
  gameObject().SetLayer(engine::LayerMask::NameToLayer(IsCurrentPlayer() ? "Player" : "Enemybody"));
}

void PlayerProperty::Reflect(engine::TypeInfo<PlayerProperty>& t) {
  t.Base<PropertyBase>()
      .Field("UniformMaxHp", &PlayerProperty::UniformMaxHp, "unused")
      .Field("maxAmmo", &PlayerProperty::maxAmmo, "unused")
      .Field("ammo", &PlayerProperty::ammo, "unused")
      .Field("emitters", &PlayerProperty::emitters, "gun muzzles by weapon slot")
      .Field("playerContral", &PlayerProperty::playerContral, "the soldier's controller")
      .Field("bloodPoint", &PlayerProperty::bloodPoint, "origin of the death burst")
      .Field("Once", &PlayerProperty::Once, "cleared when an empty magazine is seen")
      .Field("gun", &PlayerProperty::gun, "gun model that shows reloading")
      .Field("Vigour", &PlayerProperty::Vigour, "stamina seen in the last late pass")
      .Field("MaxVigour", &PlayerProperty::MaxVigour, "full stamina")
      .Field("IncreaseTime", &PlayerProperty::IncreaseTime, "seconds before the refill resumes")
      .Field("CurrentIncreaseTime", &PlayerProperty::CurrentIncreaseTime, "pause after spending")
      .Field("DeltaIncrease", &PlayerProperty::DeltaIncrease, "stamina per second")
      .Field("hitRate", &PlayerProperty::hitRate, "multiplier on incoming damage")
      .Field("hitPoint", &PlayerProperty::hitPoint, "where the last hit landed")
      .Field("DeadOnce", &PlayerProperty::DeadOnce, "the in-hit death check is armed");
}
