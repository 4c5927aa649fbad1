// Clip events: named messages on the animated object, once per pass over their time.
#include <gtest/gtest.h>

#include "tests/engine/animation/AnimationTestRig.h"

namespace animtest {
namespace {

class AnimationEventTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterProbe(); }

  // A one-second clip with events at its start, middle and end.
  std::shared_ptr<AnimationClip> MarkedClip(WrapMode wrap) {
    // The events are added out of time order on purpose of no test here relying on it: the clip
    // sorts them as they come in.
    auto clip = RampClip("Marked", 1.0f, wrap);
    clip->AddEvent("End", 1.0f);
    clip->AddEvent("Begin", 0.0f);
    clip->AddEvent("Mid", 0.5f);
    return clip;
  }

  // The order of these members matters: the rig is built inside the world, and the two references
  // below are taken from the finished rig.
  TestWorld w;
  Rig rig = MakeRig(w);
  Animation& anim = *rig.animation;
  ClipEventProbe& probe = *rig.model->AddComponent<ClipEventProbe>();
};

// Each row plays a fresh clip for some seconds and counts the messages. Looping for 2.25 s passes
// 0 at 0, 1 and 2, the middle at 0.5 and 1.5, and the end at 1 and 2, which gives 3, 2, 2.
// Ping-pong turns round at 1 s and is back at the start at 2 s, so the end is met once and the
// start twice. Rows at speed 2 cover the same clip time in half the seconds.
TEST_F(AnimationEventTest, EventsFireOncePerPassOverTheirTime) {
  struct Case {
    const char* what;
    WrapMode wrap;
    float speed;
    float seconds;
    int begin, mid, end;
    bool playingAfter;
  } cases[] = {
      {"once", WrapMode::Once, 1.0f, 2.0f, 1, 1, 1, false},
      {"once at speed 2", WrapMode::Once, 2.0f, 1.0f, 1, 1, 1, false},
      {"clamp forever", WrapMode::ClampForever, 1.0f, 3.0f, 1, 1, 1, true},
      {"loop over two wraps", WrapMode::Loop, 1.0f, 2.25f, 3, 2, 2, true},
      {"loop at speed 2", WrapMode::Loop, 2.0f, 1.125f, 3, 2, 2, true},
      {"ping-pong there, back and there", WrapMode::PingPong, 1.0f, 2.25f, 2, 2, 1, true},
  };
  for (const Case& c : cases) {
    // The probe is shared by all rows, so its record is emptied before each one.
    probe.calls.clear();
    // The speed belongs to the state that AddClip returns, not to the clip.
    anim.AddClip(MarkedClip(c.wrap))->SetSpeed(c.speed);
    anim.Play("Marked");
    w.StepSeconds(c.seconds);
    EXPECT_EQ(probe.Count("Begin"), c.begin) << c.what;
    EXPECT_EQ(probe.Count("Mid"), c.mid) << c.what;
    EXPECT_EQ(probe.Count("End"), c.end) << c.what;
    EXPECT_EQ(anim.IsPlaying("Marked"), c.playingAfter) << c.what;
    // Frees the name "Marked" for the clip of the next row.
    anim.RemoveClip("Marked");
  }
}

TEST_F(AnimationEventTest, EventAtZeroFiresOnTheFirstFrameAndTheEndEventAfterTheEndPose) {
  // Notes, at the moment "End" is delivered, where the model stands and whether the clip still
  // counts as playing. Checking after the step could not tell whether the event came before or
  // after the final pose.
  struct EndWatcher : Component {
    static void Reflect(TypeInfo<EndWatcher>& t) { t.Message("End", &EndWatcher::End); }
    void End() {
      x = transform().localPosition().x;
      playing = GetComponent<Animation>()->IsPlaying("Marked");
    }
    // Both start at values the test rejects, so an "End" that never arrives fails it.
    float x = -1.0f;
    bool playing = true;
  };
  Registry::Instance().Register<EndWatcher>("AnimTestEndWatcher");
  auto* watcher = rig.model->AddComponent<EndWatcher>();

  anim.AddClip(MarkedClip(WrapMode::Once));
  anim.Play("Marked");
  // One frame moves the clip to 1/60 s. The event at exactly 0 counts as passed in that frame and
  // is not skipped as the starting point.
  w.Step();
  EXPECT_EQ(probe.calls, (std::vector<std::string>{"Begin"}));
  w.StepSeconds(1.0f);
  EXPECT_EQ(probe.calls, (std::vector<std::string>{"Begin", "Mid", "End"}));
  EXPECT_FLOAT_EQ(watcher->x, 1.0f);
  EXPECT_FALSE(watcher->playing);

  // Played again, the clip's events fire again.
  anim.Play("Marked");
  // A little over a second covers the whole clip again, adding three calls to the three before.
  w.StepSeconds(1.1f);
  EXPECT_EQ(probe.calls.size(), 6u);
}

