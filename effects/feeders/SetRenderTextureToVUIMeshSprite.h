#pragma once
// Shows a render texture on a UI sprite: gives the sprite a material that samples it and
// rebuilds the sprite's quad at a fixed size with the whole texture on it.
#include <glm/glm.hpp>
#include <memory>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "ui_toolkit/sprites/VUIMeshSprite.h"

class SetRenderTextureToVUIMeshSprite : public engine::Component {
 public:
  engine::Ref<VUIMeshSprite> sprite;
  glm::vec2 FrameSize{256.0f, 256.0f};
  std::shared_ptr<engine::Material> material;

  void Start() override;

  static void Reflect(engine::TypeInfo<SetRenderTextureToVUIMeshSprite>& t) {
    t.Field("FrameSize", &SetRenderTextureToVUIMeshSprite::FrameSize)
        .Field("material", &SetRenderTextureToVUIMeshSprite::material);
  }
};
