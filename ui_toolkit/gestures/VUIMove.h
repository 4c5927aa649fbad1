#pragma once
// A drag over a rectangle: reports the finger's movement once it passed a threshold. It
// never takes the touch-down, so buttons behind it still see the touch begin.
#include <glm/glm.hpp>

#include "ui_toolkit/input/VUIControlImpl.h"

class VUIMove : public VUIControlImpl {
 public:
  static constexpr int32_t CommandBegin = 1;
  static constexpr int32_t CommandMove = 2;  // wparam, lparam: movement since the last event
  static constexpr int32_t CommandEnd = 3;

  float minX = 0.0f;  // drag threshold per axis
  float minY = 0.0f;
  int32_t fingerId = -1;
  glm::vec2 position{0.0f};  // the finger at the last event, or at touch-down
  bool move = false;

  bool HandleInput(VUIInput input) override;
  void Update() override;

  static void Reflect(engine::TypeInfo<VUIMove>& t);

 protected:
  void Post(int32_t eventType, float wparam = 0.0f, float lparam = 0.0f) {
    PostEvent(this, eventType, wparam, lparam, nullptr);
  }
  // Resets the drag on the captured finger's release (or its cancel), then tells OnReleased
  // and ends a running drag; true when a drag was running.
  bool Release(const VUIInput& input);
  // After the captured finger's release has reset the drag.
  virtual void OnReleased(const VUIInput& /*input*/) {}
  // After the events of a drag start.
  virtual void OnDragStarted(const VUIInput& /*input*/) {}
  // Whether a move inside that has not reached the threshold is consumed.
  virtual bool ConsumesMoveBelowThreshold() const { return true; }
};
