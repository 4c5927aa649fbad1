/*
 * Checks how DataConf turns table resources and the weapon XML into lookup maps, and how its
 * lookups answer. The maps are built when DataConf is constructed, so a TestWorld with the right
 * content root has to exist first, and a log capture too where build messages are checked. The
 * first tests use the game's own tables; later ones use a temporary folder filled with faulty
 * rows, whose effect shows in the maps and in exact log texts. The last two tests call the price
 * order and the enemy hit rates directly, without content.
 */
#include <gtest/gtest.h>

#include <functional>

#include "data/conf/BossAttackInitial.h"
#include "data/conf/DataConf.h"
#include "data/conf/WeaponInfoMapInitial.h"
#include "engine/testing/TestWorld.h"
#include "tests/data/TempContent.h"

using engine::LogLevel;
using engine::testing::TestWorld;

TEST(DataConf, BuildsTheGamesTablesWithoutComplaint) {
  TestWorld w;
  engine::LogCapture log;
  DataConf conf;
  // The streamed text is evaluated only when the check fails, so front() isn't called on an empty
  // list.
  EXPECT_TRUE(log.Texts(LogLevel::Error).empty()) << log.Texts(LogLevel::Error).front();
  EXPECT_EQ(conf.GetCharacterInfo(1).DData.Name, "FALCON");
  EXPECT_EQ(conf.GetCharacterInfoByName("CASSOWARY").NData->Id, "4");
  EXPECT_EQ(conf.GetMission_Level_KRV(3).NData.Level, 3);
  EXPECT_EQ(conf.GetMedalCount(), 31);
  EXPECT_EQ(conf.GetSkillCount(), 18);
  EXPECT_EQ(conf.GetUpgradeExp(3), 600);
  EXPECT_EQ(conf.GetLevelModeName(LevelMode::Dash), "Dash");
  EXPECT_TRUE(conf.GetEnemyInfo(7));
  EXPECT_TRUE(conf.GetEnemyDesignInfo(10));
  // The three-way join of the run's default gun.
  const WeaponInfo_KRV* mp5 = conf.GetWeaponInfoByID(1008);
  // An assertion, because the lines below follow the pointer.
  ASSERT_TRUE(mp5);
  // The designer and numerical rows are pointers that may be null, while the unlock row is held by
  // value.
  ASSERT_TRUE(mp5->DWeapons && mp5->NWeapon);
  EXPECT_EQ(mp5->DWeapons->Name, "MP5");
  EXPECT_EQ(mp5->NWeapon->Id, "1008");
  EXPECT_EQ(mp5->NWeapon_unlock_level.Cost, 0);
  // Compares addresses: both lookups have to lead to the same entry, not to two equal copies.
  EXPECT_EQ(conf.GetWeaponInfoByName("AK47"), conf.GetWeaponInfoByID(1007));
  // The characters' starting weapons, the shop lists by kind and the knives all answer.
  for (const char* name :
       {"W_SubmachineGun00", "W_Handgun00", "W_SniperRifle00", "W_Shotgun00", "W_AssaultRifle00", "W_RPG00"})
    EXPECT_TRUE(conf.GetWeaponInfoByName(name)) << name;
  EXPECT_EQ(conf.GetWeaponCount(WeaponType::Handgun), 3);
  EXPECT_EQ(conf.GetWeaponInfo(WeaponType::Handgun, 0).DWeapons->Name, "W_Handgun00");
  // Knives are found through the character's name, which ends the weapon's name, as in
  // W_Knife_OSPREY.
  auto knives = conf.GetColdWeaponByCharacter("OSPREY");
  ASSERT_EQ(knives.size(), 1u);
  EXPECT_EQ(knives[0].name, "W_Knife_OSPREY");
  EXPECT_EQ(conf.m_weaponInfoMap.At(WeaponType::RPG).size(), 3u);
}

