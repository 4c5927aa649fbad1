#pragma once
// A tab group that remembers which member raised the last event. Its members are gathered
// when first needed, hidden ones included, so lists filled after the group woke are seen.
#include "ui_toolkit/controls/VUIButtonSelectGroupEx.h"

class VUIButtonSelectGroupEx2 : public VUIButtonSelectGroupEx {
 public:
  int32_t m_currentSelect = 0;

  void Awake() override;
  void HandleEvent(VUIControl* control, int32_t eventType, float wparam, float lparam, engine::Object* data) override;
  // The member that raised the last event (member 0 before any); null without members.
  VUIButtonSelect* GetCurrentButton();

  static void Reflect(engine::TypeInfo<VUIButtonSelectGroupEx2>& t) {
    t.Base<VUIButtonSelectGroupEx>().Field("m_currentSelect", &VUIButtonSelectGroupEx2::m_currentSelect);
  }

 private:
  void CollectOnce();
  bool collected_ = false;
};
