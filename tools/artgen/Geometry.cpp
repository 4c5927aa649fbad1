/*
 * Builds low-poly solids as loose triangle lists and merges them into indexed meshes that are
 * written as JSON. Round shapes stack rings of points and join them with bands; flat outlines are
 * cut into triangles and given depth. Boxes and round solids pass through one last step that
 * settles which way their faces look, so the code before it need not care about winding. The lists
 * then go to MeshData::Add, which places and colours them, works out one normal per face and
 * shares equal corners through an index, and ToJson writes what has been gathered.
 */
#include "tools/artgen/Geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace artgen {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

Tri MakeTri(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec2 ua = {0, 0}, glm::vec2 ub = {1, 0},
            glm::vec2 uc = {1, 1}) {
  return Tri{{a, b, c}, {ua, ub, uc}};
}

// Both triangles share the diagonal from a to c with the same uv at its ends, so a flat quad takes
// four vertices in the mesh, not six.
void AddQuad(std::vector<Tri>& out, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
  out.push_back(MakeTri(a, b, c, {0, 0}, {1, 0}, {1, 1}));
  out.push_back(MakeTri(a, c, d, {0, 0}, {1, 1}, {0, 1}));
}

// A triangle without area has no direction and would divide by zero, so it reports straight up;
// MeshData::Add has its own test that drops such faces.
glm::vec3 Normal(const Tri& t) {
  glm::vec3 n = glm::cross(t.p[1] - t.p[0], t.p[2] - t.p[0]);
  float len = glm::length(n);
  return len > 1e-12f ? n / len : glm::vec3(0, 1, 0);
}

// Convex shapes around the origin: every face turned to look away from the centre.
std::vector<Tri> Outward(std::vector<Tri> tris) {
  for (Tri& t : tris) {
    glm::vec3 centre = (t.p[0] + t.p[1] + t.p[2]) / 3.0f;
    // With the origin inside a convex solid, a face's centre lies on its outer side, so a negative
    // dot product means backward winding. A concave shape, or one away from the origin, could be
    // flipped wrongly here.
    if (glm::dot(Normal(t), centre) < 0) {
      std::swap(t.p[1], t.p[2]);
      std::swap(t.uv[1], t.uv[2]);
    }
  }
  return tris;
}

// A ring of `sides` points at height y.
std::vector<glm::vec3> Ring(float radius, float y, int sides) {
  std::vector<glm::vec3> ring;
  for (int i = 0; i < sides; ++i) {
    // Half a step of rotation puts a flat face, not an edge, toward the side camera.
    float a = (static_cast<float>(i) + 0.5f) * 2 * kPi / static_cast<float>(sides);
    // At 4 sides the angles are 45, 135, 225 and 315 degrees, so the last and first points span a
    // face square to -z.
    ring.emplace_back(std::sin(a) * radius, y, -std::cos(a) * radius);
  }
  return ring;
}

// Bands between rings, and caps where a ring has shrunk to a point.
std::vector<Tri> Loft(const std::vector<std::vector<glm::vec3>>& rings, bool capBottom, bool capTop) {
  std::vector<Tri> out;
  for (size_t r = 0; r + 1 < rings.size(); ++r) {
    const auto& a = rings[r];
    const auto& b = rings[r + 1];
    const size_t n = a.size();
    for (size_t i = 0; i < n; ++i) {
      size_t j = (i + 1) % n;
      // A ring of radius 0 has coinciding points: a band next to it gets one triangle per side,
      // and two such rings in a row give nothing.
      const bool aPoint = glm::length(a[i] - a[j]) < 1e-7f;
      const bool bPoint = glm::length(b[i] - b[j]) < 1e-7f;
      if (aPoint && bPoint) continue;
      if (aPoint)
        out.push_back(MakeTri(a[i], b[j], b[i]));
      else if (bPoint)
        out.push_back(MakeTri(a[i], a[j], b[i]));
      else
        AddQuad(out, a[i], a[j], b[j], b[i]);
    }
  }
  // A fan from the first point is enough because a ring is convex. A ring shrunk to a point is
  // skipped, so a cone can ask for both caps.
  auto cap = [&](const std::vector<glm::vec3>& ring) {
    if (ring.size() < 3 || glm::length(ring[0] - ring[1]) < 1e-7f) return;
    for (size_t i = 1; i + 1 < ring.size(); ++i) out.push_back(MakeTri(ring[0], ring[i], ring[i + 1]));
  };
  if (capBottom) cap(rings.front());
  if (capTop) cap(rings.back());
  return out;
}

