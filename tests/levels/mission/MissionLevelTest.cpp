// The mission levels compose themselves from the mission tables: the scenery and enemies
// along the stretch, the wave encounters at the table's positions, the boss or the level's
// end by the chosen mode, and the player equipped from the chosen character.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "enemies/ai/AIInitial.h"
#include "enemies/ai/AISystem.h"
#include "engine/physics/BoxCollider.h"
#include "screens/hud/UtilUIMissionProcess.h"
#include "soldier/camera/CameraContral.h"
#include "soldier/controller/PlayerContral.h"
#include "soldier/volumes/PlayerEvent.h"
#include "soldier/weapons/BulletEmitter.h"
#include "tests/levels/mission/MissionLevelFixture.h"

namespace mission_test {
namespace {

TEST_F(MissionLevelTest, Level01HoldsWhatTheTablesSay) {
  Compose(LevelMode::Survive);
  const glm::vec2 range = composer->LevelRange;
  EXPECT_EQ(range, glm::vec2(10.0f, 250.0f));

  // Ground obstacles along the whole stretch at the mission row's spacing, on "Ground".
  std::vector<engine::GameObject*> obstacles = PlacedFrom(composer->BarrierList, 0.0f);
  ASSERT_GE(obstacles.size(), 240u / 16u);
  std::sort(obstacles.begin(), obstacles.end(),
            [](auto* a, auto* b) { return a->transform().position().x < b->transform().position().x; });
  EXPECT_GE(obstacles.front()->transform().position().x, range.x + 8.0f - 1e-3f);
  EXPECT_LE(obstacles.front()->transform().position().x, range.x + 16.0f + 1e-3f);
  EXPECT_GE(obstacles.back()->transform().position().x, range.y);
  for (size_t i = 1; i < obstacles.size(); ++i) {
    const float step = obstacles[i]->transform().position().x - obstacles[i - 1]->transform().position().x;
    EXPECT_TRUE(step >= 8.0f - 1e-3f && step <= 16.0f + 1e-3f) << step;
  }
  for (engine::GameObject* o : obstacles)
    for (auto* box : o->GetComponentsInChildren<engine::BoxCollider>(true))
      EXPECT_EQ(box->gameObject().layer(), engine::LayerMask::NameToLayer("Ground"));

  // Scenery in front and behind, without colliders.
  const std::vector<engine::GameObject*> near = PlacedFrom(composer->NearBarrierList, -5.7f);
  const std::vector<engine::GameObject*> far = PlacedFrom(composer->FarBarrierList, 4.7f);
  EXPECT_GE(near.size(), 240u / 9u);
  EXPECT_GE(far.size(), 240u / 30u);
  for (const auto* list : {&near, &far})
    for (engine::GameObject* o : *list) EXPECT_TRUE(o->GetComponentsInChildren<engine::BoxCollider>(true).empty());

  // Enemies of the scene's kinds (row 1: kinds 1, 2, 3), each with a script its kind allows
  // and the table's hit points at the character's level.
  // (The encounters' enemies are theirs; those along the stretch sleep until the player nears.)
  std::set<const engine::GameObject*> inFights;
  for (MissileMiddleScript* fight : All<MissileMiddleScript>())
    for (const auto& group : fight->enemysGroups)
      for (const auto& enemy : group.enemys) inFights.insert(enemy.get());
  const std::vector<engine::GameObject*> enemies = Objects([&](engine::GameObject& o) {
    return !o.transform().parent() && o.GetComponent<AIInitial>() && !inFights.contains(&o);
  });
  ASSERT_GE(enemies.size(), 240u / 13u);
  const std::set<std::string> kinds{"Scout(Clone)", "Sniper(Clone)", "Commando(Clone)"};
  AISystem* ai = AISystem::Instance();
  for (engine::GameObject* enemy : enemies) {
    EXPECT_TRUE(kinds.contains(enemy->name())) << enemy->name();
    const glm::vec3 at = enemy->transform().position();
    EXPECT_TRUE(at.x > range.x && at.x < range.y + 13.0f + 4.0f) << at.x;
    EXPECT_NEAR(at.z, 0.0f, 1e-3f);
    const int kind = enemy->name() == "Scout(Clone)" ? 1 : enemy->name() == "Sniper(Clone)" ? 2 : 3;
    const auto& allowed = ai->EnemtAIHashtable.at(std::to_string(kind)).AI;
    EXPECT_NE(std::find(allowed.begin(), allowed.end(), enemy->GetComponent<AIInitial>()->AIName), allowed.end());
    const int level = composer->Level;
    const auto* numbers = DataCenter::Conf().GetEnemyInfo(DataCenter::Conf().GetEnemyDesignInfo(kind)->NId);
    EXPECT_EQ(enemy->GetComponent<PlayerProperty>()->CurrentHP, numbers->Hp[static_cast<size_t>(level)]);
  }

  // One wave encounter at the row's first position behind its trigger, asleep, its enemies
  // made and switched off; the level's end 20 beyond the stretch.
  const std::vector<MissileMiddleScript*> fights = All<MissileMiddleScript>();
  ASSERT_EQ(fights.size(), 1u);
  EXPECT_FLOAT_EQ(fights[0]->transform().position().x, 45.0f);
  EXPECT_FALSE(fights[0]->gameObject().activeSelf());
  EXPECT_FALSE(fights[0]->enemysGroups.empty());
  const std::vector<PlayerEvent*> triggers = All<PlayerEvent>();
  ASSERT_EQ(triggers.size(), 1u);
  EXPECT_FLOAT_EQ(triggers[0]->transform().position().x, 45.0f);
  EXPECT_EQ(composer->pausePos, std::vector<float>{45.0f});
  EXPECT_FLOAT_EQ(levelEnd->transform().position().x, 270.0f);
  EXPECT_TRUE(All<MissionBossScript>().empty());

  auto* bar = engine::FindObjectOfType<UtilUIMissionProcess>();
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->Range, range);

