#pragma once
// The frame's touch snapshot, shared by every screen that asks for it in that frame.
#include <cstdint>
#include <vector>

#include "engine/scene/Object.h"
#include "ui_toolkit/input/VUIInput.h"

class VUI;

class VUIInputManager {
 public:
  VUIInputManager() = delete;

  // The first call of a frame rebuilds the snapshot from the touch screen; later calls of
  // the same frame return the same array. A frame in which nobody asks has no snapshot.
  static const std::vector<VUIInput>& GetInput();

  // A modal root (a page shown over every screen) takes the frame's touches for itself: while
  // one is active, and for the rest of the frame in which one went away, every other root is
  // refused them, whichever of them asks first in the frame. Roots register themselves.
  static void AddModalRoot(VUI& root);
  static void RemoveModalRoot(VUI& root);
  // True when `root` must leave this frame's touches alone.
  static bool TouchesTakenFrom(const VUI& root);

 private:
  struct Frame {
    int count;
    uint64_t world;  // serial of the world that frame count belongs to
    bool operator==(const Frame&) const = default;
  };
  static Frame CurrentFrame();

  static inline int m_lastFrameCount = -1;
  static inline uint64_t m_lastWorld = 0;  // serial of the world that frame count belongs to
  static inline std::vector<engine::Ref<VUI>> m_modalRoots;
  static inline Frame m_modalRootLeft{-1, 0};  // the frame in which a modal root last went away
};
