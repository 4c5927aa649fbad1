// Layering, masking, weights, fades and timing of the Animation component.
#include <gtest/gtest.h>

#include "tests/engine/animation/AnimationTestRig.h"

namespace animtest {
namespace {

// Plays clips with simple numeric poses through one Animation component, so that a blend can be
// checked as arithmetic on a bone's local x. AddClip hands back a state, and the tests set its
// layer, weight, speed or time directly or through Play, CrossFade and Blend. A world step of 1/60
// s then moves time and fades on and writes the mixed pose into the bones, so pose checks follow a
// Step or a Sample. Layers are settled from the top down: an upper one takes its weight first, and
// states of one layer share what is left.
class AnimationBlendTest : public ::testing::Test {
 protected:
  // The order of these members matters: the rig is built in the world and the reference points
  // into the rig, and members are initialised from top to bottom.
  TestWorld w;
  Rig rig = MakeRig(w);
  Animation& anim = *rig.animation;

  float X(const Transform* t) const { return t->localPosition().x; }
};

TEST_F(AnimationBlendTest, HigherLayerOverridesOnlyTheBonesBelowItsMixingTransform) {
  anim.AddClip(HoldClip("Legs", 1.0f))->SetLayer(0);
  AnimationState* aim = anim.AddClip(HoldClip("Aim", 2.0f));
  aim->SetLayer(1);
  aim->AddMixingTransform(*rig.spine);
  aim->AddMixingTransform(*rig.spine);  // twice is harmless
  anim.Play("Legs");
  anim.Play("Aim");
  w.Step();
  EXPECT_FLOAT_EQ(X(rig.hips), 1.0f);
  EXPECT_FLOAT_EQ(X(rig.leg), 1.0f);
  EXPECT_FLOAT_EQ(X(rig.spine), 2.0f);
  EXPECT_FLOAT_EQ(X(rig.arm), 2.0f);

  // A partial upper layer leaves the rest of its bones' weight to the layer below.
  aim->SetWeight(0.25f);
  w.Step();
  EXPECT_FLOAT_EQ(X(rig.spine), 0.25f * 2.0f + 0.75f * 1.0f);
  EXPECT_FLOAT_EQ(X(rig.leg), 1.0f);

  // Not recursive: the bone alone.
  aim->SetWeight(1.0f);
  // Naming the spine again with false replaces its earlier recursive entry: the arm below it falls
  // back to the 1 of Legs while the spine stays at 2.
  aim->AddMixingTransform(*rig.spine, false);
  w.Step();
  EXPECT_FLOAT_EQ(X(rig.spine), 2.0f);
  EXPECT_FLOAT_EQ(X(rig.arm), 1.0f);
}

// The result is the sum of weight times pose, divided by the weight taken. In the last case B
// takes 0.5 and A half of the remaining 0.5, so (0.5 x 2 + 0.25 x 1) / 0.75 = 5/3. An upper weight
// above one, such as 4, counts as one.
TEST_F(AnimationBlendTest, WeightsOfOneLayerAreNormalisedWhenTheySumAboveOne) {
  struct Case {
    float wa, wb;
    int layerB;
    float expected;
  } cases[] = {
      {1.0f, 1.0f, 0, 1.5f},          // equal shares of 1 and 2
      {3.0f, 1.0f, 0, 1.25f},         // 3/4 of 1, 1/4 of 2
      {0.5f, 0.25f, 0, 4.0f / 3.0f},  // below 1 in total: the mean, not a fade towards the old pose
      {0.5f, 4.0f, 1, 2.0f},          // B alone on the upper layer takes everything
      {1.0f, 0.5f, 1, 1.5f},          // B takes half, A the rest
      {0.5f, 0.5f, 1, 5.0f / 3.0f},   // B half, A half of the rest: 2/3 of the taken weight is B's
  };
  AnimationState* a = anim.AddClip(HoldClip("A", 1.0f));
  AnimationState* b = anim.AddClip(HoldClip("B", 2.0f));
  for (const Case& c : cases) {
    b->SetLayer(c.layerB);
    // Both states are switched on by hand, because Play on one would stop the other whenever they
    // share a layer.
    a->SetEnabled(true);
    b->SetEnabled(true);
    a->SetWeight(c.wa);
    b->SetWeight(c.wb);
    w.Step();
    EXPECT_NEAR(X(rig.hips), c.expected, 1e-5f) << c.wa << " " << c.wb << " layer " << c.layerB;
  }
}

TEST_F(AnimationBlendTest, BonesNoStateDrivesKeepTheirLastPose) {
  // The clip drives the spine alone, so this hand-set leg position has to survive the steps.
  rig.leg->SetLocalPosition({5, 6, 7});
  anim.AddClip(HoldClip("Upper", 3.0f, {"Hips/Spine"}));
  anim.Play("Upper");
  w.Step(3);
  EXPECT_EQ(rig.leg->localPosition(), glm::vec3(5, 6, 7));
  EXPECT_FLOAT_EQ(X(rig.spine), 3.0f);

  anim.Stop();
  // Turned after the stop: with no state running the component writes nothing, so the new rotation
  // stays and x remains at the 3 last blended.
  rig.spine->SetLocalRotation(Quaternion::Euler(0, 45, 0));
  w.Step(3);
  EXPECT_FLOAT_EQ(X(rig.spine), 3.0f);
  EXPECT_NEAR(rig.spine->localEulerAngles().y, 45.0f, 1e-3f);
}

// Being enabled with a weight is all that playing takes. Thirty steps of 1/60 s bring the time to
// 0.5 s, and the ramp moves the model one unit per second.
TEST_F(AnimationBlendTest, AnEnabledStateWithWeightPlaysWithoutPlay) {
  AnimationState* s = anim.AddClip(RampClip("Ramp", 10.0f, WrapMode::Loop));
  s->SetEnabled(true);
  s->SetWeight(1.0f);
  w.Step(30);
  EXPECT_TRUE(anim.IsPlaying("Ramp"));
  EXPECT_NEAR(s->time(), 0.5f, 1e-4f);
  EXPECT_NEAR(X(&rig.model->transform()), 0.5f, 1e-4f);
}

TEST_F(AnimationBlendTest, CrossFadeReachesFullWeightAfterItsLengthAndStopsTheOthersOfItsLayer) {
  anim.AddClip(HoldClip("Idle", 1.0f, kAllBones))->SetWrapMode(WrapMode::Loop);
  anim.AddClip(HoldClip("Run", 3.0f, kAllBones))->SetWrapMode(WrapMode::Loop);
  // This clip drives the leg only, so the hips show the Idle and Run mix undisturbed.
  AnimationState* other = anim.AddClip(HoldClip("OtherLayer", 0.0f, {"Hips/Leg"}));
  other->SetLayer(2);
  other->SetWrapMode(WrapMode::Loop);
  anim.Play("Idle");
  anim.Play("OtherLayer");
  w.Step();

  anim.CrossFade("Run", 0.3f);
  // Half of the 0.3 s fade: both weights are 0.5, and the hips stand at 0.5 x 1 + 0.5 x 3 = 2.
  w.StepSeconds(0.15f);
  EXPECT_NEAR(anim["Run"]->weight(), 0.5f, 1e-3f);
  EXPECT_NEAR(anim["Idle"]->weight(), 0.5f, 1e-3f);
  EXPECT_NEAR(X(rig.hips), 2.0f, 1e-3f);
  w.StepSeconds(0.15f);
  EXPECT_FLOAT_EQ(anim["Run"]->weight(), 1.0f);
  EXPECT_FALSE(anim.IsPlaying("Idle"));
  EXPECT_TRUE(anim.IsPlaying("OtherLayer"));
  EXPECT_FLOAT_EQ(X(rig.hips), 3.0f);

  // StopAll reaches past the fading state's own layer, so the state on layer 2 ends too.
  anim.CrossFade("Idle", 0.3f, PlayMode::StopAll);
  w.StepSeconds(0.3f);
  EXPECT_FALSE(anim.IsPlaying("Run"));
  EXPECT_FALSE(anim.IsPlaying("OtherLayer"));
  EXPECT_FLOAT_EQ(anim["Idle"]->weight(), 1.0f);
}

// A repeated request must carry on the running fade. If each call began a new 0.3 s fade from the
// current weight, 1/18 of the gap would close per frame, and after 18 frames the weight would be
// only about 0.64.
TEST_F(AnimationBlendTest, ACrossFadeAskedForEveryFrameArrivesAfterItsLength) {
  anim.AddClip(HoldClip("Idle", 1.0f, kAllBones))->SetWrapMode(WrapMode::Loop);
  anim.AddClip(HoldClip("Run", 3.0f, kAllBones))->SetWrapMode(WrapMode::Loop);
  anim.Play("Run");
  w.Step();
  for (int frame = 0; frame < 18; ++frame) {  // 0.3 s
    anim.CrossFade("Idle", 0.3f);
    w.Step();
  }
  EXPECT_FLOAT_EQ(anim["Idle"]->weight(), 1.0f);
  EXPECT_FALSE(anim.IsPlaying("Run"));
}

TEST_F(AnimationBlendTest, AWeightWrittenEachFrameOverridesTheFade) {
  anim.AddClip(HoldClip("Idle", 1.0f))->SetWrapMode(WrapMode::Loop);
  anim.CrossFade("Idle", 0.3f);
  // Forty frames outlast the 18 of the fade. A fade still at work would lift the weight by about
  // 0.056 in the step after each write, so reading exactly 0.2 shows that the write ended it.
  for (int i = 0; i < 40; ++i) {
    anim["Idle"]->SetWeight(0.2f);
    w.Step();
  }
  EXPECT_FLOAT_EQ(anim["Idle"]->weight(), 0.2f);
  EXPECT_TRUE(anim.IsPlaying("Idle"));
}

TEST_F(AnimationBlendTest, BlendMovesOneWeightAndLeavesTheOthers) {
  anim.AddClip(HoldClip("Base", 1.0f))->SetWrapMode(WrapMode::Loop);
  anim.AddClip(HoldClip("Lean", 2.0f))->SetWrapMode(WrapMode::Loop);
  anim.Play("Base");
  anim.Blend("Lean", 0.5f, 0.2f);
  w.StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(anim["Lean"]->weight(), 0.5f);
  EXPECT_FLOAT_EQ(anim["Base"]->weight(), 1.0f);
  // The weights sum to 1.5, above one, so the mean is taken: (1 + 1) / 1.5 = 1.33.
  EXPECT_NEAR(X(rig.hips), (1.0f + 0.5f * 2.0f) / 1.5f, 1e-5f);
  // A length of 0 sets the weight in the next step at the latest. Unlike a state faded out by
  // CrossFade, one blended to 0 stays enabled and merely adds nothing.
  anim.Blend("Lean", 0.0f, 0.0f);
  w.Step();
  EXPECT_TRUE(anim.IsPlaying("Lean"));
  EXPECT_FLOAT_EQ(X(rig.hips), 1.0f);
}

TEST_F(AnimationBlendTest, PlayStopsTheSameLayerOrAll) {
  anim.AddClip(HoldClip("A", 1.0f))->SetWrapMode(WrapMode::Loop);
  anim.AddClip(HoldClip("B", 1.0f))->SetWrapMode(WrapMode::Loop);
  AnimationState* c = anim.AddClip(HoldClip("C", 1.0f));
  c->SetLayer(3);
  c->SetWrapMode(WrapMode::Loop);
  anim.Play("A");
  anim.Play("C");
  // B shares layer 0 with A and stops it; C on layer 3 plays on.
  anim.Play("B");
  EXPECT_FALSE(anim.IsPlaying("A"));
  EXPECT_TRUE(anim.IsPlaying("C"));
  anim.Play("A", PlayMode::StopAll);
  EXPECT_FALSE(anim.IsPlaying("B"));
  EXPECT_FALSE(anim.IsPlaying("C"));
  EXPECT_TRUE(anim.isPlaying());
  anim.Stop("A");
  EXPECT_FALSE(anim.isPlaying());
}

TEST_F(AnimationBlendTest, OnceStateStopsAtItsEndShowingItsLastPose) {
  AnimationState* s = anim.AddClip(RampClip("Fire", 0.5f, WrapMode::Once));
  anim.Play("Fire");
  w.StepSeconds(0.25f);
  EXPECT_TRUE(anim.IsPlaying("Fire"));
  EXPECT_NEAR(s->normalizedTime(), 0.5f, 1e-4f);
  w.StepSeconds(0.25f);
  EXPECT_FALSE(anim.IsPlaying("Fire"));
  EXPECT_FALSE(anim.isPlaying());
  // The end pose, x = 0.5, is written before the state stops and its time goes back to 0, so the
  // model doesn't jump to the start of the clip.
  EXPECT_FLOAT_EQ(X(&rig.model->transform()), 0.5f);
  EXPECT_FLOAT_EQ(s->time(), 0.0f);

  // Played again it starts over.
  anim.Play("Fire");
  w.Step(6);
  EXPECT_TRUE(anim.IsPlaying("Fire"));
  EXPECT_NEAR(s->time(), 0.1f, 1e-4f);
}

TEST_F(AnimationBlendTest, PlayingAStateThatPlaysDoesNotRewindIt) {
  AnimationState* s = anim.AddClip(RampClip("Run", 1.0f, WrapMode::Loop));
  anim.Play("Run");
  w.Step(30);
  anim.Play("Run");
  w.Step();
  // One frame after the first 30; a rewind by the second Play would leave 1/60 here.
  EXPECT_NEAR(s->time(), 31.0f / 60.0f, 1e-4f);
}

TEST_F(AnimationBlendTest, SpeedChangeTakesEffectAtOnce) {
  AnimationState* s = anim.AddClip(RampClip("Run", 10.0f, WrapMode::Loop));
  anim.Play("Run");
  w.StepSeconds(0.5f);
  s->SetSpeed(2.0f);
  w.StepSeconds(0.5f);
  EXPECT_NEAR(s->time(), 1.5f, 1e-3f);
  s->SetSpeed(0.5f);
  w.StepSeconds(1.0f);
  EXPECT_NEAR(s->time(), 2.0f, 1e-3f);
  EXPECT_NEAR(s->normalizedTime(), 0.2f, 1e-4f);
  EXPECT_NEAR(X(&rig.model->transform()), 2.0f, 1e-3f);
}

// On a 1 s ramp the pose equals the mapped time. Loop keeps the fraction, 2.5 to 0.5; PingPong
// runs back in every second pass, so 1.25 gives 2 - 1.25 = 0.75 and 2.25 gives 0.25.
TEST_F(AnimationBlendTest, WrapModesMapTimeOntoTheClip) {
  struct Case {
    WrapMode wrap;
    float time;
    float pose;
    bool playing;
  } cases[] = {
      {WrapMode::Loop, 2.5f, 0.5f, true},       {WrapMode::PingPong, 1.25f, 0.75f, true},
      {WrapMode::PingPong, 2.25f, 0.25f, true}, {WrapMode::ClampForever, 3.0f, 1.0f, true},
      {WrapMode::Once, 3.0f, 1.0f, false},
  };
  for (const Case& c : cases) {
    AnimationState* s = anim.AddClip(RampClip("Ramp", 1.0f, c.wrap));
    s->SetWrapMode(c.wrap);
    anim.Play("Ramp");
    s->SetTime(c.time);
    // Sample writes the pose without moving time on, so it is checked at exactly the given time.
    // The step after it is what lets a Once state past its end stop.
    anim.Sample();
    EXPECT_NEAR(X(&rig.model->transform()), c.pose, 1e-5f) << static_cast<int>(c.wrap) << " at " << c.time;
    w.Step();
    EXPECT_EQ(anim.IsPlaying("Ramp"), c.playing) << static_cast<int>(c.wrap);
    anim.RemoveClip("Ramp");
  }
}

TEST_F(AnimationBlendTest, DefaultWrapModeFallsBackToTheComponentThenOnce) {
  AnimationState* s = anim.AddClip(RampClip("Ramp", 0.1f, WrapMode::Default));
  EXPECT_EQ(s->wrapMode(), WrapMode::Default);
  anim.Play("Ramp");
  // Twice the clip's length: with Default on both the state and the component, the clip ends as
  // Once does.
  w.StepSeconds(0.2f);
  EXPECT_FALSE(anim.IsPlaying("Ramp"));

  anim.SetWrapMode(WrapMode::Loop);
  // Nothing was set on the state itself; while its own mode is Default it reports the component's,
  // even when that changes later.
  EXPECT_EQ(s->wrapMode(), WrapMode::Loop);
  anim.Play("Ramp");
  w.StepSeconds(0.2f);
  EXPECT_TRUE(anim.IsPlaying("Ramp"));
}

TEST_F(AnimationBlendTest, RotationsAndScalesBlend) {
  auto makeTurn = [](const std::string& name, float yaw, float sx) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->SetLength(1.0f);
    TransformCurve c;
    c.path = "Hips";
    c.rotation = {{0.0f, Quaternion::Euler(0, yaw, 0)}};
    c.scale = {{0.0f, {sx, 1, 1}}};
    clip->SetCurve(std::move(c));
    return clip;
  };
  anim.AddClip(makeTurn("Left", 0.0f, 1.0f))->SetWrapMode(WrapMode::Loop);
  anim.AddClip(makeTurn("Right", 90.0f, 3.0f))->SetWrapMode(WrapMode::Loop);
  anim.Play("Left");
  // Blend with length 0 gives Right full weight without stopping Left, so the two share equally:
  // yaw (0 + 90) / 2 = 45 and scale (1 + 3) / 2 = 2.
  anim.Blend("Right", 1.0f, 0.0f);
  w.Step();
  EXPECT_NEAR(rig.hips->localEulerAngles().y, 45.0f, 1e-3f);
  EXPECT_NEAR(rig.hips->localScale().x, 2.0f, 1e-5f);
  EXPECT_EQ(rig.hips->localPosition(), glm::vec3(0.0f));  // no position track: untouched
}

TEST_F(AnimationBlendTest, AdditiveStateAddsItsMotionOnTopOfTheBlend) {
  anim.AddClip(HoldClip("Base", 1.0f))->SetWrapMode(WrapMode::Loop);
  auto nod = std::make_shared<AnimationClip>("Nod");
  nod->SetLength(1.0f);
  TransformCurve c;
  c.path = "Hips";
  // Additive motion counts from the clip's first key, so at 1 s the offset is 12 - 10 = 2, not 12.
  // At weight 0.5 it adds 1 to the base pose.
  c.position = {{0.0f, {10, 0, 0}}, {1.0f, {12, 0, 0}}};
  nod->SetCurve(std::move(c));
  AnimationState* add = anim.AddClip(nod);
  add->SetBlendMode(AnimationBlendMode::Additive);
  add->SetWrapMode(WrapMode::ClampForever);
  anim.Play("Base");
  anim.Blend("Nod", 0.5f, 0.0f);
  add->SetTime(1.0f);
  // Were the offset added to the previous frame's result, x would be 4 after three steps instead
  // of 2.
  for (int i = 0; i < 3; ++i) w.Step();  // no pile-up from frame to frame
  EXPECT_NEAR(X(rig.hips), 1.0f + 0.5f * 2.0f, 1e-5f);
  EXPECT_FLOAT_EQ(X(rig.leg), 1.0f);
}

TEST_F(AnimationBlendTest, StatesAreFoundByNameAndRemoved) {
  auto clip = HoldClip("Walk", 1.0f);
  AnimationState* walk = anim.AddClip(clip);
  // The same clip under a second name makes a second state, and the count goes by states.
  anim.AddClip(clip, "WalkCopy");
  EXPECT_EQ(anim["Walk"], walk);
  EXPECT_EQ(anim.GetState("Missing"), nullptr);
  EXPECT_EQ(anim.GetClipCount(), 2);
  Ref<AnimationState> kept(walk);
  std::vector<std::string> names;
  for (AnimationState* s : anim.states()) names.push_back(s->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Walk", "WalkCopy"}));

  anim.RemoveClip("Walk");
  // The Ref turns false once its state is removed; the raw pointer can't tell, so it isn't used
  // past this point.
  EXPECT_FALSE(kept);
  EXPECT_EQ(anim.GetClipCount(), 1);
  // Removal by clip finds the state that is left although its name, WalkCopy, differs from the
  // clip's.
  anim.RemoveClip(clip);
  EXPECT_EQ(anim.GetClipCount(), 0);

  LogCapture log;
  EXPECT_FALSE(anim.Play("Walk"));
  anim.CrossFade("Walk");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no clip state named 'Walk'"));
  EXPECT_FALSE(anim.IsPlaying("Walk"));
}

TEST_F(AnimationBlendTest, SwitchingOffStopsTheStatesAndSwitchingOnReplaysTheDefaultClip) {
  AnimationState* run = anim.AddClip(RampClip("Run", 10.0f, WrapMode::Loop));
  anim.SetClip(RampClip("Idle", 10.0f, WrapMode::Loop));
  anim.Play("Run");
  w.Step(6);
  rig.model->SetActive(false);
  // Switching off stops and rewinds the states at once, without a step in between.
  EXPECT_FALSE(anim.isPlaying());
  EXPECT_FLOAT_EQ(run->time(), 0.0f);
  w.Step(6);
  rig.model->SetActive(true);
  // The default clip starts, not the one that was running when the model was switched off.
  EXPECT_TRUE(anim.IsPlaying("Idle"));
  EXPECT_FALSE(anim.IsPlaying("Run"));

  // With automatic play off, the same off and on stops Idle and starts nothing in its place.
  anim.SetPlayAutomatically(false);
  anim.SetEnabled(false);
  anim.SetEnabled(true);
  EXPECT_FALSE(anim.isPlaying());
}

}  // namespace
}  // namespace animtest
