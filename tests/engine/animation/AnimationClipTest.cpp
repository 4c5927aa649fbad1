// Clip assets: the .anim.json loader, key sampling, and the Animation's scene fields.
#include <gtest/gtest.h>

#include "tests/engine/animation/AnimationTestRig.h"

namespace animtest {
namespace {

// Points the content root at the fixtures folder, so that a name such as "animation/walk" resolves
// to walk.anim.json below it.
engine::testing::TestWorldOptions FixtureContent() {
  engine::testing::TestWorldOptions o;
  o.contentRoot = TestWorld::FixturesDir();
  return o;
}

TEST(AnimationClipFile, LoadsCurvesEventsAndSettings) {
  TestWorld w(FixtureContent());
  auto clip = Resources::Load<AnimationClip>("animation/walk");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "walk");
  EXPECT_FLOAT_EQ(clip->length(), 1.0f);
  EXPECT_FLOAT_EQ(clip->frameRate(), 30.0f);
  EXPECT_EQ(clip->wrapMode(), WrapMode::Loop);
  EXPECT_EQ(Resources::Load<AnimationClip>("animation/walk"), clip);  // one shared asset

  ASSERT_EQ(clip->curves().size(), 3u);
  // The curve samples by itself, without the clip's wrap mode: this clip loops and lasts one
  // second, yet at 5.0 the curve gives its last key and does not start over.
  const TransformCurve& root = clip->curves()[0];
  EXPECT_EQ(root.path, "");
  EXPECT_FLOAT_EQ(root.SamplePosition(0.25f).x, 0.5f);
  EXPECT_FLOAT_EQ(root.SamplePosition(5.0f).x, 2.0f);  // the last key holds
  const TransformCurve& spine = clip->curves()[1];
  // Rotations are stored as quaternions and turned back into degrees here, which costs some
  // precision, hence the wider tolerance.
  EXPECT_NEAR(Quaternion::ToEuler(spine.SampleRotation(0.5f)).y, 45.0f, 1e-3f);
  EXPECT_FLOAT_EQ(spine.SampleScale(0.5f).x, 2.0f);
  // Four numbers after the time are x, y, z, w.
  EXPECT_NEAR(Quaternion::ToEuler(clip->curves()[2].SampleRotation(0.5f)).z, 90.0f, 1e-3f);

