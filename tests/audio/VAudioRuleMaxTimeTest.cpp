/*
 * Plays audio events in a stepped test world under a VAudioRuleMaxTime and checks which triggers
 * are heard and which the rule refuses, replaces or queues. Most tests create events of known clip
 * length, group them with Rule(), then alternate StepTo and TriggerSounds around the moment when
 * the answer should change. A trigger counts as heard when the start count of the event's source
 * rises. Times are measured from t0, which Rule() sets, so the events come first, then the rule,
 * then the first trigger.
 */
#include "audio/VAudioRuleMaxTime.h"
#include "tests/audio/AudioTestKit.h"

namespace {
using namespace audiotest;
using Mode = VAudioRuleMaxTime::Mode;

class VAudioRuleMaxTimeTest : public AudioTest {
 protected:
  VAudioEffectRandom* Event(const std::string& name, float seconds) { return MakeRandom(name, {Clip(seconds)}); }

  // judgeMs and delayMs are milliseconds, while clip lengths and StepTo take seconds. The position
  // in events matters when usePrior is set, because it becomes the priority.
  VAudioRuleMaxTime* Rule(Mode mode, int max, float judgeMs, float delayMs, std::vector<VAudioEffectRandom*> events,
                          bool usePrior = false) {
    engine::GameObject* go = w.Create("Rule");
    // Kept inactive until every field and event reference is filled in, so that activation finds
    // the complete group.
    go->SetActive(false);
    auto* rule = go->AddComponent<VAudioRuleMaxTime>();
    rule->mode = mode;
    rule->max = max;
    rule->judgeTime = judgeMs;
    rule->delayTime = delayMs;
    rule->usePrior = usePrior;
    for (auto* e : events) rule->evtRefs.push_back({nullptr, &e->gameObject()});
    go->SetActive(true);
    w.Step();  // registers before its first frame
    t0 = engine::Time::realtimeSinceStartup();
    return rule;
  }

  // Steps until `seconds` of real time have passed since the rule registered.
  void StepTo(float seconds) {
    while (engine::Time::realtimeSinceStartup() - t0 < seconds - 1e-4f) w.Step();
  }
  // Compares start counts instead of asking whether the source is playing, so a sound left over
  // from an earlier trigger can't pass for a new one.
  static bool Sounded(VAudioEffectRandom* e, int before) { return SourceOf(e)->starts() > before; }
  static bool TriggerSounds(VAudioEffectRandom* e) {
    const int before = SourceOf(e)->starts();
    e->Trigger();
    return Sounded(e, before);
  }

