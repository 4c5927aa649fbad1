// Controls as a screen's scene file sets them up.
#include <gtest/gtest.h>

#include "app/RegisterAll.h"
#include "engine/Engine.h"
#include "engine/testing/TestWorld.h"
#include "ui_toolkit/controls/VUIButtonSelectGroupEx.h"
#include "ui_toolkit/controls/VUIFade.h"
#include "ui_toolkit/gestures/VUIScroll.h"

namespace {

// Loads one scene file and checks that the fade, the tab group and the scroll list got their
// fields, their references to other objects and their defaults from it. Types are registered
// before the load so that the components can be created by name.
TEST(ControlsScene, FieldsReadFromTheSceneFile) {
  RegisterAllTypes();
  engine::testing::TestWorld w;
  ASSERT_TRUE(w.LoadSceneFile(engine::testing::TestWorld::FixturesDir() / "ui_toolkit/scenes/Controls.scene.json"));
  auto* fade = engine::GameObject::Find("VUIControl/Fade")->GetComponent<VUIFade>();
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(fade->mask.get(), engine::GameObject::Find("VUIControl/Fade/Mask")->GetComponent<VUIMeshSprite>());
  EXPECT_FLOAT_EQ(fade->fadeInTime, 0.5f);
  EXPECT_FLOAT_EQ(fade->fadeOutTime, 0.35f);  // left at its default
  EXPECT_EQ(fade->state, VUIFade::State::FadeOut);
  EXPECT_EQ(fade->fadeOutScene, "LaunchD");

  auto* tabs = engine::GameObject::Find("VUIControl/Tabs")->GetComponent<VUIButtonSelectGroupEx>();
  ASSERT_EQ(tabs->tabInfo.size(), 2u);
  EXPECT_EQ(tabs->tabInfo[1].control->name(), "Armour");
  // The group has gathered its members by the end of the load, with no extra Awake call.
  EXPECT_EQ(tabs->buttonSelectGroup.size(), 2u);
  // One frame runs before the page positions are read, so the group has had its first update.
  w.Step();
  EXPECT_EQ(engine::GameObject::Find("VUIControl/Tabs/WeaponPage")->transform().localPosition(), glm::vec3(0, 1000, 0));
  EXPECT_EQ(engine::GameObject::Find("VUIControl/Tabs/ArmourPage")->transform().localPosition(), glm::vec3(0, -5, 0));

  auto* list = engine::GameObject::Find("VUIControl/List")->GetComponent<VUIScroll>();
  EXPECT_EQ(list->scrollObject->name(), "Rows");
  EXPECT_EQ(list->pageY, (std::vector<float>{0, 200, 400}));
  EXPECT_FLOAT_EQ(list->thresholdX, 6);
  EXPECT_FLOAT_EQ(list->thresholdY, 3);
}

}  // namespace
