// The infantry brain: what each action asks of the soldier controller, the aim, and the
// kill report and switch-off of a dying soldier.
#include <cmath>

#include "tests/enemies/ai/InfantryFixture.h"

namespace enemy_test {
namespace {

// A scout from the game's template, not started, with a player body as its target; the
// world is not stepped, so the controller keeps exactly what the brain wrote.
class AIEnemyActionTest : public InfantryTest {
 protected:
  // The capsule is centred 1 above the feet and the eye hangs 1.7 above them, so a hero placed at
  // (4, 0, 0) has the target eye at (4, 1.7, 0). The brain aims at this eye, while the collider
  // that a ray can meet belongs to the hero body.
  AIEnemyActionTest() {
    engine::GameObject* body = engine::Instantiate(engine::Resources::Load<engine::Prefab>("Enemy/Infantry/Scout"));
    contral = body->GetComponent<PlayerContral>();
    ai = body->GetComponent<AIEnemy>();
    hero = w.Create("Hero");
    hero->SetLayer(engine::LayerMask::Player);
    auto* capsule = hero->AddComponent<engine::CapsuleCollider>();
    capsule->SetCenter({0.0f, 1.0f, 0.0f});
    capsule->SetRadius(0.4f);
    engine::GameObject* heroEye = w.Create("EYE");
    heroEye->transform().SetParent(&hero->transform());
    heroEye->transform().SetLocalPosition({0.0f, 1.7f, 0.0f});
    ai->target = &heroEye->transform();
  }
  // Sets the three requests to NOTHING, so that a case whose action asks for nothing cannot pass
  // or fail on what the case before it left behind.
  void Clear() {
    contral->_fireOrient = Orient::NOTHING;
    contral->_playerOrient = Orient::NOTHING;
    contral->_stateContral = State::NOTHING;
  }
  // Makes the event the current one directly, past the queues, and replaces the event of the case
  // before. PlayAction then reads it from currentObjectEvent. A null point leaves the choice of
  // side to the direction given to PlayAction.
  void Run(Up up, Down down, engine::Transform* point = nullptr) {
    ai->currentObjectEvent = std::make_unique<ObjectEvent>();
    ai->currentObjectEvent->actionUp = up;
    ai->currentObjectEvent->actionDown = down;
    ai->currentObjectEvent->nextPosition = point;
  }
  // Because the world is not stepped, the new position has to be synced to physics by hand;
  // otherwise a ray would still meet the capsule at its old place.
  void PlaceHero(glm::vec3 at) {
    hero->transform().SetPosition(at);
    engine::Physics::SyncTransforms();
  }

