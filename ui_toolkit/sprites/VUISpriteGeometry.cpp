/*
 * Computes the vertex lists of plain, clipped and holed sprites and passes them on to the engine's
 * mesh. Cuts are worked out in the sprite's unsnapped local space, where TextureMap gives each new
 * corner its texture coordinate; a snap offset is subtracted from the positions only.
 * ApplyMaterial and Upload are the shared last steps by which the mesh components put a frame and
 * its lists on screen.
 */
#include "ui_toolkit/sprites/VUISpriteGeometry.h"

#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "ui_toolkit/sprites/VUIRect.h"

namespace {

// Texture coordinates of a point of the sprite's local space: the texture stays fixed to
// the sprite, so a clipped edge shows the atlas pixels the full sprite shows there.
struct TextureMap {
  glm::vec4 c;  // uL, vT, uR, vB
  float w, h;
  // Starts from the middle of the corners, as local (0, 0) is the sprite's centre. With w = 100
  // and u from 0.2 to 0.6, x = -50 gives 0.2 and x = 25 gives 0.5. Flipped corners work unchanged,
  // and a size of zero gives the middle.
  glm::vec2 operator()(float x, float y) const {
    const float u = (c.x + c.z) * 0.5f + (w != 0.0f ? x * (c.z - c.x) / w : 0.0f);
    const float v = (c.y + c.w) * 0.5f + (h != 0.0f ? y * (c.y - c.w) / h : 0.0f);
    return {u, v};
  }
};

// Appends the rectangle as one quad: top left, top right, bottom right, bottom left.
void AddRect(VUIGeometry& out, const engine::Rect& r, const glm::vec3& offset, const TextureMap& map,
             const engine::Color& color) {
  // Indices start after the vertices already present, so several strips can share one mesh.
  const int n = static_cast<int>(out.vertices.size());
  out.vertices.insert(out.vertices.end(),
                      {glm::vec3(r.xMin(), r.yMax(), 0) - offset, glm::vec3(r.xMax(), r.yMax(), 0) - offset,
                       glm::vec3(r.xMax(), r.yMin(), 0) - offset, glm::vec3(r.xMin(), r.yMin(), 0) - offset});
  out.uv.insert(out.uv.end(),
                {map(r.xMin(), r.yMax()), map(r.xMax(), r.yMax()), map(r.xMax(), r.yMin()), map(r.xMin(), r.yMin())});
  out.colors.insert(out.colors.end(), {color, color, color, color});
  out.triangles.insert(out.triangles.end(), {n, n + 1, n + 2, n, n + 2, n + 3});
}

engine::Rect FromMinMax(float xMin, float yMin, float xMax, float yMax) {
  return {xMin, yMin, xMax - xMin, yMax - yMin};
}

}  // namespace

glm::vec4 VUISpriteGeometry::TextureCorners(const glm::vec4& uv, bool flipX, bool flipY) {
  // uv is (left, top, right, bottom).
  return {flipX ? uv.z : uv.x, flipY ? uv.w : uv.y, flipX ? uv.x : uv.z, flipY ? uv.y : uv.w};
}

// trunc rounds toward zero, so the fraction keeps the position's sign. At x = -3.25 with w = 64
// the offset is -0.25, and the left edge -32 + 0.25 lands on -35 in the world.
glm::vec3 VUISpriteGeometry::SnapOffset(const glm::vec3& p, float w, float h) {
  return {(p.x - std::trunc(p.x)) + std::fmod(w, 2.0f) * 0.5f, (p.y - std::trunc(p.y)) + std::fmod(h, 2.0f) * 0.5f,
          0.0f};
}

void VUISpriteGeometry::Quad(VUIGeometry& out, float w, float h, const glm::vec4& c, const glm::vec3& offset,
                             const engine::Color& color) {
  out.Clear();
  out.vertices = {glm::vec3(-w / 2, h / 2, 0) - offset, glm::vec3(w / 2, h / 2, 0) - offset,
                  glm::vec3(w / 2, -h / 2, 0) - offset, glm::vec3(-w / 2, -h / 2, 0) - offset};
  out.uv = {{c.x, c.y}, {c.z, c.y}, {c.z, c.w}, {c.x, c.w}};
  out.colors = {color, color, color, color};
  out.triangles = {0, 1, 2, 0, 2, 3};
}

void VUISpriteGeometry::Clipped(VUIGeometry& out, float w, float h, const glm::vec4& c, const glm::vec3& offset,
                                const engine::Color& color, const engine::Rect& clip) {
  out.Clear();
  const engine::Rect sprite(-w / 2, -h / 2, w, h);
  const engine::Rect inside = VUIRect::RectIntersect(sprite, clip);
  // Regions that miss the sprite or only touch its edge leave the lists empty, so the following
  // Upload clears the mesh.
  if (inside.width <= 0.0f || inside.height <= 0.0f) return;
  // The offset is applied after the cut, so the cut edge shifts together with the picture.
  AddRect(out, inside, offset, TextureMap{c, w, h}, color);
}

void VUISpriteGeometry::Holed(VUIGeometry& out, float w, float h, const glm::vec4& c, const glm::vec3& offset,
                              const engine::Color& color, const engine::Rect& hole) {
  const engine::Rect s(-w / 2, -h / 2, w, h);
  const engine::Rect i = VUIRect::RectIntersect(s, hole);
  if (i.width <= 0.0f || i.height <= 0.0f) {
    Quad(out, w, h, c, offset, color);
    return;
  }
  out.Clear();
  const TextureMap map{c, w, h};
  // The side strips take the sprite's full height, the top and bottom ones only the
  // hole's width inside it. The strips are not snapped.
  const glm::vec3 none(0.0f);
  // For a 100 x 60 sprite with a centred 40 x 20 hole, the side strips are 30 x 60 each and the
  // top and bottom ones 40 x 20 each. A hole reaching past a side drops that side's strip, and one
  // covering the sprite leaves nothing.
  if (hole.xMin() > s.xMin()) AddRect(out, FromMinMax(s.xMin(), s.yMin(), hole.xMin(), s.yMax()), none, map, color);
  if (hole.xMax() < s.xMax()) AddRect(out, FromMinMax(hole.xMax(), s.yMin(), s.xMax(), s.yMax()), none, map, color);
  // The x range comes from the overlap i, not from the hole, so a hole wider than the sprite does
  // not push this strip beyond its sides.
  if (hole.yMax() < s.yMax()) AddRect(out, FromMinMax(i.xMin(), hole.yMax(), i.xMax(), s.yMax()), none, map, color);
  if (s.yMin() < hole.yMin()) AddRect(out, FromMinMax(i.xMin(), s.yMin(), i.xMax(), hole.yMin()), none, map, color);
}

void VUISpriteGeometry::ApplyMaterial(engine::MeshRenderer& renderer, const std::shared_ptr<engine::Material>& clone,
                                      const VUITextureManager::Frame& frame) {
  // The own copy takes precedence and can be given the texture freely. The frame's material is
  // assigned as it is, so it stays shared with whatever else uses it.
  if (clone) {
    clone->SetMainTexture(frame.texture);
    renderer.SetSharedMaterial(clone);
  } else if (frame.material) {
    renderer.SetSharedMaterial(frame.material);
  }
}

// Clears first so nothing of a larger earlier shape remains, and sets the triangles after the
// vertices they index.
void VUISpriteGeometry::Upload(const VUIGeometry& g, engine::Mesh& mesh) {
  mesh.Clear();
  mesh.SetVertices(g.vertices);
  mesh.SetUV(g.uv);
  mesh.SetColors(g.colors);
  mesh.SetTriangles(g.triangles);
}
