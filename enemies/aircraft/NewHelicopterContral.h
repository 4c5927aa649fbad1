#pragma once
// The intro helicopter of the endless run: it carries the player in its seat while the
// menu shows and throws him out when the run starts. Once it has flown out of the run it
// parks out of sight until the run's menu puts it back into LOAD.
#include <glm/glm.hpp>
#include <vector>

#include "enemies/aircraft/AnimationHelicopter.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Transform.h"
#include "soldier/controller/PlayerContral.h"

class NewHelicopterContral : public engine::Component {
 public:
  enum class STATE_CONTRAL { LOAD = 0, MOVE = 1, ACC = 2, DEC = 3, STATIC = 4 };

  // Beyond this many units from the player along the run the helicopter has left it.
  static constexpr float kParkDistance = 40.0f;

  void Start() override;
  void Update() override;

  // The rigid body's velocity; standing still, and deaf to writes, without one.
  glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& value);

  // Holds the player in the seat, sitting and facing right.
  void FixedPlayer();
  // Lets the player go with the helicopter's x speed and the fall velocity's y and z, and
  // flies on without him. Always false.
  bool ThrowPlayer();
  void UpdateState(STATE_CONTRAL current);

  static void Reflect(engine::TypeInfo<NewHelicopterContral>& t);

  glm::vec3 m_velocity{0.0f};
  glm::vec3 playerFallVelocity{0.0f};
  engine::Ref<AnimationHelicopter> animationHelicopter;
  engine::Ref<engine::Transform> PlayerPoint;
  engine::Ref<PlayerContral> playerContral;
  STATE_CONTRAL state = STATE_CONTRAL::STATIC;

 private:
  bool HasLeftThePlayer() const;
  // Stops and hides the helicopter's parts; Show brings back exactly what Park hid.
  void Park();
  void Show();

  std::vector<engine::Ref<engine::GameObject>> m_hidden;
};
