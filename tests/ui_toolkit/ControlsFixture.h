#pragma once
// A control tree with a recording screen, for the tests of the toolkit's controls. Touches go
// either straight to the tree (in UI units) or through the device input and the frame's
// snapshot, as a screen pumps them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/testing/TestWorld.h"
#include "ui_toolkit/input/VUIControlImpl.h"
#include "ui_toolkit/input/VUIControlManager.h"
#include "ui_toolkit/input/VUIHandler.h"
#include "ui_toolkit/input/VUIInputManager.h"

namespace controls_test {

struct Event {
  std::string control;
  int32_t type;
  float wparam, lparam;
};

class RecordingScreen : public engine::Component, public VUIHandler {
 public:
  std::vector<Event> events;
  engine::Ref<VUIControlManager> manager;

  void HandleEvent(VUIControl* control, int32_t eventType, float wparam, float lparam, engine::Object*) override {
    events.push_back({control->name(), eventType, wparam, lparam});
  }
  // Offers the frame's snapshot to the tree, as every screen does each frame.
  void Update() override {
    if (!manager) return;
    for (const VUIInput& input : VUIInputManager::GetInput()) manager->HandleInput(input);
  }
  std::vector<int32_t> Codes() const {
    std::vector<int32_t> codes;
    for (const Event& e : events) codes.push_back(e.type);
    return codes;
  }
};

class ControlsTest : public ::testing::Test {
 protected:
  explicit ControlsTest(engine::testing::TestWorldOptions options = {}) : w(std::move(options)) {
    manager = w.CreateWith<VUIControlManager>("VUIControl");
    screen = w.CreateWith<RecordingScreen>("Screen");
    screen->manager = manager;
    manager->SetHandler(screen);
  }

  template <class T>
  T* Add(const std::string& name, glm::vec3 position = {0, 0, 0}, glm::vec2 size = {100, 100},
         engine::GameObject* parent = nullptr) {
    T* c = w.CreateWith<T>(name);
    c->transform().SetParent(parent ? &parent->transform() : &manager->transform());
    c->transform().SetPosition(position);
    if constexpr (std::is_base_of_v<VUIControlImpl, T>) c->size = size;
    return c;
  }
  engine::GameObject* Child(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* go = w.Create(name);
    go->transform().SetParent(&parent->transform());
    return go;
  }
  // Straight to the tree, in UI units.
  bool Touch(VUIInputType type, float x, float y, int32_t finger = 0) {
    return manager->HandleInput({finger, type, {x, y}});
  }
  std::vector<int32_t> Codes() const { return screen->Codes(); }
  void Clear() { screen->events.clear(); }

  engine::testing::TestWorld w;
  VUIControlManager* manager = nullptr;
  RecordingScreen* screen = nullptr;
};

}  // namespace controls_test