// Fixes which lookups throw on a missing key and which answer null, and which of the latter write
// to the log. Callers depend on the difference, so moving a lookup from one group to the other is
// a change of behaviour.
TEST(DataConf, MissingKeysFailWhereTheyShouldAndLogWhereTheyShould) {
  TestWorld w;
  DataConf conf;
  // Wrapped in functions so that one loop can try them all and name the one that didn't throw.
  // Medal positions start at 1, so with 31 medals both 0 and 32 are outside; weapon positions
  // start at 0, so with three handguns 3 is the first one past the end.
  std::vector<std::pair<const char*, std::function<void()>>> failing{
      {"reward", [&] { conf.GetMission_Level_KRV(999); }},
      {"mode", [&] { conf.GetLevelModeName(static_cast<LevelMode>(2)); }},
      {"scene name", [&] { conf.GetLevelSceneName(LevelScene::Level01); }},
      {"scene desc", [&] { conf.GetLevelSceneDesc(LevelScene::Level02); }},
      {"character", [&] { conf.GetCharacterInfo(9); }},
      {"character name", [&] { conf.GetCharacterInfoByName("NOBODY"); }},
      {"crosshair", [&] { conf.GetCrosshairParam(1); }},
      {"camera", [&] { conf.GetCameraParam(1); }},
      {"ai", [&] { conf.GetAIParam(1); }},
      {"armour count", [&] { conf.GetArmorCount(ArmorEffectType::HpMax); }},
      {"item count", [&] { conf.GetItemCount(ItemEffectType::AddHp); }},
      {"armour", [&] { conf.GetArmorInfo(ArmorEffectType::HpMax, 0); }},
      {"item", [&] { conf.GetItemInfo(ItemEffectType::AddHp, 0); }},
      {"armour name", [&] { conf.GetArmorInfoByName("A"); }},
      {"item name", [&] { conf.GetItemInfoByName("I"); }},
      {"medal index 0", [&] { conf.GetMedalInfoByIndex(0); }},
      {"medal index past the end", [&] { conf.GetMedalInfoByIndex(32); }},
      {"medal id", [&] { conf.GetMedalInfoById(1); }},
      {"building group", [&] { conf.GetBuildingGroup(999); }},
      {"building groups of a level", [&] { conf.GetLevelBuildingGroups(99); }},
      {"building", [&] { conf.GetBuilding(1); }},
      {"weapon kind", [&] { conf.GetWeaponCount(static_cast<WeaponType>(42)); }},
      {"weapon index", [&] { conf.GetWeaponInfo(WeaponType::Handgun, 3); }},
      {"negative weapon index", [&] { conf.GetWeaponInfo(WeaponType::Handgun, -1); }},
  };
  // Any exception type will do; only the fact of throwing is fixed here.
  for (auto& [name, call] : failing) EXPECT_ANY_THROW(call()) << name;
  // The type checks are the way to ask first: they answer false for a kind whose count and info
  // lookups throw.
  EXPECT_FALSE(conf.ArmorTypeCheck(ArmorEffectType::HpMax));
  EXPECT_FALSE(conf.ItemTypeCheck(ItemEffectType::GodLike));

  // Begins only now, so messages from building the tables and from the throwing calls stay out of
  // the lists compared below.
  engine::LogCapture log;
  EXPECT_FALSE(conf.GetEnemyInfo(99));
  EXPECT_FALSE(conf.GetEnemyDesignInfo(99));
  // Enemy lookups answer null silently. This has to be checked before the weapon and skill
  // lookups, which do log.
  EXPECT_TRUE(log.lines().empty());
  EXPECT_FALSE(conf.GetWeaponInfoByName("Nope"));
  EXPECT_FALSE(conf.GetWeaponInfoByID(4242));
  EXPECT_FALSE(conf.GetSkillInfoByName("99"));
  // Four texts from three calls, because the skill lookup writes its key first and then the
  // complaint.
  EXPECT_EQ(log.Texts(LogLevel::Info),
            (std::vector<std::string>{"No Such Weapon  Nope!", "No Such Weapon  4242!", "99", "No Such Skill  99!"}));
  log.Clear();
  conf.GetLevelModeDesc(LevelMode::Survive2);
  // Even a successful lookup logs: first the name of the mode, then its number.
  EXPECT_EQ(log.Texts(LogLevel::Info), (std::vector<std::string>{"Survive2", "5"}));
  log.Clear();
  conf.GetWeaponCount(WeaponType::SubmachineGun);
  EXPECT_EQ(log.Texts(LogLevel::Info), (std::vector<std::string>{"SubmachineGun"}));
}

