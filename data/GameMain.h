#pragma once
// Prepares each level scene and publishes what every soldier, enemy, weapon and effect
// needs to know about it: the player object, the camera controller and the ground height.
// The statics outlive the scene; the handles read as empty once their objects are gone.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

class CameraContral;

class GameMain : public engine::Component {
 public:
  // Height of the ground plane of every level scene.
  static constexpr float kLevelGroundHigh = -0.06932223f;

  inline static engine::Ref<engine::GameObject> CurrentPlayer;
  inline static engine::Ref<CameraContral> cameraContral;
  // 0 until the first level scene starts.
  inline static float GroundHigh = 0.0f;
};
