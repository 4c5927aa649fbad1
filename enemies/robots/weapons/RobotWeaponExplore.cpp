/*
 * Sets off a sound and an area blast at its own position in two ways: Fire has to pass the base
 * gate and costs a round, while SelfDestruct goes straight to the blast.
 */
#include "enemies/robots/weapons/RobotWeaponExplore.h"

#include "audio/AudioSystem_KRV.h"
#include "engine/scene/Transform.h"
#include "soldier/weapons/BulletSystem.h"

bool RobotWeaponExplore::Fire(float in_lean) {
  if (!Gate(in_lean)) return false;
  Blast();
  return true;
}

// Leaves the timer and the ammunition untouched, so each call makes another blast.
bool RobotWeaponExplore::SelfDestruct() {
  lean = 0.0f;
  Blast();
  return true;
}

void RobotWeaponExplore::Blast() {
  if (AudioSystem_KRV* relay = AudioSystem_KRV::Instance()) relay->ExploreAudio("small");
  if (BulletSystem* factory = BulletSystem::Instance())
    factory->Explore(transform().position(), DamageDown, DamageUp, static_cast<float>(Range));
}

void RobotWeaponExplore::Reflect(engine::TypeInfo<RobotWeaponExplore>& t) {
  t.Base<RobotWeaponBase>().Field("Range", &RobotWeaponExplore::Range, "blast radius");
}
