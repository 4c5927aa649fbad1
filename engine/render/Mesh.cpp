/*
 * Holds a mesh's vertex arrays and its index lists, one per sub-mesh, and derives bounds and
 * normals from them. Methods that change vertex or index data call Touch() afterwards;
 * RecalculateBounds leaves that to its caller. Setting vertices refreshes the bounds but not the
 * normals, which need a call of their own.
 */
#include "engine/render/Mesh.h"

namespace engine {

// Members not listed here start at their defaults in the copy, so a new data field must be added
// both here and in operator= to be copied.
Mesh::Mesh(const Mesh& o)
    : name_(o.name_),
      vertices_(o.vertices_),
      normals_(o.normals_),
      uv_(o.uv_),
      uv2_(o.uv2_),
      colors_(o.colors_),
      subMeshes_(o.subMeshes_),
      bounds_(o.bounds_) {}

Mesh& Mesh::operator=(const Mesh& o) {
  if (this == &o) return *this;
  name_ = o.name_;
  vertices_ = o.vertices_;
  normals_ = o.normals_;
  uv_ = o.uv_;
  uv2_ = o.uv2_;
  colors_ = o.colors_;
  subMeshes_ = o.subMeshes_;
  bounds_ = o.bounds_;
  Touch();
  return *this;
}

void Mesh::SetVertices(std::vector<glm::vec3> v) {
  vertices_ = std::move(v);
  RecalculateBounds();
  Touch();
}
void Mesh::SetNormals(std::vector<glm::vec3> v) {
  normals_ = std::move(v);
  Touch();
}
void Mesh::SetUV(std::vector<glm::vec2> v) {
  uv_ = std::move(v);
  Touch();
}
void Mesh::SetUV2(std::vector<glm::vec2> v) {
  uv2_ = std::move(v);
  Touch();
}
void Mesh::SetColors(std::vector<Color> v) {
  colors_ = std::move(v);
  Touch();
}

std::vector<int> Mesh::triangles() const {
  std::vector<int> all;
  for (auto& s : subMeshes_) all.insert(all.end(), s.begin(), s.end());
  return all;
}

void Mesh::SetTriangles(std::vector<int> t) {
  subMeshes_.assign(1, std::move(t));
  Touch();
}

void Mesh::SetSubMeshCount(int count) {
  // One list remains even for a count of zero; shrinking drops the lists at the end.
  subMeshes_.resize(static_cast<size_t>(std::max(1, count)));
  Touch();
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
  static const std::vector<int> kNone;
  if (subMesh < 0 || subMesh >= subMeshCount()) return kNone;
  return subMeshes_[static_cast<size_t>(subMesh)];
}

void Mesh::SetTriangles(std::vector<int> t, int subMesh) {
  if (subMesh < 0) return;
  // Gaps become empty lists: setting sub-mesh 3 on a mesh with one list also creates 1 and 2.
  if (subMesh >= subMeshCount()) subMeshes_.resize(static_cast<size_t>(subMesh + 1));
  subMeshes_[static_cast<size_t>(subMesh)] = std::move(t);
  Touch();
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds();
    return;
  }
  // Written out in floats, as glm::min and glm::max take them (b < a ? b : a): meshes made
  // every frame (particles, labels) pass here, and unoptimised builds call each operator.
  float lo[3] = {vertices_[0].x, vertices_[0].y, vertices_[0].z};
  // Both corners start at the first vertex; starting at zero would stretch the box to the origin
  // for a mesh lying away from it.
  float hi[3] = {lo[0], lo[1], lo[2]};
  for (const glm::vec3& v : vertices_) {
    const float* p = &v.x;
    for (int k = 0; k < 3; ++k) {
      const float f = p[k];
      lo[k] = f < lo[k] ? f : lo[k];
      hi[k] = hi[k] < f ? f : hi[k];
    }
  }
  bounds_.SetMinMax({lo[0], lo[1], lo[2]}, {hi[0], hi[1], hi[2]});
}

void Mesh::RecalculateNormals() {
  std::vector<glm::vec3> n(vertices_.size(), glm::vec3(0.0f));
  for (auto& s : subMeshes_)
    for (size_t i = 0; i + 2 < s.size(); i += 3) {
      // A negative index becomes a huge size_t, so the range check below skips it too.
      size_t a = static_cast<size_t>(s[i]), b = static_cast<size_t>(s[i + 1]), c = static_cast<size_t>(s[i + 2]);
      if (a >= n.size() || b >= n.size() || c >= n.size()) continue;
      // Clockwise front faces (left-handed world): the cross product points toward the viewer.
      glm::vec3 f = glm::cross(vertices_[c] - vertices_[a], vertices_[b] - vertices_[a]);
      // The cross product is twice the triangle's area in length, so larger triangles weigh more
      // in a shared vertex's normal.
      n[a] += f;
      n[b] += f;
      n[c] += f;
    }
  // A vertex in no triangle has a zero sum, which cannot be normalized, so it gets a fixed normal.
  for (auto& v : n) v = glm::length(v) > 0.0f ? glm::normalize(v) : glm::vec3(0, 0, -1);
  normals_ = std::move(n);
  Touch();
}

void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  uv_.clear();
  uv2_.clear();
  colors_.clear();
  subMeshes_.assign(1, {});
  bounds_ = Bounds();
  Touch();
}

bool Mesh::IsValid() const {
  for (auto& s : subMeshes_) {
    if (s.size() % 3 != 0) return false;
    for (int i : s)
      if (i < 0 || static_cast<size_t>(i) >= vertices_.size()) return false;
  }
  return true;
}

std::shared_ptr<Mesh> Mesh::Quad(float w, float h, Color color) {
  auto m = std::make_shared<Mesh>();
  m->SetName("Quad");
  // Centred on the origin: w = 2 and h = 1 span (-1, -0.5) to (1, 0.5), from bottom left by way of
  // top left.
  m->SetVertices({{-w / 2, -h / 2, 0}, {-w / 2, h / 2, 0}, {w / 2, h / 2, 0}, {w / 2, -h / 2, 0}});
  m->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  m->SetColors({color, color, color, color});
  m->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
  m->SetTriangles({0, 1, 2, 0, 2, 3});
  return m;
}

}  // namespace engine
