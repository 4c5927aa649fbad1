/*
 * Holds the mesh lists that a label fills, moves and passes on. The reading and writing functions
 * append whole lists, and the bounds follow the vertices only when RecalculateBounds runs,
 * directly or through TRS.
 */
#include "ui_toolkit/util/VUIGeometry.h"

void VUIGeometry::RecalculateBounds() {
  if (vertices.empty()) {
    bounds = engine::Bounds();
    return;
  }
  // Starts from a real vertex, not from zero, so that a box lying away from the origin does not
  // stretch to include it.
  glm::vec3 mn = vertices.front(), mx = vertices.front();
  for (const glm::vec3& v : vertices) {
    mn = glm::min(mn, v);
    mx = glm::max(mx, v);
  }
  bounds.SetMinMax(mn, mx);
}

void VUIGeometry::Clear() {
  vertices.clear();
  triangles.clear();
  uv.clear();
  colors.clear();
}

void VUIGeometry::ReadIn(const std::vector<glm::vec3>& v, const std::vector<int>& t, const std::vector<glm::vec2>& u,
                         const std::vector<engine::Color>& c) {
  vertices.insert(vertices.end(), v.begin(), v.end());
  // Indices are copied unchanged, so they must already count from the start of the combined vertex
  // list.
  triangles.insert(triangles.end(), t.begin(), t.end());
  uv.insert(uv.end(), u.begin(), u.end());
  colors.insert(colors.end(), c.begin(), c.end());
}

void VUIGeometry::ReReadIn(const std::vector<glm::vec3>& v, const std::vector<int>& t, const std::vector<glm::vec2>& u,
                           const std::vector<engine::Color>& c) {
  // Clearing comes first, so the arguments must not be this geometry's own lists.
  Clear();
  ReadIn(v, t, u, c);
}

void VUIGeometry::WriteOut(std::vector<glm::vec3>& v, std::vector<int>& t, std::vector<glm::vec2>& u,
                           std::vector<engine::Color>& c) const {
  // Appends; the caller's existing contents stay in front.
  v.insert(v.end(), vertices.begin(), vertices.end());
  t.insert(t.end(), triangles.begin(), triangles.end());
  u.insert(u.end(), uv.begin(), uv.end());
  c.insert(c.end(), colors.begin(), colors.end());
}

void VUIGeometry::TRS(const glm::mat4& m) {
  if (m == glm::mat4(1.0f)) return;
  for (glm::vec3& v : vertices) v = glm::vec3(m * glm::vec4(v, 1.0f));
  RecalculateBounds();
}
