/*
 * Sets up a throwaway World for a test and tears it down again. The constructor makes a new data
 * folder, copies the test's options into a WorldOptions and builds the World from it; stepping,
 * object creation and scene loading then forward to that World. The destructor drops the World
 * first and its folder second.
 */
#include "engine/testing/TestWorld.h"

#include <unistd.h>

#include <atomic>

namespace engine::testing {

namespace {
std::filesystem::path MakeDataDir() {
  static std::atomic<int> counter{0};
  // Process id plus counter keeps apart both parallel test processes and several worlds in one
  // process; leftovers under a reused id are removed below.
  auto dir = std::filesystem::temp_directory_path() /
             ("vs-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}
}  // namespace

std::filesystem::path TestWorld::FixturesDir() {
  if (const char* env = std::getenv("VS_FIXTURES"); env && *env) return env;
  return std::filesystem::path(VS_SOURCE_DIR) / "tests" / "fixtures";
}

std::filesystem::path TestWorld::ContentDir() {
  if (const char* env = std::getenv("VS_CONTENT"); env && *env) return env;
  return std::filesystem::path(VS_SOURCE_DIR) / "content";
}

TestWorld::TestWorld(TestWorldOptions options) : dataDir_(MakeDataDir()) {
  WorldOptions w;
  w.contentRoot = options.contentRoot.empty() ? ContentDir() : options.contentRoot;
  // A list that is set but empty still counts as set, so it turns the default roots off.
  if (options.extraContentRoots)
    w.extraContentRoots = *options.extraContentRoots;
  else if (!options.contentRoot.empty())
    w.extraContentRoots.clear();
  w.dataDir = dataDir_;
  w.fixedDeltaTime = options.fixedDeltaTime;
  w.seed = options.seed;
  w.headless = true;
  w.screenWidth = options.screenWidth;
  w.screenHeight = options.screenHeight;
  w.language = options.language;
  w.graphics = options.graphics;
  w.audioDevice = options.audioDevice;
  world_ = std::make_unique<World>(std::move(w));
}

TestWorld::~TestWorld() {
  world_.reset();
  // With an error code, a failed removal is ignored instead of throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(dataDir_, ec);
}

void TestWorld::Step(int frames) {
  for (int i = 0; i < frames; ++i) world_->Step();
}

void TestWorld::StepSeconds(float seconds) {
  // The small margin absorbs rounding: 30 frames of 1/60 may sum to just under 0.5, which would
  // otherwise cost a 31st frame. The guard ends the loop if scaled time stands still.
  double end = world_->time().time + seconds - 1e-9;
  int guard = 0;
  while (world_->time().time < end && guard++ < 10'000'000) world_->Step();
}

GameObject* TestWorld::Create(const std::string& name) { return world_->CreateGameObject(name); }

bool TestWorld::LoadScene(const std::string& name) {
  return world_->LoadSceneFileNow(world_->options().contentRoot / "scenes" / (name + ".scene.json"), name);
}

bool TestWorld::LoadSceneFile(const std::filesystem::path& file, const std::string& name) {
  return world_->LoadSceneFileNow(file, name);
}

}  // namespace engine::testing
