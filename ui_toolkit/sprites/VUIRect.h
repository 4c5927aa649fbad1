#pragma once
// An axis-aligned rectangle on a scene object, kept in world coordinates: the travel area
// of slider knobs, the clip area of bars and the hole of holed sprites.
#include "engine/Engine.h"

class VUIRect : public engine::Component {
 public:
  bool Static = true;
  engine::Rect rect;
  engine::Rect rectWorld;

  void Awake() override { UpdateRect(); }
  void Start() override { UpdateRect(); }
  void Update() override {
    if (!Static) UpdateRect();
  }

  // Only the two corners are transformed, so a rotated object does not give its true bounds.
  void UpdateRect();
  const engine::Rect& GetRect() const { return rectWorld; }
  engine::Rect GetRectLocal(const engine::Transform& t) const;
  // The overlap of a and b; a width or height of 0 when they do not overlap.
  static engine::Rect RectIntersect(const engine::Rect& a, const engine::Rect& b);

  static void Reflect(engine::TypeInfo<VUIRect>& t);
};
