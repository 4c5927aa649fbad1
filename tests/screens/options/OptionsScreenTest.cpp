// The options screen through its real scene: the sliders change the volumes while dragged and
// the save on release (and the save outlives a restart), every button's target and sound,
// the pages opened in the browser.
#include <gtest/gtest.h>

#include <fstream>

#include "audio/VAudioManager.h"
#include "engine/resources/Application.h"
#include "screens/frame/UtilUISlider.h"
#include "tests/screens/ScreenFixture.h"
#include "ui_toolkit/sprites/VUIMeshSprite.h"

namespace {

using screens_test::ScreenTest;
using Nav = UtilUIUpdateAttribute;

constexpr const char* kMusicKnob = "VUIControl/Panel/BarMusic/ButtonMusic";
constexpr const char* kSoundKnob = "VUIControl/Panel/BarSound/ButtonSound";
constexpr const char* kJoystickKnob = "VUIControl/Panel/BarJoystick/ButtonJoystick";
// Drag distances become rates when divided by this: a move of 37 units is 0.23125 of the travel.
constexpr float kTravel = 160.0f;  // the sliders' knob travel in UI units

class Options : public ScreenTest {
 protected:
  // ASSERT_TRUE needs a function that returns void, and on failure it leaves just this helper, so
  // the calling test would run on without the scene.
  void OpenOptions() {
    ASSERT_TRUE(Load("Options"));
    Open();
  }
  UtilUISlider* Slider(const std::string& bar) const { return UIComponent<UtilUISlider>("VUIControl/Panel/" + bar); }
  // The knob's place on its travel, 0 .. 1.
  float KnobRate(const std::string& bar) const {
    // The knob's offset from the left edge of the slider's rectangle, as a share of its width: 0
    // at the left edge, 1 at the right one.
    UtilUISlider* s = Slider(bar);
    return (s->m_slider->transform().position().x - s->m_sliderRect.x) / s->m_sliderRect.width;
  }
  float FillWidth(const std::string& bar) const { return Slider(bar)->m_barRect->rect.width; }
  // The wait gives the menu time to open before an item is clicked. Clearing the sounds last drops
  // those of the opening, so a test compares just the sounds of the item it clicks.
  void OpenTopBarMenu() {
    Click("VUIControl/Attribute/MenuBar/Function");
    w.StepSeconds(0.4f);
    sounds.clear();
  }
};

// The three saved values differ, so a slider that read a neighbour's option would show up. The
// joystick's knob is expected at 1.0 although 10 is saved.
TEST_F(Options, SlidersStartAtTheSavedMusicAndSound) {
  DataCenter::Save().SetOptionMusic(30);
  DataCenter::Save().SetOptionSound(80);
  DataCenter::Save().SetOptionJoystick(10);
  OpenOptions();
  EXPECT_NEAR(KnobRate("BarMusic"), 0.3f, 1e-4);
  EXPECT_NEAR(FillWidth("BarMusic"), 0.3f * kTravel, 1e-3);
  EXPECT_NEAR(KnobRate("BarSound"), 0.8f, 1e-4);
  EXPECT_NEAR(FillWidth("BarSound"), 0.8f * kTravel, 1e-3);
  EXPECT_NEAR(KnobRate("BarJoystick"), 1.0f, 1e-4);  // where the scene puts it, whatever the save says
}

// Every case starts from rate 0.5, so the expected rate is 0.5 + move / 160, held to 0 .. 1. A
// move of 37 gives 0.73125: the option stores the truncated 73, while the volume and the fill
// follow the exact rate. A move of 500 would give 3.625 and is held at 1.
TEST_F(Options, DraggingAKnobSetsTheOptionAndTheVolumeAndReleaseSavesIt) {
  struct Case {
    const char* knob;
    const char* bar;
    float move;  // UI units from the middle of the travel
    int option;
  };
  const Case cases[] = {
      {kMusicKnob, "BarMusic", 37, 73},    // 0.73125 truncated
      {kSoundKnob, "BarSound", -41, 24},   // 0.24375
      {kMusicKnob, "BarMusic", 500, 100},  // held at the right end
      {kSoundKnob, "BarSound", -500, 0},   // held at the left end
  };
  OpenOptions();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.knob);
    // The screen is opened once for all cases, so the knob still stands where the previous drag
    // left it and has to go back to the middle first.
    UIComponent<UtilUISlider>(std::string("VUIControl/Panel/") + c.bar)->SetSliderRate(0.5f);
    sounds.clear();
    // A new capture per case, opened just before the drag, so the count of saves below belongs to
    // this drag alone.
    engine::LogCapture log;
    Drag(c.knob, {c.move, 0});
    const bool music = std::string(c.bar) == "BarMusic";
    const DataSave& save = DataCenter::Save();
    EXPECT_EQ(music ? save.GetOptionMusic() : save.GetOptionSound(), c.option);
    const float rate = std::clamp(0.5f + c.move / kTravel, 0.0f, 1.0f);
    VAudioManager* audio = VAudioManager::instance();
    EXPECT_NEAR(music ? audio->musicVolume() : audio->soundVolume(), rate, 1e-5);
    EXPECT_NEAR(FillWidth(c.bar), rate * kTravel, 1e-3);
    // One save for the whole drag, however many times the volume changed on the way.
    EXPECT_EQ(log.Count("Save Save.xml"), 1);
    EXPECT_EQ(sounds, std::vector<std::string>{"Meu_Button_Click"});
  }
}

