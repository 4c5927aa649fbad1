#pragma once
// Base of the camera post-processing effects: a shader set in the scene, a material made
// from it on first use, switched off at start when the shader cannot run, the material
// dropped when the effect is switched off.
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class ImageEffectBase : public engine::Component {
 public:
  std::shared_ptr<engine::Shader> shader;

  void Start() override;
  void OnDisable() override { material_.reset(); }

  engine::Material* material();

  static void Reflect(engine::TypeInfo<ImageEffectBase>& t) { t.Field("shader", &ImageEffectBase::shader); }

 private:
  std::shared_ptr<engine::Material> material_;
};
