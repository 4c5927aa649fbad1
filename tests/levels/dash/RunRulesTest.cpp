// The rules of the run's pools, buildings, board, states, stream and goods, each shown in
// the real dash1 world with the data the rule needs.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/MissionMgr.h"
#include "enemies/ai/AIInitial.h"
#include "engine/animation/Animation.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "levels/dash/BoardScript.h"
#include "levels/dash/DashBuilding.h"
#include "soldier/volumes/FallTodead.h"
#include "soldier/weapons/ActiveTree.h"
#include "soldier/weapons/BulletEmitter.h"
#include "tests/levels/dash/RunWorld.h"
#include "ui_toolkit/text/VUILabel.h"

namespace run_test {
namespace {

using D = DesignerData;
using RunRulesTest = RunWorldTest;

// Peek shows the copy the next request would get without taking it, so a test that compares the
// head before and after a step learns whether that step used up a copy.
engine::GameObject* Head(DashResourse::Pool& pool) { return pool.Peek().get(); }

// The copies the pool hands out next, in order (a whole turn, which leaves the pool as it
// was), each put back at the parking place.
std::vector<engine::GameObject*> NextCopies(DashResourse::Pool& pool) {
  std::vector<engine::GameObject*> order;
  // Rotate returns the front copy and moves it to the back, so Count() turns visit each copy once
  // and bring the first one to the front again.
  for (int i = 0; i < pool.Count(); ++i) order.push_back(pool.Rotate().get());
  // Parking them all gives a known start: a copy found elsewhere afterwards was placed by the code
  // under test.
  for (engine::GameObject* copy : order) copy->transform().SetPosition(DashResourse::kParkPosition);
  return order;
}

int CountAt(const std::vector<engine::GameObject*>& copies, glm::vec3 at) {
  return static_cast<int>(std::count_if(copies.begin(), copies.end(), [&](engine::GameObject* c) {
    return glm::distance(c->transform().position(), at) < 1e-4f;
  }));
}

// ---- pools ----

TEST_F(RunRulesTest, PoolsHandOutInStrictRotationAndLayKillBoxesAcrossGaps) {
  Load(1);
  // A building template of three copies: the fourth request takes the first copy again,
  // wherever it is.
  std::vector<engine::GameObject*> copies;
  for (int i = 0; i < 4; ++i) copies.push_back(Pools()->GetBuilding(5));
  EXPECT_EQ(copies[3], copies[0]);
  EXPECT_EQ(std::set<engine::GameObject*>(copies.begin(), copies.end()).size(), 3u);
  EXPECT_TRUE(copies[0]->activeSelf());

  const float z = -5.0f;
  // The two ends are 4 apart in x and 3 in y, so the box must be sqrt(16 + 9) = 5 long, with its
  // centre half way at (12, 1.5).
  Pools()->SetDeadBox({10.0f, 0.0f, z}, {14.0f, 3.0f, z});
  // The box is picked out by that centre, and the assertion below stops the test if none lies
  // there.
  FallTodead* box = nullptr;
  for (FallTodead* b : engine::FindObjectsOfType<FallTodead>())
    if (glm::distance(b->transform().position(), glm::vec3(12.0f, 1.5f, z)) < 1e-4f) box = b;
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->gameObject().layer(), engine::LayerMask::NameToLayer("PlayerEvent"));
  EXPECT_NEAR(box->transform().localEulerAngles().z, 36.8886f, 1e-3f);  // atan(3/4) x 180 / 3.14, not 36.87
  EXPECT_EQ(box->GetComponent<engine::BoxCollider>()->size(), glm::vec3(5.0f, 0.5f, 5.0f));

