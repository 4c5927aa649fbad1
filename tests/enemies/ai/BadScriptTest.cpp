// A soldier whose script cannot be run: one clear error naming him and the script, and he
// stands idle instead of acting out part of it.
#include <algorithm>

#include "tests/enemies/ai/InfantryFixture.h"
#include "tests/enemies/ai/RecordingAI.h"

namespace enemy_test {
namespace {

enum class Fault { UnknownName, MissingTable, UnknownAction };

class BadScriptTest : public InfantryTest, public ::testing::WithParamInterface<Fault> {
 protected:
  // A missing table has to be arranged in the options before the world is built. The other two
  // faults are put in after the scene has loaded.
  BadScriptTest() : InfantryTest(Options(GetParam() != Fault::MissingTable)) {}
};

TEST_P(BadScriptTest, OneErrorNamesTheSoldierAndTheScriptAndHeStandsIdle) {
  engine::LogCapture log;
  ASSERT_TRUE(LoadScene("LoneScout.scene.json"));
  auto* initial = On<AIInitial>("Scout");
  std::string script = initial->AIName;
  // The bad name goes into both variables, so the search in the log looks for the name the soldier
  // really used.
  if (GetParam() == Fault::UnknownName) script = initial->AIName = "NoSuchScript";
  if (GetParam() == Fault::UnknownAction) {
    ManAIList bad = Script("Bad_Row", {Down::RUN, Down::IDLE}, "Bad_Row");
    // Only the second row is bad. The valid RUN before it would move the soldier off x 6 if part
    // of the script were acted out.
    bad.AIActions[1].actionUp = 9;
    On<AISystem>("AISystem")->AddScripts({bad});
    script = initial->AIName = "Bad_Row";
  }
  w.StepSeconds(2.0f);

  const auto errors = log.Texts(engine::LogLevel::Error);
  // Other errors may be logged as well; exactly one must hold both the soldier's name and the
  // script's.
  EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                          [&](const std::string& e) {
                            return e.find("Scout") != std::string::npos && e.find(script) != std::string::npos;
                          }),
            1);
  auto* contral = On<PlayerContral>("Scout");
  EXPECT_EQ(contral->StateContral(), State::IDLE);
  EXPECT_EQ(contral->CurrentState, State::IDLE);
  EXPECT_NEAR(Any("Scout")->transform().position().x, 6.0f, 0.01f);
  EXPECT_FALSE(On<AIEnemy>("Scout")->HasCurrentEvent());
  // The hero's health is untouched, so the soldier has not hit him either.
  EXPECT_EQ(On<PlayerProperty>("Hero")->CurrentHP, 100000);
}

INSTANTIATE_TEST_SUITE_P(Faults, BadScriptTest,
                         ::testing::Values(Fault::UnknownName, Fault::MissingTable, Fault::UnknownAction));

}  // namespace
}  // namespace enemy_test
