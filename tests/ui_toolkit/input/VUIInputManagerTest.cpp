/*
 * Checks that touches are gathered into one snapshot per frame, shared by its callers and free of
 * cancelled or stale touches, and that a mouse can stand in for a finger. Each test queues device
 * events on a test world and then steps it, so an event must be queued before the step meant to
 * show it. Touch tests read the snapshot from a component's Update, while the mouse test refreshes
 * and reads its own manager after each step.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/testing/TestWorld.h"
#include "ui_toolkit/input/VUIInputManager.h"
#include "ui_toolkit/input/VUIInputManagerWindows.h"

namespace {

// Asks for the snapshot in its Update, as a screen does, and keeps what it got.
class Reader : public engine::Component {
 public:
  // Copies, one entry per step, because GetInput returns a reference to shared storage.
  std::vector<std::vector<VUIInput>> frames;
  // Where the snapshot's touches were stored when this reader got them: a snapshot built
  // again for a later caller lives in a new array.
  std::vector<const VUIInput*> storage;
  void Update() override {
    const std::vector<VUIInput>& input = VUIInputManager::GetInput();
    frames.push_back(input);
    // Kept only to compare addresses, not to be read through later.
    storage.push_back(input.data());
  }
};

void ExpectInput(const VUIInput& in, int finger, VUIInputType type, glm::vec2 position) {
  EXPECT_EQ(in.fingerId, finger);
  EXPECT_EQ(in.inputType, type);
  EXPECT_EQ(in.position, position);
}

}  // namespace

TEST(VUIInputManager, EveryCallerOfAFrameSharesOneSnapshotInDeviceOrder) {
  engine::testing::TestWorld w;
  auto* a = w.CreateWith<Reader>("A");
  auto* b = w.CreateWith<Reader>("B");
  w.input().PointerDown(1, {10, 20});
  w.Step();
  w.input().PointerDown(0, {30, 40});
  // Finger 1 went down a step earlier, so it now reports Moved while finger 0 reports Began.
  w.input().PointerMove(1, {11, 21});
  w.Step();
  ASSERT_EQ(a->frames.size(), 2u);
  ASSERT_EQ(b->storage.size(), 2u);
  EXPECT_EQ(a->storage[1], b->storage[1]) << "the device was read again for the second caller";
  ASSERT_EQ(a->frames[1].size(), 2u);
  ASSERT_EQ(b->frames[1].size(), 2u);
  // Finger 0 began later but the device lists it first.
  ExpectInput(a->frames[1][0], 0, VUIInputType::Began, {30, 40});
  ExpectInput(a->frames[1][1], 1, VUIInputType::Moved, {11, 21});
  ExpectInput(b->frames[1][1], 1, VUIInputType::Moved, {11, 21});
}

TEST(VUIInputManager, PhasesMapAndCancelledTouchesAreDropped) {
  engine::testing::TestWorld w;
  auto* r = w.CreateWith<Reader>("R");
  w.input().PointerDown(0, {5, 5});
  w.input().PointerDown(1, {6, 6});
  w.Step();
  // A step without new events turns Began into Stationary.
  w.Step();
  w.input().PointerUp(0, {7, 7});
  w.input().PointerCancel(1);
  w.Step();
  w.Step();
  ASSERT_EQ(r->frames.size(), 4u);
  ASSERT_EQ(r->frames[1].size(), 2u);
  ExpectInput(r->frames[1][0], 0, VUIInputType::Stationary, {5, 5});
  // Both fingers leave in this frame, but only the lifted one is reported, at its release
  // position; the cancelled one vanishes without an Ended.
  ASSERT_EQ(r->frames[2].size(), 1u);
  ExpectInput(r->frames[2][0], 0, VUIInputType::Ended, {7, 7});
  EXPECT_TRUE(r->frames[3].empty());
}

TEST(VUIInputManager, AFreshWorldNeverSeesTheLastWorldsTouches) {
  {
    engine::testing::TestWorld w;
    w.CreateWith<Reader>("R");
    w.input().PointerDown(3, {1, 2});
    w.Step();
  }
  // GetInput is static and finger 3 was still down when the first world died, so its touch must
  // not carry over into this one.
  engine::testing::TestWorld w;
  auto* r = w.CreateWith<Reader>("R");
  w.Step();
  ASSERT_EQ(r->frames.size(), 1u);
  EXPECT_TRUE(r->frames[0].empty());
}

TEST(VUIInputManagerWindows, MouseBecomesFingerZero) {
  engine::testing::TestWorld w;
  std::vector<std::vector<VUIInput>> seen;
  // The step comes first so that UpdateInput sees this frame's mouse state; the result is copied
  // before the next frame.
  auto frame = [&] {
    w.Step();
    VUIInputManagerWindows::UpdateInput();
    seen.push_back(VUIInputManagerWindows::GetInput());
  };
  w.input().MouseMove({10, 10});
  w.input().MouseButton(0, true);
  frame();
  frame();
  w.input().MouseMove({12, 10});
  frame();
  // The release frame still holds one touch, Ended at the last position (12, 10); the frame after
  // it is empty.
  w.input().MouseButton(0, false);
  frame();
  frame();
  ASSERT_EQ(seen.size(), 5u);
  for (int i = 0; i < 4; ++i) ASSERT_EQ(seen[i].size(), 1u) << i;
  ExpectInput(seen[0][0], 0, VUIInputType::Began, {10, 10});
  ExpectInput(seen[1][0], 0, VUIInputType::Stationary, {10, 10});
  ExpectInput(seen[2][0], 0, VUIInputType::Moved, {12, 10});
  ExpectInput(seen[3][0], 0, VUIInputType::Ended, {12, 10});
  EXPECT_TRUE(seen[4].empty());
}
