#pragma once
// A world for tests: fixed frame time, fresh persistent data folder, no devices, and
// helpers to build or load a scene and step frames.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace engine::testing {

struct TestWorldOptions {
  double fixedDeltaTime = 1.0 / 60.0;
  std::filesystem::path contentRoot;  // empty: the project's content/ folder
  // Searched after the content root. Unset: the build's generated content along with the
  // project's content folder, nothing along with a content root of the test's own (so that
  // what the test leaves out stays missing).
  std::optional<std::vector<std::filesystem::path>> extraContentRoots;
  uint32_t seed = 12345;
  int screenWidth = 960;
  int screenHeight = 640;
  std::string language = "en_US";
  GraphicsMode graphics = GraphicsMode::Null;  // Offscreen: a real GL context without a display
  bool audioDevice = false;
};

class TestWorld {
 public:
  explicit TestWorld(TestWorldOptions options = {});
  ~TestWorld();
  TestWorld(const TestWorld&) = delete;
  TestWorld& operator=(const TestWorld&) = delete;

  World& world() { return *world_; }
  World* operator->() { return world_.get(); }
  InputState& input() { return world_->input(); }

  void Step(int frames = 1);
  // Steps until at least `seconds` of scaled time have passed.
  void StepSeconds(float seconds);
  GameObject* Create(const std::string& name = "GameObject");
  template <class T>
  T* CreateWith(const std::string& name = "GameObject") {
    return Create(name)->AddComponent<T>();
  }
  // A scene file from the content root's scenes/ folder, loaded now.
  bool LoadScene(const std::string& name);
  bool LoadSceneFile(const std::filesystem::path& file, const std::string& name = "Test");

  const std::filesystem::path& dataDir() const { return dataDir_; }
  static std::filesystem::path FixturesDir();
  static std::filesystem::path ContentDir();

 private:
  std::filesystem::path dataDir_;
  std::unique_ptr<World> world_;
};

}  // namespace engine::testing
