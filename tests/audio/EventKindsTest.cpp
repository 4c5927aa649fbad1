/*
 * Checks how sound events choose, delay, repeat and end their plays, using fake sources that
 * record starts, stops and clips instead of sounding. Tests build an event, trigger it, move the
 * world on in frames of 1/60 s and compare the source's record with the index the event reports.
 * Clip choice is tested twice: as plain functions fed fixed numbers, and through live events whose
 * draws are random, so those tests assert rules that hold for whatever is drawn. Frame counts are
 * chosen to land a little before or after a time limit, so changing a clip length or delay means
 * recounting them.
 */
#include "audio/VAudioEffectRandom.h"
#include "audio/VAudioEffectSequence.h"
#include "audio/VAudioEffectTogether.h"
#include "tests/audio/AudioTestKit.h"

namespace {
using namespace audiotest;
using LoopMode = VAudioEffectRandom::LoopMode;

class EventKindsTest : public AudioTest {
 protected:
  // The clip index a source last started, by identity in the event's list.
  static int PlayedIndex(VAudioEffectRandom* e) {
    FakeSource* s = SourceOf(e);
    // One-shots are kept in a list, while a looping or restarted play sets the source's clip. The
    // clip is consulted only while no one-shot has been recorded, so on a source that has done
    // both this reports the latest one-shot. Clips are compared by pointer, and one listed twice
    // yields its lower index.
    const std::shared_ptr<engine::AudioClip>& last = s->oneShots.empty() ? s->clip() : s->oneShots.back();
    for (size_t i = 0; i < e->audioClips.size(); ++i)
      if (e->audioClips[i] == last) return static_cast<int>(i);
    // A clip outside the event's list, or no clip, gives -1, which cannot equal a valid play
    // index.
    return -1;
  }

