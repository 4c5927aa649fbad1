#pragma once
// One touch as the UI sees it. Cancelled device touches have no type and never reach the UI.
#include <cstdint>
#include <glm/glm.hpp>

enum class VUIInputType : int32_t { Began = 0, Moved = 1, Ended = 2, Stationary = 3 };

struct VUIInput {
  int32_t fingerId = 0;  // the device's finger id; the key code for the keyboard pseudo-touch
  VUIInputType inputType = VUIInputType::Began;
  // Device pixels from the bottom-left corner in the snapshot; UI units once VUI::HandleInput
  // has converted it.
  glm::vec2 position{0.0f};
};