  // Reset must undo the stretching as well as the move, or a parked box would keep the length of
  // its last gap.
  Pools()->Reset();
  EXPECT_EQ(box->transform().position(), DashResourse::kParkPosition);
  EXPECT_EQ(box->GetComponent<engine::BoxCollider>()->size(), glm::vec3(1.0f, 0.5f, 1.0f));
}

TEST_F(RunRulesTest, PoolsRefuseWhatTheyDoNotHoldWithoutFailing) {
  Load(1);
  engine::LogCapture log;
  EXPECT_EQ(Pools()->GetEnemy(99), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no enemy template 99"));
  EXPECT_TRUE(Pools()->GetMoneyGroupById(40).Positions.empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no money group 40"));

  // Pools that have not started lay no stage trigger.
  const size_t triggers = engine::FindObjectsOfType<BuildingGroupBox>().size();
  // No frame runs between adding this component and calling it, so its start has not happened yet
  // and its queues are still unfilled.
  auto* fresh = w.Create("Spare")->AddComponent<DashResourse>();
  fresh->cloneNumber = {1, 1, 1, 1, 1, 1, 1, 1};
  fresh->SetSpeedBox({0.0f, 0.0f, 0.0f}, 3, 10.0f);
  EXPECT_EQ(engine::FindObjectsOfType<BuildingGroupBox>().size(), triggers);
}

TEST_F(RunRulesTest, WithoutMoneyGroupsTheBuildingsGetNoMoney) {
  // The scene is loaded directly because Load() also runs the first frame, and the money table has
  // to be emptied before the pools and the stream begin to use it.
  ASSERT_TRUE(w.LoadScene("dash1"));
  Pools()->moneyGroups.clear();
  engine::LogCapture log;
  w.Step();
  Play();
  FlyAbove(16.0f);
  // The long flight has many buildings laid and filled, so a coin handed out by mistake would show
  // up away from the parking place.
  HurryTo(300.0f);
  for (const auto& coin : Pools()->AllObjectList) {
    if (coin->name() != "Money(Clone)") continue;
    EXPECT_EQ(coin->transform().position(), DashResourse::kParkPosition);
  }
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "money"));
}

// ---- buildings ----

// A building of the pool filled as building 0 of a group whose spawn groups are `id` 1.
DashBuilding& Fill(RunWorldTest& t, const D::EnemyGroup& enemies, const std::vector<int>& money,
                   const std::vector<int>& weapons, const std::vector<int>& health, const std::vector<int>& mines) {
  DashResourse& pools = *t.Pools();
  // Entry 0 of each table is an empty filler, so that id 1 in the group below finds the entry
  // under test. The pools' own tables are replaced for the rest of the test.
  pools.enemyGroups = {D::EnemyGroup{}, enemies};
  pools.moneyGroups = {D::MoneyGroup{}, D::MoneyGroup{money}};
  pools.weaponGroups = {D::WeaponGroup{}, D::WeaponGroup{weapons}};
  pools.healthGroups = {D::HealthGroup{}, D::HealthGroup{health}};
  pools.minesGroups = {D::MineGroup{}, D::MineGroup{mines}};
  D::BuildingGroupData group;
  group.BuildingIds = {3};
  group.EnemyGroupIds = group.MoneyGroupIds = group.WeaponGroupIds = group.HealthGroupIds = group.MineGroupIds = {1};
  engine::GameObject* building = pools.GetBuilding(3);
  // The building is moved before it is filled, because the goods are laid in the world at the
  // places its points have at that moment.
  building->transform().SetPosition({100.0f, 1.0f, t.Run()->OrgPlayPosition.z});
  auto* dash = building->GetComponent<DashBuilding>();
  dash->UpdateData(group, 0);
  return *dash;
}

TEST_F(RunRulesTest, ABuildingFillsItsPointsUntilAGroupNamesOneItLacks) {
  Load(3);
  DashResourse& pools = *Pools();
  // The hand-out order is recorded before the building is filled, so the test can tell by index
  // which copy each entry took and which comes next.
  const std::vector<engine::GameObject*> scouts = NextCopies(pools.EnemyObjQueue[0]);
  const std::vector<engine::GameObject*> coins = NextCopies(pools.MoneyQueue[0]);
  const std::vector<engine::GameObject*> crates = NextCopies(pools.WeaponQueue[0]);
  const std::vector<engine::GameObject*> kits = NextCopies(pools.HealthQueue[0]);
  const std::vector<engine::GameObject*> mines = NextCopies(pools.MineQueue[0]);
  PropertyBase* scoutHp = scouts[0]->GetComponent<PropertyBase>();
  // Lowered on purpose: a scout that is handed out must come back with full hit points, which a
  // healthy one could not show.
  scoutHp->CurrentHP = 1;

  // The enemy group's second entry names enemy point 5 of three; money names four points
  // of three; weapons one point twice; health point 5 of two, then a point it has; mines
  // both points.
  DashBuilding& b = Fill(*this, D::EnemyGroup{0, 1, {"Scout_Rush", "Scout_Fire"}, {0, 0}, {1, 5}}, {0, 1, 2, 0}, {0, 0},
                         {0, 5, 1}, {1, 0});

  EXPECT_EQ(scouts[0]->transform().position(), b.EnemyPositions[1]->position());
  EXPECT_EQ(scouts[0]->GetComponent<AIInitial>()->AIName, "Scout_Rush");
  EXPECT_EQ(scoutHp->CurrentHP, scoutHp->MaxHP);
  // The entry for enemy point 5 must end the enemy group before a copy is taken: one scout has
  // left the parking place and the second is still at the head.
  EXPECT_EQ(CountAt(scouts, DashResourse::kParkPosition), static_cast<int>(scouts.size()) - 1);
  EXPECT_EQ(Head(pools.EnemyObjQueue[0]), scouts[1]);

  // Coins take x and y from their point but z from the player, so that they lie in the lane the
  // player runs in.
  const float lane = Player()->transform().position().z;
  for (size_t k = 0; k < 3; ++k) {
    glm::vec3 point = b.MoneysPositions[k]->position();
    point.z = lane;
    EXPECT_EQ(coins[k]->transform().position(), point) << "coin " << k;
  }
  EXPECT_EQ(Head(pools.MoneyQueue[0]), coins[3]) << "a fourth coin taken for three points";
  // The list {0, 0} names the same point twice, yet only one crate is used: the second is still at
  // the head of its queue.
  EXPECT_EQ(crates[0]->transform().position(), b.WeaponsPositions[0]->position());
  EXPECT_EQ(Head(pools.WeaponQueue[0]), crates[1]);
  // Health differs from enemies here: the copy is taken first and the point checked after. Entry 0
  // places kit 0, entry 5 uses up kit 1 without moving it, and the valid entry 1 behind it is not
  // reached, so kit 2 is next.
  EXPECT_EQ(kits[0]->transform().position(), b.HealthsPositions[0]->position());
  EXPECT_EQ(kits[1]->transform().position(), DashResourse::kParkPosition);
  EXPECT_TRUE(kits[1]->activeSelf()) << "the kit taken for the missing point stays on where it was";
  EXPECT_EQ(Head(pools.HealthQueue[0]), kits[2]);
  // Mines are laid in the order of the list {1, 0}, not of the points: the first copy goes to
  // point 1 and the second to point 0.
  EXPECT_EQ(mines[0]->transform().position(), b.MinesPositions[1]->position());
  EXPECT_EQ(mines[1]->transform().position(), b.MinesPositions[0]->position());
}

// ---- the board ----

TEST_F(RunRulesTest, ABoardBurstsOncePerTurnAndIsWholeAgainWhenHandedOut) {
  Load(1);
  struct Hit {
    const char* what;
    bool trigger;
    int explosions;  // sounds of the burst
  };
  for (const Hit& hit : {Hit{"a body", false, 1}, Hit{"a shot's volume", true, 0}}) {
    SCOPED_TRACE(hit.what);
    engine::GameObject* board = Pools()->GetBuilding(0);
    const glm::vec3 at{-300.0f, 0.0f, 0.0f};
    board->transform().SetPosition(at);
    auto* script = board->GetComponent<BoardScript>();
    ASSERT_NE(script, nullptr);
    w.StepSeconds(0.1f);  // past its "return" clip
    EXPECT_TRUE(script->BombObj->activeSelf());
    // The recorder keeps its sounds through both cases of the loop, so each case counts from here
    // and not from zero.
    const int sounds = relay->Count("Weap_explo_large");

    auto drop = [&](float height) {
      engine::GameObject* body = w.Create("Falling");
      body->transform().SetPosition(at + glm::vec3(0.0f, height, 0.0f));
      // At 8 units a second the body falls at least 1.2 units in the 0.15 seconds stepped below,
      // enough to bring it down onto the board from its height of 2.6.
      body->AddComponent<engine::Rigidbody>()->SetVelocity({0.0f, -8.0f, 0.0f});
      auto* collider = body->AddComponent<engine::BoxCollider>();
      collider->SetSize(glm::vec3(0.4f));
      collider->SetIsTrigger(hit.trigger);
      return body;
    };
    drop(2.6f);
    w.StepSeconds(0.15f);
    EXPECT_TRUE(script->ReadyToExplore);
    EXPECT_FALSE(script->GetComponent<engine::Collider>()->enabled());
    EXPECT_FALSE(script->BombObj->activeSelf());
    EXPECT_TRUE(script->aniamtionPlayer->IsPlaying("Take 001"));
    EXPECT_EQ(relay->Count("Weap_explo_large"), sounds + hit.explosions);
    // The second body arrives while the burst is still playing. With the collider already off it
    // must not set off another one.
    drop(2.6f);
    w.StepSeconds(0.2f);
    EXPECT_EQ(relay->Count("Weap_explo_large"), sounds + hit.explosions) << "burst twice";
    // The burst began within the first 0.15 seconds, so after 0.2 and 0.3 more at least half a
    // second has passed since it.
    w.StepSeconds(0.3f);
    EXPECT_FALSE(board->activeSelf()) << "still there after its half second";

    // As many requests as the template has copies go once round the queue and end at this same
    // board, which must then be as good as new.
    for (int i = 0; i < Pools()->cloneNumber[4]; ++i) Pools()->GetBuilding(0);
    EXPECT_TRUE(board->activeSelf());
    EXPECT_TRUE(script->GetComponent<engine::Collider>()->enabled());
    EXPECT_TRUE(script->BombObj->activeSelf());
    EXPECT_FALSE(script->ReadyToExplore);
  }
}

// ---- states ----

struct RecordingState : DashLevelFSM::State {
  void OnExit() override { ++exits; }
  int exits = 0;
};

TEST_F(RunRulesTest, TheRunStatesOfAnEarlierSceneAreNeitherExitedNorReturnedTo) {
  RecordingState earlier;
  {
    // The current and the previous state are read through static calls and so outlive a single
    // machine. Its end at this brace has to clear them, or the next scene would call OnExit on a
    // state that may be gone.
    DashLevelFSM machine;
    machine.SwitchFSM(&earlier);
  }
  Load(1);
  EXPECT_EQ(earlier.exits, 0);
  EXPECT_EQ(DashLevelFSM::GetPeState(), nullptr);
  EXPECT_EQ(DashLevelFSM::GetState(), &Run()->dashLevel->menuState);
}

TEST_F(RunRulesTest, StartingARunKeepsTheGroupInProgressAndAnUnknownStateStopsTheStream) {
  Load(1);
  const int group = Stream().currentBuildingGroupData->Id;
  const int index = Stream().currentBuildingIndex;
  // Laying a stage trigger would take this copy from the queue, so finding it still at the head
  // proves that none was laid.
  engine::GameObject* nextTrigger = Head(Pools()->SpeedBoxQueue);
  Run()->StartLevel();
  EXPECT_EQ(Stream().currentBuildingGroupData->Id, group);
  EXPECT_EQ(Stream().currentBuildingIndex, index);
  EXPECT_EQ(Head(Pools()->SpeedBoxQueue), nextTrigger) << "a stage trigger was laid at the switch";

  Play();
  FlyAbove(16.0f);
  // No state goes by the number 7. The stream must then stand still, however far the player runs.
  Run()->dashLevel->SetState(7);
  const glm::vec3 next = Stream().nextDashBuildingPosition;
  // At 120 units a second and 30 frames a second this is about 160 units of running, far enough
  // for a live stream to lay something.
  for (int i = 0; i < 40; ++i) {
    Contral()->Velocity.x = 120.0f;
    RunRight();
  }
  EXPECT_EQ(Stream().nextDashBuildingPosition, next);
}

TEST_F(RunRulesTest, AStageLevelIsItsBaseLevelOrThreeAboveAtEvenChances) {
  Load(1);
  DashLevel::LevelDashState& run = Run()->dashLevel->levelDashState;
  std::map<int, int> seen;
  // With even chances each level is expected 200 times with a standard deviation of 10, so the
  // bound of 150 lies five deviations below and chance alone hardly ever breaks it.
  for (int i = 0; i < 400; ++i) {
    run.RegisterLevelGroupList(1);
    ++seen[run.level];
    // The list has to be drawn up for the level just chosen; one left from the previous call would
    // carry the other level.
    for (const D::BuildingGroupData& g : run.StateGroupList) ASSERT_EQ(g.level, run.level);
  }
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_GT(seen[1], 150);
  EXPECT_GT(seen[4], 150);
}

TEST_F(RunRulesTest, TheSpeedUpStateRampsToItsTargetAndReturns) {
  Load(1);
  DashLevel& states = *Run()->dashLevel;
  // One start lies below the target of 12 and one above it, since the state has to end at exactly
  // 12 from both sides.
  for (float from : {6.0f, 15.0f}) {
    SCOPED_TRACE(from);
    Contral()->Velocity.x = from;
    // State 0 is entered first so that the speed-up state has a state to go back to, which the
    // last check of the loop looks for.
    states.SetState(0);
    states.SetState(1);
    // From 6 the ramp gains 6 in 5 seconds, so 2.5 seconds give 6 + 3 = 9. The further 2.7 seconds
    // make 5.2 and pass the end of the ramp.
    w.StepSeconds(from < 12.0f ? 2.5f : 0.0f);
    if (from < 12.0f) {
      EXPECT_NEAR(Contral()->Velocity.x, 9.0f, 0.2f);  // half way after half the time
    }
    w.StepSeconds(2.7f);
    EXPECT_EQ(Contral()->Velocity.x, 12.0f);
    EXPECT_EQ(DashLevelFSM::GetState(), &states.menuState);
  }
}

TEST_F(RunRulesTest, GroupListsWithoutGroupsAreReportedAndLayNothing) {
  ASSERT_TRUE(w.LoadScene("dash1"));
  // The ids are replaced before the first frame, as the lists are built from them when that frame
  // runs.
  engine::GameObject::Find("LevelSystem")->GetComponent<DashLevelSystem>()->BuildingGroupIDs = {999};
  engine::LogCapture log;
  w.Step();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no group 999"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no building groups to draw from"));
  EXPECT_FALSE(Stream().currentBuildingGroupData);
  // Further frames without a current group must pass without a crash.
  w.Step(10);
}

