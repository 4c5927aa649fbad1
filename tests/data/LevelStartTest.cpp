// The level-scene start (player, camera, ground height, music hand-over, clip-event caches)
// and the run statistics of a scene.
#include <gtest/gtest.h>

#include "app/RegisterAll.h"
#include "audio/AudioEventInitial.h"
#include "data/DataCenter.h"
#include "data/GameMain.h"
#include "data/MissionMgr.h"
#include "engine/Engine.h"
#include "engine/testing/TestWorld.h"
#include "soldier/animation/AnimationPlayer.h"
#include "soldier/controller/PlayerContral.h"

namespace {

// Builds a small level scene in a fresh TestWorld for each test. DataCenter and
// GameMain::CurrentPlayer are static and outlive that world, so they are cleared both before and
// after a test.
class LevelStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAllTypes();
    DataCenter::Reset();
    GameMain::CurrentPlayer = nullptr;
  }
  void TearDown() override {
    // TearDown runs before the fixture's members are destroyed, so the static handle is cleared
    // while the world it points into still exists.
    GameMain::CurrentPlayer = nullptr;
    DataCenter::Reset();
  }

  // Three inactive player soldiers and the scene's GameMain, woken with the given character.
  GameMain* StartLevel(int charactor, int players = 3) {
    // Set before the GameMain object is activated, because the choice is used when GameMain wakes.
    DataCenter::State().SetCurrentCharactor(charactor);
    for (int i = 0; i < players; ++i) {
      engine::GameObject* p = w.Create("Player" + std::to_string(i));
      // Starts on GUN3, so finding GUN1 later shows that the level start changed the gun.
      p->AddComponent<PlayerContral>()->_currnetGun = GunSystem::PLAYERGUN::GUN3;
      // The gun is the player's first child; the activation test reaches it through GetChild(0).
      w.Create("Gun")->transform().SetParent(&p->transform());
      p->SetActive(false);
      soldiers.push_back(p);
    }
    engine::GameObject* host = w.Create("GameMain");
    // The host stays inactive while the component is added and Players is filled. On an active
    // object GameMain would wake at once and find the list empty.
    host->SetActive(false);
    auto* main = host->AddComponent<GameMain>();
    for (auto* p : soldiers) main->Players.emplace_back(p);
    host->SetActive(true);
    return main;
  }

  engine::testing::TestWorld w;
  // The players in list order, so character n is at index n - 1. StartLevel appends, so a test
  // that calls it twice must clear the list in between.
  std::vector<engine::GameObject*> soldiers;
};

TEST_F(LevelStartTest, TheChosenCharacterIsActivatedWithItsFirstGun) {
  for (int charactor : {1, 3}) {
    soldiers.clear();
    StartLevel(charactor);
    // Characters count from 1: character 3 is the player at index 2.
    const size_t chosen = static_cast<size_t>(charactor - 1);
    ASSERT_TRUE(GameMain::CurrentPlayer);
    EXPECT_EQ(GameMain::CurrentPlayer.get(), soldiers[chosen]);
    for (size_t i = 0; i < soldiers.size(); ++i) {
      EXPECT_EQ(soldiers[i]->activeSelf(), i == chosen) << charactor << " " << i;
    }
    EXPECT_TRUE(soldiers[chosen]->transform().GetChild(0)->gameObject().activeSelf());
    EXPECT_EQ(soldiers[chosen]->GetComponent<PlayerContral>()->CurrnetGun(), GunSystem::PLAYERGUN::GUN1);
    EXPECT_FLOAT_EQ(GameMain::GroundHigh, -0.06932223f);
  }
}

