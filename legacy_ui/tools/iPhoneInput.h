#pragma once
// Mouse-to-touch emulation for trying touch code on a desktop: each frame the primary mouse
// button becomes a one-finger touch list (Began, Moved or Stationary while held, one Ended
// on release). The data is the process's one copy, read by whoever wants it.
#include <array>
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

enum class iPhoneTouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct iPhoneTouch {
  int fingerId = 0;
  glm::vec2 position{0.0f, 0.0f};  // screen pixels, origin bottom left
  glm::vec2 deltaPosition{0.0f, 0.0f};
  float deltaTime = 0.0f;  // seconds
  int tapCount = 0;
  iPhoneTouchPhase phase = iPhoneTouchPhase::Began;
};

class iPhoneInput : public engine::Component {
 public:
  void Update() override;

  static void Reflect(engine::TypeInfo<iPhoneInput>&) {}

  inline static std::array<float, 3> acceleration{0.0f, 0.0f, 0.0f};
  inline static std::vector<iPhoneTouch> touches;
  // Never changed, whatever the list holds.
  inline static int touchCount = 2;
  inline static bool buttonDown = false;
  inline static glm::vec2 lastPosition{0.0f, 0.0f};
  inline static float lastTime = 0.0f;
};
