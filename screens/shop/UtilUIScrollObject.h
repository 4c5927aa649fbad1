#pragma once
// On a list's scroll object: when a scroll starts or ends, every select button of the list
// forgets the finger it captured, so a drag that scrolls the list never ends as a selection.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "ui_toolkit/controls/VUIButtonSelect.h"

class UtilUIScrollObject : public engine::Component {
 public:
  std::vector<engine::Ref<VUIButtonSelect>> m_buttons;  // collected on first use, hidden ones too

  void OnScrollBegin() { ResetButtons(); }
  void OnScrollMove() {}
  void OnScrollEnd() { ResetButtons(); }

  static void Reflect(engine::TypeInfo<UtilUIScrollObject>& t) {
    t.Message("OnScrollBegin", &UtilUIScrollObject::OnScrollBegin)
        .Message("OnScrollMove", &UtilUIScrollObject::OnScrollMove)
        .Message("OnScrollEnd", &UtilUIScrollObject::OnScrollEnd);
  }

 private:
  void ResetButtons();
  bool collected_ = false;
};
