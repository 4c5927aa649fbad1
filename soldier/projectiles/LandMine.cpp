/*
 * Plays a warning at the start, then answers a trigger contact with sound, damage, blast effect,
 * shutdown and camera shake, in that order. The sound, effect and camera systems are looked up at
 * that moment and skipped when absent.
 */
#include "soldier/projectiles/LandMine.h"

#include <string>

#include "audio/AudioSystem_KRV.h"
#include "data/GameMain.h"
#include "effects/spawner/EffectSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "soldier/camera/CameraContral.h"
#include "soldier/core/PropertyBase.h"
#include "soldier/projectiles/Bomb.h"
#include "soldier/weapons/ActiveTree.h"

void LandMine::Start() { gameObject().SendMessage("PlayAudio", std::string("Weap_mine_warning")); }

void LandMine::OnTriggerEnter(engine::Collider& other) {
  const glm::vec3 here = transform().position();
  // The cast goes by number, so the values of this enum and of Bomb::ExploreAudioType must stay in
  // step.
  if (AudioSystem_KRV* relay = AudioSystem_KRV::Instance())
    relay->ExploreAudio(Bomb::AudioTypeName(static_cast<Bomb::ExploreAudioType>(audioType)));
  if (auto* property = other.gameObject().GetComponent<PropertyBase>()) {
    // The cast drops the fraction: a hurtHp of 10.9 costs 10 points. The blast effect below also
    // needs a PropertyBase on the other body.
    property->LostHp(static_cast<int>(hurtHp), here);
    if (EffectSystem* effects = EffectSystem::Instance()) effects->EffectSmallRobotExplore(here);
  }
  SetActiveRecursively(gameObject(), false);
  if (CameraContral* camera = GameMain::cameraContral.get()) camera->SetRandomShock(0.04f, 10.0f);
}

void LandMine::Reflect(engine::TypeInfo<LandMine>& t) {
  t.Field("hurtHp", &LandMine::hurtHp, "damage to the body that sets the mine off")
      .Field("audioType", &LandMine::audioType, "explosion sound class: small, med or large");
}
