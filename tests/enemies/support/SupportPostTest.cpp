// The turret, the rocket soldier and the partner of the game's templates at a post with
// real physics: the turret behind the lane at x 20 (depth 5), the rocket soldier at x -20
// (depth 3), the partner at x -6; the player "Player" starts at 0.
#include <cmath>
#include <set>

#include "enemies/ai/EnemySystem.h"
#include "enemies/support/AIPartner.h"
#include "enemies/support/AIRPG.h"
#include "enemies/support/PaotaContral.h"
#include "tests/enemies/robots/RobotFixture.h"

namespace enemy_test {
namespace {

class SupportPostTest : public RobotTest {
 protected:
  void SetUp() override {
    Load("SupportPost.scene.json");
    // Past the proxies' first look: the turret and the rocket soldier sleep until the
    // player comes near.
    w.StepSeconds(1.2f);
    Teleport("Partner", {-6.0f, 0.0f, 0.0f});
    w.Step();
  }
  int PlayerHp() { return HeroHp("Player"); }
  // Shots fired by a gun since `from`: its magazine count.
  static int Fired(BulletEmitter* gun, int from) { return from - gun->currentAmmo; }
};

// dz = 5: in view while |dx| < 5, tilted by 45 degrees per unit of dx / dz.
TEST_F(SupportPostTest, TheTurretSeesThePlayerInItsConeAndTiltsNineDegreesPerUnit) {
  auto* turret = On<PaotaContral>("Swivel");
  ASSERT_NE(turret, nullptr);
  struct ViewCase {
    float playerX;
    bool inView;
  };
  for (const ViewCase& c : {ViewCase{20.0f, true}, ViewCase{16.0f, true}, ViewCase{24.9f, true}, ViewCase{14.0f, false},
                            ViewCase{26.0f, false}}) {
    Teleport("Player", {c.playerX, 0.0f, 0.0f});
    w.Step();
    EXPECT_EQ(turret->IsInView(), c.inView) << c.playerX;
  }
  Teleport("Player", {18.0f, 0.0f, 0.0f});
  w.Step(2);
  // dx = 2 from the player's eye: a tilt of 18 degrees.
  EXPECT_NEAR(turret->transform().localEulerAngles().z, 18.0f, 0.01f);
  const glm::vec3 aim = turret->bulletEmitter->transform().forward();
  const glm::vec3 toEye = glm::normalize(Any("Player")->transform().Find("EYE")->position() -
                                         turret->bulletEmitter->transform().position());
  EXPECT_GT(glm::dot(aim, toEye), 0.999f);
}

// A gun that allows a shot every 1/8 s: three counted shots in about 0.3 s, then 3 s of
// silence, then the next burst.
TEST_F(SupportPostTest, TheTurretFiresBurstsOfThreeEveryThreeSeconds) {
  auto* turret = On<PaotaContral>("Swivel");
  BulletEmitter* gun = turret->bulletEmitter.get();
  const int ammo = gun->currentAmmo;
  const int hp = PlayerHp();
  Teleport("Player", {19.0f, 0.0f, 0.0f});
  w.StepSeconds(3.0f);
  EXPECT_EQ(Fired(gun, ammo), 0) << "the first burst waits its 3 s";
  w.StepSeconds(0.5f);
  EXPECT_EQ(Fired(gun, ammo), 3);
  EXPECT_LT(PlayerHp(), hp);
  // The silence counts from the end of the burst, at about 3.35 s.
  w.StepSeconds(2.7f);
  EXPECT_EQ(Fired(gun, ammo), 3);
  w.StepSeconds(0.6f);
  EXPECT_EQ(Fired(gun, ammo), 6);
  // Out of view the burst clock stands.
  Teleport("Player", {0.0f, 0.0f, 0.0f});
  const float clock = turret->time;
  w.StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(turret->time, clock);
}

// A shot-down turret goes silent, reports its kill and is gone after its dying time.
TEST_F(SupportPostTest, AWreckedTurretHoldsFireAndCountsOneKill) {
  auto* turret = On<PaotaContral>("Swivel");
  BulletEmitter* gun = turret->bulletEmitter.get();
  Teleport("Player", {19.0f, 0.0f, 0.0f});
  w.Step(2);
  On<PropertyBase>("Turret")->LostHp(100000);
  const int ammo = gun->currentAmmo;
  w.StepSeconds(1.9f);
  EXPECT_EQ(Fired(gun, ammo), 0);
  EXPECT_EQ(MissionMgr::Instance()->kills, 1);
  w.StepSeconds(0.3f);
  EXPECT_FALSE(Any("Turret")->activeSelf());
  EXPECT_EQ(MissionMgr::Instance()->kills, 1);
}

// The rocket soldier kneels, fires at once on first sight, then every deltaTime while the
// player is in reach; his launcher follows the player. A launch the launcher refuses
// (its own fire period) makes no rocket and no flash, but the body still shows the shot.
TEST_F(SupportPostTest, TheRocketSoldierFiresOnFirstSightThenEveryDeltaTime) {
  auto* rpg = On<AIRPG>("Rocketeer");
  ASSERT_NE(rpg, nullptr);
  EXPECT_EQ(rpg->m_animation->StateDown(), AnimationBase::AnimationState::DOWNKNEE);
  EXPECT_EQ(Count("Rocket(Clone)"), 0) << "the player is out of reach";
  Teleport("Player", {-12.0f, 0.0f, 0.0f});
  w.Step(3);
  EXPECT_EQ(Count("Rocket(Clone)"), 1);
  EXPECT_EQ(Count("RocketFlash(Clone)"), 1);
  w.Step();
  const glm::vec3 aim = rpg->bulletEmitter->transform().forward();
  EXPECT_GT(glm::dot(aim, glm::normalize(rpg->target->position() - rpg->bulletEmitter->transform().position())),
            0.999f);

  // A shorter period than the template's 3 s keeps the test quick.
  rpg->deltaTime = 1.0f;
  rpg->bulletEmitter->frequency = 2.0f;
  std::set<uint64_t> rockets;
  auto countRockets = [&](float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
      w.Step();
      for (auto& go : w->objects())
        if (go->alive() && go->name() == "Rocket(Clone)") rockets.insert(go->GetInstanceID());
    }
  };
  countRockets(2.5f);
  EXPECT_EQ(rockets.size(), 3u) << "at 0, 1 and 2 s";

