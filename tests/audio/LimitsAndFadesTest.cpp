/*
 * Checks two components that sit beside a sound event: one limits how often a name may play within
 * a time window, the other fades the source's volume in and out. The fixture's helpers attach and
 * configure the component while the event is being built, and the tests then trigger the event and
 * step the world frame by frame. Both components run on real time, which is why some tests set the
 * time scale to zero and still expect progress. Fade times are in milliseconds, so 500 is 30
 * frames.
 */
#include "audio/VAudioAuxFade.h"
#include "audio/VAudioLimitTimeAndCount.h"
#include "tests/audio/AudioTestKit.h"

namespace {
using namespace audiotest;

class LimitsAndFadesTest : public AudioTest {
 protected:
  VAudioEffectRandom* Limited(const std::string& name, int maxCount, float window) {
    return MakeRandom(name, {Clip(0.05f)}, [&](VAudioEffectRandom& e, FakeSource&) {
      auto* limit = e.gameObject().AddComponent<VAudioLimitTimeAndCount>();
      limit->maxCount = maxCount;
      limit->deltaTime = window;
    });
  }
  // Hands back two things: the event through evt and the fade component as the result. The
  // component is created inside the setup callback, so this relies on MakeRandom running that
  // callback before it returns.
  VAudioAuxFade* Faded(VAudioEffectRandom*& evt, float clipSeconds, int fadeIn, int fadeOut, bool autoFade,
                       float volume = 0.8f) {
    VAudioAuxFade* fade = nullptr;
    evt = MakeRandom("Faded", {Clip(clipSeconds)}, [&](VAudioEffectRandom& e, FakeSource& s) {
      s.volume_ = volume;
      fade = e.gameObject().AddComponent<VAudioAuxFade>();
      fade->fadeInTime = fadeIn;
      fade->fadeOutTime = fadeOut;
      fade->autoFadeout = autoFade;
    });
    return fade;
  }
};

TEST_F(LimitsAndFadesTest, CountWindowsLimitPlaysPerNameOnRealTime) {
  // Triggers per frame, frame by frame, and how many of them sounded in that frame.
  struct Case {
    int maxCount;
    float window;
    std::vector<int> triggers;
    std::vector<int> sounded;
  };
  const Case cases[] = {
      // Two of three in one frame; the window still holds them 0.1 s later; 0.2 s later free again.
      {2, 0.2f, {3, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1}, {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
      // maxCount 0: the first play of the name passes, nothing after it ever again.
      {0, 0.05f, {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  engine::Time::SetTimeScale(0.0f);  // real time drives the window, not game time
  int n = 0;
  for (const Case& c : cases) {
    // Each case needs a name of its own because the records are kept per name. Under a shared name
    // the second case would count against plays of the first.
    auto* evt = Limited("Burst" + std::to_string(n++), c.maxCount, c.window);
    FakeSource* src = SourceOf(evt);
    for (size_t frame = 0; frame < c.triggers.size(); ++frame) {
      // 1/60 s per frame: frame 6 is 0.1 s after frame 0, frame 13 just over 0.2 s.
      const int before = src->starts();
      for (int i = 0; i < c.triggers[frame]; ++i) evt->Trigger();
      EXPECT_EQ(src->starts() - before, c.sounded[frame]) << "maxCount " << c.maxCount << " frame " << frame;
      // Stepping comes after counting, so a trigger in frame n happens n/60 s after frame 0.
      w.Step();
    }
  }
}

TEST_F(LimitsAndFadesTest, TwoObjectsOfOneNameShareTheirCountRecord) {
  auto* a = Limited("Burst", 1, 0.2f);
  auto* b = Limited("Burst", 1, 0.2f);
  a->Trigger();
  b->Trigger();
  b->Trigger();
  EXPECT_EQ(SourceOf(a)->starts(), 1);
  EXPECT_EQ(SourceOf(b)->starts(), 0) << "the second object counts against the first's record";
  // Limit answers true when the name may not play now. Clearing the records frees the name at
  // once, without waiting for the window to pass.
  EXPECT_TRUE(VAudioLimitTimeAndCount::Limit("Burst"));
  VAudioLimitTimeAndCount::ClearRecords();
  EXPECT_FALSE(VAudioLimitTimeAndCount::Limit("Burst"));
}

TEST_F(LimitsAndFadesTest, FadeInRisesLinearlyOnRealTimeAndEndsExactlyAtThePlayVolume) {
  engine::Time::SetTimeScale(0.0f);
  VAudioEffectRandom* evt = nullptr;
  Faded(evt, 2.0f, 500, 0, false, 0.8f);
  FakeSource* src = SourceOf(evt);
  evt->Trigger();
  EXPECT_FLOAT_EQ(src->volume(), 0.0f);
  // The fade takes 30 frames, so frame 15 should read 0.4. The loop stops at 29 because rounding
  // in the summed frame times could put the end on either side of frame 30.
  for (int frame = 1; frame <= 29; ++frame) {
    w.Step();
    EXPECT_NEAR(src->volume(), 0.8f * frame / 30.0f, 1e-4f) << frame;
  }
  // At frame 32 an unclamped rise would have reached about 0.853, so the exact 0.8 shows that the
  // fade stops at its target.
  w.Step(3);
  EXPECT_FLOAT_EQ(src->volume(), 0.8f);
}

TEST_F(LimitsAndFadesTest, AutoFadeOutStartsBeforeTheEndAndStopsTheSourceThroughTheManager) {
  VAudioEffectRandom* evt = nullptr;
  Faded(evt, 2.0f, 0, 500, true, 1.0f);
  FakeSource* src = SourceOf(evt);
  evt->Trigger();
  const float start = engine::Time::realtimeSinceStartup();
  ASSERT_NE(VAudioManager::instance()->InfoOf(src), nullptr);
  float fadeBegan = -1.0f;
  // Runs until the fade stops the source, with a limit of 3 s in case it never does. Along the way
  // it notes the first frame in which the volume has dropped.
  while (src->stops == 0 && engine::Time::realtimeSinceStartup() - start < 3.0f) {
    w.Step();
    if (fadeBegan < 0.0f && src->volume() < 1.0f) fadeBegan = engine::Time::realtimeSinceStartup() - start;
  }
  // The fade has to end together with the clip: 2.0 s minus 0.5 s puts its start at 1.5 s. The
  // tolerance is three frames.
  EXPECT_NEAR(fadeBegan, 1.5f, 0.05f);
  EXPECT_NEAR(engine::Time::realtimeSinceStartup() - start, 2.0f, 0.05f);
  EXPECT_EQ(src->stops, 1);
  EXPECT_FLOAT_EQ(src->volume(), 0.0f);
  EXPECT_EQ(VAudioManager::instance()->InfoOf(src), nullptr) << "stopped through the manager";
}

TEST_F(LimitsAndFadesTest, AClipShorterThanTheFadeOutFadesOutFromTheFirstFrame) {
  VAudioEffectRandom* evt = nullptr;
  Faded(evt, 0.25f, 0, 500, true, 1.0f);
  FakeSource* src = SourceOf(evt);
  evt->Trigger();
  w.Step();
  // The slope still comes from the full 500 ms, not from the shorter clip: the volume falls by
  // 2/60 per frame, to about 0.967 after the first.
  EXPECT_NEAR(src->volume(), 1.0f - 2.0f / 60.0f, 1e-4f);
  w.Step(30);
  EXPECT_EQ(src->stops, 1);
}

TEST_F(LimitsAndFadesTest, RetriggeringDuringAFadeOutCancelsItAndFadesInAgainFromZero) {
  VAudioEffectRandom* evt = nullptr;
  VAudioAuxFade* fade = Faded(evt, 2.0f, 500, 1000, false, 1.0f);
  FakeSource* src = SourceOf(evt);
  evt->Trigger();
  w.Step(40);
  ASSERT_FLOAT_EQ(src->volume(), 1.0f);
  bool called = false;
  // FadeOut only creates the routine, and it runs once it is started on the component. The
  // callback writes to a local by reference, which therefore has to outlive the routine.
  fade->StartRoutine(fade->FadeOut([&] { called = true; }));
  w.Step(30);
  EXPECT_NEAR(src->volume(), 0.5f, 0.02f);
  evt->Trigger();
  EXPECT_FLOAT_EQ(src->volume(), 0.0f);
  // Ninety frames cover the new fade-in of 30 frames and also the 30 frames the old fade-out had
  // left. Had that one survived, it would have stopped the source and run its callback by now.
  w.Step(90);
  EXPECT_FLOAT_EQ(src->volume(), 1.0f);
  EXPECT_EQ(src->stops, 0);
  EXPECT_FALSE(called);

  fade->StartRoutine(fade->FadeOut([&] { called = true; }));
  w.Step(70);
  EXPECT_TRUE(called) << "a finished fade-out reports back";
}

TEST_F(LimitsAndFadesTest, AVolumeChangeDuringAFadeSetsTheSourceAndTheFadeGoesOnFromThere) {
  VAudioEffectRandom* evt = nullptr;
  Faded(evt, 2.0f, 1000, 0, false, 1.0f);
  FakeSource* src = SourceOf(evt);
  evt->Trigger();
  w.Step(30);
  ASSERT_NEAR(src->volume(), 0.5f, 1e-3f);
  VAudioManager::instance()->SetSoundVolume(0.2f);
  EXPECT_FLOAT_EQ(src->volume(), 0.2f);
  w.Step();
  // The fade adds a step to whatever volume the source has now. Worked out from elapsed time,
  // frame 31 would jump back to about 0.517. The step also keeps its old size of 1/60, although
  // the target was 1.0 when the fade began.
  EXPECT_NEAR(src->volume(), 0.2f + 1.0f / 60.0f, 1e-3f);
}

}  // namespace
