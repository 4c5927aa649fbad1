// The build's scene list: the game opens on the splash, and every scene file is reachable by
// name (a scene left out of the list can never be loaded: the fade and the engine refuse it).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/testing/TestWorld.h"

TEST(BuildList, StartsWithTheSplashAndHoldsEverySceneFile) {
  engine::testing::TestWorld w;
  const std::vector<std::string>& list = w->buildList();
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(list.front(), "Splash");
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(engine::testing::TestWorld::ContentDir() / "scenes")) {
    const std::string name = entry.path().filename().string();
    const std::string suffix = ".scene.json";
    if (name.size() > suffix.size() && name.ends_with(suffix))
      files.insert(name.substr(0, name.size() - suffix.size()));
  }
  for (const std::string& file : files)
    EXPECT_NE(std::find(list.begin(), list.end(), file), list.end()) << file << " is not in content/scenes.json";
  for (const std::string& name : list) EXPECT_TRUE(files.contains(name)) << name << " has no scene file";
  EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), list.size()) << "a scene is listed twice";
}
