// Each screen as the player sees it: drawn offscreen, the picture is not dark and its controls
// are drawn where the touch path finds them.
#include <gtest/gtest.h>

#include "data/GameMain.h"
#include "levels/mission/JumpToLoading.h"
#include "tests/screens/ScreenFixture.h"

namespace {

using screens_test::ScreenPicture;
using screens_test::ScreenTest;

struct Shot {
  const char* scene;
  float seconds;  // shown this long: past the fade-in, and the splash moves on after half a second
  std::vector<std::string> controls;
};

// An SD phone in landscape, one pixel a unit (the desktop window's HD picture is checked by
// eye), with frames of the fade's longest step, so that few frames are drawn.
engine::testing::TestWorldOptions SdPhone() {
  engine::testing::TestWorldOptions o = screens_test::DesktopWindow(engine::GraphicsMode::Offscreen);
  o.screenWidth = 480;
  o.screenHeight = 320;
  o.fixedDeltaTime = VUIFade::kMaxFrameStep;
  return o;
}

class ScreenPictures : public ScreenTest, public ::testing::WithParamInterface<Shot> {
 protected:
  ScreenPictures() : ScreenTest(SdPhone()) {}
};

TEST_P(ScreenPictures, DrawsTheScreenAndItsControls) {
  const Shot& shot = GetParam();
  ASSERT_TRUE(w->GetSystem<engine::RenderSystem>()->hasDevice()) << "no offscreen GL context";
  ASSERT_TRUE(Load(shot.scene));
  w.StepSeconds(shot.seconds);
  ASSERT_EQ(ActiveScene(), shot.scene);
  const ScreenPicture picture(w);
  EXPECT_GT(picture.LitShare(), 0.5);
  // Drawn: taking the control away changes the picture where the touch path finds it.
  for (const std::string& control : shot.controls) {
    engine::GameObject* go = UI(control);
    ASSERT_NE(go, nullptr) << control;
    go->SetActive(false);
    w.Step();
    EXPECT_GE(ScreenPicture(w).DifferingAround(picture, ScreenPointOf(control), 4), 12) << control;
    go->SetActive(true);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenPictures,
    ::testing::Values(
        Shot{"Splash", 0.2f, {"VUIControl/Logo", "VUIControl/Studio"}},
        Shot{"Entry", 0.4f, {"VUIControl/Title", "VUIControl/Panel/Begin"}},
        Shot{"Loading", 0.1f, {"VUIControl/Bk", "VUIControl/Text"}},
        Shot{"Options",
             0.4f,
             {"VUIControl/Panel/BarMusic/ButtonMusic", "VUIControl/Panel/Support", "VUIControl/Back",
              "VUIControl/Attribute/MenuBar/Function", "VUIControl/Attribute/StatusBar/CrystalText"}},
        Shot{"CreditsAndHelp", 0.4f, {"VUIControl/Panel/Credits/Title", "VUIControl/Back"}},
        Shot{"Shop",
             0.4f,
             {"VUIControl/ShowWindow/RightBtn/Buy", "VUIControl/ShowWindow/Icon",
              "VUIControl/PanelCharactor1/SubmachineGun/ScrollObject/W_SubmachineGun00/Icon",
              "VUIControl/PanelCharactor1/ClassifyType/CategorySkills", "VUIControl/CharactorsNavbar/Tab1"}},
        Shot{"Medals",
             0.4f,
             {"VUIControl/Medals/ScrollObject/1/IconGray", "VUIControl/MedalShowWindow/IconGray", "VUIControl/Back"}},
        // The preview picture changes only where the character model is drawn into it.
        Shot{"MissionConfirm",
             1.0f,
             {"VUIControl/Name/CharactorUIShowImage", "VUIControl/Name/NameText", "VUIControl/Go",
              "VUIControl/CharacterDetails/Content/Content/SpeedBar/Bar/BarMiddle",
              "VUIControl/EquipmentWindow/Equipments/SubmachineGun/Content/Icon"}},
        Shot{"IAP",
             0.4f,
             {"VUIControl/Crystal/Crystal01/Buy", "VUIControl/Crystal/Crystal08/Icon",
              "VUIControl/Crystal/Crystal05/Amount", "VUIControl/Crystal/GoToCoin", "VUIControl/Back"}},
        Shot{"WorldMap",
             0.4f,
             {"VUIControl/Map/Level01/Level01Button", "VUIControl/Map/Level01/ModeBranch/Survive",
              "VUIControl/Map/MapBk", "VUIControl/Back"}},
        Shot{"Base", 0.4f, {"VUIControl/Panel/Suitup", "VUIControl/Panel/Score/Icon", "VUIControl/Back"}},
        Shot{"Tuition", 0.4f, {"VUIControl/Tips/Jump/Bk", "VUIControl/Jump", "VUIControl/JoystickA"}},
        Shot{"MissionEnd", 0.4f, {"VUIControl/Results/KillsText", "VUIControl/Banner/Defeat", "VUIControl/Map"}}),
    [](const ::testing::TestParamInfo<Shot>& shot) { return std::string(shot.param.scene); });

// A mission in play and at its end board. Its world is drawn in software: the cameras draw
// only the pictures looked at.
class MissionPictures : public ScreenTest {
 protected:
  MissionPictures() : ScreenTest(SdPhone()) {}
  ~MissionPictures() override {
    engine::Time::SetTimeScale(1.0f);
    GameMain::CurrentPlayer = nullptr;
    GameMain::cameraContral = nullptr;
  }
  // The phone's small screen: fewer pixels to each control.
  void ExpectDrawn(const std::vector<std::string>& controls, bool soldier) {
    ExpectPlayDrawn(controls, {.soldier = soldier, .radius = 4, .soldierPixels = 12, .controlPixels = 11});
  }
};

TEST_F(MissionPictures, Level01InPlayShowsTheSoldierAndTheHudAndThenItsEndBoard) {
  ASSERT_TRUE(w->GetSystem<engine::RenderSystem>()->hasDevice()) << "no offscreen GL context";
  ASSERT_TRUE(Load("Level01"));
  w.Step();
  DrawCameras(false);
  w.StepSeconds(0.5f);
  {
    SCOPED_TRACE("in play");
    ExpectDrawn({"VUIControl/JoystickA", "VUIControl/JoystickB", "VUIControl/Jump", "VUIControl/Pause",
                 "VUIControl/WeaponsChange/Ammo/Text"},
                true);
  }
  auto* levelEnd = engine::FindObjectOfType<JumpToLoading>();
  ASSERT_NE(levelEnd, nullptr);
  levelEnd->LastTime = 0.05f;
  levelEnd->isActive = true;
  w.Step(3);
  ASSERT_EQ(UI("VUIControl/EndBroad")->transform().localPosition().y, 0.0f) << "the end board is up";
  {
    SCOPED_TRACE("end board");
    ExpectDrawn({"VUIControl/EndBroad/Menu", "VUIControl/EndBroad/PlayAgain", "VUIControl/EndBroad/KillLable"}, false);
  }
}

}  // namespace
