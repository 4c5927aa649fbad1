// Two infantry kinds in a level scene with real physics, from the game's own templates and
// AI tables: they sleep until the player comes near, run their table scripts, take a
// scripted trigger, die once and park their proxies.
#include "enemies/ai/AIEvent.h"
#include "tests/enemies/ai/InfantryFixture.h"

namespace enemy_test {
namespace {

// The scout stands at x 30 and the sniper at 70; the proxies wake within 12 units; the
// camera sees about 14 units to either side of the player.
class InfantrySceneTest : public InfantryTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LoadScene("InfantryPatrol.scene.json"));
    w.StepSeconds(1.2f);
    scout = Any("Scout");
    sniper = Any("Sniper");
  }
  engine::GameObject* ProxyOf(engine::GameObject* soldier) { return soldier->GetComponent<AIEnemy>()->AppearGO.get(); }
  int HeroHp() { return On<PlayerProperty>("Hero")->CurrentHP; }
  float X(engine::GameObject* go) { return go->transform().position().x; }

  engine::GameObject* scout = nullptr;
  engine::GameObject* sniper = nullptr;
};

TEST_F(InfantrySceneTest, SoldiersSleepUntilThePlayerComesNearAndAgainOnceOutOfView) {
  EXPECT_FALSE(scout->activeSelf());
  EXPECT_FALSE(sniper->activeSelf());
  engine::GameObject* proxy = ProxyOf(scout);
  ASSERT_NE(proxy, nullptr);
  EXPECT_EQ(proxy->transform().parent(), nullptr);
  EXPECT_FLOAT_EQ(X(proxy), 30.0f);

  Teleport("Hero", {19.0f, 0.0f, 0.0f});
  w.Step(2);
  EXPECT_TRUE(scout->activeSelf());
  EXPECT_FALSE(sniper->activeSelf());
  w.StepSeconds(2.0f);

  // Far from the proxy but still on screen: awake.
  Teleport("Hero", {16.0f, 0.0f, 0.0f});
  w.Step(5);
  EXPECT_TRUE(scout->activeSelf());

  Teleport("Hero", {-60.0f, 0.0f, 0.0f});
  w.Step(2);
  EXPECT_FALSE(scout->activeSelf());
  EXPECT_FLOAT_EQ(X(proxy), X(scout));
  EXPECT_FLOAT_EQ(proxy->transform().position().y, 0.0f);
}

TEST_F(InfantrySceneTest, TheScoutRunsInUntilCloseThenStandsAndFiresForItsRowTime) {
  Teleport("Hero", {19.0f, 0.0f, 0.0f});
  w.Step(3);
  auto* contral = scout->GetComponent<PlayerContral>();
  EXPECT_EQ(contral->StateContral(), State::RUN);
  EXPECT_EQ(contral->PlayerOrient(), Orient::LEFT);
  const int hp = HeroHp();

  // The row's DISTANCE 6 ends the run, the next row's TIME 1.5 ends the standing fire.
  float runEnd = 0.0f;
  int frames = 0;
  while (contral->StateContral() == State::RUN && frames++ < 600) w.Step();
  runEnd = X(scout);
  EXPECT_NEAR(runEnd - 19.0f, 6.0f, 0.2f);
  EXPECT_EQ(contral->StateContral(), State::IDLE);
  auto* ai = scout->GetComponent<AIEnemy>();
  ASSERT_TRUE(ai->HasCurrentEvent());
  EXPECT_EQ(ai->currentObjectEvent->actionUp, Up::Fire);
  w.StepSeconds(1.4f);
  EXPECT_EQ(ai->currentObjectEvent->actionDown, Down::IDLE);
  EXPECT_LT(HeroHp(), hp);
  w.StepSeconds(0.2f);
  EXPECT_EQ(ai->currentObjectEvent->actionDown, Down::WALK);
  EXPECT_NEAR(X(scout), runEnd, 0.1f);  // stood still while firing
}

