// One run of the real dash1 world from the player's side: the drop from the helicopter,
// the gap that kills, the stage triggers, the restart and a second run.
#include <algorithm>
#include <string>
#include <vector>

#include "data/MissionMgr.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "levels/dash/DashBack.h"
#include "levels/dash/NextBack.h"
#include "levels/dash/ui/UILevel.h"
#include "soldier/volumes/FallTodead.h"
#include "tests/levels/dash/RunWorld.h"

namespace run_test {
namespace {

using RunLifeTest = RunWorldTest;

// Long runs in large frames: the stream lays at most one building a frame, still more than
// the bot passes.
class RunLongTest : public RunWorldTest {
 protected:
  RunLongTest() : RunWorldTest(1.0 / 15.0) {}
};

// The first gap ahead of the player: the stream's kill box whose left end lies beyond him.
glm::vec2 NextGap(float x) {
  glm::vec2 best(1e9f);
  for (FallTodead* box : engine::FindObjectsOfType<FallTodead>()) {
    const float centre = box->transform().position().x;
    const float half = box->GetComponent<engine::BoxCollider>()->size().x * 0.5f;
    if (centre - half > x && centre - half < best.x) best = {centre - half, centre + half};
  }
  return best;
}

TEST_F(RunLifeTest, APlayerWhoNeverJumpsLandsOnTheFirstRoofAndDiesInTheFirstGap) {
  Load(1);
  Play();
  PlayAgain();  // from the seat of the helicopter's start onto the first group of a run
  const glm::vec3 seat = Player()->transform().position();
  EXPECT_EQ(seat, Run()->OrgPlayPosition);

  for (int i = 0; i < 240 && !Contral()->JumpRay(); ++i) RunRight();
  ASSERT_TRUE(Contral()->JumpRay()) << "never landed; at " << PlayerX();
  // The first groups' roofs touch: the first gap is laid further on, as he runs.
  glm::vec2 gap(1e9f);
  for (int i = 0; i < 900 && !Property()->IsDead(); ++i) {
    if (gap.x > 1e8f || PlayerX() > gap.y) gap = NextGap(PlayerX());
    RunRight();
  }
  ASSERT_LT(gap.x, 1e8f) << "no gap laid ahead";
  ASSERT_TRUE(Property()->IsDead()) << "still alive at " << PlayerX();
  EXPECT_GE(PlayerX(), gap.x - 0.5f);
  EXPECT_LE(PlayerX(), gap.y);
  EXPECT_TRUE(GameMain::cameraContral->IsFroze) << "the kill box did not take him";
}

// The four banners the stage triggers show, from the run scene's own UI, hidden.
std::vector<engine::GameObject*> Banners() {
  std::vector<engine::GameObject*> banners;
  engine::Transform* controls = engine::GameObject::Find("VUI")->transform().Find("VUIControl");
  for (const char* name : {"MISSION-START", "baddies", "mines", "bots"}) {
    banners.push_back(&controls->Find(name)->gameObject());
    banners.back()->SetActive(false);
  }
  return banners;
}

std::string Shown(const std::vector<engine::GameObject*>& banners) {
  std::string shown;
  for (engine::GameObject* banner : banners)
    if (banner->activeSelf()) shown += (shown.empty() ? "" : " ") + banner->name();
  return shown;
}

struct Stage {
  int level;
  bool counting;  // the run's distance counts already
  std::string banners;
  bool movesOrigin;
};

TEST_F(RunLifeTest, AStageTriggerSetsTheSpeedTheBannerAndTheDistanceOriginOfItsLevel) {
  Load(1);
  const std::vector<engine::GameObject*> banners = Banners();
  Play();
  FlyAbove(10.0f);
  // Far behind the stream, where only the triggers of the test are.
  Player()->transform().SetPosition({-500.0f, 10.0f, Player()->transform().position().z});
  w.Step();
  for (const Stage& s : {Stage{-1, false, "MISSION-START mines", false}, Stage{0, false, "MISSION-START mines", false},
                         Stage{2, false, "MISSION-START baddies", true}, Stage{2, true, "MISSION-START baddies", false},
                         Stage{5, true, "MISSION-START mines", false}, Stage{8, true, "MISSION-START bots", false},
                         Stage{12, false, "", true}}) {
    SCOPED_TRACE("level " + std::to_string(s.level) + (s.counting ? ", counting" : ""));
    for (engine::GameObject* banner : banners) banner->SetActive(false);
    MissionMgr* record = MissionMgr::Instance();
    record->soureX = s.counting ? PlayerX() - 50.0f : PlayerX() + DashLevelSystem::kUncountedOrigin;
    w.Step();
    const float origin = record->soureX;
    const int warnings = relay->Count("Hud_warning");

    Pools()->SetSpeedBox(Player()->transform().position(), s.level, 7.5f + static_cast<float>(s.level));
    Contral()->Velocity.x = 3.0f;
    w.Step(2);

    EXPECT_EQ(Contral()->Velocity.x, 7.5f + static_cast<float>(s.level));
    EXPECT_EQ(Shown(banners), s.banners);
    EXPECT_EQ(relay->Count("Hud_warning"), warnings + 1);
    if (s.movesOrigin)
      EXPECT_NEAR(record->soureX, PlayerX(), 1.0f);
    else
      EXPECT_EQ(record->soureX, origin);
  }
}

TEST_F(RunLifeTest, OnlyTheCurrentPlayersBodySetsAStageOff) {
  Load(1);
  Play();
  FlyAbove(10.0f);
  w.Step();
  // Another character's soldier, on the player's layer too.
  engine::GameObject* osprey = nullptr;
  for (auto& go : w->objects())
    if (go->name() == "Osprey") osprey = go.get();
  ASSERT_NE(osprey, nullptr);
  SetActiveRecursively(*osprey, true);
  osprey->GetComponent<engine::Rigidbody>()->SetUseGravity(false);
  osprey->transform().SetPosition(Player()->transform().position() + glm::vec3(0.0f, 40.0f, 0.0f));
  w.Step();
  const int warnings = relay->Count("Hud_warning");
  Contral()->Velocity.x = 3.0f;
  Pools()->SetSpeedBox(osprey->transform().position(), 4, 11.0f);
  w.Step(3);
  EXPECT_EQ(relay->Count("Hud_warning"), warnings);
  EXPECT_EQ(Contral()->Velocity.x, 3.0f);
}

TEST_F(RunLongTest, PlayAgainBringsEverythingBackAndNothingLaidBeforeGoesOff) {
  Load(1);
  Property()->MaxHP = Property()->CurrentHP = 1000000000;
  Play();
  FlyAbove(16.0f);
  std::vector<glm::vec3> backStart;
  for (NextBack* segment : engine::FindObjectsOfType<NextBack>()) backStart.push_back(segment->Position);
  HurryTo(600.0f);

  for (int restart = 0; restart < 2; ++restart) {
    SCOPED_TRACE("restart " + std::to_string(restart));
    Body()->SetVelocity({0.0f, -30.0f, 0.0f});  // as after a fall into a gap
    PlayAgain();
    EXPECT_EQ(Player()->transform().position(), Run()->OrgPlayPosition);
    EXPECT_EQ(Body()->velocity(), glm::vec3(0.0f));
    EXPECT_EQ(Contral()->Velocity.x, Run()->velocityX);
    EXPECT_FALSE(GameMain::cameraContral->IsFroze);
    EXPECT_EQ(Stream().BuildingGroupPositionOffset.x, BuildingMaker::kStartOrigin.x + 0.0f);
    size_t k = 0;
    for (NextBack* segment : engine::FindObjectsOfType<NextBack>())
      EXPECT_EQ(segment->transform().position(), backStart[k++]);
    // Everything laid is parked at one place, however often the run restarts.
    for (const auto& pooled : Pools()->AllObjectList)
      ASSERT_EQ(pooled->transform().position(), DashResourse::kParkPosition) << pooled->name();
    const int warnings = relay->Count("Hud_warning");

    Body()->SetUseGravity(true);
    for (int i = 0; i < 36; ++i) RunRight();
    EXPECT_EQ(relay->Count("Hud_warning"), warnings) << "a stage trigger laid before the restart went off";
    EXPECT_FALSE(Property()->IsDead());
    EXPECT_TRUE(Contral()->JumpRay()) << "not on the first roof; at " << PlayerX();
    EXPECT_GT(Stream().BuildingGroupPositionOffset.x, BuildingMaker::kStartOrigin.x);
    FlyAbove(16.0f);
    HurryTo(300.0f);
  }
}

TEST_F(RunLongTest, BackToTheMenuTheHelicopterCarriesThePlayerPastTheMenuGroupsWithoutStages) {
  Load(1);
  const glm::vec3 helicopterStart = Run()->OrgHelicopterPosition;
  ASSERT_NE(helicopterStart, glm::vec3(0.0f));
  Property()->MaxHP = Property()->CurrentHP = 1000000000;
  Play();
  FlyAbove(16.0f);
  HurryTo(400.0f);
  ASSERT_NE(Helicopter()->transform().position(), helicopterStart);

  // What the run UI does to go back to the menu: the controller, then the pools.
  Run()->GotoMenu();
  Pools()->Reset();
  EXPECT_EQ(Helicopter()->transform().position(), helicopterStart);
  EXPECT_EQ(Helicopter()->state, NewHelicopterContral::STATE_CONTRAL::LOAD);
  EXPECT_EQ(Player()->transform().position(), Run()->OrgPlayPosition);
  EXPECT_EQ(DashLevelFSM::GetState(), &Run()->dashLevel->menuState);
  EXPECT_TRUE(Run()->isOneLoop);

  // The helicopter flies the player past the menu's own groups, at the start's stage, and
  // nothing is staged.
  const int stage = Run()->buildingGroupLevelIndex;
  const std::vector<int32_t>& menuGroups = Run()->BuildingGroupIDs;
  int started = 0;
  int index = Stream().currentBuildingIndex;
  for (int i = 0; i < 600 && started < 3; ++i) {
    w.Step();
    const int now = Stream().currentBuildingIndex;
    if (now == 0 && index != 0) {
      ++started;
      const int id = Stream().currentBuildingGroupData->Id;
      EXPECT_NE(std::find(menuGroups.begin(), menuGroups.end(), id), menuGroups.end()) << "group " << id;
      EXPECT_EQ(Stream().NextStateDataLevel, BuildingMaker::kStartLevel);
    }
    index = now;
  }
  EXPECT_EQ(started, 3);
  EXPECT_GT(PlayerX(), Run()->OrgPlayPosition.x + 20.0f) << "not carried";
  EXPECT_EQ(Contral()->CurrentState, ContralBase::STATE_CONTRAL::SAT);
  EXPECT_EQ(Run()->buildingGroupLevelIndex, stage);
  EXPECT_FALSE(Stream().NextStateGroupList);

  // "Play" again: the stages are staged once more.
  Run()->StartLevel();
  EXPECT_FALSE(Run()->isOneLoop);
  w.Step();
  EXPECT_EQ(Run()->buildingGroupLevelIndex, 1);
}

// The group ids of the next `groups` groups the stream starts.
std::vector<int> GroupsOfARun(RunWorldTest& t, int groups) {
  std::vector<int> ids;
  int index = t.Stream().currentBuildingIndex;
  while (static_cast<int>(ids.size()) < groups) {
    t.Contral()->Velocity.x = 120.0f;
    t.RunRight();
    const int now = t.Stream().currentBuildingIndex;
    if (now == 0 && index != 0) ids.push_back(t.Stream().currentBuildingGroupData->Id);
    index = now;
  }
  return ids;
}

TEST_F(RunLongTest, ASecondRunAfterARestartLaysTheSameGroupsForTheSameSeed) {
  Load(1);
  Property()->MaxHP = Property()->CurrentHP = 1000000000;
  // The stream never draws the group it drew last, across a restart too: both runs start
  // after the same last draw.
  const int lastDraw = Stream().preRand;
  std::vector<std::vector<int>> runs;
  for (int run = 0; run < 2; ++run) {
    engine::Random::InitState(77);
    Stream().preRand = lastDraw;
    PlayAgain();
    const int first = Stream().currentBuildingGroupData->Id;
    FlyAbove(16.0f);
    runs.push_back(GroupsOfARun(*this, 8));
    runs.back().insert(runs.back().begin(), first);
  }
  EXPECT_EQ(runs[0], runs[1]);
}

}  // namespace
}  // namespace run_test