  PlayerContral* contral = nullptr;
  AIEnemy* ai = nullptr;
  engine::GameObject* hero = nullptr;
};

// The requests one action should leave in the controller. NOTHING is also the value Clear writes,
// so it stands for a field the action does not ask for.
struct Request {
  Orient fire;
  State state;
  Orient move;
};

struct StartCase {
  Up up;
  Down down;
  float directionX;  // eye minus target: positive with the target on the left
  Request expected;
};

// A direction x of 1 gives the left, -1 the right, and exactly 0 falls to the left. The upper
// action decides the fire request and the lower one the state and the move: RUN moves toward the
// side, IDLE and KNELL ask for MIDDLE, and the other lower actions request no move. WALK and
// EXPLORE request no state either.
TEST_F(AIEnemyActionTest, StartingAnEventAsksForItsActionsTowardTheTargetsSide) {
  const StartCase cases[] = {
      {Up::Fire, Down::RUN, 1.0f, {Orient::FIRE_LEFT, State::RUN, Orient::LEFT}},
      {Up::Fire, Down::RUN, -1.0f, {Orient::FIRE_RIGHT, State::RUN, Orient::RIGHT}},
      {Up::Fire, Down::RUN, 0.0f, {Orient::FIRE_LEFT, State::RUN, Orient::LEFT}},
      {Up::IDLE, Down::IDLE, -1.0f, {Orient::RIGHT, State::IDLE, Orient::MIDDLE}},
      {Up::KNIFE, Down::KNELL, 1.0f, {Orient::KNIFE, State::KNEE, Orient::MIDDLE}},
      {Up::Throw, Down::JUMP, -1.0f, {Orient::RIGHT, State::JUMP, Orient::NOTHING}},
      {Up::None, Down::SAT, 1.0f, {Orient::NOTHING, State::SAT, Orient::NOTHING}},
      {Up::None, Down::SATJUMP, 1.0f, {Orient::NOTHING, State::SATJUMP, Orient::NOTHING}},
      {Up::None, Down::DODGE, 1.0f, {Orient::NOTHING, State::DODGE, Orient::NOTHING}},
      {Up::None, Down::KICK, 1.0f, {Orient::NOTHING, State::KICK, Orient::NOTHING}},
      {Up::None, Down::WALK, 1.0f, {Orient::NOTHING, State::NOTHING, Orient::NOTHING}},
      {Up::None, Down::EXPLORE, 1.0f, {Orient::NOTHING, State::NOTHING, Orient::NOTHING}},
      {Up::None, Down::None, 1.0f, {Orient::NOTHING, State::NOTHING, Orient::NOTHING}},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(std::string(AIScript::Name(c.up)) + "/" + AIScript::Name(c.down) + " " + std::to_string(c.directionX));
    Clear();
    Run(c.up, c.down);
    ai->PlayAction(glm::vec3(c.directionX, 0.0f, 0.0f));
    EXPECT_EQ(contral->FireOrient(), c.expected.fire);
    EXPECT_EQ(contral->StateContral(), c.expected.state);
    EXPECT_EQ(contral->PlayerOrient(), c.expected.move);
    // Clear does not reset this field. The WALK row follows the KICK row and expects NOTHING, so
    // PlayAction has to write the state even when the action requests none.
    EXPECT_EQ(ai->currentContralState, c.expected.state);
  }
}

// The point at x 5 lies to the right of the soldier, while the direction of 1 alone would give the
// left. Both the run and the shot must follow the point.
TEST_F(AIEnemyActionTest, ANextPositionTakesTheTargetsPlaceForTheSide) {
  engine::GameObject* point = w.Create("Point");
  point->transform().SetPosition({5.0f, 0.0f, 0.0f});
  Run(Up::Fire, Down::RUN, &point->transform());
  ai->PlayAction(glm::vec3(1.0f, 0.0f, 0.0f));  // the player on the left
  EXPECT_EQ(contral->PlayerOrient(), Orient::RIGHT);
  EXPECT_EQ(contral->FireOrient(), Orient::FIRE_RIGHT);
}

struct ReplayCase {
  Up up;
  Down down;
  Request expected;
};

// The overload without a direction is the replay. A run that started with a move to a side
// requests none here, IDLE and KNELL renew MIDDLE, and KNIFE and Throw are not asked for again.
// DODGE and KICK, which request their state at the start, request nothing in a replay, so they are
// asked for once per event.
TEST_F(AIEnemyActionTest, ReplayingAnEventRenewsItsRequestsWithoutASide) {
  const ReplayCase cases[] = {
      {Up::IDLE, Down::IDLE, {Orient::LEFT, State::IDLE, Orient::MIDDLE}},
      {Up::Fire, Down::KNELL, {Orient::FIRE_LEFT, State::KNEE, Orient::MIDDLE}},
      {Up::Fire, Down::RUN, {Orient::FIRE_LEFT, State::RUN, Orient::NOTHING}},
      {Up::KNIFE, Down::SAT, {Orient::NOTHING, State::SAT, Orient::NOTHING}},
      {Up::Throw, Down::SATJUMP, {Orient::NOTHING, State::SATJUMP, Orient::NOTHING}},
      {Up::None, Down::DODGE, {Orient::NOTHING, State::NOTHING, Orient::NOTHING}},
      {Up::None, Down::KICK, {Orient::NOTHING, State::NOTHING, Orient::NOTHING}},
      {Up::None, Down::WALK, {Orient::NOTHING, State::NOTHING, Orient::NOTHING}},
  };
  for (const ReplayCase& c : cases) {
    SCOPED_TRACE(std::string(AIScript::Name(c.up)) + "/" + AIScript::Name(c.down));
    Clear();
    Run(c.up, c.down);
    ai->PlayAction();
    EXPECT_EQ(contral->FireOrient(), c.expected.fire);
    EXPECT_EQ(contral->StateContral(), c.expected.state);
    EXPECT_EQ(contral->PlayerOrient(), c.expected.move);
    // This overload returns the state it asks for. It is called after the other checks, so nothing
    // it writes can influence them.
    EXPECT_EQ(ai->PlayAction(*ai->currentObjectEvent), c.expected.state);
  }
}

TEST_F(AIEnemyActionTest, AJumpReplayStepsBackAndARunIntoGroundAsksForAReflexJump) {
  Run(Up::None, Down::JUMP);
  ai->PlayAction();
  EXPECT_FLOAT_EQ(contral->m_velocity.x, -5.0f);

  // A yaw of 90 degrees turns the soldier toward positive x, where the wall is put below.
  contral->transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
  Run(Up::Fire, Down::RUN);
  ai->PlayAction();
  // The same replay without a wall must queue nothing; this ties the event found later to the
  // wall.
  EXPECT_TRUE(ai->Queue(AIScript::QueueIdex::ObjectEven).Empty());
  engine::GameObject* wall = w.Create("Wall");
  wall->SetLayer(engine::LayerMask::Ground);
  // With a width of 1 around x 1.5 the near face stands at x 1, and the height of 2 around y 1
  // covers the soldier from the feet up to y 2.
  wall->transform().SetPosition({1.5f, 1.0f, 0.0f});
  wall->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 2.0f, 2.0f});
  engine::Physics::SyncTransforms();
  ai->PlayAction();
  ASSERT_EQ(ai->Queue(AIScript::QueueIdex::ObjectEven).Count(), 1);
  // The jump is only queued and does not replace the running event. It waits in the queue for
  // scripted events, and its time of 0 means that it is started once and not replayed.
  const ObjectEvent& reflex = ai->Queue(AIScript::QueueIdex::ObjectEven).Peek();
  EXPECT_EQ(reflex.actionUp, Up::IDLE);
  EXPECT_EQ(reflex.actionDown, Down::JUMP);
  EXPECT_EQ(reflex.type, ObjectEvent::EventType::TIME);
  EXPECT_FLOAT_EQ(reflex.lastTime, 0.0f);
}