TEST_F(InfantrySceneTest, TheSniperKneelsAndFiresWithTheShieldGunItWasGiven) {
  Teleport("Hero", {62.0f, 0.0f, 0.0f});
  w.Step(2);
  ASSERT_TRUE(sniper->activeSelf());
  auto* contral = sniper->GetComponent<PlayerContral>();
  EXPECT_EQ(contral->CurrnetGun(), GunSystem::PLAYERGUN::GUN3);
  EXPECT_TRUE(contral->Shield->activeSelf());
  EXPECT_TRUE(contral->GUNObject[2]->activeSelf());
  EXPECT_FALSE(contral->GUNObject[0]->activeSelf());
  EXPECT_FALSE(contral->GUNObject[1]->activeSelf());
  w.StepSeconds(0.5f);
  EXPECT_EQ(contral->CurrentState, State::KNEE);
  const int hp = HeroHp();
  w.StepSeconds(2.0f);
  EXPECT_EQ(contral->CurrentState, State::KNEE);
  EXPECT_LT(HeroHp(), hp);
}

// The roadblock at x 28 sends the first soldier through it on to the waypoint at x 25.5,
// not firing on the way, and is gone; then his script goes on.
TEST_F(InfantrySceneTest, ATriggerScriptsTheFirstSoldierThroughItAndDisappears) {
  Teleport("Hero", {19.0f, 0.0f, 0.0f});
  engine::LogCapture log;
  auto* ai = scout->GetComponent<AIEnemy>();
  auto* contral = scout->GetComponent<PlayerContral>();
  bool scripted = false;
  for (int i = 0; i < 300 && log.Count("POSTION") == 0; ++i) {
    w.Step();
    if (ai->HasCurrentEvent() && ai->currentQueueIdex == AIScript::QueueIdex::ObjectEven) {
      scripted = true;
      EXPECT_EQ(ai->currentObjectEvent->type, ObjectEvent::EventType::POSTION);
      EXPECT_EQ(contral->FireOrient(), Orient::LEFT);
      EXPECT_EQ(contral->StateContral(), State::RUN);
    }
  }
  EXPECT_TRUE(scripted);
  EXPECT_EQ(log.Count("POSTION"), 1);
  EXPECT_EQ(Any("Roadblock"), nullptr);
  EXPECT_NEAR(X(scout), 25.5f, 1.0f);
  w.Step(2);
  EXPECT_EQ(ai->currentQueueIdex, AIScript::QueueIdex::AIAction);
  EXPECT_EQ(ai->currentObjectEvent->actionDown, Down::RUN);
}

// A dying soldier put to sleep and woken again still counts once; his proxy is parked
// when he switches off.
TEST_F(InfantrySceneTest, AKilledSoldierReportsOneKillAndParksItsProxy) {
  Teleport("Hero", {19.0f, 0.0f, 0.0f});
  w.StepSeconds(0.5f);
  scout->GetComponent<PlayerProperty>()->LostHp(10000);
  w.Step(2);
  EXPECT_EQ(MissionMgr::Instance()->kills, 1);
  EXPECT_EQ(scout->layer(), engine::LayerMask::DeadEnemy);

  Teleport("Hero", {-60.0f, 0.0f, 0.0f});
  w.Step(2);
  ASSERT_FALSE(scout->activeSelf());
  Teleport("Hero", {19.0f, 0.0f, 0.0f});
  w.Step(2);
  ASSERT_TRUE(scout->activeSelf());
  w.StepSeconds(1.9f);
  EXPECT_TRUE(scout->activeSelf());
  w.StepSeconds(0.2f);
  EXPECT_FALSE(scout->activeSelf());
  EXPECT_EQ(ProxyOf(scout)->transform().position(), AIEnemy::kParkedProxy);
  EXPECT_EQ(MissionMgr::Instance()->kills, 1);
  EXPECT_EQ(DataCenter::State().m_missionTempData.emenyKill, 1);
}

}  // namespace
}  // namespace enemy_test
