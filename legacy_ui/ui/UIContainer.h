#pragma once
// What a legacy control sees as its parent: where it queues its images for this frame's mesh
// and where it reports what happened.
#include <memory>

class UIControl;
class UISprite;

class UIContainer {
 public:
  virtual ~UIContainer() = default;
  virtual void DrawSprite(std::shared_ptr<UISprite> sprite) = 0;
  // The meaning of command, wparam and lparam is the control class's own.
  virtual void SendEvent(UIControl& control, int command, float wparam, float lparam) = 0;
};
