/*
 * Runs the frame through one material in a chain: source to the first small buffer, first to
 * second, second to the destination. The buffers are made on demand at the start of each frame's
 * work and kept until OnDestroy.
 */
#include "effects/image/GodrayEffect.h"

#include "effects/image/GridBlit.h"
#include "engine/render/Graphics.h"
#include "engine/resources/Application.h"

void GodrayEffect::CreateBuffers() {
  // Integer division: a 1920x1080 screen gives 480x270 buffers.
  int w = engine::Screen::width() / 4;
  int h = engine::Screen::height() / 4;
  if (!tempRtA) tempRtA = std::make_shared<engine::RenderTexture>(w, h, 0);
  if (!tempRtB) tempRtB = std::make_shared<engine::RenderTexture>(w, h, 0);
}

void GodrayEffect::OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) {
  CreateBuffers();
  engine::Material* m = material();
  engine::Graphics::Blit(source, tempRtA.get(), m);
  engine::Graphics::Blit(tempRtA.get(), tempRtB.get(), m);
  engine::Graphics::Blit(tempRtB.get(), destination, m);
}

void GodrayEffect::OnDestroy() {
  // The loop takes the addresses of the members so that reset clears the members themselves;
  // Release must come first, while the pointer is still set.
  for (auto* rt : {&tempRtA, &tempRtB})
    if (*rt) {
      (*rt)->Release();
      rt->reset();
    }
}

void GodrayEffect::CustomGraphicsBlit(engine::RenderTexture* source, engine::RenderTexture* GodRayTexture,
                                      engine::RenderTexture* dest, engine::Material* blendMaterial) {
  if (blendMaterial) {
    blendMaterial->SetTexture("_MainTex", std::shared_ptr<engine::Texture>(std::shared_ptr<void>(), source));
    blendMaterial->SetTexture("_GodRayTex", std::shared_ptr<engine::Texture>(std::shared_ptr<void>(), GodRayTexture));
  }
  grid_blit::Draw(dest, blendMaterial, screenWidth, screenHeight);
}
