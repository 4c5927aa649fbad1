/*
 * Fires one rocket along its own forward axis after turning that axis on the current player;
 * without a player it shoots along its present heading.
 */
#include "enemies/robots/weapons/RobotWeaponAircraft.h"

#include "data/GameMain.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "soldier/weapons/BulletSystem.h"

bool RobotWeaponAircraft::Fire(float in_lean) {
  if (!Gate(in_lean)) return false;
  if (engine::GameObject* player = GameMain::CurrentPlayer.get()) transform().LookAt(player->transform());
  // The round is already spent, so the result is true even when no BulletSystem exists.
  if (BulletSystem* factory = BulletSystem::Instance())
    factory->CreateRPG(transform().position(), transform().forward(), transform().rotation(), "Enemybullet", DamageDown,
                       DamageUp, BulletSpeed);
  return true;
}
