#pragma once
// Copies the frame through its material once (the god rays blended over the scene).
#include "effects/image/ImageEffectBase.h"
#include "engine/render/Graphics.h"

class BlendGodRay : public ImageEffectBase {
 public:
  void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override {
    engine::Graphics::Blit(source, destination, material());
  }
  static void Reflect(engine::TypeInfo<BlendGodRay>& t) { t.Base<ImageEffectBase>(); }
};
