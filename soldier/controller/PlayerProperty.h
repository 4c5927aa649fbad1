#pragma once
// The hit points of every soldier: the hurt reaction, an empty magazine turned into a
// reload request, the stamina refill, the death check once per life, and revival.
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Transform.h"
#include "soldier/controller/PlayerContral.h"
#include "soldier/core/PropertyBase.h"
#include "soldier/weapons/BulletEmitter.h"
#include "soldier/weapons/GunBase.h"

class PlayerProperty : public PropertyBase {
 public:
  void Start() override;
  void LateUpdate() override;

  bool LostHp(int blood) override;
  bool LostHp(int blood, glm::vec3 hitPoint) override;
  void Relive() override;
  void CheckDead();

  static void Reflect(engine::TypeInfo<PlayerProperty>& t);

  int UniformMaxHp = 0;
  int maxAmmo = 0;
  int ammo = 0;
  std::vector<engine::Ref<BulletEmitter>> emitters;
  engine::Ref<PlayerContral> playerContral;
  engine::Ref<engine::Transform> bloodPoint;
  bool Once = true;
  engine::Ref<GunBase> gun;
  float Vigour = 100.0f;
  float MaxVigour = 100.0f;
  float IncreaseTime = 1.0f;
  float CurrentIncreaseTime = 1.0f;
  float DeltaIncrease = 25.0f;
  float hitRate = 1.0f;
  glm::vec3 hitPoint{0.0f};
  bool DeadOnce = true;

 private:
  bool IsCurrentPlayer() const;
};
