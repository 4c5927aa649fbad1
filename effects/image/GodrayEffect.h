#pragma once
// Runs the frame through its god-ray material three times via two quarter-size buffers.
#include <memory>

#include "effects/image/ImageEffectBase.h"
#include "engine/render/RenderTexture.h"

class GodrayEffect : public ImageEffectBase {
 public:
  int screenWidth = 30;
  int screenHeight = 25;
  float amplitude = 0.0f;
  std::shared_ptr<engine::RenderTexture> tempRtA, tempRtB;
  std::shared_ptr<engine::Material> BlendMaterial;

  void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;
  // The buffers live as long as the effect's object.
  void OnDestroy() override;

  static void Reflect(engine::TypeInfo<GodrayEffect>& t) {
    t.Base<ImageEffectBase>()
        .Field("screenWidth", &GodrayEffect::screenWidth)
        .Field("screenHeight", &GodrayEffect::screenHeight)
        .Field("amplitude", &GodrayEffect::amplitude)
        .Field("BlendMaterial", &GodrayEffect::BlendMaterial);
  }

 private:
  void CreateBuffers();
  void CustomGraphicsBlit(engine::RenderTexture* source, engine::RenderTexture* GodRayTexture,
                          engine::RenderTexture* dest, engine::Material* blendMaterial);
};