namespace {

// A small set of tables that shows the builders' joins, orders and complaints.
void WriteFixtureTables(TempContent& c) {
  using DW = DesignerData::Weapon;
  using NU = NumericalData::Weapons_Unlock_Level;
  using NW = NumericalData::Weapon;
  // The last number is the price: zero or more is money, a negative one is crystals, so -30 means
  // 30 crystals. Only weapon 11 gets a row in all three weapon tables.
  c.Table("Numerical_ weapons unlock level and price",
          std::vector<NU>{{"11", 1, 500}, {"12", 1, 0}, {"13", 1, 1200}, {"14", 1, -30}, {"15", 1, -10}, {"16", 1, 5}});
  // Weapon 16 is of another type, so it has to stay out of the handgun list. Row 77 has no unlock
  // row.
  c.Table("Designer_ Weapon", std::vector<DW>{{"11", "1", "A"},
                                              {"12", "1", "B"},
                                              {"13", "1", "C"},
                                              {"14", "1", "D"},
                                              {"15", "1", "E"},
                                              {"16", "2", "F"},
                                              {"77", "1", "Orphan"}});
  c.Table("Numerical_ weapon", std::vector<NW>{{"11", 5}, {"88", 5}});
  // Leading zeros are dropped from the key: "012" meets designer row 12, and "03" collides with
  // "3". Designer row 4 has no numerical partner.
  c.Table("Numerical_ active skill", std::vector<NumericalData::Active_Skill>{{"012"}, {"3"}, {"03"}});
  c.Table("Designer_ ActiveSkill", std::vector<DesignerData::Active_Skill>{{"12", "Twelve"}, {"4", "Four"}});
  // The ids are out of order so that position and id can't be confused: 30 is first, 10 second, 20
  // third. The last row repeats id 10.
  c.Table("Designer_ Medal",
          std::vector<DesignerData::MedalData>{
              {30, "M30", "Kill", "5"}, {10, "M10", "Kill", "1"}, {20, "M20", "Run", "0"}, {10, "Again"}});
  c.Table("Numerical_ medal", std::vector<NumericalData::MedalData>{{10, 111}, {99, 5}});
  c.Table("Numerical_ levels level ", std::vector<NumericalData::Mission_Level>{{1, 10, 1}, {1, 20, 2}});
  c.Table("Designer_ LevelMode", std::vector<DesignerData::LevelMode>{{5, {"Survive II"}, {"first", "second"}}});
  // Different ids but the same name, to show that the name has to be unique as well.
  c.Table("Designer_ Characters", std::vector<DesignerData::Character>{{"1", "A"}, {"2", "A"}});
  c.Table("Numerical_ character", std::vector<NumericalData::CharacterData>{{"1", 3}, {"5", 3}});
  c.Table("Numerical_ enemy", std::vector<NumericalData::EnemyData>{});
  c.Table("Designer_ Enemy", std::vector<DesignerData::Enemy>{{3, 3, 1.0f}});
  DesignerData::BuildingGroupData g;
  std::vector<DesignerData::BuildingGroupData> groups;
  // Neither sorted nor grouped by level, so the result shows whether table order survives. Group 9
  // alone belongs to level 2.
  for (int id : {5, 2, 9, 4}) {
    g.Id = id;
    g.level = id == 9 ? 2 : 1;
    groups.push_back(g);
  }
  c.Table("BuildingGroupData", groups);
  c.Table("Designer_ BossAttack", std::vector<DesignerData::BossAttack>{{1, "a"}, {1, "b"}, {2, "c"}});
  // The first knife's description holds a backslash and an n as two characters, to be turned into
  // a line break. The other elements try a weapon nested in a group, a repeated name, a number
  // that can't be read and a second Weapons element.
  c.Text("Conf/Conf.xml",
         "<Conf><Weapons>"
         "<Weapon Type=\"0\" Name=\"W_Knife_FALCON\" Desc=\"sharp\\nand quick\" UnlockLevel=\"1\" UnlockMoney=\"0\" "
         "UnlockCrystal=\"0\" AmmoCapacity=\"0\" AmmoAmount=\"0\" AttrDMG=\"1\" AttrRPM=\"2\" AttrACC=\"3\" "
         "Crosshair=\"0\" Camera=\"1\"/>"
         "<Group><Weapon Type=\"0\" Name=\"W_Knife_OSPREY\" UnlockLevel=\"1\" UnlockMoney=\"0\" UnlockCrystal=\"0\" "
         "AmmoCapacity=\"0\" AmmoAmount=\"0\" AttrDMG=\"1\" AttrRPM=\"2\" AttrACC=\"3\" Crosshair=\"0\" "
         "Camera=\"1\"/></Group>"
         "<Weapon Type=\"0\" Name=\"W_Knife_FALCON\" UnlockLevel=\"1\" UnlockMoney=\"0\" UnlockCrystal=\"0\" "
         "AmmoCapacity=\"0\" AmmoAmount=\"0\" AttrDMG=\"1\" AttrRPM=\"2\" AttrACC=\"3\" Crosshair=\"0\" Camera=\"1\"/>"
         "<Weapon Type=\"1\" Name=\"NoNumber\" UnlockLevel=\"x\"/>"
         "</Weapons><Weapons><Weapon Type=\"5\" Name=\"Later\"/></Weapons></Conf>");
}

}  // namespace

