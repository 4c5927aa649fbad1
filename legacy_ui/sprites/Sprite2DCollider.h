#pragma once
// The collision test between 2D sprites. It brings both world shapes up to date and reports
// no contact: whether shapes are ever to be tested against each other is not settled, so no
// pair test runs and each of them answers false.
#include <glm/glm.hpp>

#include "legacy_ui/sprites/Sprite2D.h"

class Sprite2DCollider {
 public:
  // The contact point is not written.
  static bool Collide(Sprite2D& sprite1, Sprite2D& sprite2, glm::vec2& collide_position);

  static bool Circle2Circle(Sprite2D&, Sprite2D&, glm::vec2&) { return false; }
  static bool Circle2Rectangle(Sprite2D&, Sprite2D&, glm::vec2&) { return false; }
  static bool Circle2Polygon(Sprite2D&, Sprite2D&, glm::vec2&) { return false; }
  static bool Rectangle2Rectangle(Sprite2D&, Sprite2D&, glm::vec2&) { return false; }
  static bool Rectangle2Polygon(Sprite2D&, Sprite2D&, glm::vec2&) { return false; }
  static bool Polygon2Polygon(Sprite2D&, Sprite2D&, glm::vec2&) { return false; }
};
