/*
 * Feeds a unit square to the immediate-mode GL calls as columns x rows quads, each corner using
 * the same numbers for position and texture coordinate.
 */
#include "effects/image/GridBlit.h"

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace grid_blit {

void Draw(engine::RenderTexture* dest, engine::Material* material, int columns, int rows) {
  using engine::GL;
  // The target becomes active even when a null material ends the call here.
  engine::RenderTexture::SetActive(dest);
  if (!material) return;
  GL::PushMatrix();
  GL::LoadOrtho();
  material->SetPass(0);
  GL::Begin(GL::QUADS);
  for (int i = 0; i < columns; ++i) {
    for (int j = 0; j < rows; ++j) {
      // With 30 columns, i = 0 spans 0 to 1/30.
      float a = static_cast<float>(i + 1) / static_cast<float>(columns);
      float b = static_cast<float>(i) / static_cast<float>(columns);
      float c = static_cast<float>(j) / static_cast<float>(rows);
      float d = static_cast<float>(j + 1) / static_cast<float>(rows);
      const float corners[4][2] = {{a, c}, {b, c}, {b, d}, {a, d}};
      for (const auto& p : corners) {
        GL::MultiTexCoord2(0, p[0], p[1]);
        GL::Vertex3(p[0], p[1], -1.0f);
      }
    }
  }
  GL::End();
  GL::PopMatrix();
}

}  // namespace grid_blit