// Press and release happen at the same point, so the knob does not move. The option stays at 50,
// its value in a fresh save, and the release still saves and clicks once, even without a drag.
TEST_F(Options, PressingAKnobDoesNothingButLightTheFill) {
  OpenOptions();
  VUIMeshSprite* fill = UIComponent<VUIMeshSprite>("VUIControl/Panel/BarMusic/Bar");
  // The idle frame name is read from the scene rather than written out, so the test relies just on
  // the "On" suffix.
  const std::string idle = fill->frameName;
  engine::LogCapture log;
  const glm::vec2 p = ScreenPointOf(kMusicKnob);
  w.input().PointerDown(1, p);
  // Three frames with the pointer held down, so a save or a click made while merely holding would
  // be seen.
  w.Step(3);
  EXPECT_EQ(fill->frameName, idle + "On");
  EXPECT_TRUE(sounds.empty());
  EXPECT_EQ(log.Count("Save Save.xml"), 0);
  EXPECT_EQ(DataCenter::Save().GetOptionMusic(), 50);
  w.input().PointerUp(1, p);
  w.Step();
  EXPECT_EQ(fill->frameName, idle);
  EXPECT_EQ(log.Count("Save Save.xml"), 1);
  EXPECT_EQ(sounds, std::vector<std::string>{"Meu_Button_Click"});
}

// The knob starts at the right end, so the rate becomes 1 - 37 / 160 = 0.76875 and the option 76.
// The drag is split into four moves to tell the click of each step from the single save at the
// release.
TEST_F(Options, JoystickKnobClicksAtEveryStepAndSavesOnRelease) {
  OpenOptions();
  engine::LogCapture log;
  Drag(kJoystickKnob, {-37, 0}, 4);  // from the right end to 0.76875
  EXPECT_EQ(DataCenter::Save().GetOptionJoystick(), 76);
  EXPECT_EQ(sounds, std::vector<std::string>(5, "Meu_Button_Click"));  // four moves and the release
  EXPECT_EQ(log.Count("Save Save.xml"), 1);
}

// Both knobs start at 50, the value of a fresh save: 0.5 - 45 / 160 = 0.21875 is stored as 21 and
// 0.5 + 19 / 160 = 0.61875 as 61. What comes back after the restart is the whole percentage, so
// the knobs stand at 0.21 and 0.61, not where they were dropped.
TEST_F(Options, SavedOptionsOutliveARestart) {
  OpenOptions();
  Drag(kMusicKnob, {-45, 0});  // 0.21875
  Drag(kSoundKnob, {19, 0});   // 0.61875
  DataCenter::Reset();         // the process ends; the next one reads the save file
  ASSERT_TRUE(Load("Options"));
  w.Step();
  EXPECT_EQ(DataCenter::Save().GetOptionMusic(), 21);
  EXPECT_EQ(DataCenter::Save().GetOptionSound(), 61);
  EXPECT_NEAR(KnobRate("BarMusic"), 0.21f, 1e-4);
  EXPECT_NEAR(KnobRate("BarSound"), 0.61f, 1e-4);
  ASSERT_TRUE(Load("Entry"));  // the title applies them to the audio
  w.Step();
  EXPECT_FLOAT_EQ(VAudioManager::instance()->musicVolume(), 0.21f);
  EXPECT_FLOAT_EQ(VAudioManager::instance()->soundVolume(), 0.61f);
}