// ---- the stream ----

TEST_F(RunRulesTest, ADrawThatRepeatsTheLastGroupTakesTheNextWrappingToTheFirst) {
  Load(1);
  BuildingMaker& stream = Stream();
  const DesignerData::BuildingGroupData one = DataCenter::Conf().GetBuildingGroup(3);
  stream.Reset();
  // With a single group the next index wraps to itself, (0 + 1) % 1 = 0, so the same group has to
  // come again instead of an endless search for another.
  stream.StateGroupList = BuildingMaker::GroupList{one};
  for (int i = 0; i < 3; ++i) {
    stream.UpdateGroupData();
    EXPECT_EQ(stream.currentBuildingGroupData->Id, 3);
  }
  const BuildingMaker::GroupList three = DataCenter::Conf().GetLevelBuildingGroups(3);  // more than three
  stream.StateGroupList = BuildingMaker::GroupList(three.begin(), three.begin() + 3);
  for (int drawn = 0; drawn < 3; ++drawn) {
    // Looks for a seed whose first draw from 0 to 2 is the wanted one, so the test does not depend
    // on how the generator turns seeds into numbers.
    uint32_t seed = 1;
    for (;; ++seed) {
      engine::Random::InitState(seed);
      if (engine::Random::Range(0, 3) == drawn) break;
    }
    // The search has already used up that draw. Seeding again makes it the next one, and no frame
    // may run in between, since other code could draw from the same numbers.
    engine::Random::InitState(seed);
    // Setting the last index to the coming draw forces a repeat. Draws 0, 1 and 2 must then give
    // 1, 2 and 0.
    stream.preRand = drawn;
    stream.UpdateGroupData();
    EXPECT_EQ(stream.preRand, (drawn + 1) % 3);
    EXPECT_EQ(stream.currentBuildingGroupData->Id, three[static_cast<size_t>((drawn + 1) % 3)].Id);
  }
}

