#pragma once
// Shared pieces of the gun's quad streams (tracers, casings, particle stream): each draws
// all its particles as one mesh of world-space quads rebuilt on the processor every frame.
#include <cmath>
#include <glm/glm.hpp>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace quad_stream {

// Stored in a stream's `_circle`, it marks the stream as ended; streams and the muzzle test
// for exactly this value.
inline constexpr float kEndValue = std::numeric_limits<float>::max();

// One quad of the casings and of the particle stream: thrown from the gun, falling and
// fading over one cycle before it starts over.
struct Particle {
  glm::vec3 pos{0.0f};
  float rx = 0.0f, ry = 0.0f, rz = 0.0f;  // Euler angles, degrees
  float scale = 0.0f;
  float alpha = 0.0f;
  float fallSpeed = 0.0f;
  float rxSpeed = 0.0f, rySpeed = 0.0f, rzSpeed = 0.0f;
  float xSpeed = 0.0f, ySpeed = 0.0f, zSpeed = 0.0f;
  float AliveTime = 0.0f;                      // seconds since it last left the gun
  float LuchTime = 0.0f;                       // stream-clock time of its first launch
  engine::Color clr = engine::Color::White();  // the alpha is the fade
};

// Particle i's four corners: pos - A*a + B*b, pos - A*a - B*b, pos + A*a - B*b, pos + A*a + B*b.
inline void PutQuad(std::vector<glm::vec3>& points, std::vector<glm::vec2>& uvs, std::vector<engine::Color>& colors,
                    size_t i, glm::vec3 pos, glm::vec3 a, glm::vec3 b, const glm::vec2 (&uv)[4], engine::Color clr) {
  const size_t base = 4 * i;
  points[base] = pos - a + b;
  points[base + 1] = pos - a - b;
  points[base + 2] = pos + a - b;
  points[base + 3] = pos + a + b;
  for (size_t k = 0; k < 4; ++k) {
    uvs[base + k] = uv[k];
    colors[base + k] = clr;
  }
}

// Two triangles per quad: (b, b+1, b+3) and (b+3, b+1, b+2).
inline std::vector<int> Triangles(size_t count) {
  std::vector<int> indices;
  indices.reserve(6 * count);
  for (size_t i = 0; i < count; ++i) {
    const int b = static_cast<int>(4 * i);
    indices.insert(indices.end(), {b, b + 1, b + 3, b + 3, b + 1, b + 2});
  }
  return indices;
}

inline void Upload(engine::Mesh& mesh, const std::vector<glm::vec3>& points, const std::vector<glm::vec2>& uvs,
                   const std::vector<engine::Color>& colors, size_t count) {
  mesh.SetVertices(points);
  mesh.SetUV(uvs);
  mesh.SetColors(colors);
  mesh.SetTriangles(Triangles(count));
}

// The mesh holder and renderer a stream draws with, added to its object (an existing holder
// is reused); no shadows.
inline std::shared_ptr<engine::Mesh> Attach(engine::GameObject& go, const std::shared_ptr<engine::Material>& material,
                                            engine::Ref<engine::MeshFilter>& filter,
                                            engine::Ref<engine::MeshRenderer>& renderer) {
  auto* f = go.GetComponent<engine::MeshFilter>();
  if (!f) f = go.AddComponent<engine::MeshFilter>();
  auto* r = go.GetComponent<engine::MeshRenderer>();
  if (!r) r = go.AddComponent<engine::MeshRenderer>();
  r->castShadows = false;
  r->receiveShadows = false;
  if (material) r->SetSharedMaterial(material);
  auto mesh = std::make_shared<engine::Mesh>();
  f->SetSharedMesh(mesh);
  filter = engine::Ref<engine::MeshFilter>(f);
  renderer = engine::Ref<engine::MeshRenderer>(r);
  return mesh;
}

}  // namespace quad_stream
