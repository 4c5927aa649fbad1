/*
 * Collects stateless helpers for control bounds, calls to registered methods by name, and the
 * toolkit's colour markup and text formatting. The bounds functions share one walk over the
 * controls and differ in the space the corners are mapped to. ParseSymbol is the one place that
 * recognises a tag: with a colour stack it also applies the tag, while StripSymbols passes none
 * and uses only the length. The encoding helpers write the form that ParseSymbol reads.
 */
#include "ui_toolkit/util/VUITool.h"

#include <cstdint>
#include <cstdio>
#include <exception>
#include <optional>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Transform.h"
#include "ui_toolkit/input/VUIControlImpl.h"
#include "ui_toolkit/util/VUIMath.h"

namespace {

// Grows `box` (created at the first corner) around the four rectangle corners of every
// control at and below t, each mapped by `toSpace` from the control's local space.
template <class ToSpace>
std::optional<engine::Bounds> ControlBounds(const engine::Transform& t, ToSpace toSpace) {
  std::optional<engine::Bounds> box;
  for (VUIControlImpl* control : t.gameObject().GetComponentsInChildren<VUIControlImpl>(false)) {
    const glm::vec2 s = control->size;
    // A control extends right and down from its local origin. All four corners are mapped, since
    // under rotation two opposite ones would not give the full box.
    const glm::vec3 corners[] = {{0, 0, 0}, {s.x, 0, 0}, {0, -s.y, 0}, {s.x, -s.y, 0}};
    for (const glm::vec3& local : corners) {
      glm::vec3 p = toSpace(control->transform().TransformPoint(local));
      // Starting from the first corner keeps the origin out of the box, and an empty result tells
      // the callers that no control was found.
      if (!box)
        box = engine::Bounds(p, glm::vec3(0.0f));
      else
        box->Encapsulate(p);
    }
  }
  return box;
}

// The text form of a format argument: numbers as the shortest decimal, booleans as the
// game's "True"/"False", vectors as "(x, y, z)".
std::string ValueText(const engine::Value& v) {
  auto number = [](float f) {
    char buf[32];
    // %g keeps six significant digits and drops trailing zeros: 2.50 becomes 2.5, and 1234567
    // becomes 1.23457e+06.
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(f));
    return std::string(buf);
  };
  if (v.IsBool()) return v.AsBool() ? "True" : "False";
  if (v.IsInt()) return std::to_string(v.AsInt());
  if (v.IsFloat()) return number(v.AsFloat());
  if (v.IsVec3()) {
    const glm::vec3 p = v.AsVec3();
    std::string s = "(";
    s.append(number(p.x)).append(", ").append(number(p.y)).append(", ").append(number(p.z)).append(")");
    return s;
  }
  return v.AsString();
}

}  // namespace

engine::Bounds VUITool::CalculateAbsoluteControlBounds(const engine::Transform& t, bool /*includeInactive*/) {
  auto box = ControlBounds(t, [](const glm::vec3& world) { return world; });
  // Without any control the result is a box of zero size at the transform's own position.
  return box ? *box : engine::Bounds(t.position(), glm::vec3(0.0f));
}

engine::Bounds VUITool::CalculateRelativeControlBounds(const engine::Transform& root, const engine::Transform& child,
                                                       bool /*includeInactive*/) {
  // Corners arrive in world space and are taken into root's local space, so the box is aligned to
  // root's axes. Without controls it is a zero box at root's origin.
  auto box = ControlBounds(child, [&root](const glm::vec3& world) { return root.InverseTransformPoint(world); });
  return box ? *box : engine::Bounds(glm::vec3(0.0f), glm::vec3(0.0f));
}

engine::Bounds VUITool::CalculateRelativeControlBounds(const engine::Transform& t, bool /*includeInactive*/) {
  return CalculateRelativeControlBounds(t, t, false);
}

std::string VUITool::GetHierarchy(const engine::GameObject& object) {
  std::string path = object.name();
  // Walks up and puts each parent in front, so the path reads from the topmost object down, in
  // double quotes.
  for (const engine::Transform* p = object.transform().parent(); p; p = p->parent())
    path = p->gameObject().name() + "/" + path;
  return "\"" + path + "\"";
}

std::vector<int32_t> VUITool::UintToNumberArray(uint32_t value) {
  std::vector<int32_t> digits;
  // Digits come out lowest first: 305 gives 5, 0, 3. The loop tests at its end so that 0 still
  // yields one digit.
  do {
    digits.push_back(static_cast<int32_t>(value % 10u));
    value /= 10u;
  } while (value != 0u);
  return digits;
}

