#pragma once
// A screen that receives the events of its legacy controls; it tells them apart by their Id.
class UIControl;

class UIHandler {
 public:
  virtual ~UIHandler() = default;
  virtual void HandleEvent(UIControl& control, int command, float wparam, float lparam) = 0;
};
