#pragma once
// The legacy touch UI of a screen built in code: the screen adds its controls and hands it
// every touch of the frame; once per frame, after all per-frame work, the controls draw into
// one batched mesh that the manager's own pixel camera shows, and their events go to the
// screen's handler.
#include <memory>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "legacy_ui/ui/UIContainer.h"
#include "legacy_ui/ui/UIControl.h"
#include "legacy_ui/ui/UIHandler.h"
#include "legacy_ui/ui/UIMesh.h"
#include "legacy_ui/ui/WatchedPtr.h"
#include "soldier/camera/SpriteCamera.h"

class UIManager : public engine::Component, public UIContainer {
 public:
  void Start() override;
  void LateUpdate() override;

  // A handler that is an engine object is dropped when it is destroyed.
  void SetUIHandler(UIHandler* ui_handler) { m_UIHandler = WatchedPtr<UIHandler>(ui_handler); }
  // The same control added twice is in the list twice.
  void Add(std::shared_ptr<UIControl> control);
  void Remove(const std::shared_ptr<UIControl>& control);
  void RemoveAll() { m_Controls.clear(); }
  // Read only when the manager starts.
  void SetParameter(int layer, int depth, bool clear);
  // Offers the touch to every enabled control, the last added first; true when any took it.
  bool HandleInput(engine::Touch touch);

  void DrawSprite(std::shared_ptr<UISprite> sprite) override;
  void SendEvent(UIControl& control, int command, float wparam, float lparam) override;

  const engine::Ref<UIMesh>& Mesh() const { return m_UIMesh; }
  const engine::Ref<SpriteCamera>& Camera() const { return m_SpriteCamera; }

  static void Reflect(engine::TypeInfo<UIManager>& t);

  int LAYER = 0;
  int DEPTH = 0;
  bool CLEAR = false;

 private:
  engine::Ref<UIMesh> m_UIMesh;
  engine::Ref<SpriteCamera> m_SpriteCamera;
  WatchedPtr<UIHandler> m_UIHandler;
  std::vector<std::shared_ptr<UIControl>> m_Controls;
};