TEST(DataConf, BuildersJoinOrderAndReportTheirRows) {
  TempContent c;
  WriteFixtureTables(c);
  TestWorld w({.contentRoot = c.root});
  engine::LogCapture log;
  DataConf conf;
  // A copy taken right after building, because the log is cleared several times before the counts
  // at the end.
  const auto errors = log.Texts(LogLevel::Error);

  // Money prices first, cheapest first; then crystal prices, smallest first.
  std::vector<std::string> order;
  for (int i = 0; i < conf.GetWeaponCount(WeaponType::Handgun); ++i)
    order.push_back(conf.GetWeaponInfo(WeaponType::Handgun, i).NWeapon_unlock_level.Id);
  // The prices in this order are 0, 500, 1200, -10 and -30. Crystals are compared by amount, so
  // -10 comes before -30.
  EXPECT_EQ(order, (std::vector<std::string>{"12", "11", "13", "15", "14"}));
  EXPECT_TRUE(conf.GetWeaponInfoByID(11)->NWeapon);
  EXPECT_FALSE(conf.GetWeaponInfoByID(12)->NWeapon);  // an entry even without its numerical row
  // Cleared so that the message found below can only come from this lookup.
  log.Clear();
  EXPECT_FALSE(conf.GetWeaponInfoByID(77));  // a designer row alone makes no entry
  EXPECT_TRUE(log.Contains(LogLevel::Info, "No Such Weapon  77!"));
  EXPECT_FALSE(conf.GetWeaponInfoByName("Orphan"));

  // Skills: "012" is skill "12"; iteration follows the numerical table.
  EXPECT_TRUE(conf.GetSkillInfoByName("12"));
  EXPECT_EQ(conf.GetSkillInfoByName("12")->DASkill->Name, "Twelve");
  // Zeros are dropped while building and not while looking up, so the spelling used in the table
  // no longer finds the skill.
  EXPECT_FALSE(conf.GetSkillInfoByName("012"));
  std::vector<std::string> skills;
  for (auto& [key, s] : conf.GetSkillInfoMap()) skills.push_back(key);
  // "03" became "3", which was already there, so it adds no third entry; designer row 4 adds none
  // either.
  EXPECT_EQ(skills, (std::vector<std::string>{"12", "3"}));

  // Medals by designer row position, whatever their ids.
  EXPECT_EQ(conf.GetMedalCount(), 3);
  // Positions are counted from 1, in designer table order.
  EXPECT_EQ(conf.GetMedalInfoByIndex(1).id, 30);
  EXPECT_EQ(conf.GetMedalInfoByIndex(2).id, 10);
  EXPECT_EQ(conf.GetMedalInfoByIndex(3).id, 20);
  EXPECT_EQ(conf.GetMedalInfoById(10).rewardMoney, 111);
  EXPECT_EQ(conf.GetMedalInfoById(10).index, 2);
  // Medal 30 has no numerical row but is kept with no money, while its condition value still comes
  // from the text "5" in the designer row.
  EXPECT_EQ(conf.GetMedalInfoById(30).rewardMoney, 0);
  EXPECT_EQ(conf.GetMedalInfoById(30).conditionParam, 5);
  EXPECT_EQ(conf.GetMedalInfoById(30).rewardDesc, "Money");
  EXPECT_EQ(conf.GetMedalInfoById(30).gameCenterScore, 100);

  // Level 1 occurs twice with 10 and 20; the first row stays.
  EXPECT_EQ(conf.GetMission_Level_KRV(1).NData.Money, 10);
  EXPECT_EQ(conf.GetLevelModeDesc(LevelMode::Survive2), "first");
  // The second character is left out of the map by id too, although its id is unique.
  EXPECT_FALSE(conf.m_characterInfoMap.Contains(2));  // the same name twice
  // Enemy 3 has only a designer row: the joined lookup finds nothing, the design lookup still
  // does.
  EXPECT_FALSE(conf.GetEnemyInfo(3));
  EXPECT_TRUE(conf.GetEnemyDesignInfo(3));
  std::vector<int> level1;
  for (auto& g : conf.GetLevelBuildingGroups(1)) level1.push_back(g.Id);
  EXPECT_EQ(level1, (std::vector<int>{5, 2, 4}));
  EXPECT_EQ(conf.GetBuildingGroup(9).level, 2);

  // The XML table: descendants of the first "Weapons" of the document element, in order.
  const auto& knives = conf.m_weaponInfoMap.At(WeaponType::Knife);
  // Three knives are read but the repeated name is skipped. The nested one counts, in document
  // order.
  ASSERT_EQ(knives.size(), 2u);
  EXPECT_EQ(knives[0].desc, "sharp\nand quick");
  EXPECT_EQ(knives[1].name, "W_Knife_OSPREY");
  EXPECT_EQ(knives[0].attrACC, 3);
  EXPECT_EQ(conf.GetColdWeaponByCharacter("FALCON").size(), 1u);
  EXPECT_FALSE(conf.m_weaponInfoMapByName.Contains("NoNumber"));
  EXPECT_FALSE(conf.m_weaponInfoMapByName.Contains("Later"));  // only the first "Weapons" counts

  // Compares whole texts and not fragments, so the message that starts with 77 isn't counted again
  // under the same text without a number. Several builders share a text, so one count can add up
  // complaints from different tables.
  auto count = [&](const std::string& text) { return std::count(errors.begin(), errors.end(), text); };
  EXPECT_EQ(count("NumericalData.Weapon has no such ID !"), 3);  // weapon 88, medal 99, character 5
  EXPECT_EQ(count("77 DesignerData.Weapon has no such ID !"), 1);
  EXPECT_EQ(count("DesignerData.Weapon has no such ID !"), 1);  // skill 4
  EXPECT_EQ(count("WeaponInfoMapInitial Re ID !"), 3);          // reward level 1, skill 03, character name A
  EXPECT_EQ(count("MedalInfoMapInitial Re ID !"), 1);
  EXPECT_EQ(count("Conf/Conf: repeated weapon W_Knife_FALCON skipped"), 1);
  EXPECT_EQ(count("Conf/Conf: weapon NoNumber has no number in UnlockLevel; skipped"), 1);

  // Run on a map of its own with a cleared log, because its complaint about a repeated id reads
  // the same as those counted above. The first of the two rows with id 1 stays.
  OrderedMap<int, DesignerData::BossAttack> attacks;
  log.Clear();
  BossAttackInitial::Initial(attacks);
  EXPECT_EQ(attacks.size(), 2u);
  EXPECT_EQ(attacks.At(1).Name, "a");
  EXPECT_EQ(log.Count("WeaponInfoMapInitial Re ID !"), 1);
}

