#pragma once
// The frame's touch snapshot, shared by every screen that asks for it in that frame.
#include <cstdint>
#include <vector>

#include "ui_toolkit/input/VUIInput.h"

class VUIInputManager {
 public:
  VUIInputManager() = delete;

  // The first call of a frame rebuilds the snapshot from the touch screen; later calls of
  // the same frame return the same array. A frame in which nobody asks has no snapshot.
  static const std::vector<VUIInput>& GetInput();

 private:
  static inline int m_lastFrameCount = -1;
  static inline uint64_t m_lastWorld = 0;  // serial of the world that frame count belongs to
};
