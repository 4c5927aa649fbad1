#pragma once
// A list scroller: a rectangle that drags a separate content object, stretches like a
// rubber band past the rest range, glides on after release, and settles on a page or back
// into the rest range. It takes only the release of a drag, so list buttons behind it still
// see touches begin and move.
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui_toolkit/input/VUIControlImpl.h"

class VUIScroll : public VUIControlImpl {
 public:
  static constexpr int32_t CommandBegin = 1;
  static constexpr int32_t CommandMove = 2;  // wparam, lparam: the scroll position
  static constexpr int32_t CommandEnd = 3;

  engine::Ref<engine::GameObject> scrollObject;                                      // the content
  float rangeXMin = 0.0f, rangeXMax = 0.0f, rangeYMin = 0.0f, rangeYMax = 0.0f;      // where it may rest
  float borderXMin = 0.0f, borderXMax = 0.0f, borderYMin = 0.0f, borderYMax = 0.0f;  // never passed
  std::vector<float> pageX;  // page stops; an axis with any settles on a page
  std::vector<float> pageY;
  float thresholdX = 3.0f;
  float thresholdY = 3.0f;
  glm::vec2 position{0.0f};  // also the content's local x and y
  int32_t fingerId = -1;
  glm::vec2 fingerPosition{0.0f};
  bool touch = false;
  bool move = false;
  bool scroll = false;
  glm::vec2 lastPosition{0.0f};
  glm::vec2 moveSpeed{0.0f};
  float pagePositionX = 0.0f;
  float pagePositionY = 0.0f;
  glm::vec2 eventPosition{0.0f};

  // Stops a running release where it is, without an event.
  void Reset();
  bool HandleInput(VUIInput input) override;
  void Update() override;

  static void Reflect(engine::TypeInfo<VUIScroll>& t);

 private:
  struct Axis {
    float& position;
    float& speed;
    float& pageTarget;
    const std::vector<float>& pages;
    float rangeMin, rangeMax, borderMin, borderMax;
  };
  Axis AxisX();
  Axis AxisY();
  static float RubberBand(float delta, float position, float rangeMin, float rangeMax);
  static float ChoosePage(const std::vector<float>& pages, float position, float speed);
  // One frame of the release on one axis; true while it still moves.
  static bool StepAxis(const Axis& axis, float dt);
  void StartRelease();
  void StepRelease(float dt);
  void Release();

  void Post(int32_t eventType, float wparam = 0.0f, float lparam = 0.0f) {
    PostEvent(this, eventType, wparam, lparam, nullptr);
  }
  void ContentBegin();
  void ContentMove();
  void ContentEnd();
};
