#pragma once
// Small helpers of the UI toolkit: control bounds, object paths, digits and named calls, and
// the colour markup of label texts ("{color:RRGGBBAA}" pushes a colour, "{color}" pops it).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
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

  static constexpr std::string_view colorBeginFlag = "{color:";
  static constexpr std::string_view colorEndFlag = "{color}";

  // The number of characters of the tag at `index` (7 for a pop, 16 for a push), 0 when
  // there is none. With a stack, a pop removes its top (never the base colour) and a push
  // adds the tag's colour with the alpha of the colour it nests in.
  static int ParseSymbol(std::string_view text, size_t index, std::vector<engine::Color>* colors);
  // The text without its tags, with every backslash-n turned into a line break.
  static std::string StripSymbols(std::string_view text);
  // Eight hexadecimal digits from `offset`, RRGGBBAA.
  static engine::Color ParseColor(std::string_view text, size_t offset);
  static std::string EncodeColor(const engine::Color& c);
  static std::string ColorToStringBeginFlag(const engine::Color& c);
  static std::string ColorString(std::string_view text, const engine::Color& c);
  // Replaces "{0}", "{1}", ... by the arguments in index order; text inserted for an
  // earlier index is itself subject to the later replacements.
  static std::string StringFormat(std::string format, const std::vector<engine::Value>& args);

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
