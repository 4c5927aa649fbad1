#pragma once
// Small helpers of the UI toolkit: control bounds, object paths, digits and named calls.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Value.h"

namespace engine {
class Component;
class GameObject;
class Material;
class Transform;
}  // namespace engine

class VUITool {
 public:
  VUITool() = delete;

  // World-space box around the rectangles of every control on active objects at and below
  // t; the zero-size box at t's position when there is none. Each control spans (0, 0) to
  // (size.x, -size.y) of its local space here, unlike its centred hit rectangle.
  static engine::Bounds CalculateAbsoluteControlBounds(const engine::Transform& t, bool includeInactive);
  // The same box for the controls at and below child, in root's local space; the zero-size
  // box at the origin when there is none.
  static engine::Bounds CalculateRelativeControlBounds(const engine::Transform& root, const engine::Transform& child,
                                                       bool includeInactive);
  static engine::Bounds CalculateRelativeControlBounds(const engine::Transform& t, bool includeInactive);

  // "\"Root/Child/Object\"": the names from the topmost ancestor down, quoted.
  static std::string GetHierarchy(const engine::GameObject& object);
  // Decimal digits, least significant first (1203 gives 3, 0, 2, 1).
  static std::vector<int32_t> UintToNumberArray(uint32_t value);
  // Calls a named message the object's type registered. A missing message or a failing call
  // logs two warnings: what went wrong, then "functionName:" and the name.
  static void ObjectFunctionInvoke(engine::Component& object, const std::string& functionName,
                                   const engine::Value& argument = {});
  // A new material of the UI's sprite shader "Velmora/Sprite".
  static std::shared_ptr<engine::Material> CreateUITextureMaterial();
};
