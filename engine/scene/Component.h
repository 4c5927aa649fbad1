#pragma once
// Base of every behaviour. The engine alone calls the hooks, in the frame order of World.
#include <string>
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

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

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
};

}  // namespace engine
