#pragma once
// The full-screen blur behind pause boards and HUD menus: the camera's picture shrunk, blurred
// across and then down in passes of one separable shader, and stretched back over the frame.
// Whoever pauses the game behind a board switches it through the component's enabled flag.
#include "effects/image/ImageEffectBase.h"
#include "engine/render/RenderTexture.h"

class BlurEffect : public ImageEffectBase {
 public:
  // The shader used when the scene names none.
  static constexpr const char* kShaderName = "Velmora/Blur";

  // The picture is blurred at 1 / 2^downsample of its size each way (halved step by step).
  int downsample = 2;
  // Pairs of horizontal and vertical passes; each widens the blur.
  int iterations = 2;
  // Spacing of the taps in texels of the shrunk picture.
  float blurSpread = 1.0f;

  void Start() override;
  void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;

  static void Reflect(engine::TypeInfo<BlurEffect>& t) {
    t.Base<ImageEffectBase>()
        .Field("downsample", &BlurEffect::downsample, "halvings of the picture before it is blurred (0 to 4)")
        .Field("iterations", &BlurEffect::iterations, "pairs of horizontal and vertical blur passes")
        .Field("blurSpread", &BlurEffect::blurSpread, "spacing of the blur taps in texels of the shrunk picture");
  }

 private:
  void Pass(engine::RenderTexture* from, engine::RenderTexture* to, glm::vec2 texels);
};