// Separates a table that is present but empty, which is accepted silently, from one that is
// missing, which is logged as an error. Both leave empty maps and neither stops the construction.
TEST(DataConf, EmptyOrMissingTablesGiveEmptyMaps) {
  TempContent c;
  c.Table("BuildingGroupData", std::vector<DesignerData::BuildingGroupData>{});
  TestWorld w({.contentRoot = c.root});
  engine::LogCapture log;
  DataConf conf;
  EXPECT_TRUE(conf.m_buildingGroupsMapById.empty());
  EXPECT_TRUE(conf.m_weaponInfoMapByID_KRV.empty());
  EXPECT_EQ(conf.GetMedalCount(), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "table resource 'DATA/Designer_ Weapon' is missing"));
  // Read together with the line above: the only table written here must not be named in any error.
  EXPECT_FALSE(log.Contains(LogLevel::Error, "BuildingGroupData"));
}

TEST(DataConf, SortCompareIsTheShopsPriceOrder) {
  auto entry = [](int cost) {
    WeaponInfo_KRV e;
    e.NWeapon_unlock_level.Cost = cost;
    return e;
  };
  struct Case {
    int a, b;
    bool aFirst;
  };
  // Unequal pairs with a sorting rule of their own are tried both ways round. Free counts as a
  // money price, so 0 comes before -1. Equal prices give false, as sorting needs a strict order.
  for (Case k : std::vector<Case>{{0, 500, true},
                                  {500, 0, false},
                                  {1200, -10, true},
                                  {-10, 1200, false},
                                  {-10, -30, true},
                                  {-30, -10, false},
                                  {0, -1, true},
                                  {7, 7, false}})
    EXPECT_EQ(WeaponInfoMapInitial::SortCompare(entry(k.a), entry(k.b)), k.aFirst) << k.a << " " << k.b;
}