TEST_F(RunRulesTest, GapsRunFromRoofToRoofPastBoardsAndNoneBeforeTheFirstRoofOfARun) {
  Load(1);
  Property()->MaxHP = Property()->CurrentHP = 1000000000;
  PlayAgain();
  // Group 4 again and again; it holds a board between its second and third roofs.
  Run()->isOneLoop = true;
  Stream().Reset();
  Stream().StateGroupList = BuildingMaker::GroupList{DataCenter::Conf().GetBuildingGroup(4)};
  Stream().Refresh();
  // The expected gaps below rest on the board being third in this group, so a change of the table
  // fails here with a clear cause.
  ASSERT_EQ(Stream().currentBuildingGroupData->BuildingIds[2], 0);
  FlyAbove(16.0f);

  struct Laid {
    std::string name;
    glm::vec3 first, last;  // its dead points where it was laid (its copy is laid again later)
  };
  std::vector<Laid> laid;
  std::vector<std::pair<glm::vec3, glm::vec3>> gaps;  // the ends of each kill box laid
  // Twelve buildings are two turns of the group's six, which takes in the gap from one turn to the
  // next.
  while (laid.size() < 12) {
    const DashBuilding* before = Stream().currentDashBuilding.get();
    // The head is noted before the frame because a kill box laid during the frame is this very
    // copy. A changed head afterwards tells that it was laid.
    engine::GameObject* box = Head(Pools()->DeadBoxQueue);
    Contral()->Velocity.x = 20.0f;
    RunRight();
    if (const DashBuilding* now = Stream().currentDashBuilding.get(); now != before)
      laid.push_back({now->gameObject().name(), now->GetFirstDeadPoint(), now->GetLastDeadPoint()});
    if (Head(Pools()->DeadBoxQueue) != box) {
      const glm::vec3 c = box->transform().position();
      const float half = box->GetComponent<engine::BoxCollider>()->size().x * 0.5f;
      // Uses 3.14 as the pools do, so that their rounding cancels out. For the box of the first
      // test, 36.8886 degrees and half of 5 give (2, 1.5), and the centre (12, 1.5) leads back to
      // (10, 0) and (14, 3).
      const float angle = box->transform().localEulerAngles().z * 3.14f / 180.0f;
      const glm::vec3 along = half * glm::vec3(std::cos(angle), std::sin(angle), 0.0f);
      gaps.emplace_back(c - along, c + along);
      // The roof of this frame is already in the list, so a true gap finds at least two entries
      // here.
      ASSERT_GE(laid.size(), 2u) << "a gap before the first roof of the run";
    }
  }
  // Roofs 0, 1, board, 3, 4, 5 of each turn of the group: gaps 0-1, 1-3 (past the board),
  // 3-4, 4-5, and 5 to the next turn's first roof; none before the first roof of the run.
  ASSERT_GE(gaps.size(), 5u);
  const std::vector<std::pair<size_t, size_t>> ends = {{0, 1}, {1, 3}, {3, 4}, {4, 5}, {5, 6}};
  for (size_t g = 0; g < ends.size(); ++g) {
    SCOPED_TRACE("gap " + std::to_string(g));
    EXPECT_LT(glm::distance(gaps[g].first, laid[ends[g].first].last), 1e-2f);
    EXPECT_LT(glm::distance(gaps[g].second, laid[ends[g].second].first), 1e-2f);
  }
  EXPECT_EQ(laid[2].name, "Board(Clone)");
  // The board has no dead points of its own and reports the origin. A gap that used it would run
  // to (0, 0, 0) instead of on to the next roof.
  EXPECT_EQ(laid[2].first, glm::vec3(0.0f));
}

