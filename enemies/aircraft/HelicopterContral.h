#pragma once
// The mover of an enemy helicopter: flies at full speed towards a point, brakes inside its
// braking distance, stands, and accelerates from a standstill when told to. It also carries
// up to four seated soldiers and three hanging bombs and lets them go one by one.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "enemies/ai/AIEnemy.h"
#include "enemies/aircraft/AnimationHelicopter.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Transform.h"

class HelicopterContral : public engine::Component {
 public:
  enum class STATE_CONTRAL { MOVE = 0, ACC = 1, DEC = 2, STATIC = 3 };

  static constexpr int kSeats = 4;
  static constexpr float kSeatedSeconds = 10000.0f;
  static constexpr float kJumpSeconds = 0.7f;
  static constexpr float kLandedAttackDistance = 10.0f;

  void Update() override;

  // The rigid body's velocity; standing still, and deaf to writes, without one.
  glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& value);

  // Aims at the point and sets off at full speed; the braking distance is the distance a
  // standstill from full speed takes.
  void MoveTo(glm::vec3 destination);
  // To the destination marker (not to the point last given to MoveTo); infinite without one.
  float getDistance() const;
  // One step of the kinematic model in the given state.
  void UpdateState(STATE_CONTRAL current);

  void InitialEnemy();
  void FixedEnemy();
  // Drops the next soldier when the drop timer allows; false once no soldier is left.
  bool ThrowEnemy();
  void InitialMissile();
  void FixedMissile();
  void ThrowMissile();

  static void Reflect(engine::TypeInfo<HelicopterContral>& t);

  float m_velocityMag = 5.0f;
  glm::vec3 m_velocity{0.0f};
  float accelerationMag = 1.0f;
  glm::vec3 acceleration{1.0f};
  glm::vec3 distance{1.0f};
  engine::Ref<AnimationHelicopter> animationHelicopter;
  engine::Ref<engine::Transform> DestinationT;
  std::shared_ptr<engine::Prefab> enemyPrefab;
  int EnemyNumber = kSeats;
  std::vector<engine::Ref<AIEnemy>> enemys = std::vector<engine::Ref<AIEnemy>>(kSeats);
  std::vector<glm::vec3> AIRotation = std::vector<glm::vec3>(kSeats, glm::vec3(0.0f));
  std::vector<engine::Ref<engine::Transform>> Sats = std::vector<engine::Ref<engine::Transform>>(kSeats);
  std::vector<engine::Ref<engine::GameObject>> Missiles = std::vector<engine::Ref<engine::GameObject>>(3);
  float deltaTime = 0.25f;
  float deltaMissile = 3.0f;
  float time = 0.0f;
  std::vector<glm::quat> enemyQuternions = std::vector<glm::quat>(kSeats, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  STATE_CONTRAL state = STATE_CONTRAL::STATIC;

 private:
  void SetLean(float value);
  // How many seats InitialEnemy may fill: EnemyNumber, unless the seats, their rotations
  // or the stored seat rotations run out first.
  int SeatCount() const;
  void Seat(int index);
};
