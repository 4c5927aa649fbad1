/*
 * Spawns soldiers in a test world, writes states to their lower and upper body tracks and checks
 * which writes are accepted and which clips then play. SetStateDown and SetStateUp may refuse a
 * state, so the tests read the track back, and step frames where locks, clip events or blend
 * weights depend on time. The clip name cache is static and outlives a world, so it is cleared
 * before a soldier is spawned wherever a test needs fresh names. Tests needing another frame
 * length or weapon set build their own world instead of using the shared fixture. The last test
 * covers the base class without any clips.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "soldier/animation/AnimationPlayer.h"
#include "tests/soldier/SoldierFixture.h"

namespace {

using State = AnimationBase::AnimationState;
using soldier_test::Soldier;
using soldier_test::SpawnSoldier;

class AnimationPlayerTest : public ::testing::Test {
 protected:
  // Names cached by an earlier test would still be there, so the cache is emptied before spawning.
  // A failed assertion here keeps the test body from running, so the tests may use s.player and
  // s.anim unchecked.
  void SetUp() override {
    AnimationPlayer::NameMap.clear();
    s = SpawnSoldier();
    ASSERT_NE(s.player, nullptr);
    ASSERT_NE(s.anim, nullptr);
  }
  // The controller's start: standing, upper body idle.
  void Stand() {
    s.player->SetStateDown(State::IDLE_DOWN);
    s.player->SetStateUp(State::IDLE_UP);
  }
  // Counts on the clip itself, not on one soldier's state, so events attached through other models
  // sharing the clip are included. The clip must exist, as the state is used unchecked.
  int EventCount(const std::string& clip, const std::string& function) const {
    const auto& events = s.anim->GetState(clip)->clip()->events();
    return static_cast<int>(std::count_if(events.begin(), events.end(),
                                          [&](const engine::AnimationEvent& e) { return e.functionName == function; }));
  }

  // Declared before the soldier: members are built in this order and destroyed in reverse, so the
  // world is there for the whole life of the pointers in s.
  engine::testing::TestWorld w{soldier_test::FixtureOptions()};
  Soldier s;
};

struct EntryCase {
  State state;
  const char* clip;
  int layer;
  uint8_t flags;
  engine::WrapMode wrap;
};

TEST_F(AnimationPlayerTest, WakingBuildsTheClipTable) {
  const EntryCase cases[] = {
      {State::NOANIMATION, "Take 001", 0, 0, engine::WrapMode::Loop},
      {State::RUN_FORWARD, "Run_Forward", 0, 0, engine::WrapMode::Loop},
      {State::FIRE, "Fire01", 4, 0, engine::WrapMode::Once},
      {State::JUMPDOWN, "Jump01_4", 3, 0, engine::WrapMode::Once},
      {State::DEAD4, "Death01_4", 8, 15, engine::WrapMode::Once},
      {State::RELOAD1, "Reload01", 6, 9, engine::WrapMode::Once},
      {State::DODGE, "Roll01", 7, 8, engine::WrapMode::Once},
      {State::KNIFE3, "Fire04_3", 7, 0, engine::WrapMode::Once},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clip);
    const auto& e = s.player->Entry(c.state);
    ASSERT_TRUE(e.exists());
    EXPECT_EQ(e.name, c.clip);
    // The layer is checked twice, in the table entry and in the engine's state, because the table
    // could be right while the value never reached the engine.
    EXPECT_EQ(static_cast<int>(e.layer), c.layer);
    EXPECT_EQ(e.animationState->layer(), c.layer);
    EXPECT_EQ(e.animationState->wrapMode(), c.wrap);
    EXPECT_EQ(e.forceTypes, c.flags);
  }
  // These states have no clip in the set a soldier wakes with. That depends on the set:
  // JUMPMIDDOWN gets Jump03_3 once GUN2 is chosen.
  for (State none : {State::JUMPMIDDOWN, State::WALK, State::READY}) EXPECT_FALSE(s.player->Entry(none).exists());
  EXPECT_FLOAT_EQ(s.player->runBackward->speed(), 0.7f);
  EXPECT_FLOAT_EQ(s.player->reload->speed(), 2.0f);
  EXPECT_FALSE(s.player->jumpMidDown);
  // The aim blend exists from the start but is disabled with no weight, so it cannot affect the
  // pose before something turns it on, as firing does.
  ASSERT_TRUE(s.player->aimUp);
  EXPECT_FALSE(s.player->aimUp->enabled());
  EXPECT_EQ(s.player->aimUp->weight(), 0.0f);
  EXPECT_EQ(s.player->mixTransform.get(), s.player->transform().Find("Bip01/Bip01 Spine"));
}

TEST_F(AnimationPlayerTest, UpperBodyClipsMoveOnlyTheSpine) {
  engine::Transform* thigh = s.player->transform().Find("Bip01/Bip01 Pelvis/Bip01 L Thigh");
  engine::Transform* arm = s.player->transform().Find("Bip01/Bip01 Spine/Bip01 Spine1/Bip01 R UpperArm");
  // The fixture's upper clips also key the thigh; their mixing bone keeps them off it.
  s.anim->Play("Reload01");
  // The quaternion takes w first, so (1, 0, 0, 0) is no rotation. The arm must have left it, while
  // the thigh must still hold it exactly.
  w.StepSeconds(0.3f);
  EXPECT_NE(arm->localRotation(), glm::quat(1, 0, 0, 0));
  EXPECT_EQ(thigh->localRotation(), glm::quat(1, 0, 0, 0));
}

TEST_F(AnimationPlayerTest, AMissingClipFallsBackToTake001) {
  // Only the clip is replaced: the fallback keeps the layer that was asked for. With no play type
  // given the entry gets PLAY, which the second call overrides.
  auto pro = s.player->getAnimationPro("NoSuchClip", AnimationBase::AnimationLayer::Layer5, engine::WrapMode::Once, 8);
  ASSERT_TRUE(pro.exists());
  EXPECT_EQ(pro.name, "Take 001");
  EXPECT_EQ(pro.animationState->layer(), 5);
  EXPECT_EQ(pro.playType, AnimationBase::PlayType::PLAY);
  auto crossFade = s.player->getAnimationPro("Fire01", AnimationBase::AnimationLayer::Layer4, engine::WrapMode::Once, 0,
                                             AnimationBase::PlayType::CROSSFADE);
  EXPECT_EQ(crossFade.name, "Fire01");
  EXPECT_EQ(crossFade.playType, AnimationBase::PlayType::CROSSFADE);
}

struct SetCase {
  GunSystem::PLAYERGUN gun;
  bool inverse;
  State state;
  const char* clip;
  int layer;
};

TEST(AnimationPlayerSets, TheWeaponSlotPicksTheClipSet) {
  // An inverse soldier has the sets of the first two slots exchanged: GUN1 fires with Fire03 and
  // GUN2 with Fire01. Choosing GUN1 is also not the same as waking: the landing clip is Jump01_4
  // on layer 3 after waking, but Jump01_3 on layer 0 after the choice. Some clips stay, such as
  // Death01_4 with GUN3.
  const SetCase cases[] = {
      {GunSystem::PLAYERGUN::GUN1, false, State::JUMPDOWN, "Jump01_3", 0},
      {GunSystem::PLAYERGUN::GUN2, false, State::JUMPDOWN, "Jump03_4", 7},
      {GunSystem::PLAYERGUN::GUN2, false, State::JUMPMIDDOWN, "Jump03_3", 0},
      {GunSystem::PLAYERGUN::GUN2, false, State::IDLE_UP, "Idle03_Up", 3},
      {GunSystem::PLAYERGUN::GUN3, false, State::FIRE, "Fire04", 4},
      {GunSystem::PLAYERGUN::GUN3, false, State::KICK, "Attack_Foot04", 7},
      {GunSystem::PLAYERGUN::GUN3, false, State::DEAD4, "Death01_4", 8},
      {GunSystem::PLAYERGUN::GUN1, true, State::RUN_UP, "Run_Up03", 1},
      {GunSystem::PLAYERGUN::GUN1, true, State::FIRE, "Fire03", 5},
      {GunSystem::PLAYERGUN::GUN2, true, State::FIRE, "Fire01", 4},
      {GunSystem::PLAYERGUN::GUN2, true, State::DODGE, "Roll01", 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.clip) + (c.inverse ? " inverse" : ""));
    // Each case gets an empty name cache and its own world, so no clip name or layer set for one
    // weapon can carry over to the next.
    AnimationPlayer::NameMap.clear();
    engine::testing::TestWorld w{soldier_test::FixtureOptions()};
    Soldier s = SpawnSoldier(c.inverse);
    ASSERT_NE(s.player, nullptr);
    s.player->SetGunAinmation(c.gun);
    const auto& e = s.player->Entry(c.state);
    ASSERT_TRUE(e.exists());
    EXPECT_EQ(e.name, c.clip);
    EXPECT_EQ(e.animationState->layer(), c.layer);
  }
}

TEST_F(AnimationPlayerTest, TheWeaponSwitchStopsTheOldClipsAndIdlesTheUpperBody) {
  Stand();
  w.Step();
  s.player->SetStateUp(State::FIRE);
  ASSERT_TRUE(s.anim->IsPlaying("Fire01"));
  // No frame is stepped after this call, so stopping the old clip and starting the new idle must
  // happen inside it. The named fields must also point to the new set, or later calls would drive
  // the old clips.
  s.player->SetGunAinmation(GunSystem::PLAYERGUN::GUN2);
  EXPECT_FALSE(s.anim->IsPlaying("Fire01"));
  EXPECT_TRUE(s.anim->IsPlaying("Idle03_Up"));
  EXPECT_TRUE(s.player->idleUp->enabled());
  EXPECT_EQ(s.player->fire->name(), "Fire03");
  EXPECT_EQ(s.player->Entry(State::FIRE).forceTypes, 8);
  EXPECT_EQ(s.player->fireUp->name(), "Fire03_Up");
  EXPECT_EQ(s.player->aimDown->layer(), 4);
}

TEST_F(AnimationPlayerTest, ReloadSpeedReachesThePlayingReloadAtOnceAndReload2AtTheNextSwitch) {
  // Both reloads start at speed 2. The new speed goes to reload at once, while reload2 stays at 2
  // until choosing a weapon applies the stored 3, even if it is the weapon already in use.
  s.player->SetReloadSpeed(3.0f);
  EXPECT_FLOAT_EQ(s.player->reload->speed(), 3.0f);
  EXPECT_FLOAT_EQ(s.player->reload2->speed(), 2.0f);
  s.player->SetGunAinmation(GunSystem::PLAYERGUN::GUN1);
  EXPECT_FLOAT_EQ(s.player->reload2->speed(), 3.0f);
  s.player->SetMoveSpeedRate(1.5f);
  EXPECT_FLOAT_EQ(s.player->runForward->speed(), 1.5f);
}

TEST_F(AnimationPlayerTest, RunPlayerRunsWithRun03OnLayer2) {
  // The soldier from SetUp has already filled the cache with its own names, where RUN_FORWARD is
  // Run_Forward. Clearing it lets the runner build its own.
  AnimationPlayer::NameMap.clear();
  Soldier runner = SpawnSoldier(false, true);
  ASSERT_NE(runner.player, nullptr);
  EXPECT_EQ(runner.player->Entry(State::RUN_FORWARD).name, "Run03");
  EXPECT_EQ(runner.player->runForward->layer(), 2);
}

TEST_F(AnimationPlayerTest, ClipEventsAreAttachedOncePerClipHoweverOftenTheNameCacheIsCleared) {
  // The second soldier spawns with the cache filled and the third with it empty. If the cache
  // alone decided whether events are attached, the third would add them to the shared clips again
  // and the counts below would be 2.
  Soldier second = SpawnSoldier();
  ASSERT_NE(second.player, nullptr);
  AnimationPlayer::NameMap.clear();
  Soldier third = SpawnSoldier();
  ASSERT_NE(third.player, nullptr);
  // The clips are shared by all three models.
  EXPECT_EQ(third.anim->GetState("Roll01")->clip(), s.anim->GetState("Roll01")->clip());
  for (const char* clip : {"Jump01_1", "Jump03_1", "Jump04_1"}) {
    EXPECT_EQ(EventCount(clip, "BeginJumpUp"), 1) << clip;
    EXPECT_EQ(EventCount(clip, "JumpMidUpAction"), 1) << clip;
  }
  for (const char* clip : {"Jump03_5", "Roll01", "Roll03", "Roll04"}) {
    EXPECT_EQ(EventCount(clip, "BeginDodgeMove"), 1) << clip;
    EXPECT_EQ(EventCount(clip, "DodgeStop"), 1) << clip;
  }
  for (const char* clip : {"Fire04_1", "Fire04_2", "Fire04_3"}) EXPECT_EQ(EventCount(clip, "KnifeAction"), 1) << clip;
  EXPECT_EQ(EventCount("Roll01_2", "BeginDodgeMove"), 0);

  // The size is asserted before indexing, as a missing event would otherwise mean reading past the
  // end.
  const auto& jump = s.anim->GetState("Jump03_1")->clip()->events();
  ASSERT_EQ(jump.size(), 2u);
  // Every take-off hands over at the length of Jump01_1 (0.3 s in the fixture).
  EXPECT_FLOAT_EQ(jump[0].time, 0.25f);
  EXPECT_FLOAT_EQ(jump[1].time, 0.3f);
}

TEST_F(AnimationPlayerTest, ClipEventsReachTheControllerOfEveryModelSharingTheClips) {
  Soldier second = SpawnSoldier();
  ASSERT_NE(second.recorder, nullptr);
  // The two models play different clips, so each recorder must hold only the events of its own
  // model, even though the clip objects are shared.
  s.anim->Play("Roll01");
  second.anim->Play("Fire04_2");
  w.StepSeconds(0.5f);
  EXPECT_EQ(s.recorder->calls, (std::vector<std::string>{"BeginDodgeMove", "DodgeStop"}));
  EXPECT_EQ(second.recorder->calls, (std::vector<std::string>{"Knife"}));
}

TEST(AnimationPlayerKnife, TheKnifeEventFiresAtThreeTenthsOfASecond) {
  // Frames of 0.05 s let the test look on both sides of 0.3 s: five steps end before it and seven
  // after it. It never checks at exactly 0.3 s, where rounding could decide the result.
  engine::testing::TestWorld fine{soldier_test::FixtureOptions(0.05)};
  AnimationPlayer::NameMap.clear();
  Soldier k = SpawnSoldier();
  ASSERT_NE(k.anim, nullptr);
  for (const char* clip : {"Fire04_1", "Fire04_2", "Fire04_3"}) {
    SCOPED_TRACE(clip);
    k.recorder->calls.clear();
    k.anim->Play(clip);
    fine.Step(5);  // 0.25 s
    EXPECT_TRUE(k.recorder->calls.empty());
    fine.Step(2);  // 0.35 s
    EXPECT_EQ(k.recorder->calls, (std::vector<std::string>{"Knife"}));
    // Stopped so that the next clip starts with nothing else playing that could add a call of its
    // own.
    k.anim->Stop();
  }
}

TEST_F(AnimationPlayerTest, TheTakeOffEventStartsTheMidAirClip) {
  Stand();
  w.Step();
  s.player->SetStateDown(State::JUMPUP);
  ASSERT_TRUE(s.anim->IsPlaying("Jump01_1"));
  // Just past the handover at 0.3 s. The clip has two events, but only BeginJumpUp shows up in the
  // recorder; the other is seen by its effect, the start of Jump01_2.
  w.StepSeconds(0.35f);
  EXPECT_EQ(s.recorder->calls, (std::vector<std::string>{"BeginJumpUp"}));
  EXPECT_TRUE(s.anim->IsPlaying("Jump01_2"));
}

TEST_F(AnimationPlayerTest, FireIsRefusedWhileTheFireClipPlays) {
  Stand();
  w.Step();
  s.player->SetStateUp(State::FIRE);
  ASSERT_EQ(s.player->StateUp(), State::FIRE);
  EXPECT_TRUE(s.anim->IsPlaying("Fire01"));
  EXPECT_TRUE(s.anim->IsPlaying("Fire01_IdleDown"));
  EXPECT_TRUE(s.player->aimUp->enabled());
  w.StepSeconds(0.1f);
  // Calls SetAnimationStateUp directly to see the refusal itself. The unchanged time proves that
  // the refused shot did not restart the clip either.
  const float time = s.anim->GetState("Fire01")->time();
  EXPECT_FALSE(s.player->SetAnimationStateUp(State::FIRE));
  EXPECT_FALSE(s.player->SetAnimationStateUp(State::IDLE_UP));
  EXPECT_EQ(s.anim->GetState("Fire01")->time(), time);
  // Together with the 0.1 s above this makes 0.3 s, past the 0.25 s clip. The track still holds
  // FIRE, so this also shows that writing the same state again plays it again.
  w.StepSeconds(0.2f);
  ASSERT_FALSE(s.anim->IsPlaying("Fire01"));
  s.player->SetStateUp(State::FIRE);
  EXPECT_TRUE(s.anim->IsPlaying("Fire01"));
}

TEST_F(AnimationPlayerTest, AReloadLocksFireAndTheUpperTrackUntilItEnds) {
  Stand();
  w.Step();
  s.player->SetStateUp(State::RELOAD1);
  ASSERT_EQ(s.player->StateUp(), State::RELOAD1);
  w.Step();
  // The reload locks only the upper half: firing and upper body changes are refused, while moving
  // and the lower track stay free.
  EXPECT_FALSE(s.player->IsNoFireFreeze());
  EXPECT_FALSE(s.player->IsNoUpAnimationFreeze());
  EXPECT_TRUE(s.player->IsNoMoveFreeze());
  EXPECT_TRUE(s.player->IsNoDownAnimationFreeze());
  s.player->SetStateUp(State::IDLE_UP);
  s.player->SetStateUp(State::FIRE);
  EXPECT_EQ(s.player->StateUp(), State::RELOAD1);
  // At double speed the clip lasts 0.5 s, so 0.6 s is enough for the lock to end.
  w.StepSeconds(0.6f);  // 1 s clip at speed 2
  EXPECT_TRUE(s.player->IsNoFireFreeze());
  s.player->SetStateUp(State::IDLE_UP);
  EXPECT_EQ(s.player->StateUp(), State::IDLE_UP);
}

TEST_F(AnimationPlayerTest, DeathsGetThroughAnyLockAndSetTheLowerTrack) {
  Stand();
  s.player->SetStateUp(State::RELOAD1);
  w.Step();
  // Only the upper track is written, yet both must show the death, so that the legs do not go on
  // with their old state.
  s.player->SetStateUp(State::DEAD2);
  EXPECT_EQ(s.player->StateUp(), State::DEAD2);
  EXPECT_EQ(s.player->StateDown(), State::DEAD2);
  EXPECT_FALSE(s.anim->IsPlaying("Reload01"));
  EXPECT_TRUE(s.anim->IsPlaying("Death01_2"));
}

TEST_F(AnimationPlayerTest, TheRollLocksTheLowerTrackAndTheLandingRollDoesNot) {
  Stand();
  w.Step();
  s.player->SetStateDown(State::DODGE);
  ASSERT_EQ(s.player->StateDown(), State::DODGE);
  w.Step();
  s.player->SetStateDown(State::IDLE_DOWN);
  s.player->SetStateDown(State::RUN_FORWARD);
  EXPECT_EQ(s.player->StateDown(), State::DODGE);
  // Lets the roll finish first, since its lock would refuse JUMPDODGE as well.
  w.StepSeconds(0.7f);
  s.player->SetStateDown(State::JUMPDODGE);
  ASSERT_EQ(s.player->StateDown(), State::JUMPDODGE);
  w.Step();
  s.player->SetStateDown(State::IDLE_DOWN);
  EXPECT_EQ(s.player->StateDown(), State::IDLE_DOWN);
}

TEST_F(AnimationPlayerTest, InTheAirTheLowerTrackTurnsToFallingOnTheFirstFrameTheBodyDrops) {
  engine::LogCapture log;
  Stand();
  s.player->SetStateDown(State::JUMPMIDUP);
  auto* body = s.body->GetComponent<engine::Rigidbody>();
  ASSERT_NE(body, nullptr);
  body->SetVelocity({0, 2, 0});
  // Checks each frame until the body first moves down. The 2 s limit ends the test if it never
  // does, instead of looping forever. The turn needs no clip: JUMPMIDDOWN has none in this set,
  // yet the track must still take it.
  while (body->velocity().y >= 0.0f) {
    EXPECT_EQ(s.player->StateDown(), State::JUMPMIDUP);
    ASSERT_LT(engine::Time::time(), 2.0f);
    w.Step();
  }
  EXPECT_EQ(s.player->StateDown(), State::JUMPMIDDOWN);
  EXPECT_EQ(log.Count("JUMPMIDUP"), 1);
}

TEST_F(AnimationPlayerTest, IdleUpIsRefusedWhileLanding) {
  engine::LogCapture log;
  Stand();
  s.player->SetStateDown(State::JUMPDOWN);
  s.player->SetStateUp(State::RELOAD1);
  // Waits out the reload, which lasts 0.5 s, so that its lock cannot be the cause. The refusal
  // below then comes from the lower track still being in JUMPDOWN.
  w.StepSeconds(0.6f);
  s.player->SetStateUp(State::IDLE_UP);
  EXPECT_EQ(s.player->StateUp(), State::RELOAD1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "IDLE_UP refused while landing"));
}

TEST_F(AnimationPlayerTest, AimAndFireBlendsFollowTheLeans) {
  // The sign picks the clip and the size gives its weight: 0.5 goes to fireUp in full and leaves
  // fireDown at 0, while -0.25 becomes 0.25 on aimDown and leaves aimUp at 0.
  s.player->leanFire = 0.5f;
  s.player->lean = -0.25f;
  w.Step();
  EXPECT_FLOAT_EQ(s.player->fireUp->weight(), 0.5f);
  EXPECT_FLOAT_EQ(s.player->fireDown->weight(), 0.0f);
  EXPECT_FLOAT_EQ(s.player->aimUp->weight(), 0.0f);
  EXPECT_FLOAT_EQ(s.player->aimDown->weight(), 0.25f);
}

TEST(AnimationPlayerIdleWeight, IsFourWhileFiringThenDropsTwoPerSecond) {
  engine::testing::TestWorld coarse{soldier_test::FixtureOptions(0.1)};
  AnimationPlayer::NameMap.clear();
  Soldier f = SpawnSoldier();
  ASSERT_NE(f.player, nullptr);
  f.player->SetStateDown(State::IDLE_DOWN);
  f.player->SetStateUp(State::IDLE_UP);
  f.player->SetStateUp(State::FIRE);
  coarse.Step();
  EXPECT_FLOAT_EQ(f.player->IdleUpWeight, 4.0f);
  EXPECT_FLOAT_EQ(f.player->idleUp->weight(), 4.0f);
  coarse.Step(3);  // the 0.25 s fire clip has ended
  ASSERT_FALSE(f.anim->IsPlaying("Fire01"));
  // The weight may already have begun to fall in these frames, so the drop is measured from here:
  // five frames of 0.1 s at 2 per second take off 1.
  const float before = f.player->IdleUpWeight;
  coarse.Step(5);
  EXPECT_NEAR(f.player->IdleUpWeight, before - 1.0f, 1e-4f);
}

TEST(AnimationPlayerHurt, AlternatesTheHurtClipsByTheGameTime) {
  struct Case {
    int frames;
    // With frames of 0.1 s the two cases reach 3.5 s and 4.2 s. Each has its own world, so its
    // frames count from that world's start.
    const char* playing;
  } cases[] = {{35, "Hurt"}, {42, "Hurt01"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.playing);
    AnimationPlayer::NameMap.clear();
    engine::testing::TestWorld w{soldier_test::FixtureOptions(0.1)};
    Soldier s = SpawnSoldier();
    ASSERT_NE(s.player, nullptr);
    w.Step(c.frames);
    s.player->SetStateDown(State::HURT_IDLE);
    EXPECT_TRUE(s.anim->IsPlaying(c.playing));
  }
}

TEST_F(AnimationPlayerTest, ReenablingReplaysTheLowerTrack) {
  Stand();
  w.Step();
  // Neither call is followed by a state write or a frame: switching the object back on must itself
  // replay the state kept in the lower track.
  s.player->gameObject().SetActive(false);
  EXPECT_FALSE(s.anim->IsPlaying("Idle_Down"));
  s.player->gameObject().SetActive(true);
  EXPECT_TRUE(s.anim->IsPlaying("Idle_Down"));
}

// Refuses every upper state but IDLE_UP.
class PickyAnimation : public AnimationBase {
 public:
  // The return value decides whether SetStateUp stores the state, so this class can test the
  // refusal without any clips.
  bool SetAnimationStateUp(AnimationState value) override { return value == AnimationState::IDLE_UP; }
};

TEST(AnimationBaseTracks, RefusedWritesLeaveTheTrackAndTheBaseAcceptsEverything) {
  engine::testing::TestWorld w;
  auto* picky = w.CreateWith<PickyAnimation>("Picky");
  picky->SetStateUp(AnimationBase::AnimationState::FIRE);
  // A refused first write leaves the track at its starting value, NOANIMATION.
  EXPECT_EQ(picky->StateUp(), AnimationBase::AnimationState::NOANIMATION);
  picky->SetStateUp(AnimationBase::AnimationState::IDLE_UP);
  EXPECT_EQ(picky->StateUp(), AnimationBase::AnimationState::IDLE_UP);

  auto* plain = w.CreateWith<AnimationBase>("Plain");
  // The base stores whatever it is given and keeps its tracks apart: unlike in AnimationPlayer, a
  // death on the upper track does not also set the lower one.
  plain->SetStateUp(AnimationBase::AnimationState::DEAD3);
  plain->SetStateDown(AnimationBase::AnimationState::KICK);
  EXPECT_EQ(plain->StateUp(), AnimationBase::AnimationState::DEAD3);
  EXPECT_EQ(plain->StateDown(), AnimationBase::AnimationState::KICK);
  EXPECT_EQ(plain->GetCurrentForceType(), 0);
  engine::LogCapture log;
  plain->Run();
  EXPECT_EQ(log.Count("Plain run!"), 1);
}

}  // namespace
