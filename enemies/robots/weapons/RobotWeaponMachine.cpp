#include "enemies/robots/weapons/RobotWeaponMachine.h"

#include "soldier/weapons/BulletSystem.h"

// The holders (the mounts' parents) pitch the other way round from the other arms: the
// pod hangs upside down on its robot.
void RobotWeaponMachine::Aim() {
  const glm::vec3 pitch{lean * 90.0f + 90.0f, 0.0f, 0.0f};
  for (engine::Transform* mount : {MixingLeft.get(), MixingRight.get()})
    if (mount && mount->parent()) mount->parent()->SetLocalEulerAngles(pitch);
}

void RobotWeaponMachine::Shoot(engine::Transform& muzzle) {
  if (BulletSystem* factory = BulletSystem::Instance())
    factory->CreateRPG(muzzle.position(), muzzle.forward(), muzzle.rotation(), "Enemybullet", DamageDown, DamageUp,
                       BulletSpeed);
}