  // Reaching the level's end starts its count to the end board (the count is the trigger's
  // own; what matters here is where the composer put it).
  Reach(levelEnd->transform().position().x - 3.0f);
  EXPECT_FALSE(levelEnd->isActive);
  Reach(levelEnd->transform().position().x);
  EXPECT_TRUE(levelEnd->isActive);
  EXPECT_TRUE(DataCenter::State().GetLevelInfo()->pass);
  EXPECT_TRUE(UI("VUIControl/Block")->activeSelf()) << "the controls are covered until the board";
}

// The chosen mode decides what closes the level.
struct ModeCase {
  const char* what;
  LevelMode mode;
  size_t waveFights;
  bool boss;
  float bossX;
  bool scenery;
  float levelEndX;
  bool barShown;
};
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.what; }

class ModeTest : public MissionLevelTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ModeTest, TheModeDecidesTheEncountersAndTheEnd) {
  const ModeCase& c = GetParam();
  Compose(c.mode);
  EXPECT_EQ(All<MissileMiddleScript>().size(), c.waveFights);
  const std::vector<MissionBossScript*> bosses = All<MissionBossScript>();
  ASSERT_EQ(bosses.size(), c.boss ? 1u : 0u);
  if (c.boss) {
    EXPECT_FLOAT_EQ(bosses[0]->transform().position().x, c.bossX);
  }
  EXPECT_EQ(!PlacedFrom(composer->FarBarrierList, 4.7f).empty(), c.scenery);
  EXPECT_FLOAT_EQ(levelEnd->transform().position().x, c.levelEndX);
  EXPECT_EQ(engine::FindObjectOfType<UtilUIMissionProcess>() != nullptr, c.barShown);
  if (c.mode == LevelMode::Defence2) {
    // The second fight wakes the boss when it ends; the first only holds the player.
    const std::vector<MissileMiddleScript*> fights = All<MissileMiddleScript>();
    EXPECT_FALSE(fights[0]->ApperObject);
    EXPECT_EQ(fights[1]->ApperObject.get(), &bosses[0]->gameObject());
    EXPECT_FALSE(fights[1]->CompleteType);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeTest,
                         // (Survive itself: Level01HoldsWhatTheTablesSay.)
                         ::testing::Values(  // The stretch is 40 shorter; the boss waits at its old end.
                             ModeCase{"survive with the boss", LevelMode::Survive2, 1, true, 250, true, 270, true},
                             ModeCase{"defence", LevelMode::Defence, 2, false, 0, false, 270, false},
                             ModeCase{"defence with the boss", LevelMode::Defence2, 2, true, 20, false, 270, false},
                             ModeCase{"no level chosen", static_cast<LevelMode>(0), 1, false, 0, true, 270, true}));

TEST_F(MissionLevelTest, TheFirstFightWakesAtItsTriggerAndLeavingTheSceneThenPassesNothing) {
  Compose(LevelMode::Survive);
  MissileMiddleScript* fight = All<MissileMiddleScript>().front();
  const std::vector<MissileMiddleScript::EnemysGroup> waves = fight->enemysGroups;
  Reach(45.0f);
  EXPECT_TRUE(fight->gameObject().activeSelf());
  EXPECT_TRUE(fight->LeftBarrier->enabled() && fight->RightBarrier->enabled());
  EXPECT_TRUE(UI("VUIControl/Warn")->activeSelf());
  for (const auto& enemy : waves[0].enemys) {
    ASSERT_TRUE(enemy && enemy->activeSelf());
    EXPECT_GT(std::abs(enemy->transform().position().x - 45.0f), GameMain::cameraContral->ScreenWidth)
        << "a wave comes from beyond the screen's edge";
  }
  ASSERT_TRUE(Load("Level02"));
  w.Step();
  EXPECT_FALSE(DataCenter::State().GetLevelInfo()->pass);
}

// The chosen character's level, guns and skill become the player's.
TEST_F(MissionLevelTest, ThePlayerIsEquippedFromTheChosenCharacter) {
  DataSave& save = DataCenter::Save();
  save.SetCharacterLv(1, 3);
  CharacterEquipInfo* equip = save.GetCharacterEquipInfo(1);
  ASSERT_TRUE(equip);
  equip->weapon01 = "W_AssaultRifle00";
  save.UnlockWeapon("W_AssaultRifle00");
  save.SetWeaponDur("W_AssaultRifle00", glm::vec4(2, 1, 3, 4));
  Compose(LevelMode::Survive);

  EXPECT_EQ(composer->Level, 3);
  const CharacterInfo_KRV& character = DataCenter::Conf().GetCharacterInfo(1);
  auto* body = player->GetComponent<PlayerProperty>();
  EXPECT_EQ(body->MaxHP, character.NData->Hp[2]);
  EXPECT_EQ(body->CurrentHP, character.NData->Hp[2]);
  auto* contral = player->GetComponent<PlayerContral>();
  EXPECT_FLOAT_EQ(contral->DodgeVigour, character.NData->DodgeCost[2]);
  EXPECT_FLOAT_EQ(contral->Velocity.x, character.DData.MoveSpeed);
  EXPECT_FLOAT_EQ(contral->DodgeVelocity.x, character.DData.DodgeSpeed);

  const NumericalData::Weapon& rifle = *DataCenter::Conf().GetWeaponInfoByName("W_AssaultRifle00")->NWeapon;
  auto* gun = contral->GUNObject[0]->GetComponentInChildren<BulletEmitter>(true);
  EXPECT_EQ(gun->DamageUp, rifle.AttackUp[2]);
  EXPECT_EQ(gun->DamageDown, rifle.AttackDown[2]);
  EXPECT_FLOAT_EQ(gun->frequency, rifle.Speed[1] / 60.0f);
  EXPECT_EQ(gun->maxAmmo, rifle.Capacity[3]);
  EXPECT_EQ(gun->currentAmmo, rifle.Capacity[3]);
  EXPECT_FLOAT_EQ(gun->reloadTime, rifle.ReloadTime[4]);
  // The rifle's model hangs in the first gun holder, the holder's own look switched off.
  EXPECT_TRUE(contral->GUNObject[0]->transform().Find("Gun_AssaultRifle0(Clone)"));

  // The second gun was never bought: its table stats at level 0.
  const NumericalData::Weapon& second = *DataCenter::Conf().GetWeaponInfoByName(equip->weapon02)->NWeapon;
  auto* other = contral->GUNObject[1]->GetComponentInChildren<BulletEmitter>(true);
  EXPECT_EQ(other->DamageUp, second.AttackUp[0]);
  EXPECT_EQ(other->maxAmmo, second.Capacity[0]);
}

// Every mission scene composes from its own rows without a complaint of the composer.
class EachLevel : public MissionLevelTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(EachLevel, ComposesFromItsOwnMissionRow) {
  engine::LogCapture log;
  Compose(LevelMode::Survive, GetParam());
  const std::string scene = GetParam();
  EXPECT_EQ(composer->ID, scene.substr(scene.size() - 1));
  EXPECT_EQ(composer->ScenceID, std::stoi(composer->ID));
  EXPECT_FALSE(composer->pausePos.empty());
  EXPECT_FALSE(PlacedFrom(composer->BarrierList, 0.0f).empty());
  EXPECT_FLOAT_EQ(levelEnd->transform().position().x, composer->LevelRange.y + 20.0f);
  for (const std::string& line : log.Texts(engine::LogLevel::Error))
    EXPECT_EQ(line.find("LevelSystem"), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(Scenes, EachLevel, ::testing::Values("Level02", "Level03", "Level04"));

}  // namespace
}  // namespace mission_test
