/*
 * Shrinks the source through temporary textures, blurs back and forth between two of them, and
 * stretches the result to the destination. The source is only read.
 */
#include "effects/image/BlurEffect.h"

#include <algorithm>

#include "engine/render/Graphics.h"

void BlurEffect::Start() {
  // Chosen before the base Start, so that it runs with the shader set.
  if (!shader) shader = engine::Shader::Find(kShaderName);
  ImageEffectBase::Start();
}

void BlurEffect::Pass(engine::RenderTexture* from, engine::RenderTexture* to, glm::vec2 texels) {
  engine::Material* m = material();
  // Converts texels to texture coordinates: one texel of a 256-wide texture is 1/256.
  const glm::vec2 step = texels / glm::vec2(static_cast<float>(from->width()), static_cast<float>(from->height()));
  m->SetVector("_BlurStep", glm::vec4(step, 0.0f, 0.0f));
  engine::Graphics::Blit(from, to, m);
}

void BlurEffect::OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) {
  if (!material()) {
    engine::Graphics::Blit(source, destination);
    return;
  }
  // Halving one step at a time lets each bilinear copy average whole 2 x 2 blocks, so the
  // shrunk picture does not shimmer as the scene scrolls.
  engine::RenderTexture* small = source;
  // Two halvings turn 1280 x 720 into 320 x 180.
  const int halvings = std::clamp(downsample, 0, 4);
  for (int i = 0; i < halvings; ++i) {
    engine::RenderTexture* half =
        engine::RenderTexture::GetTemporary(std::max(1, small->width() / 2), std::max(1, small->height() / 2));
    engine::Graphics::Blit(small, half);
    // The source belongs to the caller and must not be released here.
    if (small != source) engine::RenderTexture::ReleaseTemporary(small);
    small = half;
  }
  engine::RenderTexture* across = engine::RenderTexture::GetTemporary(small->width(), small->height());
  engine::RenderTexture* down = small;
  // Without halvings, small is the source itself, and the vertical pass would write into it.
  if (down == source) down = engine::RenderTexture::GetTemporary(small->width(), small->height());
  engine::RenderTexture* from = small;
  for (int i = 0; i < std::max(1, iterations); ++i) {
    Pass(from, across, {blurSpread, 0.0f});
    Pass(across, down, {0.0f, blurSpread});
    // Later rounds read the previous result, so two textures are enough.
    from = down;
  }
  engine::Graphics::Blit(down, destination);
  engine::RenderTexture::ReleaseTemporary(across);
  engine::RenderTexture::ReleaseTemporary(down);
}