  // Set again by each call of Rule(), so a test that loops over cases measures each case from its
  // own rule.
  float t0 = 0.0f;
};

TEST_F(VAudioRuleMaxTimeTest, DefaultModeRefusesBeyondMaxUntilTheSweepFreesASlot) {
  auto* a = Event("A", 0.5f);
  auto* b = Event("B", 1.0f);
  auto* c = Event("C", 1.0f);
  Rule(Mode::Default, 2, 0, 0, {a, b, c});
  EXPECT_TRUE(TriggerSounds(a));
  EXPECT_TRUE(TriggerSounds(b));
  EXPECT_FALSE(TriggerSounds(c)) << "two samples already sound";
  // A lasts 0.5 s and B 1.0 s. At 0.45 s both still hold their slots; at 0.52 s only B does, so C
  // becomes the second of two.
  StepTo(0.45f);
  EXPECT_FALSE(TriggerSounds(c));
  StepTo(0.52f);
  EXPECT_TRUE(TriggerSounds(c)) << "the sweep freed the slot of the sample that ended";
}

TEST_F(VAudioRuleMaxTimeTest, DefaultModeKeepsASlotTakenForTheDelayAfterItsSampleEnds) {
  auto* a = Event("A", 0.5f);
  auto* b = Event("B", 0.5f);
  // The slot stays taken until 0.5 s of clip plus 0.3 s of delay, that is 0.8 s; the probes at
  // 0.75 s and 0.82 s lie on either side.
  Rule(Mode::Default, 1, 0, 300, {a, b});
  EXPECT_TRUE(TriggerSounds(a));
  StepTo(0.75f);
  EXPECT_FALSE(TriggerSounds(b));
  StepTo(0.82f);
  EXPECT_TRUE(TriggerSounds(b));
}

TEST_F(VAudioRuleMaxTimeTest, CutoffLetsANewcomerReplaceTheSoundingSampleOnlyNearItsEnd) {
  const struct {
    float at;
    bool plays;
  } cases[] = {{0.5f, false}, {0.85f, true}};
  for (auto c : cases) {
    auto* sounding = Event("Long", 1.0f);
    auto* newcomer = Event("New", 1.0f);
    // A judge time of 200 ms before the end of a 1.0 s clip opens the window at 0.8 s, so 0.5 s is
    // too early and 0.85 s is inside. The max of 5 is there to be ignored.
    auto* rule = Rule(Mode::Cutoff, 5, 200, 0, {sounding, newcomer});
    EXPECT_EQ(rule->orbits().size(), 1u) << "Cutoff has one slot whatever max says";
    ASSERT_TRUE(TriggerSounds(sounding));
    StepTo(c.at);
    EXPECT_EQ(TriggerSounds(newcomer), c.plays) << c.at;
    EXPECT_EQ(SourceOf(sounding)->stops, c.plays ? 1 : 0) << "the replaced sample is stopped";
    // Destroyed at once, not at the end of a frame, so the next case can reuse the same names
    // without meeting the old events or rule.
    for (engine::Component* done : std::initializer_list<engine::Component*>{sounding, newcomer, rule})
      engine::DestroyImmediate(&done->gameObject());
  }
}

TEST_F(VAudioRuleMaxTimeTest, CutoffPrioritiesProtectTheStrongerSample) {
  // Strong is registered first. Each case: which sounds first, who comes when, and whether it plays.
  const struct {
    bool strongFirst;
    float at;
    bool plays;
  } cases[] = {
      {true, 0.9f, false},                        // a weaker newcomer inside the end window is still refused
      {true, 1.25f, false},                       // ... until the delay after the stronger sample's end
      {true, 1.32f, true},  {false, 0.9f, true},  // a stronger newcomer replaces a weaker one inside the window
      {false, 0.5f, false},                       // but not before the window
  };
  for (auto c : cases) {
    auto* strong = Event("Strong", 1.0f);
    auto* weak = Event("Weak", 1.0f);
    // Priority is the place in the list, and the lower number is the stronger. The window runs
    // from 0.8 s to 1.0 s and the delay ends at 1.3 s, which puts 1.25 s before it and 1.32 s
    // after it.
    auto* rule = Rule(Mode::Cutoff, 1, 200, 300, {strong, weak}, true);
    EXPECT_EQ(rule->QueryPrior("Strong"), 0);
    EXPECT_EQ(rule->QueryPrior("Weak"), 1);
    auto* first = c.strongFirst ? strong : weak;
    auto* second = c.strongFirst ? weak : strong;
    ASSERT_TRUE(TriggerSounds(first));
    StepTo(c.at);
    EXPECT_EQ(TriggerSounds(second), c.plays) << (c.strongFirst ? "weak" : "strong") << " at " << c.at;
    for (engine::Component* done : std::initializer_list<engine::Component*>{strong, weak, rule})
      engine::DestroyImmediate(&done->gameObject());
  }
}

TEST_F(VAudioRuleMaxTimeTest, UponQueuesALateRequestAndStartsItAfterTheSoundingSample) {
  auto* a = Event("A", 1.0f);
  auto* b = Event("B", 1.0f);
  auto* c = Event("C", 1.0f);
  // orbits()[0] is the sounding sample and orbits()[1] the one waiting. Requests are taken from
  // 0.8 s on: B is dropped at 0.5 s and queued at 0.85 s, and C finds the waiting place occupied
  // at 0.9 s.
  auto* rule = Rule(Mode::Upon, 1, 200, 100, {a, b, c});
  ASSERT_TRUE(TriggerSounds(a));
  StepTo(0.5f);
  EXPECT_FALSE(TriggerSounds(b));
  EXPECT_FALSE(rule->orbits()[1].evt) << "requested too early: dropped";
  StepTo(0.85f);
  EXPECT_FALSE(TriggerSounds(b));
  EXPECT_EQ(rule->orbits()[1].evt.get(), &b->gameObject()) << "queued";
  StepTo(0.9f);
  EXPECT_FALSE(TriggerSounds(c)) << "one is already waiting";

  const int before = SourceOf(b)->starts();
  float startedAt = -1.0f;
  // The limit of 2 s ends the loop even if B never starts; startedAt then stays at -1 and the
  // lower bound below fails.
  while (startedAt < 0.0f && engine::Time::realtimeSinceStartup() - t0 < 2.0f) {
    w.Step();
    if (Sounded(b, before)) startedAt = engine::Time::realtimeSinceStartup() - t0;
  }
  // The first frame after the end (1.0 s) plus the delay (0.1 s).
  EXPECT_GT(startedAt, 1.1f);
  // One and a half frames at 60 per second is 0.025 s, so the start has to fall between 1.1 s and
  // 1.125 s.
  EXPECT_LT(startedAt, 1.1f + 1.5f / 60.0f);
  EXPECT_EQ(rule->orbits()[0].evt.get(), &b->gameObject());
  EXPECT_FALSE(rule->orbits()[1].evt);
}

TEST_F(VAudioRuleMaxTimeTest, StoppingTheSoundingSampleOfUponDropsTheWaitingOne) {
  auto* a = Event("A", 1.0f);
  auto* b = Event("B", 1.0f);
  // With no delay, a B that was still waiting would start soon after 1.0 s, well before the check
  // at 1.5 s.
  auto* rule = Rule(Mode::Upon, 1, 200, 0, {a, b});
  ASSERT_TRUE(TriggerSounds(a));
  StepTo(0.9f);
  b->Trigger();
  ASSERT_TRUE(rule->orbits()[1].evt);
  a->Stop();
  // Checked without a step in between: stopping A has to clear both places immediately, not at the
  // next sweep.
  EXPECT_FALSE(rule->orbits()[0].evt);
  EXPECT_FALSE(rule->orbits()[1].evt);
  const int before = SourceOf(b)->starts();
  StepTo(1.5f);
  EXPECT_FALSE(Sounded(b, before));
}

TEST_F(VAudioRuleMaxTimeTest, ANestedRuleAddsItsEventsToTheOuterGroupAndTemplatesJoinByName) {
  auto* a = Event("A", 1.0f);
  auto* b = Event("B", 1.0f);
  auto* inner = w.Create("Inner")->AddComponent<VAudioRuleMaxTime>();
  inner->evtRefs.push_back({nullptr, &b->gameObject()});
  engine::GameObject* go = w.Create("Outer");
  go->SetActive(false);
  auto* outer = go->AddComponent<VAudioRuleMaxTime>();
  outer->max = 1;
  // The outer list names no event directly: one entry is the object of another rule, which brings
  // in B, and the other is a template.
  outer->evtRefs.push_back({nullptr, &inner->gameObject()});
  outer->evtRefs.push_back({engine::Resources::Load<engine::Prefab>("SoundEvent/Shot"), nullptr});
  go->SetActive(true);
  w.Step();
  ASSERT_TRUE(TriggerSounds(a)) << "A is in no group";
  ASSERT_TRUE(TriggerSounds(b));
  // Made after the outer rule registered and not from the template; the shared name "Shot" alone
  // puts it in the group.
  auto* shot = MakeRandom("Shot", {Clip(1.0f)});
  EXPECT_FALSE(TriggerSounds(shot)) << "B holds the outer rule's only slot";
}

}  // namespace
