// Each screen as the player sees it: drawn offscreen at the desktop window's size, the picture
// is not dark and its controls are drawn where the touch path finds them.
#include <gtest/gtest.h>

#include "tests/screens/ScreenFixture.h"

namespace {

using screens_test::ScreenPicture;
using screens_test::ScreenTest;

class ScreenPictures : public ScreenTest {
 protected:
  ScreenPictures() : ScreenTest(screens_test::DesktopWindow(engine::GraphicsMode::Offscreen)) {}
};

TEST_F(ScreenPictures, EveryScreenDrawsItsControls) {
  ASSERT_TRUE(w->GetSystem<engine::RenderSystem>()->hasDevice()) << "no offscreen GL context";
  struct Case {
    const char* scene;
    float seconds;  // shown this long: the splash moves on after half a second
    std::vector<std::string> controls;
  };
  const Case cases[] = {
      {"Splash", 0.2f, {"VUIControl/Logo", "VUIControl/Studio"}},
      {"Entry", 0.5f, {"VUIControl/Title", "VUIControl/Panel/Begin"}},
      {"Loading", 0.5f, {"VUIControl/Bk", "VUIControl/Text"}},
      {"Options",
       0.5f,
       {"VUIControl/Panel/BarMusic/ButtonMusic", "VUIControl/Panel/BarSound/Track", "VUIControl/Panel/Credits",
        "VUIControl/Panel/Support", "VUIControl/Back", "VUIControl/Attribute/MenuBar/Function",
        "VUIControl/Attribute/StatusBar/CrystalIcon"}},
      {"CreditsAndHelp",
       0.5f,
       {"VUIControl/Panel/Credits/Title", "VUIControl/Panel/Credits/Text", "VUIControl/Back",
        "VUIControl/Attribute/StatusBar/MoneyIcon"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    ASSERT_TRUE(Load(c.scene));
    w.StepSeconds(c.seconds);
    ASSERT_EQ(ActiveScene(), c.scene);
    const ScreenPicture picture(w);
    EXPECT_GT(picture.LitShare(), 0.5);
    // Drawn: taking the control away changes the picture where the touch path finds it.
    for (const std::string& control : c.controls) {
      engine::GameObject* go = UI(control);
      ASSERT_NE(go, nullptr) << control;
      go->SetActive(false);
      w.Step();
      EXPECT_GE(ScreenPicture(w).DifferingAround(picture, ScreenPointOf(control), 6), 20) << control;
      go->SetActive(true);
      w.Step();
    }
  }
}

}  // namespace
