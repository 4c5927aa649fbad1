/*
 * Builds the part of a rectangular sprite between two angles as a fan around its centre.
 * BuildGeometry normalises the angles and walks the sides counter-clockwise, and for each point
 * GetVertex gives the position and GetUV the matching texture coordinate. Both pick the side from
 * the same 45-degree boundaries as the walk, so the three must change together.
 */
#include "ui_toolkit/sprites/VUIMeshSector.h"

#include <cmath>

#include "ui_toolkit/sprites/VUISpriteGeometry.h"

namespace {
constexpr float kDeg2Rad = 0.017453292f;
float TanDeg(float degrees) { return std::tan(degrees * kDeg2Rad); }
}  // namespace

float VUIMeshSector::NormalizeAngle(float a) {
  if (!std::isfinite(a)) {
    engine::Log::Error("VUIMeshSector: angle " + std::to_string(a) + " has no direction; 0 is used");
    return 0.0f;
  }
  // The remainder is exact, so this equals adding or subtracting whole turns one at a time,
  // without taking forever on huge values.
  if (a < 0.0f) {
    a = std::fmod(a, 360.0f);
    // -90 becomes 270. A tiny negative angle can round to 360 here, which is still in range.
    if (a < 0.0f) a += 360.0f;
    return a + 0.0f;  // -0 becomes 0
  }
  if (a > 360.0f) {
    a = std::fmod(a, 360.0f);
    // 450 becomes 90, but 720 becomes 360 rather than 0, so an end angle of whole turns still
    // gives a full slice.
    return a == 0.0f ? 360.0f : a;
  }
  return a;
}

// One coordinate is the side's own, the other that distance times the tangent of the angle to the
// nearest axis. The tangent's argument thus stays within 45 degrees and never nears its pole at
// 90. On a centred 100 x 100 frame, 30 degrees gives (50, 28.9).
glm::vec3 VUIMeshSector::GetVertex(float t, const std::array<glm::vec3, 4>& s) {
  const float R = s[1].x, T = s[1].y, L = s[0].x, B = s[3].y;
  if (t >= 0 && t < 45) return {R, R * TanDeg(t), 0};
  if (t >= 45 && t < 90) return {T * TanDeg(90 - t), T, 0};
  if (t >= 90 && t < 135) return {-T * TanDeg(t - 90), T, 0};
  if (t >= 135 && t < 180) return {L, -L * TanDeg(180 - t), 0};
  if (t >= 180 && t < 225) return {L, L * TanDeg(t - 180), 0};
  if (t >= 225 && t < 270) return {B * TanDeg(270 - t), B, 0};
  if (t >= 270 && t < 315) return {-B * TanDeg(t - 270), B, 0};
  // Also takes 360, which gives the same point as 0.
  return {R, -R * TanDeg(360 - t), 0};
}

glm::vec2 VUIMeshSector::GetUV(float t, const std::array<glm::vec2, 4>& uv, const std::array<glm::vec3, 4>& s,
                               const glm::vec3& p) {
  auto along = [](const glm::vec2& a, const glm::vec2& b, float num, float den) {
    // A side of no length yields its first corner instead of a division by zero.
    const float f = den != 0.0f ? engine::Mathf::Clamp01(num / den) : 0.0f;
    return a + (b - a) * f;
  };
  if (t >= 45 && t < 135) return along(uv[0], uv[1], p.x - s[0].x, s[1].x - s[0].x);
  if (t >= 135 && t < 225) return along(uv[0], uv[3], p.y - s[0].y, s[3].y - s[0].y);
  if (t >= 225 && t < 315) return along(uv[2], uv[3], p.x - s[2].x, s[3].x - s[2].x);
  return along(uv[1], uv[2], p.y - s[1].y, s[2].y - s[1].y);
}

void VUIMeshSector::BuildGeometry(VUIGeometry& out, float w, float h, const glm::vec4& frameUV,
                                  const glm::vec3& worldPosition) {
  out.Clear();
  const glm::vec4 c = VUISpriteGeometry::TextureCorners(frameUV, flipX, flipY);
  const glm::vec3 o = VUISpriteGeometry::SnapOffset(worldPosition, w, h);
  const std::array<glm::vec3, 4> s{glm::vec3(-w / 2, h / 2, 0) - o, glm::vec3(w / 2, h / 2, 0) - o,
                                   glm::vec3(w / 2, -h / 2, 0) - o, glm::vec3(-w / 2, -h / 2, 0) - o};
  const std::array<glm::vec2, 4> t{glm::vec2(c.x, c.y), glm::vec2(c.z, c.y), glm::vec2(c.z, c.w), glm::vec2(c.x, c.w)};
  // The results are stored in the fields, so an angle without a direction is logged by one rebuild
  // and reads as 0 in the next.
  angleBegin = NormalizeAngle(angleBegin);
  angleEnd = NormalizeAngle(angleEnd);

  auto addPoint = [&](float degrees) {
    const glm::vec3 p = GetVertex(degrees, s);
    out.vertices.push_back(p);
    out.uv.push_back(GetUV(degrees, t, s, p));
    out.colors.push_back(color);
  };
  // The fan's centre is shifted by the same offset as the corners, so it stays in the middle of
  // the snapped sprite.
  out.vertices.push_back(-o);
  out.uv.push_back((t[0] + t[1] + t[2] + t[3]) / 4.0f);
  out.colors.push_back(color);

  // The five sides: right upper half, top, left, bottom, right lower half. The slice runs
  // counter-clockwise from angleBegin and stops at 360 at the latest.
  static constexpr float kSides[] = {0, 45, 135, 225, 315, 360};
  bool open = false;
  // From 30 to 100 degrees, the first side adds points 30 and 45 and stays open, the top adds 100
  // and closes, and the other sides are skipped because 30 is not on them.
  for (int k = 0; k < 5; ++k) {
    float start = kSides[k];
    if (!open) {
      if (angleBegin < kSides[k] || angleBegin > kSides[k + 1]) continue;
      addPoint(angleBegin);
      start = angleBegin;
    }
    // An end before the start keeps the slice open on every following side, which is why it runs
    // on to 360.
    open = angleEnd < start || angleEnd > kSides[k + 1];
    addPoint(open ? kSides[k + 1] : angleEnd);
    const int n = static_cast<int>(out.vertices.size());
    // Joins the centre to the two newest points; a side that continues the slice reuses the
    // previous side's last point.
    out.triangles.insert(out.triangles.end(), {0, n - 1, n - 2});
  }
}

void VUIMeshSector::UpdateMesh() {
  VUITextureManager::Frame frame;
  if (!BeginUpdate(frame)) return;
  VUIGeometry g;
  // The snap depends on the position, so a static slice that moves by a fraction of a unit keeps
  // its old snap until the next UpdateMesh.
  BuildGeometry(g, frame.size.x, frame.size.y, frame.Corners(), transform().position());
  Upload(g);
}

void VUIMeshSector::Reflect(engine::TypeInfo<VUIMeshSector>& t) {
  t.Base<VUIMeshShape>()
      .Field("flipX", &VUIMeshSector::flipX)
      .Field("flipY", &VUIMeshSector::flipY)
      .Field("angleBegin", &VUIMeshSector::angleBegin, "degrees counter-clockwise from the right")
      .Field("angleEnd", &VUIMeshSector::angleEnd, "degrees; below angleBegin the slice ends at 360");
}
