#pragma once
// A developer scene of the build loaded from the game's content, driven through the device
// input: fingers, keys, the mouse and clicks on the immediate-mode GUI.
#include <gtest/gtest.h>

#include <string>

#include "app/RegisterAll.h"
#include "data/DataCenter.h"
#include "data/GameMain.h"
#include "engine/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"

namespace legacy_test {

class DeveloperScene : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAllTypes();
    DataCenter::Reset();
  }
  void TearDown() override {
    GameMain::CurrentPlayer = nullptr;
    DataCenter::Reset();
  }
  void Load(const std::string& scene) { ASSERT_TRUE(w.LoadScene(scene)) << scene; }

  // One frame with a finger pressed, and one with it lifted, at that point.
  void Tap(glm::vec2 at, int finger = 1) {
    w.input().PointerDown(finger, at);
    w.Step();
    w.input().PointerUp(finger, at);
    w.Step();
  }
  void Press(glm::vec2 at, int finger = 1) {
    w.input().PointerDown(finger, at);
    w.Step();
  }
  void Release(glm::vec2 at, int finger = 1) {
    w.input().PointerUp(finger, at);
    w.Step();
  }
  // The text of the last GUI pass's label at that rectangle, or "" when none.
  std::string LabelAt(const engine::Rect& rect) {
    for (const engine::GuiCall& call : w->GetSystem<engine::RenderSystem>()->gui().calls())
      if (call.kind == engine::GuiCall::Kind::Label && call.rect == rect) return call.text;
    return "";
  }
  // Clicks the centre of a GUI rectangle (origin top left) in the next frame.
  void ClickGui(const engine::Rect& rect) {
    w->GetSystem<engine::RenderSystem>()->gui().InjectClick(rect.center());
    w.Step();
  }

  engine::testing::TestWorld w;
};

}  // namespace legacy_test
