#pragma once
// Base of every behaviour. The engine alone calls the hooks, in the frame order of World.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Value.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
class RenderTexture;
class World;

namespace detail {
// Which of the per-frame hooks a component type has its own version of. The frame's passes
// list only the components whose type overrides their hook, so that the thousands of bones,
// meshes and colliders of a level are not visited by passes they have nothing for.
enum HookBits : uint8_t { kUpdateHook = 1, kLateUpdateHook = 2, kGuiHook = 4, kEveryHook = 7 };
}  // namespace detail

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  // A new component of type T that knows which hooks its type overrides (every engine path
  // that makes components makes them so; one made any other way is taken to have them all).
  template <class T>
  static std::unique_ptr<T> Make();

  // Lifecycle hooks. An override replaces the base hook.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Contact hooks, delivered after each physics step.
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  // Render hooks.
  virtual void OnGUI() {}
  virtual void OnRenderImage(RenderTexture* source, RenderTexture* destination);

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // A Renderer: the draw pass finds them among every object's components without a cast.
  bool isRenderer() const { return isRenderer_; }
  // A Camera: the world keeps a list of them, so that finding the main camera (asked many
  // times a frame) walks a handful of cameras, not every object.
  bool isCamera() const { return isCamera_; }
  bool isActiveAndEnabled() const;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // Routines belong to this component: they end when it is destroyed or its object is
  // deactivated. The first step runs inside StartRoutine.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  void SendMessage(std::string_view method, const Value& arg = {}) const;
  void BroadcastMessage(std::string_view method, const Value& arg = {}) const;

 protected:
  bool isRenderer_ = false;
  bool isCamera_ = false;

 private:
  friend class World;
  friend class GameObject;
  friend class SceneBuilder;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool startQueued_ = false;
  bool startWaiting_ = false;  // queued, but disabled or inactive: out of the queue until woken
  uint64_t startSeq_ = 0;      // its place in the start queue
  bool listed_ = false;        // in one of the world's pass lists
  uint8_t hooks_ = detail::kEveryHook;
  // The component's place in the passes: its object's id (objects are listed in the order
  // they were made, and ids count up the same way), then the order of attaching.
  uint64_t objectOrder_ = 0;
  uint64_t attachOrder_ = 0;
};

namespace detail {
// A hook is overridden when the member named in T is not the base's own. An override that
// cannot be named from here (declared private or protected) is one, and so is anything
// ambiguous: a pass that visits a component with nothing to do costs time, never behaviour.
template <class T>
constexpr bool OverridesUpdate() {
  if constexpr (requires { &T::Update; })
    return !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
  else
    return true;
}
template <class T>
constexpr bool OverridesLateUpdate() {
  if constexpr (requires { &T::LateUpdate; })
    return !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
  else
    return true;
}
template <class T>
constexpr bool OverridesOnGUI() {
  if constexpr (requires { &T::OnGUI; })
    return !std::is_same_v<decltype(&T::OnGUI), void (Component::*)()>;
  else
    return true;
}
}  // namespace detail

template <class T>
std::unique_ptr<T> Component::Make() {
  auto c = std::make_unique<T>();
  static_cast<Component*>(c.get())->hooks_ =
      static_cast<uint8_t>((detail::OverridesUpdate<T>() ? detail::kUpdateHook : 0) |
                           (detail::OverridesLateUpdate<T>() ? detail::kLateUpdateHook : 0) |
                           (detail::OverridesOnGUI<T>() ? detail::kGuiHook : 0));
  return c;
}

}  // namespace engine
