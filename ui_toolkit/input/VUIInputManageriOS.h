#pragma once
// The touch-screen source of the UI's input snapshot.
#include <vector>

#include "ui_toolkit/input/VUIInput.h"

class VUIInputManageriOS {
 public:
  VUIInputManageriOS() = delete;

  // Replaces the snapshot with this frame's device touches, in device order; cancelled
  // touches are left out.
  static void UpdateInput();
  static const std::vector<VUIInput>& GetInput() { return m_input; }

 private:
  static inline std::vector<VUIInput> m_input;
};
