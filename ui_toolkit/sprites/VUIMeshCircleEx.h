#pragma once
// A disc with an outer ring whose vertex colour runs from the disc colour to `colorEdge`:
// a soft or coloured rim around a picture cut out of an atlas frame.
#include <cstdint>
#include <glm/glm.hpp>
#include <string>

#include "engine/Engine.h"
#include "ui_toolkit/sprites/VUIMeshShape.h"
#include "ui_toolkit/util/VUIGeometry.h"

class VUIMeshCircleEx : public VUIMeshShape {
 public:
  engine::Color colorEdge = engine::Color::White();
  float radius = 50.0f;
  float radiusEdge = 70.0f;
  int32_t sectors = 15;
  glm::vec2 textureOffset{0.0f, 0.0f};

  // The disc and ring for a frame of w x h UI units with uv (left, top, right, bottom).
  void BuildGeometry(VUIGeometry& out, float w, float h, const glm::vec4& uv) const;

  void UpdateMesh() override;

  static void Reflect(engine::TypeInfo<VUIMeshCircleEx>& t);
};
