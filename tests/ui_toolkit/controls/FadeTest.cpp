// The screen fade: timing, the frame-time clamp, touch swallowing and the scene load.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/ui_toolkit/ControlsFixture.h"
#include "ui_toolkit/controls/VUIButtonClick.h"
#include "ui_toolkit/controls/VUIFade.h"
#include "ui_toolkit/sprites/VUIMeshSprite.h"

using controls_test::ControlsTest;

namespace {

// Runs the screen fade in frames of a known length and checks when it ends, what it does to
// touches and when it loads its scene. The options built here set the frame length for the whole
// test world, so they go to the base fixture's constructor. A test starts a fade, steps frames and
// reads the timer, state and mask, and the scene tests also look for an object that exists only in
// the loaded scene.
engine::testing::TestWorldOptions WithFrameTime(double dt) {
  engine::testing::TestWorldOptions o;
  o.fixedDeltaTime = dt;
  return o;
}

// The fade covers 320 by 480 at z -10, in front of controls at z 0, and tints a mask sprite below
// it.
class Fade : public ControlsTest {
 protected:
  // 1/32 s frames add up exactly, so "equal" and "greater" are told apart for certain.
  explicit Fade(double dt = 1.0 / 32.0) : ControlsTest(WithFrameTime(dt)) {
    fade = Add<VUIFade>("Fade", {0, 0, -10}, {320, 480});
    engine::GameObject* maskObject = Child("Mask", &fade->gameObject());
    mask = maskObject->AddComponent<VUIMeshSprite>();
    fade->mask = mask;
  }
  VUIFade* fade = nullptr;
  VUIMeshSprite* mask = nullptr;
};

// At 1/32 s a frame, the mask is half faded after two frames and the time equals 0.125 after four.
// The fade ends in the fifth, when the time is greater.
TEST_F(Fade, FadeInEndsOnlyOnceTimeIsStrictlyPastItsLength) {
  fade->fadeInTime = 0.125f;  // four frames exactly
  fade->FadeIn();
  // The mask is not static while its colour changes and becomes static again when the fade is
  // over.
  EXPECT_FALSE(mask->Static);
  EXPECT_EQ(mask->color, fade->fadeInColorBegin);
  w.Step(2);
  EXPECT_FLOAT_EQ(mask->color.a, 0.5f);
  w.Step(2);
  EXPECT_FLOAT_EQ(fade->time, 0.125f);
  EXPECT_EQ(fade->state, VUIFade::State::FadeIn);  // equal is not past
  EXPECT_TRUE(mask->gameObject().activeSelf());
  w.Step();
  EXPECT_EQ(fade->state, VUIFade::State::Idle);
  EXPECT_FALSE(mask->gameObject().activeSelf());
  EXPECT_TRUE(mask->Static);
}

// The first frame's 1/32 s is already greater than 0.
TEST_F(Fade, ZeroLengthFadeInEndsInItsFirstFrame) {
  fade->fadeInTime = 0.0f;
  fade->FadeIn();
  w.Step();
  EXPECT_EQ(fade->state, VUIFade::State::Idle);
}

TEST_F(Fade, PausedGameHoldsTheFade) {
  fade->FadeOut();
  engine::Time::SetTimeScale(0.0f);
  w.Step(5);
  // The time scale is global, so it goes back to 1 before the checks.
  engine::Time::SetTimeScale(1.0f);
  EXPECT_FLOAT_EQ(fade->time, 0.0f);
  EXPECT_EQ(fade->state, VUIFade::State::FadeOut);
}

// Frames of 0.25 s are longer than the largest step a fade accepts.
class FadeLongFrames : public Fade {
 protected:
  FadeLongFrames() : Fade(0.25) {}
};

TEST_F(FadeLongFrames, LongFrameAdvancesTheFadeByAtMostTheClamp) {
  fade->FadeOut();
  w.Step();
  EXPECT_FLOAT_EQ(fade->time, VUIFade::kMaxFrameStep);
  EXPECT_EQ(fade->state, VUIFade::State::FadeOut);
}

// While it runs, the fade consumes every touch phase inside its rectangle, and the button behind
// it sees none.
TEST_F(Fade, FadeSwallowsTouchesWhileRunning) {
  auto* button = Add<VUIButtonClick>("Play", {0, 0, 0});
  fade->fadeInTime = 0.0625f;
  fade->FadeIn();
  for (VUIInputType type : {VUIInputType::Began, VUIInputType::Moved, VUIInputType::Stationary, VUIInputType::Ended})
    EXPECT_TRUE(Touch(type, 0, 0));
  EXPECT_FALSE(Touch(VUIInputType::Began, 1000, 0));  // outside its rectangle
  EXPECT_TRUE(Codes().empty());
  // A length of 0.0625 is two frames, so the third one ends the fade and touches reach the button
  // again.
  w.Step(3);
  ASSERT_EQ(fade->state, VUIFade::State::Idle);
  EXPECT_TRUE(Touch(VUIInputType::Began, 0, 0));
  EXPECT_EQ(Codes(), std::vector<int32_t>{VUIButtonClick::CommandDown});
  EXPECT_EQ(button->fingerId, 0);
}

TEST_F(Fade, FadeOutLoadsItsSceneAtTheEndAndALaterCallReplacesIt) {
  fade->fadeOutTime = 0.125f;
  fade->FadeOut("");
  w.Step(2);
  fade->FadeOut("LaunchD");  // restarts the timer with the new target
  EXPECT_FLOAT_EQ(fade->time, 0.0f);
  engine::LogCapture log;
  // Four frames only reach the new length of 0.125. The load comes with the fifth, counted from
  // the second call and not the first.
  w.Step(4);
  EXPECT_EQ(fade->state, VUIFade::State::FadeOut);
  EXPECT_EQ(engine::GameObject::Find("SpriteShowcase"), nullptr);
  w.Step();
  EXPECT_NE(engine::GameObject::Find("SpriteShowcase"), nullptr);
  EXPECT_EQ(engine::GameObject::Find("Fade"), nullptr);  // the screen is gone with its scene
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "LaunchD"));
}

