// The mid-level wave fight: its enemies made up front from the wave rows, the waves released
// by time or when the previous one is beaten, the ending only once the last wave is beaten,
// and nothing passed when the scene goes away in the middle of it.
#include <gtest/gtest.h>

#include "enemies/ai/AIEnemy.h"
#include "tests/enemies/encounters/EncounterFixture.h"

namespace encounter_test {
namespace {

TEST_F(ArenaTest, TheWavesAreMadeUpFrontBeyondTheScreenEdgesAndSwitchedOff) {
  Stage();
  // Two scouts from the right, one commando from the left; the sniper kind is not used.
  MissileMiddleScript* fight = Place(20.0f, {Row("A", {"1", "3", "2"}, {2, 1, 4}, {1, 0, 1}, 2, "Scout_Fire")}, false);
  ASSERT_TRUE(fight);
  ASSERT_EQ(fight->enemysGroups.size(), 1u);
  const auto& wave = fight->enemysGroups[0].enemys;
  ASSERT_EQ(wave.size(), 3u);
  const float expectedX[] = {20.0f + 2.0f * width, 20.0f + 1.0f + 2.0f * width, 20.0f - (2.0f + 2.0f * width)};
  for (size_t i = 0; i < wave.size(); ++i) {
    ASSERT_TRUE(wave[i]);
    EXPECT_NEAR(wave[i]->transform().position().x, expectedX[i], 1e-3f) << i;
    EXPECT_NEAR(wave[i]->transform().position().y, 0.0f, 0.05f) << "grounded by the ray: " << i;
    EXPECT_FALSE(wave[i]->activeSelf()) << i;
    auto* brain = wave[i]->GetComponent<AIEnemy>();
    ASSERT_TRUE(brain);
    EXPECT_TRUE(brain->isFlying) << "no dormancy proxy for a wave soldier";
    EXPECT_EQ(brain->weapon, AIScript::AIEnemyWeapon::WEAPON1);
    EXPECT_EQ(wave[i]->GetComponent<AIInitial>()->AIName, "Scout_Fire");
  }
  // Hit points from the enemy table at the encounter's level (row 0): scout 60, commando 90.
  EXPECT_EQ(wave[0]->GetComponent<PlayerProperty>()->CurrentHP, 60);
  EXPECT_EQ(wave[2]->GetComponent<PlayerProperty>()->CurrentHP, 90);

  w.Step();
  EXPECT_FALSE(fight->gameObject().activeSelf()) << "the encounter sleeps until its trigger";
  EXPECT_FALSE(WallsOn(*fight));
  EXPECT_FALSE(BannerUp("Warn")) << "no banner flashes at the scene's start";
}

// Three waves: the first at once, the second after 10 s although the first still fights, the
// third as soon as the second is beaten; then the fight waits for the last wave however long
// it takes, and only its defeat opens the walls and passes the level.
TEST_F(ArenaTest, TheWavesComeByTimeOrWhenBeatenAndOnlyTheLastWavesDefeatEndsTheFight) {
  Stage();
  engine::GameObject* next = w.Create("Next");  // stands in for the boss encounter it wakes
  next->SetActive(false);
  MissileMiddleScript* fight = Place(
      20.0f, {Row("A", {"1"}, {1}, {0}, 1), Row("B", {"1"}, {2}, {1}, 1), Row("C", {"3"}, {1}, {1}, 1)}, true, next);
  ASSERT_TRUE(fight);
  w.Step();
  const std::vector<MissileMiddleScript::EnemysGroup> groups = fight->enemysGroups;  // outlives the encounter
  ASSERT_EQ(groups.size(), 3u);

  Reach(20.0f);
  EXPECT_TRUE(fight->gameObject().activeSelf());
  EXPECT_TRUE(WallsOn(*fight));
  EXPECT_TRUE(BannerUp("Warn"));
  EXPECT_TRUE(Released(groups[0]));
  EXPECT_FALSE(Released(groups[1]));

  w.StepSeconds(9.5f);
  EXPECT_FALSE(Released(groups[1]));
  w.StepSeconds(1.0f);
  EXPECT_TRUE(Released(groups[1])) << "10 s after the first wave, beaten or not";
  EXPECT_EQ(DataCenter::State().m_missionTempData.wave, 1);

  Beat(groups[1]);
  w.StepSeconds(2.5f);  // a dead soldier is switched off 2 s after dying
  EXPECT_TRUE(Released(groups[2])) << "the second wave is beaten: the third comes early";

  Beat(groups[0]);
  w.StepSeconds(20.0f);
  EXPECT_TRUE(fight->gameObject().activeSelf()) << "the last wave still fights: no ending";
  EXPECT_TRUE(WallsOn(*fight));
  EXPECT_FALSE(DataCenter::State().GetLevelInfo()->pass);

  Beat(groups[2]);
  w.StepSeconds(2.5f);
  EXPECT_TRUE(All<MissileMiddleScript>().empty()) << "the encounter is gone";
  for (const auto& group : groups) EXPECT_TRUE(Gone(group));
  EXPECT_TRUE(DataCenter::State().GetLevelInfo()->pass);
  EXPECT_TRUE(levelEnd->isActive);
  EXPECT_FLOAT_EQ(levelEnd->LastTime, 3.0f);
  EXPECT_TRUE(next->activeSelf()) << "the next encounter is woken";
  w.StepSeconds(1.2f);
  EXPECT_FALSE(BannerUp("Warn")) << "the banner closes itself a second after the fight";
}

TEST_F(ArenaTest, LeavingTheSceneInTheMiddleOfAFightPassesNothing) {
  Stage();
  engine::GameObject* next = w.Create("Next");
  next->SetActive(false);
  MissileMiddleScript* fight = Place(20.0f, {Row("A", {"1"}, {1}, {0}, 1)}, true, next);
  ASSERT_TRUE(fight);
  w.Step();
  Reach(20.0f);
  ASSERT_TRUE(Released(fight->enemysGroups[0]));

  engine::Destroy(&fight->gameObject());
  w.Step();
  EXPECT_FALSE(next->activeSelf());
  EXPECT_FALSE(levelEnd->isActive);
  // The whole scene goes, enemies and all.
  ASSERT_TRUE(w.LoadSceneFile(engine::testing::TestWorld::FixturesDir() / "enemies" / "Arena.scene.json"));
  w.Step();
  EXPECT_FALSE(DataCenter::State().GetLevelInfo()->pass);
}

TEST_F(ArenaTest, AnEncounterWithoutWavesEndsOnItsFirstFrameAwake) {
  Stage();
  MissileMiddleScript* fight = Place(20.0f, {}, true);
  ASSERT_TRUE(fight);
  w.Step();
  Reach(20.0f);
  w.Step();
  EXPECT_TRUE(All<MissileMiddleScript>().empty());
  EXPECT_TRUE(DataCenter::State().GetLevelInfo()->pass);
  EXPECT_TRUE(levelEnd->isActive);
}

// Rows the tables should never hold: each bad part is logged and left out, the rest is made.
TEST_F(ArenaTest, BadWaveRowsAreLoggedAndTheirValidEnemiesMade) {
  struct Case {
    const char* what;
    MissionMiddleData row;
    size_t made;
    const char* message;
  };
  const Case cases[] = {
      {"a kind that is no number", Row("X", {"one", "1"}, {2, 1}, {0, 0}, 2), 1, "enemy kind \"one\" is not a number"},
      {"a kind without a template", Row("Y", {"42", "1"}, {1, 2}, {0, 0}, 2), 2, "names enemy kind 42"},
      {"more kinds used than listed", Row("Z", {"1"}, {1}, {0}, 3), 1, "uses 3 kinds but lists only 1"},
  };
  Stage();
  for (const Case& c : cases) {
    engine::LogCapture log;
    MissileMiddleScript* fight = Place(20.0f, {c.row}, false);
    ASSERT_TRUE(fight) << c.what;
    EXPECT_EQ(fight->enemysGroups[0].enemys.size(), c.made) << c.what;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.message)) << c.what;
  }
}

TEST(EnemyIdDraw, NoMatchAnswersTheMarkerThatNamesNoKind) {
  EXPECT_EQ(MissileMiddleScript::GetRandomEnemyID({}, {"1"}), MissileMiddleScript::kNoEnemyID);
  EXPECT_EQ(MissileMiddleScript::GetRandomEnemyID({"3", "4"}, {"1"}), "R-1");
  const std::vector<std::string> one{"7"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(MissileMiddleScript::GetRandom(one), "7");
}

}  // namespace
}  // namespace encounter_test
