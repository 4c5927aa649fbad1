#pragma once
// The scene's shot factory: pooled bullets, rockets, instant rays, and the knife stroke and
// blast that hurt the player without a projectile. Lives on the scene object "BulletSystem".
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <unordered_set>

#include "data/Stack_Krv.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"

class BulletSystem : public engine::Component {
 public:
  // The cached instance, else the first in the scene, else one added to the object
  // "BulletSystem"; null (logged) when that object is missing, and tried again next call.
  static BulletSystem* Instance();

  // Damage of every shot: drawn from down - 1 up to up, the upper end excluded. Bounds
  // given the wrong way round are put in order first.
  static int DrawDamage(int DamegeDown, int DamageUp);

  void Awake() override;

  void CreateBullet(glm::vec3 Position, glm::vec3 Direction, glm::quat Quater, const std::string& LayerName,
                    int DamegeDown, int DamageUp, float speed);
  void CreateRPG(glm::vec3 Position, glm::vec3 Direction, glm::quat Quater, const std::string& LayerName,
                 int DamegeDown, int DamageUp, float Speed);
  // Distance from the ray's start to what it hit, 0 when it hit nothing.
  float CreateRay(glm::vec3 Position, glm::vec3 Direction, const std::string& LayerName, int DamegeDown, int DamageUp,
                  float SpecialAttackRate);
  // The robot boss's laser balls and straight-flying missiles, not pooled: each removes
  // itself. The numbers go into the shot before its first frame. Null when the scene set no
  // template for the kind.
  engine::GameObject* CreateSmallLaser(glm::vec3 Position, glm::quat Quater, const std::string& LayerName,
                                       float ShootTime, bool traced, float speed, float Damage, float UpdateAngle);
  // A big ball can be shot down: it has `HP` hit points.
  engine::GameObject* CreateBigLaser(glm::vec3 Position, glm::quat Quater, const std::string& LayerName,
                                     float ShootTime, bool traced, float speed, float Damage, float UpdateAngle,
                                     int HP);
  engine::GameObject* CreateSmallMissile(glm::vec3 Position, glm::quat Quater, const std::string& LayerName,
                                         float ShootTime, float Speed, int Damage, int Hp);
  engine::GameObject* CreateBigMissile(glm::vec3 Position, glm::quat Quater, const std::string& LayerName,
                                       float ShootTime, float Speed, int Damage, int Hp);
  // Takes back a bullet of this factory: switched off with its children and pooled. Anything
  // that is not a bullet, or a bullet already waiting, is left alone.
  void Recycle(engine::GameObject* bullet);
  // Melee stroke at the player: only one standing in front of the striker, nearer than Range.
  void Knife(glm::vec3 Position, glm::vec3 Direction, int DamegeDown, int DamageUp, float Range);
  // Area blast at the player.
  void Explore(glm::vec3 Position, int DamegeDown, int DamageUp, float Range);

  int PooledCount() const { return playerStack.Count(); }

  static void Reflect(engine::TypeInfo<BulletSystem>& t);

  static constexpr float kRayLength = 100.0f;
  static constexpr const char* kDustText = "Dust!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!";

  inline static engine::Ref<BulletSystem> bulletSystem;

  float RPGhurtHP = 100.0f;
  float EnemyBullethurtHP = 10.0f;
  std::shared_ptr<engine::Prefab> prefabBullet;
  std::shared_ptr<engine::Prefab> prefabRPG;
  std::shared_ptr<engine::Prefab> prefabSmallLaser;
  std::shared_ptr<engine::Prefab> prefabBigLaser;
  std::shared_ptr<engine::Prefab> prefabSmallMissile;
  std::shared_ptr<engine::Prefab> prefabBigMissile;
  float CurrentBulletSpeed = 1.0f;
  float CurrentRPGSpeed = 0.1f;
  Stack_Krv<engine::Ref<engine::GameObject>> playerStack;
  int RayPlayerLayerMask = 0;
  int RayEnemyLayerMask = 0;

 private:
  // Gives a fresh or reused shot its layer; an unknown name is reported and changes nothing.
  static void SetShotLayer(engine::GameObject& shot, const std::string& LayerName);
  // A boss shot from its template, placed and on its layer; null (logged) without a template.
  static engine::GameObject* MakeShot(const std::shared_ptr<engine::Prefab>& prefab, const char* field,
                                      glm::vec3 Position, glm::quat Quater, const std::string& LayerName);
  static engine::GameObject* MakeBall(const std::shared_ptr<engine::Prefab>& prefab, const char* field,
                                      glm::vec3 Position, glm::quat Quater, const std::string& LayerName,
                                      float ShootTime, bool traced, float speed, float Damage, float UpdateAngle);
  static engine::GameObject* MakeMissile(const std::shared_ptr<engine::Prefab>& prefab, const char* field,
                                         glm::vec3 Position, glm::quat Quater, const std::string& LayerName,
                                         float ShootTime, float Speed, int Damage, int Hp);
  static void SpawnImpact(int layer, engine::Transform& surface, glm::vec3 point, glm::vec3 direction);

  // Instance ids of the bullets now in the pool, so that one bullet is never pooled twice.
  std::unordered_set<uint64_t> pooled;
};
