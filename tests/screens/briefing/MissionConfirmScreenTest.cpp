// The mission briefing through its real scene and touches: what it shows at start, the
// character carousel, the launch through "Loading" into the level, and every way out.
#include <gtest/gtest.h>

#include "data/LevelInfo.h"
#include "tests/screens/briefing/BriefingFixture.h"

namespace {

using briefing_test::Briefing;
using Nav = UtilUIUpdateAttribute;

TEST_F(Briefing, FromTheWorldMapTheLaunchButtonShowsAndFromTheBaseHubTheBankButton) {
  OpenBriefing("WorldMap");
  EXPECT_TRUE(Shown("VUIControl/Go"));
  EXPECT_FALSE(Shown("VUIControl/VMarket"));
  DataCenter::Reset();
  OpenBriefing("Base");
  EXPECT_FALSE(Shown("VUIControl/Go"));
  EXPECT_TRUE(Shown("VUIControl/VMarket"));
}

TEST_F(Briefing, StartsWithTheFirstCharacterHisFirstWeaponAndNoMusic) {
  OpenBriefing();
  EXPECT_EQ(Text("VUIControl/Name/NameText"), "FALCON");
  // The details panel shows weapon slot 1, the slots carry the weapons' types and names.
  EXPECT_TRUE(Shown(std::string(briefing_test::kWindow) + "/EquipmentsInfo"));
  EXPECT_FALSE(Shown(std::string(briefing_test::kWindow) + "/EquipmentsSkill"));
  EXPECT_EQ(Slot(1).name(), "SubmachineGun");
  EXPECT_EQ(Slot(2).name(), "Handgun");
  EXPECT_EQ(Text(PathOf(Slot(1)) + "/Content/Name"), "SubmachineGun Mk1");
  EXPECT_EQ(Text(PathOf(Slot(2)) + "/Content/Name"), "Handgun Mk1");
  EXPECT_EQ(UIComponent<VUIMeshSprite>(PathOf(Slot(1)) + "/Content/Icon")->frameName, "Icon_Gun_SubmachineGun0");
  // A character without a skill shows no skill icon.
  EXPECT_FALSE(Shown(PathOf(Slot(3)) + "/Content/Icon"));
  // Only the object its sounds play on, no menu music.
  EXPECT_EQ(DataCenter::State().audio->name(), "AudioContral");
  EXPECT_TRUE(DataCenter::State().bgmName.empty());
}

TEST_F(Briefing, TheCarouselStepsThroughTheFourCharactorsBothWays) {
  struct Step {
    const char* button;
    int character;
    const char* name;
  };
  const Step steps[] = {{"Right", 2, "OSPREY"}, {"Right", 3, "HARRIER"},  {"Right", 4, "CASSOWARY"},
                        {"Right", 1, "FALCON"}, {"Left", 4, "CASSOWARY"}, {"Left", 3, "HARRIER"}};
  OpenBriefing();
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.button) + " to " + s.name);
    sounds.clear();
    Click(std::string("VUIControl/") + s.button);
    Settle();
    EXPECT_EQ(Screen().m_charactorIndex, s.character);
    EXPECT_EQ(Text("VUIControl/Name/NameText"), s.name);
    // Slot 1 and the details panel follow the new character's first weapon.
    const WeaponInfo_KRV* weapon = DataCenter::Conf().GetWeaponInfoByName(Record(s.character).weapon01);
    EXPECT_EQ(Text(PathOf(Slot(1)) + "/Content/Name"), weapon->DWeapons->TextName);
    EXPECT_EQ(Text(std::string(briefing_test::kWindow) + "/EquipmentsInfo/Details"), weapon->DWeapons->Desc);
    ASSERT_TRUE(Screen().m_player);
    EXPECT_NE(Screen().m_player->gameObject().name().find(Screen().CharaterObjects[s.character - 1]->name()),
              std::string::npos);
    EXPECT_EQ(sounds.front(), "Meu_SuitUp_RightSide_Slipout");
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Meu_Button_Click"), sounds.end());
  }
  // Nothing of the carousel reaches the rest of the game until "Go".
  EXPECT_EQ(DataCenter::State().GetCurrentCharactor(), 1);
}

