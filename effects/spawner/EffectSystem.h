#pragma once
// The play scene's effect spawner: hit sparks, blood, dust, explosions, pick-up flashes,
// skill auras and boss effects, by operation name and position. The three hit effects
// that every bullet asks for come from pools; the rest are made from their template.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>

#include "data/Stack_Krv.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class EffectSystem : public engine::Component {
 public:
  using Template = std::shared_ptr<engine::Prefab>;
  using Pool = Stack_Krv<engine::Ref<engine::GameObject>>;

  inline static engine::Ref<EffectSystem> effectSystem;

  Template prefabBlood, prefabBloodDead, prefabMetal, prefabDust, RPGFire, BossFootDust, BossBodyDust, BossLaserHit,
      MissileAim, MissileAim2, SmallLaserBallLight, BigLaserBallLight, SmallLaserBallBomb, BigLaserBallBomb,
      SmallRobotExplore, BigRobotExplore, ManExplore, BoardExplore, NumberEffect, NumberEffectS, BuffLevel1, BuffLevel2,
      BuffLevel3, Effect_Energy, Money, Exp, Hp, Money_Effect, Exp_Effect, Hp_Effect, Arrow;

  Pool bloodStack, mentalStack, dustStack, numberStack, numberSStack;
  // How many more blood spurts may be created in this scene; it only ever falls.
  int MaxBlood = 5;

  // The cached spawner, else the first in the scene, else one added to "EffectSystem";
  // null (logged) when that object does not exist either.
  static EffectSystem* Instance();

  void Start() override;

  // Pooled hit effects; Father is not used: pooled effects stay at the scene root.
  void EffectBlood(engine::Transform* Father, const glm::vec3& Position, const glm::vec3& Direct);
  void EffectMetal(engine::Transform* Father, const glm::vec3& Position, const glm::vec3& Direct);
  void EffectDust(engine::Transform* Father, const glm::vec3& Position, const glm::vec3& Direct);

  void EffectBloodDead(engine::Transform* Father, const glm::vec3& Position, const glm::vec3& Direct);
  void EffectRPGFire(engine::Transform* Father, const glm::vec3& Position, const glm::quat& Quater);
  engine::GameObject* EffectBossFootDust(const glm::vec3& Position, const glm::quat& Quater);
  engine::GameObject* EffectBossBodyDust(const glm::vec3& Position, const glm::quat& Quater);
  engine::GameObject* EffectBossLaserHit(const glm::vec3& Position, const glm::quat& Quater);
  engine::GameObject* EffectAim(const glm::vec3& Position);
  engine::GameObject* EffectAim(const glm::vec3& Position, const glm::quat& quaternion);
  engine::GameObject* EffectAim2(const glm::vec3& Position, const glm::quat& quaternion);
  engine::GameObject* EffectSmallLaserBallLight(const glm::vec3& Position);
  engine::GameObject* EffectSmallLaserBallBomb(const glm::vec3& Position);
  engine::GameObject* EffectBigLaserBallLight(const glm::vec3& Position);
  engine::GameObject* EffectBigLaserBallBomb(const glm::vec3& Position);
  engine::GameObject* EffectSmallRobotExplore(const glm::vec3& Position);
  engine::GameObject* EffectBigRobotExplore(const glm::vec3& Position);
  engine::GameObject* EffectManExplore(const glm::vec3& Position);
  engine::GameObject* EffectBoardExplore(const glm::vec3& Position);
  void BuffEffect(engine::Transform* trans, int level);
  engine::GameObject* EffectEnergy(const glm::vec3& Position);
  engine::GameObject* ProduceMoney(const glm::vec3& Position);
  engine::GameObject* ProduceExp(const glm::vec3& Position);
  engine::GameObject* ProduceHP(const glm::vec3& Position);
  engine::GameObject* ProduceArrow(const glm::vec3& Position);
  engine::GameObject* MoneyEffect(engine::Transform* tf);
  engine::GameObject* ExpEffect(engine::Transform* tf);
  engine::GameObject* WeaponEffect(engine::Transform* tf);
  engine::GameObject* HPEffect(engine::Transform* tf);
  // Damage numbers are not shown.
  void CreateNumber(const glm::vec3& /*Position*/, int /*hurt*/) {}
  void CreateNumberS(const glm::vec3& /*Position*/, int /*hurt*/) {}

  void RecycleBlood(engine::GameObject* effect) { Recycle(bloodStack, effect); }
  void RecycleMetal(engine::GameObject* effect) { Recycle(mentalStack, effect); }
  void RecycleDust(engine::GameObject* effect) { Recycle(dustStack, effect); }
  void RecycleNumber(engine::GameObject* effect) { Recycle(numberStack, effect); }
  void RecycleNumberS(engine::GameObject* effect) { Recycle(numberSStack, effect); }

  // Shared helpers of the effect components.
  static void SetActiveRecursively(engine::GameObject& go, bool active);
  static void PlayRelayAudio(const std::string& name);

  static void Reflect(engine::TypeInfo<EffectSystem>& t);

 private:
  void Recycle(Pool& pool, engine::GameObject* effect);
  // Pops the first live object of the pool, or null when the pool holds none.
  static engine::GameObject* PopLive(Pool& pool);
  // A one-shot effect: made from its template (null and logged when the scene did not set
  // it), destroyed by its own life component when that runs out, unless a caller keeps it.
  engine::GameObject* Spawn(const Template& prefab, const char* fieldName, const glm::vec3& position,
                            const glm::quat& rotation, engine::Transform* parent = nullptr);
  engine::GameObject* SpawnAttached(const Template& prefab, const char* fieldName, engine::Transform* tf,
                                    const char* sound);
};
