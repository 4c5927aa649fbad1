// The credits and help screen through its real scene: the panel the options screen chose, the
// way back to the options screen, and "Options" as the way back from the screens it leads to.
#include <gtest/gtest.h>

#include "tests/screens/ScreenFixture.h"

namespace {

using screens_test::ScreenTest;
using Nav = UtilUIUpdateAttribute;

class CreditsAndHelp : public ScreenTest {
 protected:
  bool Shown(const char* panel) const { return UI(std::string("VUIControl/Panel/") + panel)->activeInHierarchy(); }
};

TEST_F(CreditsAndHelp, ShowsThePanelTheOptionsScreenChose) {
  struct Case {
    int choice;
    bool credits, help;
  };
  for (const Case c : {Case{0, true, false}, Case{1, false, true}, Case{2, true, true}, Case{-1, true, true}}) {
    SCOPED_TRACE(c.choice);
    DataCenter::State().CreditsOrHowTo = c.choice;
    ASSERT_TRUE(Load("CreditsAndHelp"));
    w.Step();
    EXPECT_EQ(Shown("Credits"), c.credits);
    EXPECT_EQ(Shown("Help"), c.help);
    // Switched with all their children: the panel's text comes back with it.
    EXPECT_EQ(UI("VUIControl/Panel/Credits/Text")->activeInHierarchy(), c.credits);
  }
}

TEST_F(CreditsAndHelp, CreditsThenBackReturnsToTheOptionsScreen) {
  ASSERT_TRUE(Load("Options"));
  Open();
  Click("VUIControl/Panel/Credits");
  FinishFadeOut();
  ASSERT_EQ(ActiveScene(), "CreditsAndHelp");
  Open();
  EXPECT_TRUE(Shown("Credits"));
  EXPECT_FALSE(Shown("Help"));
  Click("VUIControl/Back");
  EXPECT_EQ(sounds, std::vector<std::string>{"Meu_Button_Back"});
  EXPECT_EQ(VUIFade().fadeOutScene, "Options");
  EXPECT_EQ(Nav::GetNextScene(), std::nullopt);  // straight, never through "Loading"
  FinishFadeOut();
  EXPECT_EQ(ActiveScene(), "Options");
}

TEST_F(CreditsAndHelp, TopBarTargetsComeBackToTheOptionsScreen) {
  struct Case {
    const char* button;
    const char* scene;
    size_t pushed;  // "Options" entries pushed on the history
  };
  const Case cases[] = {{"VMarket", "IAP", 1},
                        {"Base", "Base", 1},
                        {"Dailies", "Medals", 1},
                        {"Shop", "Shop", 1},
                        {"Options", "Options", 0}};
  AddToBuildList({"IAP", "Base", "Medals", "Shop"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Nav::ResetNavigation();
    ASSERT_TRUE(Load("CreditsAndHelp"));
    Open();
    Click("VUIControl/Attribute/MenuBar/Function");
    w.StepSeconds(0.4f);
    EXPECT_EQ(sounds, (std::vector<std::string>{"Meu_ButtonTop_Slipin", "Meu_Button_Click"}));
    sounds.clear();
    Click(std::string("VUIControl/Attribute/MenuBar/Items/") + c.button);
    EXPECT_EQ(VUIFade().fadeOutScene, c.scene);
    EXPECT_EQ(Nav::GetNextScene(), std::nullopt);
    EXPECT_EQ(Nav::HistoryDepth(), c.pushed);
    EXPECT_EQ(Nav::GetLastScene().value_or("(none)"), c.pushed ? "Options" : "(none)");
    EXPECT_EQ(sounds, std::vector<std::string>{"Meu_Button_Click"});
  }
}

TEST_F(CreditsAndHelp, ATargetNotYetBuiltPushesNothing) {
  RemoveFromBuildList({"Base"});  // a build without the base hub
  ASSERT_TRUE(Load("CreditsAndHelp"));
  Open();
  Click("VUIControl/Attribute/MenuBar/Function");
  w.StepSeconds(0.4f);
  Click("VUIControl/Attribute/MenuBar/Items/Base");
  EXPECT_EQ(VUIFade().state, VUIFade::State::Idle);
  EXPECT_EQ(Nav::HistoryDepth(), 0u);
}

}  // namespace
