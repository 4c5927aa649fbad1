/*
 * Fills in the steps that the twin weapon leaves open: the pitch of both mounts, the launch sound
 * and one bullet per muzzle. The base decides when each of them runs and has passed the gate
 * before any bullet.
 */
#include "enemies/robots/weapons/RobotWeaponRpg.h"

#include "audio/AudioSystem_KRV.h"
#include "soldier/weapons/BulletSystem.h"

void RobotWeaponRpg::Aim() {
  // Lean 1 gives 0 degrees, lean 0 gives 90 and lean -1 gives 180.
  const glm::vec3 pitch{90.0f - lean * 90.0f, 0.0f, 0.0f};
  for (engine::Transform* mount : {MixingLeft.get(), MixingRight.get()})
    if (mount) mount->SetLocalEulerAngles(pitch);
}

// The gun's volley sounds like a missile launch.
void RobotWeaponRpg::Sound() {
  if (AudioSystem_KRV* relay = AudioSystem_KRV::Instance()) relay->PlayAudio_KRV("weap_missile_s_launch");
}

void RobotWeaponRpg::Shoot(engine::Transform& muzzle) {
  if (BulletSystem* factory = BulletSystem::Instance())
    factory->CreateBullet(muzzle.position(), muzzle.forward(), muzzle.rotation(), "Enemybullet", DamageDown, DamageUp,
                          BulletSpeed);
}