// Twice the signed area of a, b, c, positive when they turn counter-clockwise: (0,0), (1,0), (0,1)
// gives 1.
float Cross2(glm::vec2 a, glm::vec2 b, glm::vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Works for either winding. A point on the border counts as inside, so ear clipping does not cut
// along a corner that touches.
bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  float d1 = Cross2(a, b, p), d2 = Cross2(b, c, p), d3 = Cross2(c, a, p);
  bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}

}  // namespace

glm::quat EulerDeg(const glm::vec3& d) {
  const glm::vec3 r = glm::radians(d);
  glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return qy * qx * qz;
}

std::vector<Tri> BoxShape(const glm::vec3& size) { return BevelShape(size, 0.0f); }

std::vector<Tri> BevelShape(const glm::vec3& size, float bevel) {
  const glm::vec3 h = size * 0.5f;
  // The limit of 95 % of the smallest half side keeps each face from shrinking to nothing: size
  // (2, 2, 2) with bevel 5 uses 0.95.
  const float b = std::clamp(bevel, 0.0f, std::min({h.x, h.y, h.z}) * 0.95f);
  // The point of corner (sx, sy, sz) on the face across axis `axis`.
  auto pt = [&](int axis, glm::vec3 s) {
    // Size (2, 2, 2) with bevel 0.2 puts corner (1, 1, 1) at (1, 0.8, 0.8) on the x face and at
    // (0.8, 1, 0.8) on the y face.
    glm::vec3 p = h - glm::vec3(b);
    p[axis] = h[axis];
    return p * s;
  };
  std::vector<Tri> out;
  for (int axis = 0; axis < 3; ++axis)
    for (float sign : {-1.0f, 1.0f}) {
      int u = (axis + 1) % 3, v = (axis + 2) % 3;
      glm::vec3 s[4];
      for (int k = 0; k < 4; ++k) {
        s[k] = glm::vec3(1);
        s[k][axis] = sign;
      }
      s[0][u] = -1, s[0][v] = -1;
      s[1][u] = 1, s[1][v] = -1;
      s[2][u] = 1, s[2][v] = 1;
      s[3][u] = -1, s[3][v] = 1;
      AddQuad(out, pt(axis, s[0]), pt(axis, s[1]), pt(axis, s[2]), pt(axis, s[3]));
    }
  if (b > 0) {
    // The edge strips between two faces, then the corner triangles.
    for (int a1 = 0; a1 < 3; ++a1)
      for (int a2 = a1 + 1; a2 < 3; ++a2) {
        // The axis the edge runs along, since the three indices add up to 3: faces 0 and 2 meet
        // along 1.
        int c = 3 - a1 - a2;
        for (float s1 : {-1.0f, 1.0f})
          for (float s2 : {-1.0f, 1.0f}) {
            glm::vec3 lo(1), hi(1);
            lo[a1] = hi[a1] = s1;
            lo[a2] = hi[a2] = s2;
            lo[c] = -1;
            hi[c] = 1;
            AddQuad(out, pt(a1, lo), pt(a2, lo), pt(a2, hi), pt(a1, hi));
          }
      }
    for (float sx : {-1.0f, 1.0f})
      for (float sy : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f}) {
          glm::vec3 s(sx, sy, sz);
          out.push_back(MakeTri(pt(0, s), pt(1, s), pt(2, s)));
        }
  }
  return Outward(std::move(out));
}

std::vector<Tri> CylinderShape(float radiusBottom, float radiusTop, float height, int sides) {
  sides = std::max(sides, 3);
  const float h = height * 0.5f;
  return Outward(Loft({Ring(radiusBottom, -h, sides), Ring(radiusTop, h, sides)}, true, true));
}

std::vector<Tri> CapsuleShape(float radius, float length, int sides, int rings) {
  sides = std::max(sides, 3);
  rings = std::max(rings, 1);
  // Half the straight part: length 2 and radius 0.5 give 0.5, so the poles lie at -1 and 1. A
  // length below twice the radius gives 0, which makes a full sphere of that radius.
  const float half = std::max(length * 0.5f - radius, 0.0f);
  std::vector<std::vector<glm::vec3>> loft;
  for (int i = 0; i <= rings; ++i) {  // bottom cap, from the pole up to the equator
    float a = kPi * 0.5f * (1.0f - static_cast<float>(i) / static_cast<float>(rings));
    loft.push_back(Ring(radius * std::cos(a), -half - radius * std::sin(a), sides));
  }
  // The first ring here pairs with the bottom cap's last one to form the straight side; with half
  // at 0 that band has no area and is dropped by MeshData::Add.
  for (int i = 0; i <= rings; ++i) {
    float a = kPi * 0.5f * static_cast<float>(i) / static_cast<float>(rings);
    loft.push_back(Ring(radius * std::cos(a), half + radius * std::sin(a), sides));
  }
  return Outward(Loft(loft, false, false));
}

