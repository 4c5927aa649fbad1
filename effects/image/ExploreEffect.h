#pragma once
// Redraws the frame as a grid of quads whose shader ripples the image by `amplitude`
// (the shock wave of an explosion).
#include "effects/image/ImageEffectBase.h"

class ExploreEffect : public ImageEffectBase {
 public:
  int screenWidth = 30;
  int screenHeight = 25;
  float amplitude = 0.0f;

  void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override {
    CustomGraphicsBlit(source, destination);
  }

  static void Reflect(engine::TypeInfo<ExploreEffect>& t) {
    t.Base<ImageEffectBase>()
        .Field("screenWidth", &ExploreEffect::screenWidth)
        .Field("screenHeight", &ExploreEffect::screenHeight)
        .Field("amplitude", &ExploreEffect::amplitude);
  }

 private:
  void CustomGraphicsBlit(engine::RenderTexture* source, engine::RenderTexture* dest);
};