void VUITool::ObjectFunctionInvoke(engine::Component& object, const std::string& functionName,
                                   const engine::Value& argument) {
  // Only what a type declared in the registry can be called: no hidden members by name.
  std::string error;
  const engine::Registry& registry = engine::Registry::Instance();
  if (const engine::MessageFn* fn = registry.FindMessage(object, functionName)) {
    // A standard exception from the called method ends as a warning and does not reach the caller;
    // exceptions of other types pass through.
    try {
      (*fn)(object, argument);
      return;
    } catch (const std::exception& e) {
      error = e.what();
    }
  } else {
    const engine::TypeInfoBase* info = registry.InfoOf(object);
    error = "no method '" + functionName + "' on " + (info ? info->name : std::string("an unregistered type"));
  }
  engine::Log::Warning(error);
  engine::Log::Warning("functionName:" + functionName);
}

std::shared_ptr<engine::Material> VUITool::CreateUITextureMaterial() {
  return std::make_shared<engine::Material>(std::string("Velmora/Sprite"));
}

// Returns the number of characters the tag at index takes up, or 0 when there is none. A null
// colors only measures.
int VUITool::ParseSymbol(std::string_view text, size_t index, std::vector<engine::Color>* colors) {
  if (index + 6 >= text.size()) return 0;
  if (text.substr(index, 7) == colorEndFlag) {
    // The bottom entry is the base colour and is not popped, so surplus end tags do no harm.
    if (colors && colors->size() > 1) colors->pop_back();
    return 7;
  }
  // An opening tag is 16 characters: 7 of flag, 8 hexadecimal digits and the closing brace at
  // index + 15. The digits are not checked; ParseColor reads any other character as F.
  if (index + 15 >= text.size() || text.substr(index, 7) != colorBeginFlag || text[index + 15] != '}') return 0;
  if (colors) {
    engine::Color c = ParseColor(text, index + 7);
    // The tag's own alpha is ignored: fading a label fades its coloured spans with it.
    c.a = colors->empty() ? 1.0f : colors->back().a;
    colors->push_back(c);
  }
  return 16;
}

std::string VUITool::StripSymbols(std::string_view text) {
  std::string s;
  s.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // A backslash followed by n, typed as two characters, becomes one real line break.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      s += '\n';
      ++i;
    } else {
      s += text[i];
    }
  }
  for (size_t i = 0; i < s.size();) {
    // After an erase i stays, because the following text has moved into its place; this way
    // adjacent tags are both removed. The brace test relies on both flags starting with '{'.
    int n = s[i] == '{' ? ParseSymbol(s, i, nullptr) : 0;
    if (n > 0)
      s.erase(i, static_cast<size_t>(n));
    else
      ++i;
  }
  return s;
}

engine::Color VUITool::ParseColor(std::string_view text, size_t offset) {
  float ch[4] = {0, 0, 0, 0};
  for (int k = 0; k < 4; ++k) {
    size_t at = offset + static_cast<size_t>(k) * 2;
    // Missing characters count as F, so six digits give full alpha. A pair such as "80" is 8 * 16
    // + 0 = 128, about 0.502.
    char hi = at < text.size() ? text[at] : 'F';
    char lo = at + 1 < text.size() ? text[at + 1] : 'F';
    ch[k] = static_cast<float>(VUIMath::HexToDecimal(hi) * 16 + VUIMath::HexToDecimal(lo)) * 0.003921569f;
  }
  return {ch[0], ch[1], ch[2], ch[3]};
}

std::string VUITool::EncodeColor(const engine::Color& c) {
  char buf[9];
  // Zero padding keeps the eight digits that ParseSymbol counts on; the ninth byte is the
  // terminator. Red 1, green 0.5, blue 0, alpha 1 gives FF8000FF, as 127.5 rounds to the even 128.
  std::snprintf(buf, sizeof buf, "%08X", static_cast<uint32_t>(VUIMath::ColorToInt(c)));
  return buf;
}

std::string VUITool::ColorToStringBeginFlag(const engine::Color& c) {
  return std::string(colorBeginFlag) + EncodeColor(c) + "}";
}

std::string VUITool::ColorString(std::string_view text, const engine::Color& c) {
  return ColorToStringBeginFlag(c) + std::string(text) + std::string(colorEndFlag);
}

std::string VUITool::StringFormat(std::string format, const std::vector<engine::Value>& args) {
  for (size_t i = 0; i < args.size(); ++i) {
    std::string key = "{";
    key.append(std::to_string(i)).append("}");
    const std::string value = ValueText(args[i]);
    // The search resumes behind the inserted value, so a value that contains its own placeholder
    // does not loop forever. Placeholders without an argument stay in the text.
    for (size_t at = format.find(key); at != std::string::npos; at = format.find(key, at + value.size()))
      format.replace(at, key.size(), value);
  }
  return format;
}
