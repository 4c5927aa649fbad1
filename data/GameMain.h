#pragma once
// Prepares each level scene and publishes what every soldier, enemy, weapon and effect
// needs to know about it: the player object, the camera controller and the ground height.
// The statics outlive the scene; the handles read as empty once their objects are gone.
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"

class CameraContral;
namespace engine {
class Texture;
}

class GameMain : public engine::Component {
 public:
  // Height of the ground plane of every level scene.
  static constexpr float kLevelGroundHigh = -0.06932223f;

  inline static engine::Ref<engine::GameObject> CurrentPlayer;
  inline static engine::Ref<CameraContral> cameraContral;
  // 0 until the first level scene starts.
  inline static float GroundHigh = 0.0f;

  // All the scene preparation happens here, before any other component's first frame.
  void Awake() override;

  static void Reflect(engine::TypeInfo<GameMain>& t);

  std::vector<engine::Ref<engine::GameObject>> Players;  // one soldier per character, in character order
  std::shared_ptr<engine::Texture> ShaderTex;            // blob-shadow texture for the shaders
};