struct AimCase {
  const char* what;
  glm::vec3 hero;  // feet; the target eye is 1.7 above
  float attackDistance;
  Orient fire;
  // The elevation of the target as a share of 90 degrees: 45 degrees up gives 0.5, straight up
  // gives 1 and 45 degrees down gives -0.5.
  float lean;
};

// The distance runs from eye to eye and the limit itself still counts: 5 away with a reach of 5
// fires, 5.01 does not. A hero at (-2, 2) is about 2.83 away and at 45 degrees. In the last row
// the reach of 20 would allow the shot, but the sight ray ends before 12, so both tests have to
// pass.
TEST_F(AIEnemyActionTest, TheAimFiresAtAPlayerInReachAndInSight) {
  const AimCase cases[] = {
      {"level, to the right", {4.0f, 0.0f, 0.0f}, 5.0f, Orient::FIRE_RIGHT, 0.0f},
      {"exactly the attack distance away", {-5.0f, 0.0f, 0.0f}, 5.0f, Orient::FIRE_LEFT, 0.0f},
      {"just beyond reach", {5.01f, 0.0f, 0.0f}, 5.0f, Orient::MIDDLE, 0.0f},
      {"straight above", {0.0f, 3.0f, 0.0f}, 5.0f, Orient::FIRE_LEFT, 1.0f},
      {"up and to the left at 45 degrees", {-2.0f, 2.0f, 0.0f}, 5.0f, Orient::FIRE_LEFT, 0.5f},
      {"down and to the right at 45 degrees", {3.0f, -3.0f, 0.0f}, 5.0f, Orient::FIRE_RIGHT, -0.5f},
      {"in reach but beyond the sight ray", {12.0f, 0.0f, 0.0f}, 20.0f, Orient::MIDDLE, 0.0f},
  };
  for (const AimCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The lean is reset so that a level case expecting 0 cannot pass on a value from an earlier
    // one. The fire request is not reset, so holding fire must actively write MIDDLE over the
    // FIRE_LEFT of the row before.
    contral->SetLean(0.0f);
    ai->attackDistance = c.attackDistance;
    PlaceHero(c.hero);
    ai->AimdAtPlayer();
    EXPECT_EQ(contral->FireOrient(), c.fire);
    if (c.fire != Orient::MIDDLE) {
      EXPECT_NEAR(contral->Lean(), c.lean, 1e-5f);
      EXPECT_NEAR(contral->LeanFire(), c.lean, 1e-5f);
    }
  }
}

