/*
 * Builds a textured disc as a triangle fan around a centre vertex. UpdateMesh gets the frame
 * through BeginUpdate, BuildGeometry turns it into vertex lists, and Upload writes them to the
 * mesh. The static helpers hold the arithmetic that VUIMeshCircleEx uses as well, so a change to
 * them alters both shapes.
 */
#include "ui_toolkit/sprites/VUIMeshCircle.h"

#include <cmath>

glm::vec2 VUIMeshCircle::Texel(float w, float h, const glm::vec4& uv) {
  // An unregistered frame has no size: no texture steps rather than a division by zero.
  return {w != 0.0f ? (uv.z - uv.x) / w : 0.0f, h != 0.0f ? (uv.w - uv.y) / h : 0.0f};
}

glm::vec2 VUIMeshCircle::CentreUV(const glm::vec2& texel, const glm::vec4& uv, const glm::vec2& offset) {
  return {uv.x + texel.x * offset.x, uv.y + texel.y * offset.y};
}

// Divides by sectors, so it must not be zero; the loops that call it do not run then. With 15
// sectors the step is 24 degrees and point 5 lies at 120.
float VUIMeshCircle::RimAngle(int32_t sectors, int32_t i) {
  return (360.0f / static_cast<float>(sectors)) * 0.017453292f * static_cast<float>(i);
}

void VUIMeshCircle::BuildGeometry(VUIGeometry& out, float w, float h, const glm::vec4& uv) const {
  out.Clear();
  const glm::vec2 texel = Texel(w, h, uv);
  const glm::vec2 centre = CentreUV(texel, uv, textureOffset);
  auto add = [&](float x, float y) {
    out.vertices.emplace_back(x, y, 0.0f);
    // y is negated because texel.y steps from the frame's top to its bottom while local y grows
    // upward.
    out.uv.push_back(centre + glm::vec2(x * texel.x, -y * texel.y));
    out.colors.push_back(color);
  };
  add(0.0f, 0.0f);
  for (int32_t i = 0; i < sectors; ++i) {
    const float a = RimAngle(sectors, i);
    add(std::cos(a) * radius, std::sin(a) * radius);
    if (i >= 1) {
      // Rim point i is vertex i + 1, as the centre is vertex 0. The last pass also joins the last
      // rim point to the first.
      out.triangles.insert(out.triangles.end(), {0, i + 1, i});
      if (i + 1 == sectors) out.triangles.insert(out.triangles.end(), {0, 1, sectors});
    }
  }
}

void VUIMeshCircle::UpdateMesh() {
  VUITextureManager::Frame frame;
  if (!BeginUpdate(frame)) return;
  VUIGeometry g;
  BuildGeometry(g, frame.size.x, frame.size.y, frame.Corners());
  Upload(g);
}

void VUIMeshCircle::Reflect(engine::TypeInfo<VUIMeshCircle>& t) {
  t.Base<VUIMeshShape>()
      .Field("radius", &VUIMeshCircle::radius, "UI units")
      .Field("sectors", &VUIMeshCircle::sectors, "rim points and triangles")
      .Field("textureOffset", &VUIMeshCircle::textureOffset, "the disc's centre in the frame, pixels right and down");
}