  // The object stays inactive while its source, volume and clips are filled in, so it becomes
  // active fully configured. A clip of 0.05 s lasts three frames.
  VAudioEffectSequence* MakeSequence(float deltaTime, int clips) {
    engine::GameObject* go = w.Create("Steps");
    go->SetActive(false);
    go->AddComponent<FakeSource>()->volume_ = 0.8f;
    auto* seq = go->AddComponent<VAudioEffectSequence>();
    seq->deltaTime = deltaTime;
    for (int i = 0; i < clips; ++i) seq->audioClips.push_back(Clip(0.05f));
    go->SetActive(true);
    return seq;
  }
};

TEST(WeightWalk, WeightsLieOnALineWithTheSilenceBandOnTopAndBoundariesGoLow) {
  const std::vector<float> weights = {0.5f, 0.3f};
  const struct {
    int last;
    float r;
    int expected;
  } cases[] = {
      {-1, 0.0f, VAudioEffectRandom::kNoChoice},  // exactly 0 lands on no index
      {-1, 0.25f, 0},
      {-1, 0.5f, 0},  // on the boundary: the lower index
      {-1, 0.51f, 1},
      {-1, 0.8f, 1},
      {-1, 0.81f, -1},  // the silence band above the weights
      {-1, 1.0f, -1},
      // The previous clip is left out; the silence band keeps its size.
      {0, 0.1f, 1},
      {0, 0.3f, 1},
      {0, 0.31f, -1},
      {1, 0.5f, 0},
      {1, 0.51f, -1},
  };
  for (auto c : cases)
    EXPECT_EQ(VAudioEffectRandom::WeightedPick(weights, c.last, 0.2f, c.r), c.expected)
        << "last " << c.last << " r " << c.r;
  // A negative silence weight means there is no band, so a draw at the very top must still fall on
  // a clip and not run off the end.
  EXPECT_EQ(VAudioEffectRandom::WeightedPick(weights, -1, -1.0f, 0.8f), 1)
      << "no silence band: the top is the last index";
}

// The silence weight is what the weights lack to reach 1: 0.5 and 0.3 leave 0.2. A gap as small as
// 0.001 counts as none and gives -1, as do weights summing to more than 1 and an empty list.
TEST_F(EventKindsTest, ASilenceWeightFillsTheGapBelowOne) {
  const struct {
    std::vector<float> weights;
    float silence;
  } cases[] = {{{0.5f, 0.3f}, 0.2f}, {{0.5f, 0.499f}, -1.0f}, {{0.6f, 0.6f}, -1.0f}, {{}, -1.0f}};
  for (const auto& c : cases) {
    auto* e = MakeRandom("W", {Clip(0.1f), Clip(0.1f)},
                         [&](VAudioEffectRandom& r, FakeSource&) { r.probability = c.weights; });
    EXPECT_NEAR(e->silenceWeight(), c.silence, 1e-5f);
  }
}

// The last choice is remembered per object name, not per object. Both events get the same clip
// list, so their indices can be compared directly.
TEST_F(EventKindsTest, TwoUnweightedClipsAlternateStrictlyAcrossObjectsOfOneName) {
  auto clips = std::vector{Clip(0.1f), Clip(0.1f)};
  auto* a = MakeRandom("Shot", clips);
  auto* b = MakeRandom("Shot", clips);
  int previous = -1;
  for (int i = 0; i < 12; ++i) {
    // The order is a, a, b, a, a, b, which covers both a repeat on one object and a handover
    // between the two.
    auto* e = (i % 3 == 2) ? b : a;
    e->Trigger();
    const int now = e->currentPlayIndex();
    ASSERT_GE(now, 0);
    if (previous >= 0) {
      EXPECT_NE(now, previous) << "play " << i;
    }
    // The reported index has to match the clip that reached the source, not just the event's own
    // bookkeeping.
    EXPECT_EQ(PlayedIndex(e), now);
    previous = now;
  }
  // The third argument is the raw draw. Values at both ends are tried against each previous index,
  // since wrapping or skipping past the previous clip is most likely to go wrong there.
  for (int a3 : {0, 1, 2, 998, 999})
    for (int last : {0, 1, 2}) EXPECT_NE(VAudioEffectRandom::UniformPick(3, last, a3), last);
}

TEST_F(EventKindsTest, WeightedPlaysNeverRepeatAndSilenceSkipsThePlay) {
  auto* e = MakeRandom("W", {Clip(0.1f), Clip(0.1f)}, [](VAudioEffectRandom& r, FakeSource&) {
    r.probability = {0.5f, 0.3f};
  });
  int silent = 0;
  int last = -1;
  for (int i = 0; i < 200; ++i) {
    const int before = SourceOf(e)->starts();
    e->Trigger();
    if (e->currentPlayIndex() == -1) {
      ++silent;
      EXPECT_EQ(SourceOf(e)->starts(), before);
      // A silent play clears the memory of the previous clip, so the same clip may sound on both
      // sides of a silence.
      last = -1;
      continue;
    }
    EXPECT_NE(e->currentPlayIndex(), last);
    last = e->currentPlayIndex();
  }
  // These bounds only show that silence and sound both occur. The draws are random, so an exact
  // share would make the test unstable.
  EXPECT_GT(silent, 0);
  EXPECT_LT(silent, 200);
}

TEST_F(EventKindsTest, ADelayedPlayStartsAfterItsDelayAndASecondTriggerPlaysAtOnce) {
  // The delay is given in milliseconds: 150 means 0.15 s, or nine frames.
  auto* e = MakeRandom("D", {Clip(1.0f)}, [](VAudioEffectRandom& r, FakeSource&) { r.delayTime = 150; });
  FakeSource* s = SourceOf(e);
  const float t0 = engine::Time::realtimeSinceStartup();
  e->Trigger();
  float startedAt = -1.0f;
  // The one-second cap keeps a play that never starts from hanging the test. startedAt then stays
  // at -1 and the check below fails.
  while (startedAt < 0.0f && engine::Time::realtimeSinceStartup() - t0 < 1.0f) {
    w.Step();
    if (s->starts() > 0) startedAt = engine::Time::realtimeSinceStartup() - t0;
  }
  EXPECT_NEAR(startedAt, 0.15f, 1.0f / 60.0f);

  e->Trigger();
  // The trigger above has only armed a new delay, so this is the count before anything from this
  // round sounds.
  const int pending = s->starts();
  e->Trigger();
  EXPECT_EQ(s->starts(), pending + 1) << "the second trigger plays at once";
  // Twenty frames are about 0.33 s, well past the 0.15 s delay, so a delayed play that was still
  // pending would have shown up as one more start.
  w.Step(20);
  EXPECT_EQ(s->starts(), pending + 1) << "and the pending delayed play is dropped";
}

TEST_F(EventKindsTest, MultiLoopChoosesAgainAfterEachClipAndWithOneClipBehavesAsDefault) {
  auto* multi = MakeRandom("M", {Clip(0.1f), Clip(0.1f)},
                           [](VAudioEffectRandom& r, FakeSource&) { r.loopMode = LoopMode::MultiLoop; });
  multi->Trigger();
  EXPECT_TRUE(SourceOf(multi)->loop());
  // Each clip lasts six frames. Thirteen frames hold the first play and two new choices, at about
  // 0.1 s and 0.2 s, which makes three.
  w.Step(13);  // just over two clip lengths
  EXPECT_EQ(SourceOf(multi)->plays, 3);
  EXPECT_TRUE(multi->isLoop());

  auto* single =
      MakeRandom("S", {Clip(0.1f)}, [](VAudioEffectRandom& r, FakeSource&) { r.loopMode = LoopMode::MultiLoop; });
  // With a single clip there is nothing to choose between, so the mode has already been changed to
  // Default before the first trigger.
  EXPECT_EQ(single->loopMode, LoopMode::Default);
  single->Trigger();
  EXPECT_FALSE(SourceOf(single)->loop());
  EXPECT_TRUE(single->isPlaying());
  w.Step(7);
  EXPECT_FALSE(single->isPlaying()) << "a one-shot play ends after its clip";
  EXPECT_EQ(SourceOf(single)->oneShots.size(), 1u);
}

TEST_F(EventKindsTest, JitterNeverLeavesTheVolumeAndPitchRanges) {
  // The offsets are large against the base values so that draws overshoot: 0.9 with an offset of
  // 0.5 can pass 1, and a pitch of 1 with an offset of 4 can pass 3.
  auto* e = MakeRandom("J", {Clip(0.1f), Clip(0.1f)}, [](VAudioEffectRandom& r, FakeSource& s) {
    r.volumOffset = 0.5f;
    r.pitchOffset = 4.0f;
    s.volume_ = 0.9f;
    s.pitch_ = 1.0f;
  });
  bool sawTop = false;
  bool sawHighPitch = false;
  for (int i = 0; i < 200; ++i) {
    e->Trigger();
    FakeSource* s = SourceOf(e);
    EXPECT_GE(s->volume(), 0.0f);
    EXPECT_LE(s->volume(), 1.0f);
    EXPECT_GE(s->pitch(), 0.01f);
    EXPECT_LE(s->pitch(), 3.0f);
    // An exact hit on the limit is the sign of clamping, since an unclamped random draw would
    // hardly ever land on it.
    sawTop |= s->volume() == 1.0f;
    sawHighPitch |= s->pitch() == 3.0f;
  }
  EXPECT_TRUE(sawTop && sawHighPitch) << "the draws do reach past the ranges and are clamped";
}

TEST_F(EventKindsTest, AnAutoDestroyingEventRemovesItsObjectWhenItsPlayEnds) {
  auto* e = MakeRandom("Gone", {Clip(0.1f)}, [](VAudioEffectRandom& r, FakeSource&) { r.autoDestroy = true; });
  // The reference turns false once the object is destroyed. The event pointer dangles from then
  // on, so the final check goes through the reference alone.
  engine::Ref<engine::GameObject> go = &e->gameObject();
  e->Trigger();
  w.Step(8);
  EXPECT_FALSE(go);
}

TEST_F(EventKindsTest, ASequenceAdvancesWhileRetriggeredQuicklyAndStartsOverAfterAPause) {
  const struct {
    float deltaTime;
    std::vector<int> gapsInFrames;  // before each trigger after the first
    std::vector<int> indices;
  } cases[] = {
      {0.2f, {6, 6, 6, 6, 15}, {0, 1, 2, 2, 2, 0}},
      {-1.0f, {6, 30, 30, 60}, {0, 1, 2, 2, 2}},
  };
  for (const auto& c : cases) {
    auto* seq = MakeSequence(c.deltaTime, 3);
    std::vector<int> played;
    seq->Trigger();
    played.push_back(seq->lastPlayIndex());
    for (int gap : c.gapsInFrames) {
      w.Step(gap);
      seq->Trigger();
      played.push_back(seq->lastPlayIndex());
    }
    EXPECT_EQ(played, c.indices) << "deltaTime " << c.deltaTime;
    engine::DestroyImmediate(&seq->gameObject());
  }
}

TEST_F(EventKindsTest, ASequenceKeepsItsVolumeUnderASoundVolumeBelowOne) {
  VAudioManager::instance()->SetSoundVolume(0.5f);
  auto* seq = MakeSequence(0.2f, 3);
  FakeSource* s = SourceOf(seq);
  for (int i = 0; i < 4; ++i) {
    seq->Trigger();
    // Each play must scale the base volume of 0.8 and not the result of the play before. Otherwise
    // the second play would come out at 0.2.
    EXPECT_FLOAT_EQ(s->volume(), 0.4f) << "play " << i;
    w.Step(2);
  }
  EXPECT_FALSE(seq->isPlaying());
  EXPECT_EQ(VAudioManager::instance()->InfoOf(s), nullptr) << "forgotten in the frame after the play";
}

TEST_F(EventKindsTest, TogetherStaggersItsMembersBySortedDelayFractions) {
  engine::GameObject* holder = w.Create("Holder");
  auto prefab = engine::Resources::Load<engine::Prefab>("SoundEvent/Volley");
  ASSERT_TRUE(prefab);
  engine::GameObject* go = w->Instantiate(*prefab, nullptr, nullptr, &holder->transform());
  auto* together = go->GetComponent<VAudioEffectTogether>();
  ASSERT_EQ(together->members().size(), 4u);
  EXPECT_EQ(together->members()[0]->gameObject().name(), "Blip(Clone)");
  EXPECT_EQ(VAudioManager::SampleName(together->members()[0]->gameObject().name()), "Blip");

  // Fractions per member: 1.0, 0.0, 0.5, 1.5 of 1000 ms.
  auto started = [&] {
    std::vector<bool> s;
    // The members come from a loaded prefab with their own sources, so the engine's one-shot count
    // is read here instead of a FakeSource record.
    for (auto& m : together->members()) s.push_back(m->GetComponent<engine::AudioSource>()->oneShotCount() > 0);
    return s;
  };
  together->Trigger();
  EXPECT_EQ(started(), (std::vector<bool>{false, false, false, false})) << "the per-frame pass starts them";
  // Each check sits a frame or so beside a member's start time. The steps add up to 1, 29, 31, 59,
  // 61 and 101 frames.
  w.Step();
  EXPECT_EQ(started(), (std::vector<bool>{false, true, false, false}));
  w.Step(28);  // 0.48 s
  EXPECT_EQ(started(), (std::vector<bool>{false, true, false, false}));
  w.Step(2);  // 0.52 s
  EXPECT_EQ(started(), (std::vector<bool>{false, true, true, false}));
  w.Step(28);  // 0.98 s
  EXPECT_EQ(started(), (std::vector<bool>{false, true, true, false}));
  w.Step(2);  // 1.02 s
  EXPECT_EQ(started(), (std::vector<bool>{true, true, true, false}));
  w.Step(40);  // 1.68 s
  EXPECT_EQ(started(), (std::vector<bool>{true, true, true, false})) << "a fraction above 1 never starts";
  // The group still counts as playing although one member has never started. It is Stop that ends
  // it here.
  EXPECT_TRUE(together->isPlaying());
  together->Stop();
  EXPECT_FALSE(together->isPlaying());
}

}  // namespace
