/*
 * Builds a disc and a surrounding ring in one mesh, each rim angle giving an inner point in the
 * disc's colour and an outer one in colorEdge. The texture mapping continues past the inner
 * radius, so the ring shows the frame's next pixels outward, tinted by the blend of both colours.
 * UpdateMesh runs BeginUpdate, BuildGeometry and Upload in that order.
 */
#include "ui_toolkit/sprites/VUIMeshCircleEx.h"

#include <cmath>

#include "ui_toolkit/sprites/VUIMeshCircle.h"

void VUIMeshCircleEx::BuildGeometry(VUIGeometry& out, float w, float h, const glm::vec4& uv) const {
  out.Clear();
  const glm::vec2 texel = VUIMeshCircle::Texel(w, h, uv);
  const glm::vec2 centre = VUIMeshCircle::CentreUV(texel, uv, textureOffset);
  auto add = [&](float x, float y, const engine::Color& c) {
    out.vertices.emplace_back(x, y, 0.0f);
    out.uv.push_back(centre + glm::vec2(x * texel.x, -y * texel.y));
    out.colors.push_back(c);
  };
  add(0.0f, 0.0f, color);
  for (int32_t i = 0; i < sectors; ++i) {
    const float a = VUIMeshCircle::RimAngle(sectors, i);
    // The push order fixes the indices used below: centre 0, inner point i at 2i + 1, outer point
    // i at 2i + 2.
    add(std::cos(a) * radius, std::sin(a) * radius, color);
    add(std::cos(a) * radiusEdge, std::sin(a) * radiusEdge, colorEdge);
    if (i >= 1) {
      // p, q: the previous inner and outer points; c, d: the current ones.
      const int p = 2 * i - 1, q = 2 * i, c = 2 * i + 1, d = 2 * i + 2;
      // One fan triangle and two for the ring segment, wound alike. For i = 1 they are 0 3 1, 3 2
      // 1 and 3 4 2.
      out.triangles.insert(out.triangles.end(), {0, c, p, c, q, p, c, d, q});
      if (i + 1 == sectors) {
        // Closes the gap back to the first pair, vertices 1 and 2; with 15 sectors the last pair
        // is 29 and 30.
        const int last = 2 * sectors - 1, lastOuter = 2 * sectors;
        out.triangles.insert(out.triangles.end(), {0, 1, last, 1, 2, lastOuter, 1, lastOuter, last});
      }
    }
  }
}

void VUIMeshCircleEx::UpdateMesh() {
  VUITextureManager::Frame frame;
  if (!BeginUpdate(frame)) return;
  VUIGeometry g;
  BuildGeometry(g, frame.size.x, frame.size.y, frame.Corners());
  Upload(g);
}

void VUIMeshCircleEx::Reflect(engine::TypeInfo<VUIMeshCircleEx>& t) {
  t.Base<VUIMeshShape>()
      .Field("colorEdge", &VUIMeshCircleEx::colorEdge, "the ring's outer rim")
      .Field("radius", &VUIMeshCircleEx::radius, "UI units")
      .Field("radiusEdge", &VUIMeshCircleEx::radiusEdge, "outer radius of the ring, UI units")
      .Field("sectors", &VUIMeshCircleEx::sectors, "rim points")
      .Field("textureOffset", &VUIMeshCircleEx::textureOffset, "the disc's centre in the frame, pixels right and down");
}
