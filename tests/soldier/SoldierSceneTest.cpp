// One soldier driven through a scripted scene by writing requests as input and AI do.
#include <gtest/gtest.h>

#include "tests/soldier/TrooperFixture.h"

namespace trooper_test {
namespace {

TEST_F(TrooperTest, StartsIdleFacingRightAndRunsBothWays) {
  ASSERT_TRUE(hero.contral && hero.property && hero.anim && hero.gun && hero.rb);
  w.Step(30);  // settle on the ground
  // The move direction is left and the fire direction right; the soldier ends up facing right, so
  // the fire direction decides.
  Request(hero, State::IDLE, Orient::LEFT, Orient::RIGHT, 2);
  EXPECT_EQ(hero.contral->GetOrient(), Orient::RIGHT);
  EXPECT_EQ(hero.anim->StateDown(), Anim::IDLE_DOWN);

  Request(hero, State::RUN, Orient::RIGHT, Orient::MIDDLE, 10);
  EXPECT_EQ(hero.contral->CurrentState, State::RUN);
  // MIDDLE names no side to fire at, so the run direction takes its place.
  EXPECT_EQ(hero.contral->FireOrient(), Orient::RIGHT);
  EXPECT_EQ(hero.anim->StateDown(), Anim::RUN_FORWARD);
  EXPECT_FLOAT_EQ(hero.rb->velocity().x, 5.0f);
  EXPECT_GT(hero.body->transform().position().x, 0.5f);

  // Firing away from the run direction: backward at 0.7 of the speed, facing the fire.
  Request(hero, State::RUN, Orient::RIGHT, Orient::FIRE_LEFT, 3);
  EXPECT_EQ(hero.anim->StateDown(), Anim::RUN_BACKWARD);
  EXPECT_EQ(hero.contral->GetOrient(), Orient::LEFT);
  // 5 * 0.7 = 3.5, still to the right although the soldier now faces left.
  EXPECT_NEAR(hero.rb->velocity().x, 3.5f, 1e-4f);

  // The rate multiplies the base speed: 5 * 1.5 = 7.5, negative because the run is to the left.
  hero.contral->SetMoveSpeedRate(1.5f);
  Request(hero, State::RUN, Orient::LEFT, Orient::LEFT, 2);
  EXPECT_NEAR(hero.rb->velocity().x, -7.5f, 1e-4f);
  EXPECT_EQ(hero.rb->velocity().z, 0.0f);
}

TEST_F(TrooperTest, JumpsAndLandsThroughTheFeetVolume) {
  w.Step(30);
  Request(hero, State::RUN, Orient::RIGHT, Orient::RIGHT, 5);
  Request(hero, State::JUMP, Orient::RIGHT, Orient::RIGHT, 1);
  EXPECT_EQ(hero.contral->CurrentState, State::JUMP);
  EXPECT_EQ(hero.contral->m_velocity.x, 0.0f);  // the take-off step stands
  EXPECT_GT(hero.rb->velocity().y, 5.0f);
  // The request goes back to RUN, as on release: ignored while in the air, run speed kept.
  Request(hero, State::RUN, Orient::RIGHT, Orient::RIGHT, 5);
  EXPECT_EQ(hero.contral->CurrentState, State::JUMP);
  EXPECT_FLOAT_EQ(hero.rb->velocity().x, 5.0f);
  EXPECT_GT(hero.body->transform().position().y, 0.3f);
  // The limit turns a soldier who never lands into a failed check instead of an endless loop.
  int frames = 0;
  while (hero.contral->CurrentState == State::JUMP && frames < 240) {
    w.Step(1);
    ++frames;
  }
  EXPECT_LT(frames, 240) << "never landed";
  EXPECT_NE(hero.contral->CurrentState, State::JUMP);
  w.Step(5);
  EXPECT_NEAR(hero.body->transform().position().y, 0.0f, 0.1f);
  // Landing replaces the request with IDLE; the next input decides again.
  EXPECT_EQ(hero.contral->CurrentState, State::IDLE);
  EXPECT_EQ(hero.rb->velocity().x, 0.0f);
}

// One landing: the vertical speed and state at touchdown, then the state, the standing request and
// the number of steps to skip expected afterwards.
struct Landing {
  float vy;
  State before;
  State after;
  State request;
  int skip;
};

TEST_F(TrooperTest, LandingRulesBySpeed) {
  w.Step(2);
  // Speeds above -1 go straight to IDLE and skip one step, -1 down to and including -15 keep JUMP
  // while the landing clip plays, and anything faster rolls. The seat drop uses -5, a speed that
  // would only play the clip after an ordinary jump, to show that its state decides and not its
  // speed.
  const Landing cases[] = {
      {-0.5f, State::JUMP, State::IDLE, State::IDLE, 1},       // soft
      {-1.0f, State::JUMP, State::JUMP, State::IDLE, 0},       // exactly -1: landing clip
      {-15.0f, State::JUMP, State::JUMP, State::IDLE, 0},      // exactly -15: still the clip
      {-20.0f, State::JUMP, State::DODGE, State::DODGE, 0},    // hard: the landing roll
      {-5.0f, State::SATJUMP, State::DODGE, State::DODGE, 0},  // the seat drop always rolls
      {-5.0f, State::DEAD2, State::DEAD2, State::JUMP, 0},     // the dead do not land
  };
  for (const Landing& c : cases) {
    hero.contral->CurrentState = c.before;
    // JUMP is none of the requests a landing sets, so finding it unchanged afterwards proves that
    // the dead soldier's landing was ignored.
    hero.contral->SetStateContral(State::JUMP);
    hero.contral->skipFrame = 0;
    hero.rb->SetVelocity({0.0f, c.vy, 0.0f});
    // Called directly, with the velocity set by hand, because a real fall could not hit the exact
    // limits of -1 and -15.
    hero.contral->JumpDownAnimation();
    EXPECT_EQ(hero.contral->CurrentState, c.after) << c.vy;
    EXPECT_EQ(hero.contral->StateContral(), c.request) << c.vy;
    EXPECT_EQ(hero.contral->skipFrame, c.skip) << c.vy;
  }
}

TEST_F(TrooperTest, HardLandingRollsForOneStepThenIdles) {
  w.Step(2);
  hero.contral->CurrentState = State::JUMP;
  hero.rb->SetVelocity({0.0f, -20.0f, 0.0f});
  hero.contral->JumpDownAnimation();
  EXPECT_EQ(hero.anim->StateDown(), Anim::JUMPDODGE);
  // Unlike a roll the player asks for, which lasts over several steps, the landing roll gives way
  // to IDLE at the next step.
  w.Step(1);
  EXPECT_EQ(hero.contral->CurrentState, State::IDLE);
}

TEST_F(TrooperTest, DodgeNeedsEnoughVigour) {
  w.Step(30);
  // One below the 50 that a roll costs. The state still becomes DODGE for a single step, but no
  // vigour is taken and the soldier does not move.
  hero.contral->Vigour = 49.0f;
  Request(hero, State::DODGE, Orient::RIGHT, Orient::RIGHT, 1);
  EXPECT_EQ(hero.contral->CurrentState, State::DODGE);
  EXPECT_EQ(hero.contral->m_velocity.x, 0.0f);
  EXPECT_FLOAT_EQ(hero.contral->Vigour, 49.0f);
  w.Step(1);
  EXPECT_EQ(hero.contral->CurrentState, State::IDLE);

  hero.contral->Vigour = 100.0f;
  // The controller and the property each have a Vigour field, so both are set to the same amount
  // before the roll.
  hero.property->Vigour = 100.0f;
  Request(hero, State::DODGE, Orient::RIGHT, Orient::RIGHT, 1);
  EXPECT_EQ(hero.contral->CurrentState, State::DODGE);
  EXPECT_EQ(hero.anim->StateDown(), Anim::DODGE);
  // A roll that is carried out takes its cost once: 100 - 50 = 50.
  EXPECT_FLOAT_EQ(hero.contral->Vigour, 50.0f);
  // Requests wait while the roll plays; the roll ends in IDLE.
  Request(hero, State::RUN, Orient::RIGHT, Orient::RIGHT, 1);
  EXPECT_EQ(hero.contral->CurrentState, State::DODGE);
  int frames = 0;
  while (hero.contral->CurrentState == State::DODGE && frames < 300) {
    w.Step(1);
    ++frames;
  }
  EXPECT_LT(frames, 300);
}

TEST_F(TrooperTest, KnockBackPushesOneStepAgainstTheFacing) {
  w.Step(30);
  Request(hero, State::IDLE, Orient::RIGHT, Orient::RIGHT, 2);
  ASSERT_EQ(hero.contral->GetOrient(), Orient::RIGHT);
  // The state changes within the call, but the push reaches the body only in the next step, which
  // also ends the knock-back. The sign is against the facing: a soldier facing right gets -5.
  hero.contral->RecedeAnimation();
  EXPECT_EQ(hero.contral->CurrentState, State::RECEDE);
  EXPECT_EQ(hero.contral->RecedeSpeed, -5.0f);
  w.Step(1);
  EXPECT_FLOAT_EQ(hero.rb->velocity().x, -5.0f);
  EXPECT_EQ(hero.contral->CurrentState, State::IDLE);
  w.Step(2);
  EXPECT_FLOAT_EQ(hero.rb->velocity().x, 0.0f);
}

TEST_F(TrooperTest, FiresUntilEmptyThenReloadsAndFiresAgain) {
  w.Step(30);
  // Each shot's clip blocks the next until it ends, so three rounds take a while.
  Request(hero, State::IDLE, Orient::RIGHT, Orient::FIRE_RIGHT, 1);
  // The fire direction is written again before each step, as a held button would do. The limit on
  // steps keeps a gun that stops firing from hanging the test.
  for (int i = 0; i < 120 && hero.gun->currentAmmo > 0; ++i) {
    hero.contral->SetFireOrient(Orient::FIRE_RIGHT);
    w.Step(1);
  }
  ASSERT_EQ(hero.gun->currentAmmo, 0);
  // The empty magazine asks for a reload; the controller plays it and clears the lock.
  bool sawReloadClip = false;
  for (int i = 0; i < 120 && hero.gun->currentAmmo == 0; ++i) {
    hero.contral->SetFireOrient(Orient::FIRE_RIGHT);  // the held fire button
    w.Step(1);
    // The clip may be over by the time the magazine is full, so it is looked for after each step
    // and remembered.
    sawReloadClip = sawReloadClip || hero.anim->StateUp() == Anim::RELOAD1;
  }
  EXPECT_TRUE(sawReloadClip);
  EXPECT_EQ(hero.gun->currentAmmo, hero.gun->maxAmmo);
  // A full magazine alone does not prove that firing is possible again; only a falling count shows
  // that the reload lock is gone.
  for (int i = 0; i < 240 && hero.gun->currentAmmo == hero.gun->maxAmmo; ++i) {
    hero.contral->SetFireOrient(Orient::FIRE_RIGHT);
    w.Step(1);
  }
  EXPECT_LT(hero.gun->currentAmmo, hero.gun->maxAmmo) << "no shot after the reload";
}

TEST_F(TrooperTest, ThePlayerDiesOnceAsDead2AndIsRevived) {
  // With the effect system in place, the missing burst below is due to the rule for the player and
  // not to a lack of effects.
  Effects();
  w.Step(30);
  const int playerLayer = hero.body->layer();
  hero.property->LostHp(150);
  // Losing the hit points does not yet set the dead state; the following step does.
  w.Step(1);
  EXPECT_EQ(hero.contral->CurrentState, State::DEAD2);
  EXPECT_EQ(hero.contral->StateContral(), State::DEAD2);
  EXPECT_FALSE(hero.contral->enabled());
  EXPECT_FALSE(hero.anim->enabled());
  EXPECT_EQ(hero.body->layer(), playerLayer);
  EXPECT_TRUE(EffectsUnder(*hero.property->bloodPoint).empty());
  // A soldier who is already dead reports false and keeps his state, so late hits cannot start a
  // second death.
  EXPECT_FALSE(hero.property->LostHp(10));  // further hits change nothing
  EXPECT_EQ(hero.contral->CurrentState, State::DEAD2);

  // Reviving fills the hit points, switches the controller on again and leaves the state at RUN
  // until the next request.
  hero.body->SendMessage("Relive");
  EXPECT_EQ(hero.property->CurrentHP, hero.property->MaxHP);
  EXPECT_TRUE(hero.contral->enabled());
  EXPECT_EQ(hero.contral->CurrentState, State::RUN);
  EXPECT_EQ(hero.body->layer(), engine::LayerMask::NameToLayer("Player"));
  Request(hero, State::IDLE, Orient::RIGHT, Orient::RIGHT, 2);
  EXPECT_EQ(hero.contral->CurrentState, State::IDLE);

  // Killed again, the revived soldier dies again.
  hero.property->LostHp(200);
  w.Step(1);
  EXPECT_EQ(hero.contral->CurrentState, State::DEAD2);
  EXPECT_FALSE(hero.contral->enabled());
}

TEST_F(TrooperTest, AnEnemyDiesAsDead4OnTheDeadLayer) {
  Effects();
  Trooper foe = Spawn("Foe", {6.0f, 0.0f, 0.0f});
  // The layer is what makes this soldier an enemy: it leads to DEAD4, the move to the dead layer
  // and the burst, where the player gets DEAD2, keeps his layer and has no burst.
  foe.body->SetLayer(engine::LayerMask::NameToLayer("Enemybody"));
  w.Step(30);
  foe.property->LostHp(100);
  EXPECT_EQ(foe.contral->CurrentState, State::HURT_IDLE);  // the killing hit still hurts
  w.Step(1);
  EXPECT_EQ(foe.contral->CurrentState, State::DEAD4);
  EXPECT_EQ(foe.body->layer(), engine::LayerMask::NameToLayer("DeadEnemy"));
  EXPECT_EQ(hero.contral->CurrentState, State::IDLE);
  // The death burst hangs on the blood point, 1.5 above it.
  ASSERT_TRUE(foe.property->bloodPoint);
  auto bursts = EffectsUnder(*foe.property->bloodPoint);
  ASSERT_EQ(bursts.size(), 1u);
  const glm::vec3 expected = foe.property->bloodPoint->position() + glm::vec3(0.0f, 1.5f, 0.0f);
  EXPECT_NEAR(glm::distance(bursts[0]->transform().position(), expected), 0.0f, 0.05f);
  EXPECT_TRUE(EffectsUnder(*hero.property->bloodPoint).empty());  // the player dies without one
  // Reviving also has to undo the layer change, or the enemy would stay on the dead layer.
  foe.property->Relive();
  EXPECT_EQ(foe.body->layer(), engine::LayerMask::NameToLayer("Enemybody"));
}

TEST_F(TrooperTest, WeaponSwitchShowsTheSlotsGunAndTheShieldWithTheThird) {
  w.Step(1);
  BulletEmitter* first = hero.gun;
  hero.contral->SetCurrnetGun(GunSystem::PLAYERGUN::GUN2);  // one gun model: only the slot changes
  EXPECT_EQ(hero.contral->CurrnetGun(), GunSystem::PLAYERGUN::GUN2);
  EXPECT_EQ(hero.contral->bulletEmitter.get(), first);

  engine::GameObject* gun1 = &hero.body->transform().Find("Gun")->gameObject();
  ASSERT_TRUE(gun1);
  std::vector<engine::GameObject*> models{gun1};
  for (const char* name : {"Gun2", "Gun3"}) {
    engine::GameObject* model = w.Create(name);
    model->transform().SetParent(&hero.body->transform());
    engine::GameObject* muzzle = w.Create("Muzzle");
    muzzle->transform().SetParent(&model->transform());
    // The emitter sits on a child of the model, so the switch has to search below the model to
    // find the slot's muzzle.
    muzzle->AddComponent<BulletEmitter>();
    models.push_back(model);
  }
  engine::GameObject* shield = w.Create("Shield");
  shield->transform().SetParent(&hero.body->transform());
  hero.contral->GUNObject.assign(models.begin(), models.end());
  hero.contral->Shield = shield;
  // Written directly to go back to the first slot without running a switch, so that the next call
  // is a real change from GUN1 to GUN3 with all three models in place.
  hero.contral->_currnetGun = GunSystem::PLAYERGUN::GUN1;

  hero.contral->SetCurrnetGun(GunSystem::PLAYERGUN::GUN3);
  EXPECT_FALSE(gun1->activeSelf());
  // activeSelf is an object's own flag and does not follow its parent, so this shows that the
  // switch turns off the muzzle itself as well as the model.
  EXPECT_FALSE(gun1->transform().GetChild(0)->gameObject().activeSelf());
  EXPECT_TRUE(models[2]->activeSelf());
  EXPECT_EQ(hero.contral->bulletEmitter.get(), models[2]->GetComponentInChildren<BulletEmitter>());
  EXPECT_TRUE(shield->activeSelf());

  hero.contral->SetCurrnetGun(GunSystem::PLAYERGUN::GUN1);
  EXPECT_TRUE(gun1->activeSelf());
  EXPECT_FALSE(models[2]->activeSelf());
  EXPECT_EQ(hero.contral->bulletEmitter.get(), first);
  EXPECT_FALSE(shield->activeSelf());
}

TEST_F(TrooperTest, TheKnifeClipEventStrikesThroughTheMuzzle) {
  w.Step(30);
  Request(hero, State::IDLE, Orient::RIGHT, Orient::KNIFE, 1);
  EXPECT_EQ(hero.anim->StateUp(), Anim::KNIFE3);
  engine::LogCapture log;
  // Sent by hand in place of the clip's event, so the check does not depend on when the clip
  // reaches it.
  hero.body->SendMessage("Knife");
  EXPECT_EQ(log.Count("Knife"), 1);
  EXPECT_EQ(log.Count("Knife bulletEmitter"), 1);
  hero.contral->bulletEmitter = nullptr;
  // With no emitter the message has to pass without a strike: the count stays at 1.
  hero.body->SendMessage("Knife");
  EXPECT_EQ(log.Count("Knife bulletEmitter"), 1);
}

TEST_F(TrooperTest, RequestsWaitWhileBusyAndSkippedStepsChangeNothing) {
  w.Step(30);
  hero.contral->RecedeAnimation();
  // Both steps of the request below are used up by the counter, so neither the knock-back nor the
  // new request is handled until the third step.
  hero.contral->skipFrame = 2;
  Request(hero, State::RUN, Orient::RIGHT, Orient::RIGHT, 2);
  EXPECT_EQ(hero.contral->CurrentState, State::RECEDE);
  EXPECT_EQ(hero.contral->skipFrame, 0);
  w.Step(1);  // the knock-back step ends it
  EXPECT_EQ(hero.contral->CurrentState, State::IDLE);
  EXPECT_EQ(hero.contral->StateContral(), State::IDLE);  // the waiting RUN was dropped with the knock-back
}

}  // namespace
}  // namespace trooper_test
