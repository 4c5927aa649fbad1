#pragma once
// A pie slice of a rectangular sprite between two angles (a clock wipe), counter-clockwise
// from the sprite's right, 0 to 360 degrees.
#include <array>
#include <glm/glm.hpp>
#include <string>

#include "engine/Engine.h"
#include "ui_toolkit/sprites/VUIMeshShape.h"
#include "ui_toolkit/util/VUIGeometry.h"

class VUIMeshSector : public VUIMeshShape {
 public:
  bool flipX = false;
  bool flipY = false;
  float angleBegin = 0.0f;
  float angleEnd = 0.0f;

  // The slice for a frame of w x h UI units with uv (left, top, right, bottom), snapped for
  // an object at `worldPosition`. Normalises and stores both angles first.
  void BuildGeometry(VUIGeometry& out, float w, float h, const glm::vec4& uv, const glm::vec3& worldPosition);

  // Into 0..360 by whole turns (360 stays 360). Not a number or an infinity has no
  // direction: it is logged and read as 0.
  static float NormalizeAngle(float degrees);
  // Where the ray at `degrees` meets the sprite's sides, with the side boundaries at fixed
  // 45-degree steps whatever the frame's shape; corners s0..s3 from the top left clockwise.
  static glm::vec3 GetVertex(float degrees, const std::array<glm::vec3, 4>& corners);
  // The texture coordinate along the side the angle belongs to, clamped to that side.
  static glm::vec2 GetUV(float degrees, const std::array<glm::vec2, 4>& uvs, const std::array<glm::vec3, 4>& corners,
                         const glm::vec3& point);

  void UpdateMesh() override;

  static void Reflect(engine::TypeInfo<VUIMeshSector>& t);
};
