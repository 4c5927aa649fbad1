#pragma once
// A drag that also tells a quick tap and a double tap apart; during a double-tap drag a
// follower object rides under the finger.
#include <glm/glm.hpp>

#include "engine/scene/GameObject.h"
#include "ui_toolkit/input/VUIControlImpl.h"

class VUIMoveDoubleClick : public VUIControlImpl {
 public:
  static constexpr int32_t CommandBegin = 1;
  static constexpr int32_t CommandMove = 2;
  static constexpr int32_t CommandEnd = 3;
  static constexpr int32_t CommandClick = 4;
  static constexpr int32_t CommandDouleClickBegin = 5;
  static constexpr int32_t CommandDouleClickEnd = 6;

  float minX = 0.0f;
  float minY = 0.0f;
  engine::Ref<engine::GameObject> frame;  // the follower
  int32_t fingerId = -1;
  glm::vec2 position{0.0f};
  bool move = false;
  bool doubleClickOn = false;
  float m_beginTime = 0.0f;  // time of the first tap of a possible double tap

  bool HandleInput(VUIInput input) override;
  void Update() override;

  static void Reflect(engine::TypeInfo<VUIMoveDoubleClick>& t);

 private:
  void Post(int32_t eventType, float wparam = 0.0f, float lparam = 0.0f) {
    PostEvent(this, eventType, wparam, lparam, nullptr);
  }
  void PlaceFrameAt(glm::vec2 p);
  void ReturnFrame();
};
