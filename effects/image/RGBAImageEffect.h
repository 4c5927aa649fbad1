/*
 * Holds a shader and four colour factors, from which a material is built on demand and dropped
 * when the component is disabled.
 */
#pragma once
// Multiplies the frame by a colour.
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class RGBAImageEffect : public engine::Component {
 public:
  std::shared_ptr<engine::Shader> shader;
  std::shared_ptr<engine::Material> m_Material;
  float red = 1.0f, green = 1.0f, blue = 1.0f, alpha = 1.0f;

  void Start() override;
  void OnDisable() override;
  void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;

  engine::Material* material();

  // The material is left out of the reflected fields because material() rebuilds it from the
  // shader whenever it is missing.
  static void Reflect(engine::TypeInfo<RGBAImageEffect>& t) {
    t.Field("shader", &RGBAImageEffect::shader)
        .Field("red", &RGBAImageEffect::red)
        .Field("green", &RGBAImageEffect::green)
        .Field("blue", &RGBAImageEffect::blue)
        .Field("alpha", &RGBAImageEffect::alpha);
  }
};
