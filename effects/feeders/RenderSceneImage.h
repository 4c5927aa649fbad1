#pragma once
// A second camera that renders the scene at half resolution into "_GodRayTex".
#include <memory>

#include "effects/feeders/OwnedTarget.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class RenderSceneImage : public engine::Component {
 public:
  void Awake() override;
  void Update() override;
  void OnDestroy() override { target_.Release(); }

  static std::shared_ptr<engine::RenderTexture> CreateTextureFor(const engine::Camera& cam, engine::Camera& refcamera);

  static void Reflect(engine::TypeInfo<RenderSceneImage>&) {}

 private:
  OwnedTarget target_;
};