  // Sorted by time, each with its argument.
  const auto& ev = clip->events();
  // An ASSERT, because the lines below index the four events and would read past the vector if the
  // loader had dropped one.
  ASSERT_EQ(ev.size(), 4u);
  EXPECT_EQ(ev[0].functionName, "Begin");
  EXPECT_TRUE(ev[0].parameter.IsNone());
  EXPECT_EQ(ev[1].functionName, "Power");
  EXPECT_FLOAT_EQ(ev[1].parameter.AsFloat(), 0.75f);
  EXPECT_EQ(ev[2].functionName, "Step");
  EXPECT_EQ(ev[2].parameter.AsString(), "left");
  EXPECT_EQ(ev[3].functionName, "Count");
  // The type is checked beside the value: a whole number in the file must stay an int and not turn
  // into a float like the 0.75 above.
  EXPECT_TRUE(ev[3].parameter.IsInt());
  EXPECT_EQ(ev[3].parameter.AsInt(), 3);
}

// One file carries many faults. Each is logged as an error, the faulty part is dropped or
// repaired, and loading goes on, so the clip is not null.
TEST(AnimationClipFile, ReportsFaultsAndKeepsWhatIsUsable) {
  TestWorld w(FixtureContent());
  LogCapture log;
  auto clip = Resources::Load<AnimationClip>("animation/messy");
  ASSERT_TRUE(clip);
  for (const char* expected :
       {"unknown wrapMode \"Sideways\"", "unknown member 'colour'", "is not [time, x, y, z]",
        "out of time order (sorted)", "needs a \"path\"", "needs a \"function\" name", "more than one argument"})
    EXPECT_TRUE(log.Contains(LogLevel::Error, expected)) << expected;
  // A wrap mode the loader doesn't know falls back to Default instead of failing the clip.
  EXPECT_EQ(clip->wrapMode(), WrapMode::Default);
  ASSERT_EQ(clip->curves().size(), 1u);
  const auto& keys = clip->curves()[0].position;
  ASSERT_EQ(keys.size(), 2u);
  // Keys out of time order are sorted and kept, not thrown away.
  EXPECT_LT(keys[0].time, keys[1].time);
  // No length given: the last key or event time.
  EXPECT_FLOAT_EQ(clip->length(), 1.5f);
  ASSERT_EQ(clip->events().size(), 2u);
  EXPECT_EQ(clip->events()[0].parameter.AsString(), "a");
}

TEST(AnimationClipFile, UnreadableFilesLoadAsNullWithAnError) {
  TestWorld w(FixtureContent());
  for (const char* path : {"animation/broken", "animation/array"}) {
    // A fresh capture for each path, so the error logged for one file can't satisfy the check for
    // the next.
    LogCapture log;
    EXPECT_FALSE(Resources::Load<AnimationClip>(path)) << path;
    EXPECT_TRUE(log.Contains(LogLevel::Error, std::string(path) + ".anim.json")) << path;
  }
  LogCapture log;
  // A file that doesn't exist is only a warning, while one that exists but can't be read is an
  // error. Both give null.
  EXPECT_FALSE(Resources::Load<AnimationClip>("animation/none"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "not found"));
}

TEST(AnimationClipFile, SceneFieldsGiveClipsStatesAndPlayTheDefaultClip) {
  TestWorld w(FixtureContent());
  LogCapture log;
  ASSERT_TRUE(w.LoadSceneFile(TestWorld::FixturesDir() / "animation" / "soldier.scene.json"));
  GameObject* soldier = GameObject::Find("Soldier");
  ASSERT_TRUE(soldier);
  auto* anim = soldier->GetComponent<Animation>();
  ASSERT_TRUE(anim);
  EXPECT_EQ(anim->GetClipCount(), 2);
  ASSERT_TRUE(anim->GetState("walk"));
  ASSERT_TRUE(anim->GetState("messy"));
  EXPECT_EQ(anim->wrapMode(), WrapMode::PingPong);
  EXPECT_TRUE(anim->playAutomatically());
  // No frame has run yet: the default clip starts with the scene's load, because playAutomatically
  // is set.
  EXPECT_TRUE(anim->IsPlaying("walk"));
  // The clip's own wrap mode wins; the component's covers clips that say Default.
  EXPECT_EQ(anim->GetState("walk")->wrapMode(), WrapMode::Loop);
  EXPECT_EQ(anim->GetState("messy")->wrapMode(), WrapMode::Default);

  // Half a second into "walk". Its root curve gives 0.5 at 0.25 s and ends at 2.0, so x is 1.0
  // here, and the spine has the scale 2 that the curve gave when sampled directly at 0.5.
  w.StepSeconds(0.5f);
  EXPECT_NEAR(soldier->transform().localPosition().x, 1.0f, 1e-3f);
  Transform* spine = soldier->transform().Find("Hips/Spine");
  EXPECT_NEAR(spine->localScale().x, 2.0f, 1e-3f);
  // Looks only for errors that name the scene, since the faults of the "messy" clip are errors too
  // and are expected.
  EXPECT_FALSE(log.Contains(LogLevel::Error, "soldier.scene.json"));

  // A copy shares the clips and starts its own default clip.
  GameObject* copy = Instantiate(*soldier);
  auto* copied = copy->GetComponent<Animation>();
  ASSERT_TRUE(copied);
  EXPECT_EQ(copied->GetClipCount(), 2);
  EXPECT_EQ(copied->GetState("walk")->clip(), anim->GetState("walk")->clip());
  EXPECT_TRUE(copied->IsPlaying("walk"));
  EXPECT_EQ(copied->wrapMode(), WrapMode::PingPong);
}

// Each event goes in behind those with an earlier or equal time. "A" is added second but comes
// first, while "B" and "C", both at 0.5, keep the order in which they were added.
TEST(AnimationClipFile, EventsAddedToTheSharedClipStayOrderedByTime) {
  AnimationClip clip("c");
  clip.AddEvent("B", 0.5f);
  clip.AddEvent("A", 0.1f);
  clip.AddEvent("C", 0.5f);
  std::vector<std::string> names;
  for (auto& e : clip.events()) names.push_back(e.functionName);
  EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C"}));
}

}  // namespace
}  // namespace animtest