class RunMarkerTest : public RunWorldTest, public ::testing::WithParamInterface<int> {};

TEST_P(RunMarkerTest, TheBestDistanceMarkerStandsOnTheFirstRoofBeyondItOncePerRun) {
  const int best = GetParam();
  // Saved before the world is loaded, so that the run has the record from its first frame.
  DataCenter::Save().SetHighestDistance(best);
  Load(1);
  engine::GameObject* marker = engine::GameObject::Find("Bb");
  const glm::vec3 parked = marker->transform().position();
  Property()->MaxHP = Property()->CurrentHP = 1000000000;
  Play();
  FlyAbove(16.0f);
  MissionMgr* record = MissionMgr::Instance();
  record->soureX = PlayerX();  // as the run's first counted stage does
  const DashBuilding* beyond = nullptr;
  while (PlayerX() < record->soureX + 400.0f) {
    const DashBuilding* before = Stream().currentDashBuilding.get();
    // Read before the frame, this is where a building laid during the frame will stand. Its
    // distance counts from soureX, not from the world's origin.
    const glm::vec3 next = Stream().nextDashBuildingPosition;
    Contral()->Velocity.x = 120.0f;
    RunRight();
    const DashBuilding* now = Stream().currentDashBuilding.get();
    // Only the first laid building that has a panel and starts beyond the record counts. With a
    // record of 100, one starting at 95 is passed over and the next at 110 is taken.
    if (now != before && !beyond && now->PanelPosition && next.x - record->soureX > static_cast<float>(best))
      beyond = now;
  }
  // Without a record there is nothing to mark, so the marker must stay where the scene put it.
  if (best == 0) {
    EXPECT_EQ(marker->transform().position(), parked);
    return;
  }
  ASSERT_NE(beyond, nullptr);
  EXPECT_EQ(marker->transform().position(), beyond->GetPanelPoint()) << "moved again, or not to the first roof";
  EXPECT_EQ(marker->GetComponentInChildren<VUILabel>(true)->Text(), std::to_string(best));
}