// Each click has to leave exactly one "Options" entry on the history, and that includes Back and
// the Options item itself. Only the shop goes through "Loading", so it is the one case with a
// scene in the slot.
TEST_F(Options, ButtonsLeadWhereTheyShouldRememberingTheOptionsScreen) {
  struct Case {
    const char* control;
    bool inTopBarMenu;
    const char* fadesTo;  // the fade's scene
    const char* slot;     // the next-scene slot afterwards, "" for none
    const char* sound;
    int creditsOrHowTo;  // -1: not touched
  };
  const Case cases[] = {
      {"VUIControl/Back", false, "WorldMap", "", "Meu_Button_Back", -1},
      {"VUIControl/Panel/Credits", false, "CreditsAndHelp", "", "Meu_Button_Click", 0},
      {"VUIControl/Panel/HowTo", false, "CreditsAndHelp", "", "Meu_Button_Click", 1},
      {"Items/VMarket", true, "IAP", "", "Meu_Button_Click", -1},
      {"Items/Base", true, "Base", "", "Meu_Button_Click", -1},
      {"Items/Dailies", true, "Medals", "", "Meu_Button_Click", -1},
      {"Items/Shop", true, "Loading", "Shop", "Meu_Button_Click", -1},
      {"Items/Options", true, "Options", "", "Meu_Button_Click", -1},
  };
  // A target outside the build list would leave the fade idle, as
  // ATargetNotYetBuiltLeavesTheScreenAsItWas shows, so the targets are added first.
  AddToBuildList({"WorldMap", "IAP", "Base", "Medals", "Shop"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    Nav::ResetNavigation();
    // 7 is neither of the two choices the buttons write, so finding it afterwards proves that a
    // button left the value alone.
    DataCenter::State().CreditsOrHowTo = 7;
    OpenOptions();
    if (c.inTopBarMenu) OpenTopBarMenu();
    Click(c.inTopBarMenu ? std::string("VUIControl/Attribute/MenuBar/") + c.control : c.control);
    EXPECT_EQ(VUIFade().state, VUIFade::State::FadeOut);
    EXPECT_EQ(VUIFade().fadeOutScene, c.fadesTo);
    EXPECT_EQ(Nav::GetNextScene().value_or(""), c.slot);
    EXPECT_EQ(Nav::GetLastScene(), "Options");
    EXPECT_EQ(Nav::HistoryDepth(), 1u);
    EXPECT_EQ(sounds, std::vector<std::string>{c.sound});
    EXPECT_EQ(DataCenter::State().CreditsOrHowTo, c.creditsOrHowTo < 0 ? 7 : c.creditsOrHowTo);
  }
}

// Neither item starts a fade, so the menu is still there for the second click.
TEST_F(Options, AchievementsAndRankOnlyClick) {
  OpenOptions();
  OpenTopBarMenu();
  Click("VUIControl/Attribute/MenuBar/Items/Achievements");
  Click("VUIControl/Attribute/MenuBar/Items/Rank");
  EXPECT_EQ(VUIFade().state, VUIFade::State::Idle);
  EXPECT_EQ(Nav::HistoryDepth(), 0u);
  EXPECT_EQ(sounds, (std::vector<std::string>{"Meu_Button_Click", "Meu_Button_Click"}));
}

// The button's sound plays even though the request is refused, but no "Options" entry may stay on
// the history for a move that did not happen.
TEST_F(Options, ATargetNotYetBuiltLeavesTheScreenAsItWas) {
  RemoveFromBuildList({"WorldMap"});  // a build without the map
  OpenOptions();
  Click("VUIControl/Back");
  EXPECT_EQ(VUIFade().state, VUIFade::State::Idle);
  EXPECT_EQ(Nav::HistoryDepth(), 0u);
  EXPECT_EQ(sounds, std::vector<std::string>{"Meu_Button_Back"});
}

TEST_F(Options, ReviewAndSupportOpenThePublisherPagesFromTheSettings) {
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the screen opens.
  std::ofstream(w.dataDir() / "services.json")
      << R"({"storeHost": "store.example.com", "packageId": "com.example.velmora", "supportHost": "help.example.com:8080"})";
  OpenOptions();
  Click("VUIControl/Panel/Review");
  Click("VUIControl/Panel/Support");
  // The support host keeps its port in the address, so a numeric port has to pass the check on
  // hosts.
  EXPECT_EQ(engine::Application::openedUrls(),
            (std::vector<std::string>{"https://store.example.com/store/apps/details?id=com.example.velmora",
                                      "https://help.example.com:8080/support?game=qrt&version=1.0"}));
  EXPECT_EQ(sounds, (std::vector<std::string>{"Meu_Button_Click", "Meu_Button_Click"}));
}

// The settings are, in turn: no keys at all; a store host with a path and a query behind it, and a
// support host that starts with a hyphen; a package id whose "&" would add a second parameter to
// the address, and a port that is not a number. Each button logs its own refusal, hence two lines,
// and still clicks.
TEST_F(Options, PagesWithMissingOrMalformedSettingsStayClosed) {
  const char* settings[] = {
      R"({})",
      R"({"storeHost": "evil.example.com/x?", "packageId": "com.example", "supportHost": "-x.example.com"})",
      R"({"storeHost": "store.example.com", "packageId": "com.example&id=2", "supportHost": "help:port"})",
  };
  for (const char* text : settings) {
    SCOPED_TRACE(text);
    std::ofstream(w.dataDir() / "services.json") << text;
    OpenOptions();
    engine::LogCapture log;
    Click("VUIControl/Panel/Review");
    Click("VUIControl/Panel/Support");
    EXPECT_TRUE(engine::Application::openedUrls().empty());
    EXPECT_EQ(screens_test::LinesContaining(log, "no page opened"), 2);
    EXPECT_EQ(sounds, (std::vector<std::string>{"Meu_Button_Click", "Meu_Button_Click"}));
  }
}

}  // namespace