// With no scene to load, the mask stays visible in its end colour, but the idle fade no longer
// takes touches.
TEST_F(Fade, FadeOutWithoutSceneStaysBlackAndLetsTouchesThrough) {
  fade->fadeOutTime = 0.0625f;
  fade->FadeOut();
  w.Step(3);
  EXPECT_EQ(fade->state, VUIFade::State::Idle);
  EXPECT_TRUE(mask->gameObject().activeSelf());
  EXPECT_EQ(mask->color, fade->fadeOutColorEnd);
  EXPECT_FALSE(Touch(VUIInputType::Began, 0, 0));
  EXPECT_NE(engine::GameObject::Find("Fade"), nullptr);
}

TEST_F(Fade, FadeInInterruptsAFadeOutAndItsScene) {
  fade->fadeOutTime = fade->fadeInTime = 0.0625f;
  fade->FadeOut("LaunchD");
  w.Step();
  fade->FadeIn();
  // Enough frames to pass the end of both fades, so a scene still pending would have been loaded
  // by now.
  w.Step(4);
  EXPECT_EQ(fade->state, VUIFade::State::Idle);
  EXPECT_EQ(engine::GameObject::Find("SpriteShowcase"), nullptr);
}

TEST_F(Fade, SceneOutsideTheBuildIsRefused) {
  fade->fadeOutTime = 0.0625f;
  fade->FadeOut("LaunchD");
  engine::LogCapture log;
  // The last name would lead to a known scene if it were resolved as a path. It is refused as
  // well.
  for (const char* name : {"NoSuchScene", "../../etc/passwd", "LaunchD/../LaunchD"}) fade->FadeOut(name);
  EXPECT_EQ(fade->fadeOutScene, "LaunchD");  // the pending fade goes on untouched
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NoSuchScene"));
  w.Step(3);
  EXPECT_NE(engine::GameObject::Find("SpriteShowcase"), nullptr);
}

// Writing the field directly skips the check made in FadeOut, so the name is checked again when
// the fade ends.
TEST_F(Fade, PendingSceneSetOutsideFadeOutIsCheckedBeforeTheLoad) {
  fade->fadeOutTime = 0.0625f;
  fade->FadeOut();
  fade->fadeOutScene = "NoSuchScene";  // as a scene file or a screen may write it
  engine::LogCapture log;
  w.Step(3);
  EXPECT_EQ(fade->state, VUIFade::State::Idle);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NoSuchScene"));
  // No error from LoadScene itself shows that the name was turned down before a load was tried.
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "LoadScene"));
  EXPECT_NE(engine::GameObject::Find("Fade"), nullptr);
}

}  // namespace
