#pragma once
// The loading screen "Loading": tidies up between two scenes (unreferenced assets released,
// the clip-event name registries cleared, the analytics session started), shows its
// background and, after one second of frame time, loads the scene of the next-scene slot.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "ui_toolkit/input/VUI.h"
#include "ui_toolkit/sprites/VUITexture.h"

class UILoading : public engine::Component {
 public:
  static constexpr float kWaitTime = 1.0f;  // seconds of scaled frame time before the load
  static constexpr const char* kBackgroundFrame = "LoadingBk1";

  float m_count = 0.0f;  // frame time since the screen woke
  engine::Ref<VUI> m_vui;
  engine::Ref<VUITexture> vuiTexture;  // the atlas the background frame is loaded from

  void Awake() override { m_count = 0.0f; }
  void Start() override;
  void Update() override;

  static void Reflect(engine::TypeInfo<UILoading>& t) {
    t.Field("vuiTexture", &UILoading::vuiTexture, "the atlas that holds the background frame \"LoadingBk1\"");
  }

 private:
  bool m_requested = false;  // the load was asked for (a refused name is not asked again)
};
