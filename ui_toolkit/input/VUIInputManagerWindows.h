#pragma once
// The mouse as finger 0, a desktop source of the input snapshot. The game never selects it.
#include <glm/glm.hpp>
#include <vector>

#include "ui_toolkit/input/VUIInput.h"

class VUIInputManagerWindows {
 public:
  VUIInputManagerWindows() = delete;

  // Began on the press, Moved or Stationary while held, Ended once the button is seen released.
  static void UpdateInput();
  static const std::vector<VUIInput>& GetInput() { return m_input; }

 private:
  static inline std::vector<VUIInput> m_input;
  static inline bool m_buttonDown = false;
  static inline glm::vec2 m_lastPosition{0.0f};
};
