#pragma once
// Draws a target as a grid of textured quads under a (0,0)-(1,1) orthographic matrix, so
// that a vertex shader can displace the image per grid point.
namespace engine {
class Material;
class RenderTexture;
}  // namespace engine

namespace grid_blit {
// Makes dest the active target and draws columns x rows quads with `material`.
void Draw(engine::RenderTexture* dest, engine::Material* material, int columns, int rows);
}  // namespace grid_blit
