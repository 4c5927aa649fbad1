/*
 * Checks that assets are looked up through a list of content roots, with the main root ahead of
 * the later ones, and that a path cannot climb out of a root.
 */
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"

using engine::TextAsset;
using engine::testing::TestWorld;

namespace {
std::string TextOf(const std::string& path) {
  auto asset = engine::Resources::Load<TextAsset>(path);
  return asset ? asset->text() : "<missing>";
}
}  // namespace

TEST(ResourceRoots, LaterRootsFillWhatTheContentRootLacksAndTheContentRootWins) {
  auto fixtures = TestWorld::FixturesDir() / "resources";
  // Resources::Load is static and w is never named again, yet the lookups need it alive, because
  // it supplies the roots.
  TestWorld w({.contentRoot = fixtures / "main", .extraContentRoots = {{fixtures / "extra"}}});
  engine::LogCapture log;
  EXPECT_EQ(TextOf("OnlyExtra"), "extra\n");
  EXPECT_EQ(TextOf("Both"), "main\n");
  // The content root wins even where the later root has an extension its type prefers.
  EXPECT_EQ(TextOf("Mixed"), "\"main\"\n");
  EXPECT_EQ(TextOf("Neither"), "<missing>");
  EXPECT_EQ(TextOf("../extra/OnlyExtra"), "<missing>") << "paths stay inside every root";
}

TEST(ResourceRoots, ARootAddedLaterFindsWhatWasMissing) {
  auto fixtures = TestWorld::FixturesDir() / "resources";
  engine::LogCapture log;
  engine::Resources resources(fixtures / "main");
  EXPECT_EQ(resources.LoadErased(typeid(TextAsset), "OnlyExtra"), nullptr);
  // The first lookup failed on this same object, so a remembered miss must not outlast the new
  // root.
  resources.AddRoot(fixtures / "extra");
  auto found = std::static_pointer_cast<TextAsset>(resources.LoadErased(typeid(TextAsset), "OnlyExtra"));
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->text(), "extra\n");
}
