// The floating number label: its text, its rise and its return to the pool of its kind.
#include "effects/spawner/EffectLabel.h"
#include "tests/effects/EffectsFixture.h"
#include "ui_toolkit/text/VUILabel.h"

using effects_test::EffectsTest;
using engine::testing::TestWorld;

// Checks a number label through its whole life: it shows its text, rises, switches itself off and
// lands in the spawner's pool for its type. Each case builds a new object with a text label beside
// the effect label, and the spawner must exist first because its pools are the destination. The
// second test leaves out the text label, and then nothing moves or is pooled.
TEST_F(EffectsTest, NumberLabelsRiseAndReturnToThePoolOfTheirKind) {
  TestWorld w;
  EffectSystem* s = w.CreateWith<EffectSystem>("EffectSystem");
  struct Case {
    EffectLabel::TYPE type;
    EffectSystem::Pool* pool;
  };
  for (Case c :
       {Case{EffectLabel::TYPE::Special, &s->numberSStack}, Case{EffectLabel::TYPE::Normal, &s->numberStack}}) {
    auto* go = w.Create("Number");
    go->AddComponent<VUILabel>();
    auto* label = go->AddComponent<EffectLabel>();
    label->type = c.type;
    label->Text = "-25";
    label->MaxTime = 0.5f;
    label->m_time = 0.5f;
    label->speedUp = 2;
    label->color = engine::Color(1, 0, 0, 0.3f);
    w.Step();
    EXPECT_EQ(go->GetComponent<VUILabel>()->Text(), "-25");
    w.StepSeconds(0.4f);
    EXPECT_TRUE(go->activeSelf());
    // One step plus 24 more at 1/60 s, rising 2 units per second, gives about 0.83.
    EXPECT_NEAR(go->transform().position().y, 2 * (1 + 24) / 60.0f, 0.05f);
    w.StepSeconds(0.2f);
    // About 0.62 s have now passed, more than the life of 0.5 s.
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(c.pool->Count(), 1);
    // Switched on again: opaque and a full life.
    go->SetActive(true);
    EXPECT_EQ(label->color.a, 1.0f);
    EXPECT_FLOAT_EQ(label->m_time, 0.5f);
    go->SetActive(false);
  }
}

TEST_F(EffectsTest, NumberLabelWithoutATextLabelDoesNothing) {
  TestWorld w;
  EffectSystem* s = w.CreateWith<EffectSystem>("EffectSystem");
  auto* go = w.Create("Number");
  go->AddComponent<EffectLabel>()->MaxTime = 0.1f;
  // Five times the label's MaxTime, so a running label would have ended by now.
  w.StepSeconds(0.5f);
  EXPECT_TRUE(go->activeSelf());
  EXPECT_EQ(go->transform().position().y, 0.0f);
  EXPECT_EQ(s->numberStack.Count(), 0);
}