// The hit rate is the hits needed, divided by the rounds fired in the player's survival time and
// by the two enemies in the fight. That time shrinks from 10 s in week 1 to 5 s in week 50: 4 /
// 100 / 2 = 0.02, then 4 / 50 / 2 = 0.04. Week 18 is 17 of the 49 steps along, and week 100 gives
// the same as week 50.
TEST(DataConf, EnemyDifficultyFallsOverFiftyWeeksThenHolds) {
  EnemyDataCalcParam p;
  p.m_playerBaseHp = 100;
  p.m_playerDeadTimeBegin = 10;
  p.m_playerDeadTimeEnd = 5;
  // Limits of 1 lie far above the expected rates, so they don't cut off the results.
  p.m_maxEnemyShotRate = 1;
  p.m_maxEnemyHeadshotRate = 1;
  p.m_maxEnemyInFightCount = 2;
  struct Case {
    int week;
    float shotRate, headShotRate;
  };
  // Damage 25 needs 4 hits; 600 rounds a minute is one every 0.1 s.
  for (Case c : std::vector<Case>{{1, 0.02f, 0.0f}, {18, 4.0f / (100.0f - 17.0f * 50.0f / 49.0f) / 2.0f, 0.0f},
                                  {50, 0.04f, 0.01f}, {100, 0.04f, 0.01f}}) {
    // Start values that no case expects, so an output left unwritten fails the check.
    float shot = -1, head = -1;
    p.EnemyDataCalc(25, 600, c.week, shot, head);
    EXPECT_NEAR(shot, c.shotRate, 1e-5f) << c.week;
    EXPECT_NEAR(head, c.headShotRate, 1e-5f) << c.week;
  }
}
