/*
 * Checks the process-wide frame registry: an unknown name gives an empty frame, the first
 * registration of a name is kept, and removal with an owner id takes effect for the id that
 * registered it.
 */
#include <gtest/gtest.h>

#include "ui_toolkit/sprites/VUITextureManager.h"

TEST(VUITextureManager, FirstRegistrationWinsAndRemovalRespectsTheOwner) {
  VUITextureManager& m = VUITextureManager::Instance();
  const std::string name = "test.registry.icon";
  EXPECT_FALSE(m.CheckFrame(name));
  VUITextureManager::Frame empty = m.GetFrame(name);
  EXPECT_EQ(empty.texture, nullptr);
  EXPECT_EQ(empty.material, nullptr);
  EXPECT_EQ(empty.size, glm::vec2(0));
  EXPECT_EQ(empty.uv, glm::vec4(0));

  // The last argument is the owner id; the second call is refused although its id differs, and the
  // first size survives.
  EXPECT_TRUE(m.AddFrame(name, nullptr, nullptr, {64, 33}, {0, 1, 0.5f, 0.5f}, 7));
  EXPECT_FALSE(m.AddFrame(name, nullptr, nullptr, {1, 1}, {0, 0, 1, 1}, 8));
  EXPECT_EQ(m.GetFrame(name).size, glm::vec2(64, 33));

  m.RemoveFrame(name, 8);  // not the registrant: stays
  EXPECT_TRUE(m.CheckFrame(name));
  m.RemoveFrame(name, 7);
  EXPECT_FALSE(m.CheckFrame(name));

  m.AddFrame(name, nullptr, nullptr, {2, 2}, {0, 0, 1, 1});
  m.RemoveFrame(name);
  m.RemoveFrame(name);  // absent: nothing happens
  EXPECT_FALSE(m.CheckFrame(name));
}