TEST_F(Briefing, GoLeadsThroughLoadingIntoTheChosenLevelWithTheShownCharacter) {
  auto level = std::make_shared<LevelInfo>();
  level->scene = LevelScene::Level03;
  DataCenter::State().SetLevelInfo(level);
  AddToBuildList({"Level03"});
  Nav::SetLastScene("Base");  // an older way back, forgotten by the launch
  OpenBriefing();
  Click("VUIControl/Right");
  Settle();
  sounds.clear();
  Click("VUIControl/Go");
  EXPECT_EQ(VUIFade().fadeOutScene, "Loading");
  EXPECT_EQ(Nav::GetNextScene(), "Level03");
  EXPECT_EQ(DataCenter::State().GetCurrentCharactor(), 2);
  EXPECT_EQ(Nav::HistoryDepth(), 0u);
  EXPECT_EQ(sounds, std::vector<std::string>{"Meu_Button_GO"});
  FinishFadeOut();
  EXPECT_EQ(ActiveScene(), "Loading");
  engine::LogCapture log;
  w.StepSeconds(1.2f);
  EXPECT_EQ(ActiveScene(), "Level03") << "the chosen level is loaded";
}

TEST_F(Briefing, EveryWayOutFadesToItsSceneAndLeavesTheWayBack) {
  struct Case {
    const char* control;
    bool inTopBarMenu;
    const char* fadesTo;
    const char* slot;  // the next-scene slot afterwards, "" for none
    size_t briefingsOnHistory;
    const char* sound;
  };
  const Case cases[] = {
      {"VUIControl/Back", false, "WorldMap", "", 1, "Meu_Button_Back"},
      {"Items/Shop", true, "Loading", "Shop", 2, "Meu_Button_Click"},
      {"Items/Options", true, "Options", "", 2, "Meu_Button_Click"},
      {"Items/Base", true, "Base", "", 2, "Meu_Button_Click"},
      {"Items/Dailies", true, "Medals", "", 2, "Meu_Button_Click"},
      {"Items/VMarket", true, "IAP", "", 2, "Meu_Button_Click"},
  };
  AddToBuildList({"WorldMap", "Shop", "Options", "Base", "Medals", "IAP"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    Nav::ResetNavigation();
    OpenBriefing("WorldMap", false);
    Nav::ClearScene();
    if (c.inTopBarMenu) {
      Click("VUIControl/Attribute/MenuBar/Function");
      w.StepSeconds(0.4f);
      sounds.clear();
    }
    Click(c.inTopBarMenu ? std::string("VUIControl/Attribute/MenuBar/") + c.control : c.control);
    EXPECT_EQ(VUIFade().fadeOutScene, c.fadesTo);
    EXPECT_EQ(Nav::GetNextScene().value_or(""), c.slot);
    EXPECT_EQ(Nav::HistoryDepth(), c.briefingsOnHistory);
    EXPECT_EQ(Nav::GetLastScene(), "MissionConfirm");
    EXPECT_EQ(sounds.back(), c.sound);
  }
}

TEST_F(Briefing, FunctionOpensTheTopBarWithItsBlockerAndClosesBoth) {
  OpenBriefing();
  sounds.clear();
  Click("VUIControl/Attribute/MenuBar/Function");
  EXPECT_TRUE(Shown("VUIControl/UIBlock"));
  EXPECT_EQ(sounds, (std::vector<std::string>{"Meu_ButtonTop_Slipin", "Meu_Button_Click"}));
  w.StepSeconds(0.4f);
  sounds.clear();
  Click("VUIControl/Attribute/MenuBar/Function");
  EXPECT_FALSE(Shown("VUIControl/UIBlock"));
  EXPECT_EQ(sounds, (std::vector<std::string>{"Meu_ButtonTop_Slipout", "Meu_Button_Click"}));
}

TEST_F(Briefing, DraggingOverThePreviewTurnsTheModelAndStopsItsController) {
  OpenBriefing();
  ASSERT_TRUE(Screen().m_player);
  PlayerContral& player = *Screen().m_player;
  const glm::vec3 before = player.transform().forward();
  EXPECT_TRUE(player.enabled());
  Drag("VUIControl/Name/CharactorUIShowMove", {60, 0});
  EXPECT_FALSE(player.enabled());
  // Turned about its own up axis by the drag's length in degrees (minus the slack before the
  // drag starts), and not tilted.
  const float turned = glm::degrees(std::acos(std::clamp(glm::dot(before, player.transform().forward()), -1.0f, 1.0f)));
  EXPECT_NEAR(turned, 60.0f, 3.0f);
  EXPECT_NEAR(player.transform().up().y, 1.0f, 1e-4);
  // The next character's model starts with its controller on.
  Click("VUIControl/Right");
  Settle();
  EXPECT_TRUE(Screen().m_player->enabled());
}

}  // namespace
