#pragma once
// A two-finger pinch: reports the change of distance between the fingers.
#include <array>
#include <glm/glm.hpp>

#include "ui_toolkit/input/VUIControlImpl.h"

class VUIZoom : public VUIControlImpl {
 public:
  static constexpr int32_t CommandBegin = 1;
  static constexpr int32_t CommandZoom = 2;  // wparam: change of finger distance, positive when spreading
  static constexpr int32_t CommandEnd = 3;

  struct TouchInfo {
    int32_t fingerId = -1;  // -1: empty slot
    glm::vec2 position{0.0f};
  };

  std::array<TouchInfo, 2> touchInfo{};
  int32_t fingerIndex = 0;  // the slot the next finger goes to
  float distance = 0.0f;
  bool zoom = false;

  // Empties both slots without an event.
  void Reset();
  bool HandleInput(VUIInput input) override;
  void Update() override;

  static void Reflect(engine::TypeInfo<VUIZoom>& t);

 private:
  void Post(int32_t eventType, float wparam = 0.0f) { PostEvent(this, eventType, wparam, 0.0f, nullptr); }
  float SlotDistance() const { return glm::distance(touchInfo[0].position, touchInfo[1].position); }
  bool BothHeld() const { return touchInfo[0].fingerId != -1 && touchInfo[1].fingerId != -1; }
  // Empties the slots of this finger; true when a pinch ended.
  bool Release(int32_t finger);
};
