#pragma once
// A legacy UI manager with a recording screen that hands it every touch of the frame, as the
// screens built on this layer do; touches go in through the device input and frames are stepped.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/testing/TestWorld.h"
#include "legacy_ui/ui/UIControl.h"
#include "legacy_ui/ui/UIHandler.h"
#include "legacy_ui/ui/UIManager.h"

namespace legacy_test {

struct Event {
  int id;
  int command;
  float wparam, lparam;
  friend bool operator==(const Event&, const Event&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const Event& e) {
  return os << "{id " << e.id << ", command " << e.command << ", " << e.wparam << ", " << e.lparam << "}";
}

class RecordingScreen : public engine::Component, public UIHandler {
 public:
  engine::Ref<UIManager> manager;
  std::vector<Event> events;
  // What the manager answered for each finger's touch of the last frame.
  std::map<int, bool> answers;

  void HandleEvent(UIControl& control, int command, float wparam, float lparam) override {
    events.push_back({control.Id(), command, wparam, lparam});
  }
  void Update() override {
    answers.clear();
    if (!manager) return;
    for (const engine::Touch& touch : engine::Input::touches()) answers[touch.fingerId] = manager->HandleInput(touch);
  }
};

// One frame of a scripted finger.
struct Step {
  enum Op { Down, Move, Up, Cancel, Hold } op;
  int finger = 0;
  glm::vec2 at{0.0f, 0.0f};
};

class LegacyUiTest : public ::testing::Test {
 protected:
  explicit LegacyUiTest(engine::testing::TestWorldOptions options = {}) : w(std::move(options)) {
    manager = w.CreateWith<UIManager>("UIManager");
    screen = w.CreateWith<RecordingScreen>("Screen");
    screen->manager = engine::Ref<UIManager>(manager);
    manager->SetUIHandler(screen);
  }

  template <class T>
  std::shared_ptr<T> Add(int id, const engine::Rect& rect) {
    auto control = std::make_shared<T>();
    control->SetId(id);
    control->SetRect(rect);
    manager->Add(control);
    return control;
  }

  // One frame each, with that raw touch event applied; Hold steps a frame in which held
  // fingers report Stationary.
  void Down(int finger, glm::vec2 p) {
    w.input().PointerDown(finger, p);
    w.Step();
  }
  void Move(int finger, glm::vec2 p) {
    w.input().PointerMove(finger, p);
    w.Step();
  }
  void Up(int finger, glm::vec2 p) {
    w.input().PointerUp(finger, p);
    w.Step();
  }
  void Cancel(int finger) {
    w.input().PointerCancel(finger);
    w.Step();
  }
  void Hold() { w.Step(); }
  void Run(const std::vector<Step>& steps) {
    for (const Step& s : steps) {
      switch (s.op) {
        case Step::Down:
          Down(s.finger, s.at);
          break;
        case Step::Move:
          Move(s.finger, s.at);
          break;
        case Step::Up:
          Up(s.finger, s.at);
          break;
        case Step::Cancel:
          Cancel(s.finger);
          break;
        case Step::Hold:
          Hold();
          break;
      }
    }
  }
  // The centre of the n-th quad of the last build (screen pixels).
  glm::vec2 DrawnCentre(size_t quad = 0) const {
    const auto& v = manager->Mesh()->Mesh()->vertices();
    return (glm::vec2(v.at(4 * quad)) + glm::vec2(v.at(4 * quad + 2))) * 0.5f;
  }

  // Whether the manager reported a hit for that finger in the last frame.
  bool Answer(int finger) const {
    auto it = screen->answers.find(finger);
    EXPECT_NE(it, screen->answers.end()) << "finger " << finger << " sent nothing";
    return it != screen->answers.end() && it->second;
  }
  std::vector<int> Commands() const {
    std::vector<int> out;
    for (const Event& e : screen->events) out.push_back(e.command);
    return out;
  }
  void Clear() { screen->events.clear(); }

  engine::testing::TestWorld w;
  UIManager* manager = nullptr;
  RecordingScreen* screen = nullptr;
};

}  // namespace legacy_test