TEST_F(LevelStartTest, AMissingPlayerEntryIsLoggedAndLeavesNoPlayer) {
  engine::LogCapture log;
  // Character 2 needs index 1, but the scene has one player. That player must stay inactive and
  // not be taken as a replacement.
  StartLevel(2, 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NO CurrentPlayer !"));
  EXPECT_FALSE(GameMain::CurrentPlayer);
  EXPECT_FALSE(soldiers[0]->activeSelf());
  EXPECT_FALSE(GameMain::cameraContral);
}

TEST_F(LevelStartTest, TheMenuMusicGivesWayAndClipEventCachesStartEmpty) {
  DataState& state = DataCenter::State();
  engine::GameObject* music = w.Create("MenuAudio");
  state.audio = music;
  state.bgmName = "Menu_bgm";
  // Both maps are static, so names cached by an earlier scene would survive into this one unless
  // the level start clears them.
  AudioEventInitial::NameMap["Soldier"] = 1;
  AnimationPlayer::NameMap["Soldier"] = 1;
  StartLevel(1);
  w.Step(1);
  EXPECT_FALSE(state.audio);
  EXPECT_TRUE(state.bgmName.empty());
  EXPECT_TRUE(AudioEventInitial::NameMap.empty());
  EXPECT_TRUE(AnimationPlayer::NameMap.empty());
}

class MissionMgrTest : public LevelStartTest {
 protected:
  // Starts a level with one player and returns the run's MissionMgr after one frame. LevelSystem
  // has to exist before Instance() is called, since that is the object the component gets added
  // to, and the frame lets its start run before a test looks at the record.
  MissionMgr* Begin(float playerX) {
    StartLevel(1, 1);
    soldiers[0]->transform().SetPosition({playerX, 0.0f, 0.0f});
    engine::GameObject* levelSystem = w.Create("LevelSystem");
    (void)levelSystem;
    MissionMgr* mgr = MissionMgr::Instance();
    w.Step(1);
    return mgr;
  }
};

TEST_F(MissionMgrTest, StartReplacesTheRunRecordAndKeepsCountingTime) {
  DataCenter::State().m_missionTempData.Time = 12.0f;
  DataCenter::State().m_missionTempData.Score = 500;
  MissionMgr* mgr = Begin(0.0f);
  ASSERT_TRUE(mgr);
  EXPECT_EQ(&mgr->gameObject(), engine::GameObject::Find("LevelSystem"));
  EXPECT_EQ(DataCenter::State().m_missionTempData.Score, 0);
  EXPECT_EQ(DataCenter::State().m_missionTempData.Time, 0.0f);
  // The old record's 12 seconds carry over into the manager and one frame is added, about 12.0167,
  // while the record itself restarts at zero. The tolerance is far below one frame, so a frame too
  // many or too few fails.
  EXPECT_NEAR(mgr->time, 12.0f + 1.0f / 60.0f, 1e-4f);
  EXPECT_EQ(mgr->playerContral.get(), soldiers[0]->GetComponent<PlayerContral>());
  EXPECT_EQ(MissionMgr::Instance(), mgr);  // cached
}

TEST_F(MissionMgrTest, DistanceIsTruncatedTowardZero) {
  MissionMgr* mgr = Begin(0.0f);
  ASSERT_TRUE(mgr);
  // The negative cases tell truncation from rounding down: -0.9 gives 0 and -1.5 gives -1, where
  // floor would give -1 and -2.
  for (auto [x, expected] : {std::pair{3.7f, 3}, {-0.9f, 0}, {-1.5f, -1}, {0.0f, 0}}) {
    soldiers[0]->transform().SetPosition({100.0f + x, 0.0f, 0.0f});
    // With the start at 100 and the player at 100 + x, the distance covered is x. Both are set
    // before the step that recomputes it.
    mgr->soureX = 100.0f;
    w.Step(1);
    EXPECT_EQ(DataCenter::State().m_missionTempData.distance, expected) << x;
  }
}

TEST_F(MissionMgrTest, EachDeathAddsAKillAndAScoreFrom23To74) {
  MissionMgr* mgr = Begin(0.0f);
  ASSERT_TRUE(mgr);
  auto& record = DataCenter::State().m_missionTempData;
  // Start values outside the expected range on either side, so the first death replaces both.
  int low = 1000, high = 0;
  // There are 52 possible scores from 23 to 74; 400 deaths make it very likely that both ends turn
  // up.
  for (int i = 0; i < 400; ++i) {
    const int before = record.Score;
    mgr->DeadMessage(0, {1.0f, 0.0f, 0.0f}, 3);
    low = std::min(low, record.Score - before);
    high = std::max(high, record.Score - before);
  }
  EXPECT_EQ(mgr->kills, 400);
  EXPECT_EQ(record.emenyKill, 400);
  EXPECT_EQ(low, 23);
  EXPECT_EQ(high, 74);
}

TEST_F(MissionMgrTest, KillsByWeaponKindAndNoneForTheMachineGun) {
  MissionMgr* mgr = Begin(0.0f);
  ASSERT_TRUE(mgr);
  auto& r = DataCenter::State().m_missionTempData;
  // The pointers lead into the live record, so each check reads the counter as it stands after
  // AddKill.
  const std::pair<WeaponType, int*> kinds[] = {
      {WeaponType::Knife, &r.weaponKnifeKill},
      {WeaponType::Handgun, &r.weaponHandgunKill},
      {WeaponType::AssaultRifle, &r.weaponAssaultRifleKill},
      {WeaponType::SubmachineGun, &r.weaponSubmachineGunKill},
      {WeaponType::Shotgun, &r.weaponShotgunKill},
      {WeaponType::SniperRifle, &r.weaponSniperKill},
      {WeaponType::RPG, &r.weaponRPGKill},
  };
  for (auto [type, counter] : kinds) {
    mgr->AddKill(type);
    EXPECT_EQ(*counter, 1) << WeaponTypeName(type);
  }
  // A copy, not a reference, because r goes on changing with the record.
  const DataState::MissionTempData before = r;
  mgr->AddKill(WeaponType::MachineGun);
  mgr->AddKill(static_cast<WeaponType>(42));
  for (auto [type, counter] : kinds) EXPECT_EQ(*counter, 1) << WeaponTypeName(type);
  EXPECT_EQ(r.emenyKill, before.emenyKill);
}

TEST_F(MissionMgrTest, InstanceIsLoggedMissingAndSearchedAgainInANewScene) {
  {
    // The inner scope ends the capture before the scene gets its objects. With neither a
    // MissionMgr nor a LevelSystem there is nothing to return.
    engine::LogCapture log;
    EXPECT_EQ(MissionMgr::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "No MissionMgr  Sceneling!"));
  }
  engine::GameObject* placed = w.Create("Stats");
  MissionMgr* first = placed->AddComponent<MissionMgr>();
  // A component already in the scene is found whatever its object is called; the name LevelSystem
  // matters only when one has to be added.
  EXPECT_EQ(MissionMgr::Instance(), first);
  engine::DestroyImmediate(placed);
  // The cached pointer must not outlive its object. After the destruction the search runs again,
  // finds nothing, and only succeeds once a LevelSystem exists.
  EXPECT_EQ(MissionMgr::Instance(), nullptr);
  w.Create("LevelSystem");
  MissionMgr* added = MissionMgr::Instance();
  ASSERT_TRUE(added);
  EXPECT_EQ(added->gameObject().name(), "LevelSystem");
}

}  // namespace
