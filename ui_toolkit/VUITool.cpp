/*
 * Answers stateless questions for UI code: the box around a subtree's controls, an object's path,
 * a number's digits, and a call by name. The bounds functions share one walk over control corners
 * and differ in the space they measure in and in the box they return when no control is found. A
 * named call that throws a std::exception ends in the log, not in the caller.
 */
#include "ui_toolkit/VUITool.h"

#include <exception>
#include <optional>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Transform.h"
#include "ui_toolkit/VUIControlImpl.h"

namespace {

// Grows `box` (created at the first corner) around the four rectangle corners of every
// control at and below t, each mapped by `toSpace` from the control's local space.
template <class ToSpace>
std::optional<engine::Bounds> ControlBounds(const engine::Transform& t, ToSpace toSpace) {
  // Stays empty until the first corner, so no stray origin point widens the box and callers can
  // tell "no control" from a zero-size box.
  std::optional<engine::Bounds> box;
  for (VUIControlImpl* control : t.gameObject().GetComponentsInChildren<VUIControlImpl>(false)) {
    const glm::vec2 s = control->size;
    // The rectangle runs right and down from the local origin: size (4, 2) gives (0, 0), (4, 0),
    // (0, -2) and (4, -2).
    const glm::vec3 corners[] = {{0, 0, 0}, {s.x, 0, 0}, {0, -s.y, 0}, {s.x, -s.y, 0}};
    // All four corners are mapped, since under rotation two opposite ones need not hold the
    // extremes.
    for (const glm::vec3& local : corners) {
      glm::vec3 p = toSpace(control->transform().TransformPoint(local));
      if (!box)
        box = engine::Bounds(p, glm::vec3(0.0f));
      else
        box->Encapsulate(p);
    }
  }
  return box;
}

}  // namespace

engine::Bounds VUITool::CalculateAbsoluteControlBounds(const engine::Transform& t, bool /*includeInactive*/) {
  auto box = ControlBounds(t, [](const glm::vec3& world) { return world; });
  return box ? *box : engine::Bounds(t.position(), glm::vec3(0.0f));
}

engine::Bounds VUITool::CalculateRelativeControlBounds(const engine::Transform& root, const engine::Transform& child,
                                                       bool /*includeInactive*/) {
  // Corners arrive in world space; root's inverse takes them into root's local space.
  auto box = ControlBounds(child, [&root](const glm::vec3& world) { return root.InverseTransformPoint(world); });
  return box ? *box : engine::Bounds(glm::vec3(0.0f), glm::vec3(0.0f));
}

engine::Bounds VUITool::CalculateRelativeControlBounds(const engine::Transform& t, bool /*includeInactive*/) {
  return CalculateRelativeControlBounds(t, t, false);
}

std::string VUITool::GetHierarchy(const engine::GameObject& object) {
  std::string path = object.name();
  for (const engine::Transform* p = object.transform().parent(); p; p = p->parent())
    path = p->gameObject().name() + "/" + path;
  return "\"" + path + "\"";
}

std::vector<int32_t> VUITool::UintToNumberArray(uint32_t value) {
  std::vector<int32_t> digits;
  // The body runs before the test, so 0 gives one digit, 0, and not an empty list.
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
    // Only std::exception is caught here; anything else a message throws reaches the caller.
    try {
      (*fn)(object, argument);
      return;
    } catch (const std::exception& e) {
      error = e.what();
    }
  } else {
    const engine::TypeInfoBase* info = registry.InfoOf(object);
    // An unregistered type has no info, so the text must not read its name.
    error = "no method '" + functionName + "' on " + (info ? info->name : std::string("an unregistered type"));
  }
  engine::Log::Warning(error);
  engine::Log::Warning("functionName:" + functionName);
}

std::shared_ptr<engine::Material> VUITool::CreateUITextureMaterial() {
  return std::make_shared<engine::Material>(std::string("Velmora/Sprite"));
}
