#pragma once
// The vertex, triangle, texture-coordinate and colour lists of a label's glyph quads,
// with their bounding box.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Math.h"

class VUIGeometry {
 public:
  std::vector<glm::vec3> vertices;
  std::vector<int> triangles;
  std::vector<glm::vec2> uv;
  std::vector<engine::Color> colors;
  engine::Bounds bounds;

  const std::vector<glm::vec3>& Vertices() const { return vertices; }
  const std::vector<int>& Triangles() const { return triangles; }
  const std::vector<glm::vec2>& Uv() const { return uv; }
  const std::vector<engine::Color>& Colors() const { return colors; }
  const engine::Bounds& Bounds() const { return bounds; }

  // Zero box without vertices, else the box from their minimum to their maximum.
  void RecalculateBounds();
  // Empties the lists; the bounds stay as they were.
  void Clear();
  void ReadIn(const std::vector<glm::vec3>& v, const std::vector<int>& t, const std::vector<glm::vec2>& u,
              const std::vector<engine::Color>& c);
  void ReReadIn(const std::vector<glm::vec3>& v, const std::vector<int>& t, const std::vector<glm::vec2>& u,
                const std::vector<engine::Color>& c);
  void WriteOut(std::vector<glm::vec3>& v, std::vector<int>& t, std::vector<glm::vec2>& u,
                std::vector<engine::Color>& c) const;
  // Applies m to every vertex as a point and recalculates the bounds; the identity does
  // nothing at all (stale bounds stay stale).
  void TRS(const glm::mat4& m);
};
