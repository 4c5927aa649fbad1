// The opening chain through its real scenes: the splash hands over to "Loading" with "dash1" in
// the slot, "Loading" asks for the slot's scene after a second, the title applies the saved
// volumes, keeps one menu audio object for the process and leads straight into the run.
#include <gtest/gtest.h>

#include "audio/AudioEventInitial.h"
#include "audio/VAudioManager.h"
#include "engine/core/Time.h"
#include "soldier/animation/AnimationPlayer.h"
#include "tests/screens/ScreenFixture.h"
#include "ui_toolkit/sprites/VUIMeshSprite.h"

namespace {

using screens_test::ScreenTest;
using Nav = UtilUIUpdateAttribute;

engine::testing::TestWorldOptions FramesOf(double dt) {
  engine::testing::TestWorldOptions o = screens_test::DesktopWindow();
  o.fixedDeltaTime = dt;
  return o;
}

// The engine's answer to a load request for the run scene once it is left out of the build
// list: the request is seen without the cost of loading the run.
constexpr const char* kRunRequested = "scene 'dash1' is not in the build list";

// 1/32 s frames add up exactly, so "past 0.5 s" and "at 0.5 s" are told apart for certain.
class Opening : public ScreenTest {
 protected:
  Opening() : ScreenTest(FramesOf(1.0 / 32.0)) { RemoveFromBuildList({"dash1"}); }
};

TEST_F(Opening, SplashGoesToLoadingWhichAsksForTheRunAfterASecond) {
  ASSERT_TRUE(Load("Splash"));
  w.Step(16);  // exactly 0.5 s
  EXPECT_EQ(ActiveScene(), "Splash");
  EXPECT_EQ(Nav::GetNextScene(), std::nullopt);
  w.Step();
  EXPECT_EQ(ActiveScene(), "Loading");
  EXPECT_EQ(Nav::GetNextScene(), "dash1");

  engine::LogCapture log;
  w.Step(32);  // Loading's own second: exactly 1.0 s
  EXPECT_EQ(screens_test::LinesContaining(log, kRunRequested), 0);
  w.Step();
  EXPECT_EQ(screens_test::LinesContaining(log, kRunRequested), 1);
  EXPECT_EQ(Nav::GetNextScene(), "dash1");  // the slot keeps its scene
}

TEST_F(Opening, LoadingAsksForTheSlotOnlyOnce) {
  Nav::SetNextScene("dash1");
  ASSERT_TRUE(Load("Loading"));
  engine::LogCapture log;
  w.StepSeconds(3.0f);
  EXPECT_EQ(screens_test::LinesContaining(log, kRunRequested), 1);
}

TEST(OpeningSplash, SwitchesInTheFirstFramePastHalfASecond) {
  struct Case {
    double dt;
    int frames;  // the frame that switches
  };
  for (const Case c : {Case{0.25, 3}, Case{0.3, 2}, Case{1.0 / 32.0, 17}}) {
    SCOPED_TRACE(c.dt);
    RegisterAllTypes();
    engine::testing::TestWorld w(FramesOf(c.dt));
    UtilUIUpdateAttribute::ResetNavigation();
    ASSERT_TRUE(w.LoadScene("Splash"));
    w.Step(c.frames - 1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Splash");
    w.Step();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Loading");
    UtilUIUpdateAttribute::ResetNavigation();
  }
}

TEST_F(Opening, LoadingWithoutANextSceneStays) {
  ASSERT_TRUE(Load("Loading"));
  engine::LogCapture log;
  w.StepSeconds(3.0f);
  EXPECT_EQ(ActiveScene(), "Loading");
  EXPECT_FALSE(log.Contains("LoadScene"));
}

TEST_F(Opening, LoadingTidiesUpAndShowsItsBackground) {
  Nav::SetNextScene("dash1");
  AudioEventInitial::NameMap["Soldier"] = 1;
  AnimationPlayer::NameMap["Soldier"] = 1;
  ASSERT_TRUE(Load("Loading"));
  engine::LogCapture log;
  w.Step();
  EXPECT_TRUE(AudioEventInitial::NameMap.empty());
  EXPECT_TRUE(AnimationPlayer::NameMap.empty());
  EXPECT_EQ(log.Count("dash1"), 1);  // the next scene, named at info level
  EXPECT_TRUE(log.Contains("FlurryPlugin: no session"));
  EXPECT_EQ(UIComponent<VUIMeshSprite>("VUIControl/Bk")->frameName, "LoadingBk1");
}

class Title : public ScreenTest {};

TEST_F(Title, SavedOptionsSetTheVolumes) {
  struct Case {
    int music, sound;
  };
  for (const Case c : {Case{50, 30}, Case{0, 100}, Case{100, 0}}) {
    SCOPED_TRACE(c.music);
    DataCenter::Save().SetOptionMusic(c.music);
    DataCenter::Save().SetOptionSound(c.sound);
    ASSERT_TRUE(Load("Entry"));
    w.Step();
    EXPECT_FLOAT_EQ(VAudioManager::instance()->musicVolume(), static_cast<float>(c.music) / 100.0f);
    EXPECT_FLOAT_EQ(VAudioManager::instance()->soundVolume(), static_cast<float>(c.sound) / 100.0f);
  }
  EXPECT_EQ(engine::Time::targetFrameRate(), 60);
}

TEST_F(Title, MenuAudioObjectIsMadeOnceAndOutlivesTheScenes) {
  ASSERT_TRUE(Load("Entry"));
  w.Step();
  engine::GameObject* audio = DataCenter::State().audio.get();
  ASSERT_NE(audio, nullptr);
  EXPECT_EQ(audio->name(), "AudioController");
  EXPECT_EQ(DataCenter::State().bgmName, "Mus_menu");
  const auto id = audio->GetInstanceID();

  ASSERT_TRUE(Load("Options"));
  w.Step();
  ASSERT_TRUE(Load("Entry"));
  w.Step();
  ASSERT_NE(DataCenter::State().audio.get(), nullptr);
  EXPECT_EQ(DataCenter::State().audio->GetInstanceID(), id);
  EXPECT_EQ(engine::FindObjectsOfType<VAudioController>().size(), 1u);
}

TEST_F(Title, BeginFadesStraightIntoTheRunAndRemembersTheTitle) {
  AddToBuildList({"dash1"});
  ASSERT_TRUE(Load("Entry"));
  Open();
  Click("VUIControl/Panel/Begin");
  EXPECT_EQ(sounds, std::vector<std::string>{"Meu_Button_GO"});
  EXPECT_EQ(VUIFade().state, VUIFade::State::FadeOut);
  EXPECT_EQ(VUIFade().fadeOutScene, "dash1");
  EXPECT_EQ(Nav::GetLastScene(), "Entry");
  EXPECT_EQ(Nav::GetNextScene(), std::nullopt);  // not through "Loading"
  FinishFadeOut();
  EXPECT_EQ(ActiveScene(), "dash1");
}

TEST_F(Title, BeginBeforeTheRunExistsLeavesTheTitleUsable) {
  RemoveFromBuildList({"dash1"});
  ASSERT_TRUE(Load("Entry"));
  Open();
  Click("VUIControl/Panel/Begin");
  EXPECT_EQ(VUIFade().state, VUIFade::State::Idle);
  EXPECT_EQ(Nav::GetLastScene(), std::nullopt);
}

}  // namespace
