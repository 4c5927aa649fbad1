#pragma once
// Triangle geometry: positions with optional normals, two uv sets and vertex colours,
// split into sub-meshes (one material each). The GPU copy is refreshed when it changed.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/GpuHandles.h"

namespace engine {

class Mesh {
 public:
  Mesh() = default;
  Mesh(const Mesh& other);
  Mesh& operator=(const Mesh& other);

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  const std::vector<glm::vec3>& vertices() const { return vertices_; }
  const std::vector<glm::vec3>& normals() const { return normals_; }
  const std::vector<glm::vec2>& uv() const { return uv_; }
  const std::vector<glm::vec2>& uv2() const { return uv2_; }
  const std::vector<Color>& colors() const { return colors_; }
  // Setting the vertices recalculates the bounds.
  void SetVertices(std::vector<glm::vec3> v);
  void SetNormals(std::vector<glm::vec3> v);
  void SetUV(std::vector<glm::vec2> v);
  void SetUV2(std::vector<glm::vec2> v);
  void SetColors(std::vector<Color> v);

  // Triangle indices of every sub-mesh together / of one sub-mesh.
  std::vector<int> triangles() const;
  void SetTriangles(std::vector<int> t);
  int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
  void SetSubMeshCount(int count);
  const std::vector<int>& GetTriangles(int subMesh) const;
  void SetTriangles(std::vector<int> t, int subMesh);

  const Bounds& bounds() const { return bounds_; }
  void RecalculateBounds();
  void RecalculateNormals();
  // Removes all vertex data and triangles.
  void Clear();

  // Indices outside the vertex list are logged and dropped at upload; this checks them.
  bool IsValid() const;

  uint64_t version() const { return version_; }
  gpu::MeshBuffers* gpuBuffers() const { return gpu_.get(); }
  void SetGpuBuffers(std::shared_ptr<gpu::MeshBuffers> b) const { gpu_ = std::move(b); }

  // A unit quad in the x-y plane centred on the origin, facing -z (toward the camera).
  static std::shared_ptr<Mesh> Quad(float width = 1.0f, float height = 1.0f, Color color = Color::White());

 private:
  void Touch() { ++version_; }

  std::string name_;
  std::vector<glm::vec3> vertices_, normals_;
  std::vector<glm::vec2> uv_, uv2_;
  std::vector<Color> colors_;
  std::vector<std::vector<int>> subMeshes_{{}};
  Bounds bounds_;
  uint64_t version_ = 1;
  mutable std::shared_ptr<gpu::MeshBuffers> gpu_;
};

}  // namespace engine
