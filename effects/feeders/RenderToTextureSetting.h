/*
 * Ties the texture's life to the component: Start creates it and target_ gives it up in OnDestroy
 * or, at the latest, in its own destructor.
 */
#pragma once
// A camera that renders into a texture of fixed size, published under a global name.
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "effects/feeders/OwnedTarget.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class RenderToTextureSetting : public engine::Component {
 public:
  // Looked up in Start; while it is empty, Update does nothing.
  engine::Ref<engine::Camera> m_camera;
  std::string GlobalTextureName = "_RenderTexture";
  // In pixels, with fractions dropped; read only in Start.
  glm::vec2 TextureSize{256.0f, 256.0f};
  std::shared_ptr<engine::RenderTexture> rt;

  void Start() override;
  void Update() override;
  void OnDestroy() override { target_.Release(); }

  static void Reflect(engine::TypeInfo<RenderToTextureSetting>& t) {
    t.Field("GlobalTextureName", &RenderToTextureSetting::GlobalTextureName)
        .Field("TextureSize", &RenderToTextureSetting::TextureSize);
  }

 private:
  OwnedTarget target_;
};
