#include "effects/image/ExploreEffect.h"

#include "effects/image/GridBlit.h"
#include "engine/render/RenderTexture.h"

void ExploreEffect::CustomGraphicsBlit(engine::RenderTexture* source, engine::RenderTexture* dest) {
  engine::Material* m = material();
  if (source && m) {
    source->SetFilterMode(engine::FilterMode::Point);
    // The engine owns the frame's textures; the material only borrows this one.
    m->SetTexture("_MainTex", std::shared_ptr<engine::Texture>(std::shared_ptr<void>(), source));
    m->SetFloat("amplitude", amplitude);
  }
  grid_blit::Draw(dest, m, screenWidth, screenHeight);
}
