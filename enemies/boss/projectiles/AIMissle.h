#pragma once
// A cannon missile of the robot boss: rises out of the cannon, hovers FlyTime seconds at
// its top height, then falls, straight down from high above the player, where it hovers
// (after a fan launch), or homing on the player through its TraceScript. Its Bomb explodes
// on contact; the missile only feels contacts once it falls, so its rise and hover pass
// through the boss and the missiles beside it.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"

class AIMissle : public engine::Component {
 public:
  enum class MissleState { UP = 0, MIDDLE = 1, TRACE = 2, DOWN = 3 };

  // Height from which a missile that falls on its own drops onto the player.
  static constexpr float kDropHeight = 10.0f;

  void Start() override;
  void Update() override;

  static void Reflect(engine::TypeInfo<AIMissle>& t);

  float MaxY = 6.0f;         // the rise ends above this height
  float UpMag = 10.0f;       // rise speed
  float DownMag = 0.0f;      // unused
  float FlyTime = 3.0f;      // hover seconds before the fall; written by the launcher
  float Speed = 4.0f;        // fall speed
  int Damage = 10;           // handed to the Bomb when the fall begins
  float UpdateAngle = 0.0f;  // homing degrees per turn, handed to the TraceScript
  float time = 0.0f;         // hover seconds so far
  engine::Ref<engine::GameObject> target;
  bool traced = false;
  MissleState state = MissleState::UP;

 private:
  void Rise();
  void Hover();
  // Starts the fall straight down at Speed, with the damage armed.
  void BeginFall();
};