std::vector<Tri> SphereShape(const glm::vec3& radii, int sides, int rings) {
  sides = std::max(sides, 3);
  // One band would join two poles that are both points and give no surface.
  rings = std::max(rings, 2);
  std::vector<std::vector<glm::vec3>> loft;
  for (int i = 0; i <= rings; ++i) {
    float a = kPi * (static_cast<float>(i) / static_cast<float>(rings) - 0.5f);
    auto ring = Ring(std::cos(a), std::sin(a), sides);
    for (auto& p : ring) p *= radii;
    loft.push_back(std::move(ring));
  }
  return Outward(Loft(loft, false, false));
}

std::vector<Tri> WedgeShape(const glm::vec3& size) {
  const glm::vec3 h = size * 0.5f;
  std::vector<glm::vec2> profile{{-h.z, -h.y}, {h.z, -h.y}, {-h.z, h.y}};
  return ExtrudeShape(profile, size.x, "zy");
}

// Cuts off, one at a time, a corner that bulges outward and has no other point in its triangle,
// until three are left. The square (0,0), (1,0), (1,1), (0,1) gives 3, 0, 1 and then 1, 2, 3. The
// triangles come out counter-clockwise whichever way the outline turns, and ExtrudeShape relies on
// that for its caps.
std::vector<int> Triangulate(const std::vector<glm::vec2>& outline) {
  const int n = static_cast<int>(outline.size());
  std::vector<int> out;
  if (n < 3) return out;
  double area = 0;
  for (int i = 0; i < n; ++i) {
    const glm::vec2 &a = outline[static_cast<size_t>(i)], &b = outline[static_cast<size_t>((i + 1) % n)];
    area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  if (std::abs(area) < 1e-10) return out;
  std::vector<int> ring(static_cast<size_t>(n));
  // A clockwise outline is walked backwards, so that below a positive turn means a convex corner
  // in both cases.
  for (int i = 0; i < n; ++i) ring[static_cast<size_t>(i)] = area > 0 ? i : n - 1 - i;
  int guard = n * n;
  while (ring.size() > 3 && guard-- > 0) {
    bool clipped = false;
    for (size_t i = 0; i < ring.size(); ++i) {
      int ia = ring[(i + ring.size() - 1) % ring.size()], ib = ring[i], ic = ring[(i + 1) % ring.size()];
      glm::vec2 a = outline[static_cast<size_t>(ia)], b = outline[static_cast<size_t>(ib)],
                c = outline[static_cast<size_t>(ic)];
      if (Cross2(a, b, c) <= 1e-9f) continue;  // reflex or flat corner
      bool inside = false;
      // Indices are compared, not positions, so a repeated point blocks the ears it touches: a
      // square that lists its first point again at the end yields no triangles.
      for (int j : ring)
        if (j != ia && j != ib && j != ic && InTriangle(outline[static_cast<size_t>(j)], a, b, c)) {
          inside = true;
          break;
        }
      if (inside) continue;
      out.insert(out.end(), {ia, ib, ic});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    // Without an ear the triangles cut so far are thrown away, so a caller does not get half a
    // face.
    if (!clipped) return {};
  }
  if (ring.size() == 3) out.insert(out.end(), {ring[0], ring[1], ring[2]});
  return out;
}

std::vector<Tri> ExtrudeShape(const std::vector<glm::vec2>& outline, float depth, const std::string& plane) {
  std::vector<Tri> out;
  std::vector<int> idx = Triangulate(outline);
  if (idx.empty()) return out;
  double area = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    const glm::vec2 &a = outline[i], &b = outline[(i + 1) % outline.size()];
    area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  const bool ccw = area > 0;
  const float h = depth * 0.5f;
  // Outline point (a, b) at depth d, in shape space.
  auto place = [&](glm::vec2 p, float d) {
    if (plane == "xy") return glm::vec3(p.x, p.y, d);
    if (plane == "xz") return glm::vec3(p.x, d, p.y);
    return glm::vec3(d, p.y, p.x);  // "zy"
  };
  glm::vec2 lo = outline[0], hi = outline[0];
  for (auto p : outline) lo = glm::min(lo, p), hi = glm::max(hi, p);
  auto uv = [&](glm::vec2 p) { return (p - lo) / glm::max(hi - lo, glm::vec2(1e-6f)); };
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    glm::vec2 a = outline[static_cast<size_t>(idx[i])], b = outline[static_cast<size_t>(idx[i + 1])],
              c = outline[static_cast<size_t>(idx[i + 2])];
    out.push_back(MakeTri(place(a, h), place(b, h), place(c, h), uv(a), uv(b), uv(c)));
    out.push_back(MakeTri(place(a, -h), place(c, -h), place(b, -h), uv(a), uv(c), uv(b)));
  }
  for (size_t i = 0; i < outline.size(); ++i) {
    glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    if (glm::length(b - a) < 1e-7f) continue;
    // The wall corners are ordered for a counter-clockwise walk, so a clockwise outline has each
    // edge turned round.
    if (!ccw) std::swap(a, b);
    AddQuad(out, place(a, -h), place(b, -h), place(b, h), place(a, h));
  }
  // The "zy" and "xz" planes map the outline mirrored into space: turn every face over so
  // they all look outward.
  if (plane != "xy")
    for (Tri& t : out) std::swap(t.p[1], t.p[2]), std::swap(t.uv[1], t.uv[2]);
  return out;
}

// An unknown facing falls through to -z, so the caller checks the text first. For the x facings,
// size.x runs along z.
std::vector<Tri> QuadShape(const glm::vec2& size, const std::string& facing) {
  const glm::vec2 h = size * 0.5f;
  std::vector<Tri> out;
  glm::vec3 a, b, c, d;
  if (facing == "+y" || facing == "-y") {
    a = {-h.x, 0, -h.y}, b = {h.x, 0, -h.y}, c = {h.x, 0, h.y}, d = {-h.x, 0, h.y};
  } else if (facing == "+x" || facing == "-x") {
    a = {0, -h.y, -h.x}, b = {0, -h.y, h.x}, c = {0, h.y, h.x}, d = {0, h.y, -h.x};
  } else {
    a = {-h.x, -h.y, 0}, b = {h.x, -h.y, 0}, c = {h.x, h.y, 0}, d = {-h.x, h.y, 0};
  }
  out.push_back(MakeTri(a, b, c, {0, 0}, {1, 0}, {1, 1}));
  out.push_back(MakeTri(a, c, d, {0, 0}, {1, 1}, {0, 1}));
  glm::vec3 want = facing == "+y"   ? glm::vec3(0, 1, 0)
                   : facing == "-y" ? glm::vec3(0, -1, 0)
                   : facing == "+x" ? glm::vec3(1, 0, 0)
                   : facing == "-x" ? glm::vec3(-1, 0, 0)
                   : facing == "+z" ? glm::vec3(0, 0, 1)
                                    : glm::vec3(0, 0, -1);
  for (Tri& t : out)
    if (glm::dot(Normal(t), want) < 0) std::swap(t.p[1], t.p[2]), std::swap(t.uv[1], t.uv[2]);
  return out;
}

std::vector<Tri> DiscShape(float radius, int sides) {
  sides = std::max(sides, 3);
  std::vector<Tri> out;
  auto ring = Ring(radius, 0, sides);
  auto uv = [&](glm::vec3 p) { return glm::vec2(p.x, p.z) / (2 * radius) + glm::vec2(0.5f); };
  for (int i = 0; i < sides; ++i) {
    glm::vec3 a = ring[static_cast<size_t>(i)], b = ring[static_cast<size_t>((i + 1) % sides)];
    out.push_back(MakeTri(glm::vec3(0), b, a, {0.5f, 0.5f}, uv(b), uv(a)));
  }
  for (Tri& t : out)
    if (Normal(t).y < 0) std::swap(t.p[1], t.p[2]), std::swap(t.uv[1], t.uv[2]);
  return out;
}

// The slot is a list index and must be 0 or above. Normals are taken after the transform, so
// uneven scaling still gives each face its true direction.
void MeshData::Add(const std::vector<Tri>& tris, const glm::mat4& transform, const Rgba& color, int slot, bool keepUv) {
  if (slot >= static_cast<int>(slots_.size())) slots_.resize(static_cast<size_t>(slot) + 1);
  // A mirroring transform turns the winding over; keep the faces looking outward.
  const bool flip = glm::determinant(glm::mat3(transform)) < 0;
  for (const Tri& t : tris) {
    glm::vec3 p[3];
    glm::vec2 uv[3];
    for (int k = 0; k < 3; ++k) {
      int src = flip && k > 0 ? 3 - k : k;
      p[k] = glm::vec3(transform * glm::vec4(t.p[src], 1.0f));
      uv[k] = t.uv[src];
    }
    glm::vec3 n = glm::cross(p[1] - p[0], p[2] - p[0]);
    float len = glm::length(n);
    if (len < 1e-12f) continue;  // a face squashed to nothing
    n /= len;
    auto& list = slots_[static_cast<size_t>(slot)];
    for (int k = 0; k < 3; ++k) list.push_back(Vertex(p[k], n, uv[k], color));
  }
  // One part that keeps its uvs makes the whole mesh write them, because the arrays run in
  // parallel by vertex.
  anyUv_ = anyUv_ || keepUv;
}

// The normal is part of the key, so corners of faces at an angle stay apart and shading stays
// flat; a box ends up with 24 vertices, four for each face.
int MeshData::Vertex(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv, const Rgba& c) {
  // Faces of one plane and colour share their corners; the key is what the file will hold.
  auto q = [](float v) { return static_cast<long long>(std::llround(static_cast<double>(v) * 10000.0)); };
  // Values equal after rounding to four decimals match: 0.12341 and 0.12344 both give 1234, and
  // the first one's values are kept.
  std::array<long long, 12> key{q(p.x),  q(p.y),  q(p.z), q(n.x), q(n.y), q(n.z),
                                q(uv.x), q(uv.y), q(c.r), q(c.g), q(c.b), q(c.a)};
  auto [it, added] = index_.emplace(key, static_cast<int>(positions_.size()));
  if (added) {
    positions_.push_back(p);
    normals_.push_back(n);
    uvs_.push_back(uv);
    colors_.push_back(c);
  }
  return it->second;
}

int MeshData::triangleCount() const {
  size_t n = 0;
  for (auto& s : slots_) n += s.size() / 3;
  return static_cast<int>(n);
}

glm::vec3 MeshData::boundsMin() const {
  glm::vec3 lo(0);
  if (!positions_.empty()) lo = positions_[0];
  for (auto& p : positions_) lo = glm::min(lo, p);
  return lo;
}

glm::vec3 MeshData::boundsMax() const {
  glm::vec3 hi(0);
  if (!positions_.empty()) hi = positions_[0];
  for (auto& p : positions_) hi = glm::max(hi, p);
  return hi;
}

double Round4(double v) {
  double r = std::round(v * 10000.0) / 10000.0;
  return r == 0.0 ? 0.0 : r;  // no "-0"
}

nlohmann::json Vec(const glm::vec3& v) { return nlohmann::json::array({Round4(v.x), Round4(v.y), Round4(v.z)}); }

// Entry i of each array belongs to one vertex. One slot or none writes "triangles"; more write
// "subMeshes" in slot order, the order ModelBuilder's material lists follow.
nlohmann::json MeshData::ToJson() const {
  using nlohmann::json;
  json vertices = json::array(), normals = json::array(), uvs = json::array(), colors = json::array();
  for (size_t i = 0; i < positions_.size(); ++i) {
    vertices.push_back(Vec(positions_[i]));
    normals.push_back(Vec(normals_[i]));
    if (anyUv_) uvs.push_back(json::array({Round4(uvs_[i].x), Round4(uvs_[i].y)}));
    const Rgba& c = colors_[i];
    colors.push_back(json::array({Round4(c.r), Round4(c.g), Round4(c.b), Round4(c.a)}));
  }
  json out = json::object();
  out["vertices"] = std::move(vertices);
  out["normals"] = std::move(normals);
  if (anyUv_) out["uv"] = std::move(uvs);
  out["colors"] = std::move(colors);
  if (slots_.size() <= 1) {
    out["triangles"] = slots_.empty() ? json::array() : json(slots_[0]);
  } else {
    json subs = json::array();
    for (auto& s : slots_) subs.push_back(s);
    out["subMeshes"] = std::move(subs);
  }
  return out;
}

}  // namespace artgen