  rpg->bulletEmitter->frequency = 0.2f;  // one rocket in 5 s
  const size_t made = rockets.size();
  bool showedTheShot = false;
  for (int i = 0; i < 70; ++i) {
    const float before = rpg->time;
    countRockets(1.0f / 60.0f);
    if (rpg->time < before) showedTheShot = rpg->m_animation->StateUp() == AnimationBase::AnimationState::FIRE;
  }
  EXPECT_EQ(rockets.size(), made);
  EXPECT_EQ(Count("RocketFlash(Clone)"), 3);
  EXPECT_TRUE(showedTheShot);
}

// y = dx / dz x 45 + 180, and level with the player (dz 0) a quarter turn toward him.
TEST_F(SupportPostTest, TheRocketSoldierTurnsTowardThePlayerAndNeverByAnEndlessAngle) {
  auto* rpg = On<AIRPG>("Rocketeer");
  engine::Transform& body = rpg->transform();
  struct TurnCase {
    glm::vec3 player;
    float yaw;
  };
  const glm::vec3 at = body.position();
  const TurnCase cases[] = {
      {{at.x - 2.0f, 0.0f, at.z - 5.0f}, 198.0f},
      {{at.x + 2.0f, 0.0f, at.z - 5.0f}, 162.0f},
      {{at.x - 3.0f, 0.0f, at.z}, 270.0f},
      {{at.x + 3.0f, 0.0f, at.z}, 90.0f},
      {{at.x, 0.0f, at.z}, 180.0f},
  };
  for (const TurnCase& c : cases) {
    rpg->target->SetPosition(c.player + glm::vec3(0.0f, 1.2f, 0.0f));
    rpg->AimdAtPlayer();
    const float yaw = body.localEulerAngles().y;
    EXPECT_TRUE(std::isfinite(yaw));
    EXPECT_NEAR(yaw, c.yaw, 0.05f) << c.player.x << " " << c.player.z;
  }
}

// The aim blend: 0 with the target level with the eye, 1 straight above, 0.5 at 45 degrees up.
TEST_F(SupportPostTest, TheRocketSoldierBendsHisAimToTheTarget) {
  auto* rpg = On<AIRPG>("Rocketeer");
  const glm::vec3 eye = rpg->EyeTransform->position();
  const glm::vec3 targetPoint = rpg->target->localPosition();
  struct LeanCase {
    glm::vec3 offset;
    float leanFire;
  };
  for (const LeanCase& c : {LeanCase{{4, 0, -3}, 0.0f}, LeanCase{{0, 4, -3}, 1.0f}, LeanCase{{-3, 3, -3}, 0.5f}}) {
    Teleport("Player", eye + c.offset - targetPoint);
    w.Step();
    rpg->AimdAtPlayer();
    const glm::vec3 d = rpg->target->position() - eye;
    EXPECT_NEAR(rpg->m_animation->leanFire, 2.0f * std::atan2(d.y, std::abs(d.x)) / 3.14159265f, 1e-4f);
    EXPECT_NEAR(rpg->m_animation->leanFire, c.leanFire, 0.02f) << c.offset.x << " " << c.offset.y;
    EXPECT_FLOAT_EQ(rpg->m_animation->lean, rpg->m_animation->leanFire);
  }
}

// Without an eye he never fires but still turns; a dead rocket soldier does neither.
TEST_F(SupportPostTest, ARocketSoldierWithoutAnEyeOrAliveHoldsFire) {
  auto* rpg = On<AIRPG>("Rocketeer");
  rpg->EyeTransform = nullptr;
  Teleport("Player", {-14.0f, 0.0f, 0.0f});
  w.StepSeconds(1.0f);
  EXPECT_EQ(Count("Rocket(Clone)"), 0);
  // dx -6, dz 3: 180 - 90.
  EXPECT_NEAR(rpg->transform().localEulerAngles().y, 90.0f, 0.1f);

  rpg->EyeTransform = Any("Rocketeer")->transform().Find("EYE");
  On<PlayerProperty>("Rocketeer")->LostHp(100000);
  w.Step(2);
  const float yaw = rpg->transform().localEulerAngles().y;
  Teleport("Player", {-22.0f, 0.0f, 0.0f});
  w.StepSeconds(1.0f);
  EXPECT_EQ(Count("Rocket(Clone)"), 0);
  EXPECT_FLOAT_EQ(rpg->transform().localEulerAngles().y, yaw);
  EXPECT_EQ(MissionMgr::Instance()->kills, 1);
}

// The partner runs toward the player and turns to him every frame.
TEST_F(SupportPostTest, ThePartnerRunsAfterThePlayer) {
  auto* partner = On<AIPartner>("Partner");
  auto* contral = On<PlayerContral>("Partner");
  engine::GameObject* body = Any("Partner");
  w.StepSeconds(0.5f);
  EXPECT_EQ(contral->StateContral(), State::RUN);
  EXPECT_EQ(contral->PlayerOrient(), Orient::RIGHT);
  EXPECT_GT(X(body), -6.0f + 1.5f);
  Teleport("Player", {-30.0f, 0.0f, 0.0f});
  w.Step(2);
  EXPECT_EQ(contral->PlayerOrient(), Orient::LEFT);
  EXPECT_EQ(partner->currentQueueIdex, AIPartner::QueueIdex::AIAction);
  EXPECT_LT(partner->currentObjectEvent->lastTime, AIPartner::kStartRunTime);
}

// A wall at eye height: the reflex jump takes over from the start event, which comes back
// with the time it had left.
TEST_F(SupportPostTest, ThePartnerJumpsAWallAndGoesBackToItsRun) {
  auto* partner = On<AIPartner>("Partner");
  Teleport("Player", {10.0f, 0.0f, 0.0f});
  engine::GameObject* wall = w.Create("Wall");
  wall->SetLayer(engine::LayerMask::Ground);
  wall->transform().SetPosition({-3.0f, 1.7f, 0.0f});
  wall->AddComponent<engine::BoxCollider>()->SetSize({0.4f, 0.6f, 4.0f});
  engine::LogCapture log;
  bool jumped = false;
  for (int i = 0; i < 120 && !jumped; ++i) {
    w.Step();
    jumped = partner->currentObjectEvent && partner->currentObjectEvent->actionDown == Down::JUMP;
  }
  ASSERT_TRUE(jumped);
  EXPECT_GE(log.Count("Stop"), 1);
  EXPECT_EQ(partner->currentQueueIdex, AIPartner::QueueIdex::ObjectEven);
  const ObjectEvent& run = partner->Queue(AIPartner::QueueIdex::AIAction).Peek();
  EXPECT_EQ(run.actionDown, Down::RUN);
  EXPECT_LT(run.lastTime, AIPartner::kStartRunTime);
  // Each frame the wall stood ahead queued another jump; they run out, then the run is back.
  wall->SetActive(false);
  for (int i = 0; i < 300 && partner->currentQueueIdex != AIPartner::QueueIdex::AIAction; ++i) w.Step();
  w.Step();
  EXPECT_EQ(partner->currentQueueIdex, AIPartner::QueueIdex::AIAction);
  ASSERT_TRUE(partner->currentObjectEvent);
  EXPECT_EQ(partner->currentObjectEvent->actionDown, Down::RUN);
}

// Killed, the partner plays its death clip to the end, then goes back to the pool.
TEST_F(SupportPostTest, ADeadPartnerGoesBackToThePoolWhenItsDeathClipEnds) {
  engine::GameObject* body = Any("Partner");
  w.StepSeconds(0.3f);
  On<PlayerProperty>("Partner")->LostHp(100000);
  w.Step(2);
  EXPECT_EQ(body->layer(), engine::LayerMask::DeadEnemy);
  w.StepSeconds(0.8f);
  EXPECT_TRUE(body->activeSelf()) << "the death clip still plays";
  EXPECT_TRUE(EnemySystem::Instance()->enemyStack.Empty());
  w.StepSeconds(0.5f);
  EXPECT_FALSE(body->activeSelf());
  EXPECT_EQ(EnemySystem::Instance()->enemyStack.Count(), 1);
}

}  // namespace
}  // namespace enemy_test
