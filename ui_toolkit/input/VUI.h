#pragma once
// The UI root on a screen's "VUI" object: owns the UI camera ("VUICamera") and the top of the
// control tree ("VUIControl"), converts the frame's touches from device pixels to UI units
// and hands them to the tree.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Transform.h"
#include "ui_toolkit/input/VUICamera.h"
#include "ui_toolkit/input/VUIControlManager.h"
#include "ui_toolkit/input/VUIInput.h"
#include "ui_toolkit/input/VUIMeshManager.h"

class VUI : public engine::Component {
 public:
  bool landscape = false;
  int32_t layer = 0;
  int32_t depth = 0;
  // While this root's object is active it takes every touch for itself and the other roots
  // get none (a page shown over every screen).
  bool modal = false;
  // Found or created when the root wakes; they belong to the scene, not to the root.
  engine::Ref<VUICamera> vuiCamera;
  engine::Ref<VUIControlManager> vuiControlManager;
  engine::Ref<VUIMeshManager> vuiMeshManager;

  // The VUI of the active object with that name, or null.
  static VUI* Instance(std::string_view name);
  // Events bubbling up to the root go to this handler (one per root, the last one set).
  void SetHandler(VUIHandler* handler);
  // Converts a device-pixel touch to UI units and offers it to the control tree; true when a
  // control consumed it. Nothing is offered while a modal root holds the frame's touches.
  bool HandleInput(VUIInput input);
  // A device-pixel point in UI units; nothing while the root has no camera.
  std::optional<glm::vec2> ToUIUnits(glm::vec2 devicePixels);
  // A key that went down (Began) or up (Ended) this frame, as a touch of finger `key` at the
  // screen point (x, y); false when the key did neither.
  bool HandleKeyboard(engine::KeyCode key, float x, float y);
  // The device screen is at least 960 x 640 pixels either way round.
  static bool IsRetina();

  // The T on the child named `name` (a child name or a relative path), creating the child
  // and the component when missing.
  template <class T>
  T* GetModule(std::string_view name) {
    engine::Transform* child = transform().Find(name);
    if (!child) {
      engine::GameObject* go = engine::GameObject::Create(std::string(name));
      go->transform().SetParent(&transform(), false);
      child = &go->transform();
    }
    T* module = child->gameObject().GetComponent<T>();
    return module ? module : child->gameObject().AddComponent<T>();
  }

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  static void Reflect(engine::TypeInfo<VUI>& t) {
    t.Field("landscape", &VUI::landscape, "the logical screen is turned to landscape")
        .Field("layer", &VUI::layer, "the UI layer: the only one the UI camera draws")
        .Field("depth", &VUI::depth, "the UI camera's drawing order among the scene's cameras")
        .Field("modal", &VUI::modal, "while active, this root alone takes the touches");
  }
};