TEST_F(AnimationEventTest, ABigStepFiresEveryCrossingInOrder) {
  auto clip = MarkedClip(WrapMode::Loop);
  anim.AddClip(clip)->SetSpeed(12.0f);  // 0.2 clip seconds per frame
  anim.Play("Marked");
  // The third frame goes from 0.4 to 0.6 and passes "Mid". The fifth reaches 1.0, where "End" of
  // this pass and "Begin" of the next both fire, in that order.
  w.Step(5);  // 0 .. 1.0
  EXPECT_EQ(probe.calls, (std::vector<std::string>{"Begin", "Mid", "End", "Begin"}));
}

TEST_F(AnimationEventTest, EventsAddedAtRunTimeReachEveryObjectSharingTheClip) {
  auto clip = RampClip("Shared", 1.0f, WrapMode::Loop);
  Rig other = MakeRig(w);
  auto* otherProbe = other.model->AddComponent<ClipEventProbe>();
  anim.AddClip(clip);
  other.animation->AddClip(clip);
  // The clip is already on both components when the events are added, so they must be read from
  // the shared clip and not from a copy made by AddClip.
  clip->AddEvent("Arg", 0.25f, Value(std::string("left")));
  clip->AddEvent("Arg", 0.5f, Value(0.75f));
  clip->AddEvent("Arg", 0.75f, Value(3));
  anim.Play("Shared");
  other.animation->Play("Shared");
  w.StepSeconds(0.9f);
  for (ClipEventProbe* p : {&probe, otherProbe}) {
    ASSERT_EQ(p->args.size(), 3u);
    EXPECT_EQ(p->args[0].AsString(), "left");
    EXPECT_FLOAT_EQ(p->args[1].AsFloat(), 0.75f);
    EXPECT_TRUE(p->args[2].IsInt());
    EXPECT_EQ(p->args[2].AsInt(), 3);
  }
}

TEST_F(AnimationEventTest, SettingTheTimeSkipsTheEventsInBetween) {
  AnimationState* s = anim.AddClip(MarkedClip(WrapMode::Loop));
  anim.Play("Marked");
  w.Step();
  // Jumps from 1/60 to 0.8, over "Mid" at 0.5. The next frame ends short of 1.0, so "End" isn't
  // due either.
  s->SetTime(0.8f);
  w.Step();
  EXPECT_EQ(probe.calls, (std::vector<std::string>{"Begin"}));
}

// Receivers change the component they are called from, or end the object.
struct Meddler : Component {
  static void Reflect(TypeInfo<Meddler>& t) {
    t.Message("Begin", &Meddler::Swap).Message("Mid", &Meddler::Kill).Message("End", &Meddler::End);
  }
  // Runs while the Animation is delivering "Begin": it removes the very clip that sent the event
  // and plays another under the same name, with two events at one time.
  void Swap() {
    auto* a = GetComponent<Animation>();
    a->RemoveClip("Marked");
    auto clip = RampClip("Marked", 1.0f, WrapMode::Loop);
    clip->AddEvent("Mid", 0.5f);
    clip->AddEvent("End", 0.5f);
    a->AddClip(clip);
    a->Play("Marked");
  }
  void Kill() {
    // Recorded first, because the next call destroys the object this component sits on, and no
    // member may be used after it.
    seen->push_back("Mid");
    DestroyImmediate(&gameObject());
  }
  void End() { seen->push_back("End"); }
  std::vector<std::string>* seen = nullptr;
};

TEST(AnimationEventReceivers, MayReplaceTheClipAndDestroyTheObject) {
  Registry::Instance().Register<Meddler>("AnimTestMeddler");
  TestWorld w;
  Rig rig = MakeRig(w);
  std::vector<std::string> seen;
  rig.model->AddComponent<Meddler>()->seen = &seen;
  auto clip = RampClip("Marked", 1.0f, WrapMode::Loop);
  clip->AddEvent("Begin", 0.0f);
  rig.animation->AddClip(clip);
  rig.animation->Play("Marked");
  // The Ref turns false once its object is destroyed, where the raw pointer in the rig would be
  // left dangling.
  Ref<GameObject> model(rig.model);
  w.StepSeconds(1.0f);
  EXPECT_FALSE(model);
  EXPECT_EQ(seen, (std::vector<std::string>{"Mid"}));  // "End" at the same time never reached the dead object
  // Some more frames, to show that nothing still runs on the destroyed Animation.
  w.Step(3);
}

}  // namespace
}  // namespace animtest
