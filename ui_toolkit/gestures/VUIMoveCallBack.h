#pragma once
// A drag that also tells the components of its own object when a drag starts
// ("OnVUIMoveBegin") and when its finger lifts or the device takes it away ("OnVUIMoveEnd"),
// and lets small moves pass on to the controls behind it. The message argument is the touch
// as (x, y, finger id).
#include "ui_toolkit/gestures/VUIMove.h"

class VUIMoveCallBack : public VUIMove {
 public:
  // The message argument a receiver gets back as a touch of the given type.
  static VUIInput InputFromMessage(const glm::vec3& argument, VUIInputType type);

  static void Reflect(engine::TypeInfo<VUIMoveCallBack>& t) { t.Base<VUIMove>(); }

 protected:
  void OnReleased(const VUIInput& input) override;
  void OnDragStarted(const VUIInput& input) override;
  bool ConsumesMoveBelowThreshold() const override { return false; }
};