TEST_F(AIEnemyActionTest, GroundBetweenEyeAndPlayerStillCountsAsSeen) {
  engine::GameObject* wall = w.Create("Wall");
  wall->SetLayer(engine::LayerMask::Ground);
  // The wall fills x 1.75 to 2.25 and y -1 to 3, so it crosses the level line from the soldier's
  // eye to the player's at height 1.7.
  wall->transform().SetPosition({2.0f, 1.0f, 0.0f});
  wall->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 4.0f, 4.0f});
  // The sync inside PlaceHero also brings the wall into physics, so it has to come after the wall
  // is built.
  PlaceHero({4.0f, 0.0f, 0.0f});
  EXPECT_TRUE(ai->IsFindPalyer());
  ai->AimdAtPlayer();
  EXPECT_EQ(contral->FireOrient(), Orient::FIRE_RIGHT);
}

// A missing target counts as infinitely far away, which puts it beyond any attack distance.
TEST_F(AIEnemyActionTest, WithoutATargetTheSoldierHoldsFire) {
  ai->target = nullptr;
  engine::LogCapture log;
  ai->AimdAtPlayer();
  EXPECT_EQ(contral->FireOrient(), Orient::MIDDLE);
  EXPECT_EQ(log.Count("False"), 1);
  EXPECT_TRUE(std::isinf(ai->GetDistance()));
}

// A real soldier dying, at a quarter of a second a frame so that the 2 s are whole frames.
class DyingSoldierTest : public InfantryTest {
 protected:
  DyingSoldierTest() : InfantryTest(QuarterSecondFrames()) {}
  // Static because it builds the argument for the base constructor, before this object exists. A
  // frame of 0.25 s is exact in binary, so eight frames add up to exactly 2 and the limit can be
  // tested without rounding.
  static engine::testing::TestWorldOptions QuarterSecondFrames() {
    engine::testing::TestWorldOptions o = Options();
    o.fixedDeltaTime = 0.25;
    return o;
  }
  // This is not in the constructor because ASSERT_TRUE returns from the function it stands in,
  // which a constructor does not allow. The single step lets the scene start before a test looks
  // for the scout's proxy.
  void SetUp() override {
    ASSERT_TRUE(LoadScene("LoneScout.scene.json"));
    w.Step();
    scout = Any("Scout");
    property = scout->GetComponent<PlayerProperty>();
  }
  int Kills() const { return DataCenter::State().m_missionTempData.emenyKill; }
  engine::GameObject* scout = nullptr;
  PlayerProperty* property = nullptr;
};

TEST_F(DyingSoldierTest, OneKillOnTheFirstDeadFrameThenOffOnceMoreThanTwoSecondsHavePassed) {
  engine::GameObject* proxy = scout->GetComponent<AIEnemy>()->AppearGO.get();
  ASSERT_NE(proxy, nullptr);
  property->LostHp(10000);
  w.Step();
  EXPECT_EQ(Kills(), 1);
  w.Step(7);  // 2 s summed, not more
  EXPECT_TRUE(scout->activeSelf());
  // The ninth dead frame brings the sum to 2.25 s, the first value above 2. The soldier goes off
  // and his proxy is moved to its parking place.
  w.Step();
  EXPECT_FALSE(scout->activeSelf());
  EXPECT_EQ(proxy->transform().position(), AIEnemy::kParkedProxy);
  EXPECT_EQ(Kills(), 1);
  EXPECT_EQ(MissionMgr::Instance()->kills, 1);
}

// A dying soldier that is put to sleep and woken again gets its dying time back but does
// not count twice; revived for reuse, its next death counts again.
TEST_F(DyingSoldierTest, OneKillPerLifeThroughSleepAndReuse) {
  property->LostHp(10000);
  w.Step();
  SetActiveRecursively(*scout, false);
  SetActiveRecursively(*scout, true);
  // One dead frame ran before the sleep and eight run after it. The soldier is still on, so the
  // time was counted from 0 again; 2.25 s in all would have switched him off.
  w.Step(8);
  EXPECT_TRUE(scout->activeSelf());
  EXPECT_EQ(Kills(), 1);
  w.Step();
  EXPECT_FALSE(scout->activeSelf());

  property->Relive();
  SetActiveRecursively(*scout, true);
  // One living frame lies between the two deaths, so the brain sees him alive before the next kill
  // is due.
  w.Step();
  property->LostHp(10000);
  w.Step();
  EXPECT_EQ(Kills(), 2);
}

}  // namespace
}  // namespace enemy_test
