#pragma once
// The robot boss on a fight stage (tests/fixtures/enemies/BossFight.scene.json): the real
// boss and shot templates, the player trooper, the shot factory and effect spawner with
// marker effects, the level-end trigger and the three stage positions (x 2, 6 and 10; the
// boss stands on the right one).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/boss/BossAnimationAction.h"
#include "enemies/boss/EffectLaser.h"
#include "enemies/boss/EnemyBossUnitHandle.h"
#include "enemies/boss/RobotBossProperty.h"
#include "enemies/boss/projectiles/AIMissle.h"
#include "enemies/boss/projectiles/BossMissileCollect.h"
#include "enemies/boss/projectiles/TracePlayer.h"
#include "enemies/boss/projectiles/TraceScript.h"
#include "engine/physics/Rigidbody.h"
#include "soldier/camera/CameraContral.h"
#include "soldier/weapons/BulletSystem.h"
#include "tests/enemies/ai/InfantryFixture.h"

namespace boss_test {

using Pose = AnimationBossRobot::BossRobotAnimationState;

class BossFightTest : public enemy_test::InfantryTest {
 protected:
  // Loads the stage; with `fighting` false the brain never starts, so shots can be fired by
  // hand on a quiet stage.
  void Stage(bool fighting = true) {
    ASSERT_TRUE(LoadScene("BossFight.scene.json"));
    brain = On<EnemyBossUnitHandle>("BOSS");
    ASSERT_TRUE(brain);
    if (!fighting) brain->SetEnabled(false);
    w.Step();
    boss = On<RobotBossProperty>("BOSS");
    weapons = On<BossAnimationAction>("BossBody");
    collector = On<BossMissileCollect>("BOSS");
    hero = On<PlayerProperty>("Hero");
    factory = BulletSystem::Instance();
    camera = GameMain::cameraContral.get();
    ASSERT_TRUE(boss && weapons && weapons->Laser && collector && hero && factory && camera);
  }
  // The live components of a kind, in creation order.
  template <class T>
  std::vector<T*> All() {
    std::vector<T*> found;
    for (auto& go : w->objects())
      if (go->alive())
        if (T* c = go->GetComponent<T>()) found.push_back(c);
    return found;
  }
  // Forgets any shake so far; Shaken tells whether one started since.
  void ForgetShake() { camera->ShcokCycle = 0.0f; }
  bool Shaken() const { return camera->ShcokCycle == 10.0f; }
  glm::vec3 HeroChest() { return Any("Hero")->transform().position() + glm::vec3(0, 1, 0); }

  EnemyBossUnitHandle* brain = nullptr;
  RobotBossProperty* boss = nullptr;
  BossAnimationAction* weapons = nullptr;
  BossMissileCollect* collector = nullptr;
  PlayerProperty* hero = nullptr;
  BulletSystem* factory = nullptr;
  CameraContral* camera = nullptr;
};

}  // namespace boss_test
