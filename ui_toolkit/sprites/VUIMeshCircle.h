#pragma once
// A filled disc cut out of an atlas frame: a fan of `sectors` triangles around the centre,
// showing the frame's pixels around `textureOffset` one UI unit per pixel.
#include <cstdint>
#include <glm/glm.hpp>
#include <string>

#include "engine/Engine.h"
#include "ui_toolkit/sprites/VUIMeshShape.h"
#include "ui_toolkit/util/VUIGeometry.h"

class VUIMeshCircle : public VUIMeshShape {
 public:
  float radius = 50.0f;
  int32_t sectors = 15;
  glm::vec2 textureOffset{0.0f, 0.0f};

  // The disc for a frame of w x h UI units with uv (left, top, right, bottom).
  void BuildGeometry(VUIGeometry& out, float w, float h, const glm::vec4& uv) const;

  // The texture coordinate per UI unit of a frame, and where the disc's centre shows it.
  static glm::vec2 Texel(float w, float h, const glm::vec4& uv);
  static glm::vec2 CentreUV(const glm::vec2& texel, const glm::vec4& uv, const glm::vec2& textureOffset);
  // The angle of rim point i, radians, computed in the order the game's numbers expect.
  static float RimAngle(int32_t sectors, int32_t i);

  void UpdateMesh() override;

  static void Reflect(engine::TypeInfo<VUIMeshCircle>& t);
};
