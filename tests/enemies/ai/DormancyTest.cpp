// The dormancy proxy from the game's "Enemy/Appear" template (wake-up radius 12), the
// enemy pool and the scripted trigger volume.
#include "enemies/ai/AIAppear.h"
#include "enemies/ai/AIEvent.h"
#include "enemies/ai/EnemySystem.h"
#include "soldier/camera/CameraContral.h"
#include "tests/enemies/ai/InfantryFixture.h"

namespace enemy_test {
namespace {

// An enemy stand-in under a building, its proxy made the way a soldier makes it, a
// player, and a camera whose visible range is set by hand.
class ProxyTest : public InfantryTest {
 protected:
  // The proxy is created at the enemy's place and then hung under it, because it finds its enemy
  // through its parent when it starts. The player stands at x 0, 20 away and so outside the
  // wake-up radius, unless a test moves him.
  ProxyTest() {
    player = w.Create("Hero");
    GameMain::CurrentPlayer = player;
    engine::GameObject* cameraObject = w.Create("Camera");
    camera = cameraObject->AddComponent<CameraContral>();
    // Switched off so that the component does not change the view on its own.
    camera->SetEnabled(false);
    // The visible range reaches this far to each side of the camera: at x 20 it runs from 10 to
    // 30.
    camera->ScreenWidth = 10.0f;
    GameMain::cameraContral = camera;
    building = w.Create("Building");
    enemy = w.Create("Enemy");
    enemy->transform().SetParent(&building->transform());
    enemy->transform().SetPosition({20.0f, 0.0f, 0.0f});
    proxy = engine::Instantiate(engine::Resources::Load<engine::Prefab>("Enemy/Appear"), enemy->transform().position(),
                                glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    proxy->transform().SetParent(&enemy->transform());
    appear = proxy->GetComponent<AIAppear>();
  }
  void View(float x) { camera->transform().SetPosition({x, 0.0f, 0.0f}); }
  void Player(float x) { player->transform().SetPosition({x, 0.0f, 0.0f}); }

  engine::GameObject* player = nullptr;
  CameraContral* camera = nullptr;
  engine::GameObject* building = nullptr;
  engine::GameObject* enemy = nullptr;
  engine::GameObject* proxy = nullptr;
  AIAppear* appear = nullptr;
};

// Enemies stand inside buildings: the proxy must switch off its enemy, not the building.
TEST_F(ProxyTest, TheProxyTakesTheEnemyThatMadeItAndLetsGoOfIt) {
  // A view around -100 leaves the enemy at 20 off screen.
  View(-100.0f);
  w.Step();
  EXPECT_EQ(appear->AppearObject, enemy);
  EXPECT_EQ(appear->Player, player);
  // The proxy leaves its enemy at the start. As a child it would be switched off together with the
  // enemy and could not wake it.
  EXPECT_EQ(proxy->transform().parent(), nullptr);
  EXPECT_FLOAT_EQ(proxy->transform().position().x, 20.0f);
  w.StepSeconds(1.1f);
  EXPECT_FALSE(enemy->activeSelf());
  EXPECT_TRUE(building->activeSelf());
}

// At a distance of exactly 12 neither rule applies: sleeping needs more than 12 and waking needs
// less. The enemy is switched off by hand for the second half, and at 8.01 the distance is 11.99,
// which wakes it.
TEST_F(ProxyTest, APlayerAtExactlyTheWakeRadiusNeitherSendsToSleepAtStartNorWakes) {
  Player(8.0f);  // 12 from the proxy
  // With the enemy in view, the rule for enemies off screen cannot switch it off and blur the
  // result.
  View(20.0f);
  w.StepSeconds(1.5f);
  EXPECT_TRUE(enemy->activeSelf());
  enemy->SetActive(false);
  w.Step(3);
  EXPECT_FALSE(enemy->activeSelf());
  Player(8.01f);
  w.Step();
  EXPECT_TRUE(enemy->activeSelf());
}

// In view, only the start routine sends the enemy to sleep.
TEST_F(ProxyTest, TheSleepAtStartComesASecondLaterThoughThePlayerCameCloser) {
  View(20.0f);
  w.Step();
  w.StepSeconds(0.5f);
  // The player is now 5 from the proxy, but the decision was made in the first frame, when he was
  // 20 away. The enemy still goes to sleep when the second is over and is woken in the next step.
  Player(15.0f);
  EXPECT_TRUE(enemy->activeSelf());
  w.StepSeconds(0.5f);
  EXPECT_FALSE(enemy->activeSelf());
  w.Step();
  EXPECT_TRUE(enemy->activeSelf());
}

TEST_F(ProxyTest, AnAwakeEnemyOnScreenStaysAwakeFarFromItsProxyAndSleepsOnceOutOfView) {
  // The player is 10 from the proxy at the start, inside the radius, so the start routine leaves
  // the enemy awake.
  Player(10.0f);
  View(20.0f);
  w.Step();
  // The odd height and depth show later that the proxy takes only x from the enemy when it goes to
  // sleep and keeps its own y and z.
  proxy->transform().SetPosition({20.0f, 0.5f, 1.0f});
  enemy->transform().SetPosition({12.0f, 0.0f, 0.0f});  // the enemy has walked off
  Player(-30.0f);
  w.Step(3);
  EXPECT_TRUE(enemy->activeSelf());
  // The range is now 12 to 32 without its ends. The proxy then moves to x 12, so the enemy will be
  // woken where it fell asleep and not where it was made.
  View(22.0f);  // the enemy at 12 sits on the edge of the range, which is open
  w.Step();
  EXPECT_FALSE(enemy->activeSelf());
  EXPECT_EQ(proxy->transform().position(), glm::vec3(12.0f, 0.5f, 1.0f));
}

TEST_F(ProxyTest, AProxyStillUnderItsEnemyNeverSendsItToSleep) {
  Player(10.0f);
  w.Step();
  // Hung back by hand after the start had released it. The player is far away and the enemy off
  // screen, so the parent link is all that keeps the enemy awake.
  proxy->transform().SetParent(&enemy->transform());
  View(-100.0f);
  Player(-100.0f);
  w.Step(3);
  EXPECT_TRUE(enemy->activeSelf());
}

TEST_F(ProxyTest, OnEnbaleMovesTheProxyToThePlayer) {
  Player(3.0f);
  w.Step();
  appear->OnEnbale();
  EXPECT_FLOAT_EQ(proxy->transform().position().x, 3.0f);
}

class EnemyPoolTest : public InfantryTest {
 protected:
  // The gun is a child object, so a test can see whether the pool switches the children along with
  // the enemy.
  engine::GameObject* Enemy(const std::string& name) {
    engine::GameObject* e = w.Create(name);
    w.Create(name + "Gun")->transform().SetParent(&e->transform());
    return e;
  }
};

// HandleDead puts an enemy into the pool just as Recycle does. B went in last, so the first
// request returns B and the second A.
TEST_F(EnemyPoolTest, RecycledEnemiesComeBackLastInFirstOutPlacedAndWhole) {
  w.Create("EnemySystem");
  EnemySystem* pool = EnemySystem::Instance();
  ASSERT_NE(pool, nullptr);
  engine::GameObject* a = Enemy("A");
  engine::GameObject* b = Enemy("B");
  engine::LogCapture log;
  pool->Recycle(a);
  pool->HandleDead(b);
  EXPECT_EQ(log.Count("A"), 1);
  EXPECT_FALSE(b->activeSelf());
  EXPECT_FALSE(b->transform().GetChild(0)->gameObject().activeSelf());

  // A yaw of 270 degrees faces negative x, the left.
  const glm::quat left = glm::angleAxis(glm::radians(270.0f), glm::vec3(0, 1, 0));
  pool->CreateEnemy({5.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, left);
  EXPECT_TRUE(b->activeSelf());
  EXPECT_TRUE(b->transform().GetChild(0)->gameObject().activeSelf());
  EXPECT_EQ(b->transform().position(), glm::vec3(5.0f, 1.0f, 0.0f));
  EXPECT_FALSE(a->activeSelf());
  pool->CreateEnemy({6.0f, 0.0f, 0.0f}, {}, left);
  EXPECT_TRUE(a->activeSelf());

  pool->prefabEnemy = engine::Resources::Load<engine::Prefab>("Enemy/Appear");
  // The pool is empty by now, so a new enemy is made from prefabEnemy at the requested place.
  pool->CreateEnemy({7.0f, 0.0f, 0.0f}, {}, left);
  engine::GameObject* made = Any("Appear(Clone)");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->transform().position(), glm::vec3(7.0f, 0.0f, 0.0f));
}

TEST_F(EnemyPoolTest, WithoutTheEnemySystemObjectThereIsNone) {
  engine::LogCapture log;
  EXPECT_EQ(EnemySystem::Instance(), nullptr);
  EXPECT_EQ(log.Count("No EnemySystem  Sceneling!"), 1);
}

// Bodies that stand in the trigger from the start enter it in the first physics step.
class TriggerTest : public InfantryTest {
 protected:
  // The volume covers x -2 to 2 and y 0 to 2, so the bodies below, placed between -1 and 1.2,
  // stand inside it from the start.
  TriggerTest() {
    engine::GameObject* volume = w.Create("Trigger");
    volume->transform().SetPosition({0.0f, 1.0f, 0.0f});
    volume->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    volume->GetComponent<engine::BoxCollider>()->SetSize({4.0f, 2.0f, 2.0f});
    trigger = volume->AddComponent<AIEvent>();
    trigger->actionDown = Down::KNELL;
    trigger->lastTime = 3.0f;
  }
  template <class Brain>
  Brain* Body(const std::string& name, int layer, float x) {
    engine::GameObject* body = w.Create(name);
    body->SetLayer(layer);
    body->transform().SetPosition({x, 0.0f, 0.0f});
    // Without gravity a body stays in the volume; there is no ground here to hold it up.
    body->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    body->AddComponent<engine::CapsuleCollider>()->SetCenter({0.0f, 1.0f, 0.0f});
    if constexpr (std::is_same_v<Brain, AIEnemy>) {
      auto* ai = body->AddComponent<AIEnemy>();
      ai->isFlying = true;
      return ai;
    } else {
      return body->AddComponent<Brain>();
    }
  }
  AIEvent* trigger = nullptr;
};

// A robot has a brain and could take an event, so its layer is what turns it away. The count is
// still 1, so neither body has used it up.
TEST_F(TriggerTest, RobotsAndThePlayerPassUnscripted) {
  AIScript* robot = Body<AIScript>("Robot", engine::LayerMask::Robotbody, 0.5f);
  Body<engine::Rigidbody>("Hero", engine::LayerMask::Player, -0.5f);
  w.Step(3);
  EXPECT_EQ(trigger->TriggerTime, 1);
  EXPECT_TRUE(robot->Queue(AIScript::QueueIdex::ObjectEven).Empty());
}

TEST_F(TriggerTest, ATriggerScriptsAsManySoldiersAsItsCountAndIsGone) {
  trigger->TriggerTime = 2;
  AIEnemy* first = Body<AIEnemy>("First", engine::LayerMask::Enemybody, -1.0f);
  w.Step(2);
  // The event may still be queued or already be running, so both places are added up;
  // HasCurrentEvent counts as 1 or 0.
  ASSERT_EQ(first->Queue(AIScript::QueueIdex::ObjectEven).Count() + first->HasCurrentEvent(), 1);
  EXPECT_EQ(trigger->TriggerTime, 1);
  AIEnemy* second = Body<AIEnemy>("Second", engine::LayerMask::Enemybody, 1.0f);
  AIEnemy* third = Body<AIEnemy>("Third", engine::LayerMask::Enemybody, 1.2f);
  // Both newcomers enter with one count left. The order in which physics reports them is open, so
  // the check asks for one event between the two and not for a particular soldier.
  w.Step(2);
  EXPECT_EQ(Any("Trigger"), nullptr);
  const int scripted = second->Queue(AIScript::QueueIdex::ObjectEven).Count() + second->HasCurrentEvent() +
                       third->Queue(AIScript::QueueIdex::ObjectEven).Count() + third->HasCurrentEvent();
  EXPECT_EQ(scripted, 1);
}

TEST_F(TriggerTest, TheEventCarriesTheTriggersFieldsWithAnIdleUpperBody) {
  engine::GameObject* point = w.Create("Point");
  trigger->nextPosition = &point->transform();
  trigger->type = ObjectEvent::EventType::POSTION;
  AIEnemy* soldier = Body<AIEnemy>("Soldier", engine::LayerMask::Enemybody, 0.0f);
  soldier->currentQueueIdex = AIScript::QueueIdex::ObjectEven;  // nothing else queued: no script to serve first
  w.Step(2);
  ASSERT_TRUE(soldier->HasCurrentEvent());
  const ObjectEvent& e = *soldier->currentObjectEvent;
  // The trigger sets only a lower action; the idle upper body is filled in when the event is made.
  EXPECT_EQ(e.actionUp, Up::IDLE);
  EXPECT_EQ(e.actionDown, Down::KNELL);
  EXPECT_FLOAT_EQ(e.lastTime, 3.0f);
  EXPECT_EQ(e.type, ObjectEvent::EventType::POSTION);
  EXPECT_EQ(e.nextPosition, &point->transform());
}

}  // namespace
}  // namespace enemy_test