// The value 0 stands for a save without a record; 100 is reached well within the 400 units of the
// run.
INSTANTIATE_TEST_SUITE_P(BestDistances, RunMarkerTest, ::testing::Values(0, 100));

// ---- the run goods ----

struct Goods {
  const char* what;
  // Item ids as the save holds them, the gun in the first slot. In the other two, 0 and -1 add
  // nothing to the gun or the hit points.
  int slot1, slot2, slot3;
  std::string gun;
  int magazine;
  int hp;
  float rate;
  int damage;
  float reload;
};

TEST_F(RunRulesTest, TheRunGunAndHitPointsFollowTheSavedSlots) {
  Load(1);
  const ItemData& d = Run()->itemData;
  const int base = Property()->UniformMaxHp;
  engine::GameObject* holder = Contral()->GUNObject[0].get();
  // The P90 magazine is cut to a whole number after each factor, and the order matters. With
  // made-up factors of 1.5 and 25 rounds it goes 37.5 to 37, then 55.5 to 55, while one
  // multiplication would give 56.
  for (const Goods& g :
       {Goods{"P90 with both magazines", 1002, 1003, 1006, "P90",
              static_cast<int>(d.volumeBigBounds * static_cast<int>(d.volumeSmallBounds * d.p2volume)), base, d.p2speed,
              d.p2damage, d.p2reloadTime},
        Goods{"AK47 with both health packs", 1007, 1004, 1005, "AK47", d.akvolume, base + d.hpSmall + d.hpBig,
              d.akspeed, d.akdamage, d.akreloadTime},
        Goods{"MP5 with a locked slot", 1008, 0, -1, "MP5", d.svolume, base, d.sspeed, d.sdamage, d.reloadTime},
        Goods{"a gun the run does not know", 1234, 1001, 0, "", 1, base, 1.0f, 1, 1.0f}}) {
    SCOPED_TRACE(g.what);
    DataSave& save = DataCenter::Save();
    save.SetWeapon01ID(g.slot1);
    save.SetWeapon02ID(g.slot2);
    save.SetWeapon03ID(g.slot3);
    Run()->UpdateItem();
    BulletEmitter* muzzle = holder->GetComponentInChildren<BulletEmitter>(true);
    EXPECT_EQ(holder->name(), g.gun);
    EXPECT_EQ(muzzle->frequency, g.rate);
    EXPECT_EQ(muzzle->DamageUp, g.damage);
    EXPECT_EQ(muzzle->DamageDown, g.damage);
    EXPECT_EQ(muzzle->reloadTime, g.reload);
    // The reload time is kept twice, in the muzzle and in the animation player, and both must
    // agree or the movement and the refill would drift apart.
    EXPECT_EQ(Contral()->animationPlayer->reloadSpeed(), g.reload);
    EXPECT_EQ(muzzle->maxAmmo, g.magazine);
    EXPECT_EQ(muzzle->currentAmmo, g.magazine);
    EXPECT_EQ(Property()->MaxHP, g.hp);
    EXPECT_EQ(Property()->CurrentHP, g.hp);
    // Only the run gun of that name shows.
    for (auto* r : holder->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
      // A renderer can sit deep inside a gun model, so this climbs to the direct child of the
      // holder, whose name is the gun's.
      const engine::Transform* t = &r->transform();
      while (t->parent() != &holder->transform()) t = t->parent();
      // For an unknown gun the name is empty and every model under the holder must be hidden.
      EXPECT_EQ(r->enabled(), !g.gun.empty() && t->gameObject().name() == g.gun) << t->gameObject().name();
    }
    // Fitting the same goods again brings a full magazine and full health back, and the
    // gun model stays the one it was.
    const size_t children = holder->transform().children().size();
    // Emptied and hurt first, so that the second fitting has something to restore.
    muzzle->currentAmmo = 0;
    Property()->CurrentHP = 1;
    Run()->UpdateItem();
    EXPECT_EQ(holder->transform().children().size(), children);
    EXPECT_EQ(muzzle->currentAmmo, g.magazine);
    EXPECT_EQ(Property()->CurrentHP, g.hp);
  }

  // Used up after a run, the one-run gun gives way to the standard one at once.
  DataCenter::Save().SetWeapon01ID(1002);
  Run()->UpdateItem();
  // No UpdateItem follows, so ConsumeItem itself has to change the saved slot from 1002 to 1008
  // and fit the new gun.
  Run()->ConsumeItem();
  EXPECT_EQ(DataCenter::Save().GetWeapon01ID(), 1008);
  EXPECT_EQ(holder->name(), "MP5");
}

}  // namespace
}  // namespace run_test
