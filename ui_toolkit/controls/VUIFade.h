#pragma once
// The screen's fade to and from black. It tints a full-screen mask sprite, swallows touches
// on its rectangle while a fade runs, and loads the next scene at the end of a fade-out.
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "ui_toolkit/input/VUIControlImpl.h"
#include "ui_toolkit/sprites/VUIMeshSprite.h"

class VUIFade : public VUIControlImpl {
 public:
  enum class State : int32_t { Idle = 0, FadeIn = 1, FadeOut = 2 };

  // Longest step one frame may advance a fade, so a hitch or a scene load does not skip it.
  static constexpr float kMaxFrameStep = 0.05f;

  engine::Ref<VUIMeshSprite> mask;
  engine::Color fadeInColorBegin{0.0f, 0.0f, 0.0f, 1.0f};
  engine::Color fadeInColorEnd{0.0f, 0.0f, 0.0f, 0.0f};
  float fadeInTime = 0.35f;
  engine::Color fadeOutColorBegin{0.0f, 0.0f, 0.0f, 0.0f};
  engine::Color fadeOutColorEnd{0.0f, 0.0f, 0.0f, 1.0f};
  float fadeOutTime = 0.35f;
  State state = State::Idle;
  float time = 0.0f;  // since the running fade began
  std::string fadeOutScene;

  void FadeIn();
  // Fades to black and then loads `scene` (nothing when empty). A name that is not a scene of
  // the build list is refused with an error and the call does nothing.
  void FadeOut(const std::string& scene = {});

  bool HandleInput(VUIInput input) override;
  void Start() override;
  void Update() override;

  static void Reflect(engine::TypeInfo<VUIFade>& t);

 private:
  void StepFadeIn(float dt);
  void StepFadeOut(float dt);
  void ShowMask(const engine::Color& color);
};
