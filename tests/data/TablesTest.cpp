/*
 * Tests the game's data tables from the resource file to typed rows. The first tests read the real
 * content and temporary folders through the game's readers; the later ones build or alter an
 * engine::nrbf::Document in memory, write it to bytes and pass it to table_codec. A table that
 * cannot be bound gives an empty result and an error in the log naming the table, row or member,
 * so most tests check both. The altered documents cover what the game's own encoder does not
 * write: unknown members, long runs of nulls, shared objects and layouts that do not match.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <filesystem>
#include <fstream>

#include "data/tables/BossAIData.h"
#include "data/tables/DesignerData.h"
#include "data/tables/EnemyAIData.h"
#include "data/tables/HeroData.h"
#include "data/tables/ManAIList.h"
#include "data/tables/MedalData.h"
#include "data/tables/MissionData.h"
#include "data/tables/MissionEnemyData.h"
#include "data/tables/MissionMiddleData.h"
#include "data/tables/NumericalData.h"
#include "data/tables/TroopRule.h"
#include "engine/testing/TestWorld.h"
#include "tests/data/TempContent.h"

namespace fs = std::filesystem;
using engine::testing::TestWorld;

namespace {

// A failed read counts as 0 rows here. Each count expected below is above 0, so it cannot pass for
// a table.
size_t Rows(const auto& table) { return table ? table->size() : 0; }

}  // namespace

TEST(Tables, EveryContentTableReadsWithItsRows) {
  TestWorld w;
  engine::LogCapture log;
  EXPECT_EQ(Rows(NumericalData::Read<NumericalData::Mission_Level>("Numerical_ levels level ")), 30u);
  EXPECT_EQ(Rows(DesignerData::Read<DesignerData::LevelMode>("Designer_ LevelMode")), 6u);
  EXPECT_EQ(Rows(NumericalData::Read<NumericalData::CharacterData>("Numerical_ character")), 4u);
  EXPECT_EQ(Rows(DesignerData::Read<DesignerData::Character>("Designer_ Characters")), 4u);
  EXPECT_EQ(Rows(NumericalData::Read<NumericalData::EnemyData>("Numerical_ enemy")), 11u);
  EXPECT_EQ(Rows(DesignerData::Read<DesignerData::Enemy>("Designer_ Enemy")), 10u);
  EXPECT_EQ(Rows(NumericalData::Read<NumericalData::Weapon>("Numerical_ weapon")), 24u);
  EXPECT_EQ(Rows(NumericalData::Read<NumericalData::Weapons_Unlock_Level>("Numerical_ weapons unlock level and price")),
            29u);
  EXPECT_EQ(Rows(DesignerData::Read<DesignerData::Weapon>("Designer_ Weapon")), 29u);
  EXPECT_EQ(Rows(NumericalData::Read<NumericalData::Active_Skill>("Numerical_ active skill")), 6u);
  EXPECT_EQ(Rows(DesignerData::Read<DesignerData::Active_Skill>("Designer_ ActiveSkill")), 6u);
  EXPECT_EQ(Rows(NumericalData::Read<NumericalData::MedalData>("Numerical_ medal")), 31u);
  EXPECT_EQ(Rows(DesignerData::Read<DesignerData::MedalData>("Designer_ Medal")), 31u);
  EXPECT_EQ(Rows(DesignerData::Read<DesignerData::BuildingGroupData>("BuildingGroupData")), 42u);
  // This table's row type belongs to DesignerData but is read through NumericalData; the row type
  // and the reader class are independent.
  EXPECT_EQ(Rows(NumericalData::Read<DesignerData::BossAttack>("Designer_ BossAttack")), 16u);
  EXPECT_EQ(Rows(ManAIListReader::Read()), 19u);
  EXPECT_EQ(Rows(EnemyAIDataReader::Read()), 10u);
  EXPECT_EQ(Rows(MissionDataReader::Read()), 12u);
  EXPECT_EQ(Rows(MissionEnemyDataReader::Read()), 4u);
  EXPECT_EQ(Rows(MissionMiddleDataReader::Read()), 13u);
  EXPECT_EQ(Rows(MedalDataReader().Read()), 20u);
  EXPECT_EQ(Rows(BossAIDataReader().Read()), 5u);
  EXPECT_EQ(Rows(HeroDataReader().Read()), 4u);
  EXPECT_EQ(Rows(TroopRuleReader().Read()), 5u);
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());

  auto weapons = DesignerData::Read<DesignerData::Weapon>("Designer_ Weapon");
  ASSERT_TRUE(weapons);
  // Looked up by ID, so reordering the rows does not break the check.
  auto mp5 = std::find_if(weapons->begin(), weapons->end(), [](auto& r) { return r.Id == "1008"; });
  ASSERT_NE(mp5, weapons->end());
  EXPECT_EQ(mp5->Name, "MP5");
  auto scripts = ManAIListReader::Read();
  EXPECT_FALSE(scripts->front().AIActions.empty());
  auto heroes = HeroDataReader().Read();
  EXPECT_EQ(heroes->back().unlock, HeroData::UnLockType::crystal);
}

TEST(Tables, TheRewardTableNameKeepsItsTrailingBlank) {
  TestWorld w;
  engine::LogCapture log;
  EXPECT_TRUE(NumericalData::Read<NumericalData::Mission_Level>("Numerical_ levels level "));
  // Resource names are matched exactly. Trimming the name anywhere along the way would lose this
  // table.
  EXPECT_FALSE(NumericalData::Read<NumericalData::Mission_Level>("Numerical_ levels level"));
}

TEST(Tables, RoleAndEnemyRuleLiveAtTheResourceRoot) {
  TempContent c;
  // The tables are put under DATA/ first, where their readers must not find them, and only
  // afterwards at the root.
  c.TableAt("DATA/Role", std::vector<HeroData>{{"X", 1, 0, 0, 0, 0, 0, 0, HeroData::UnLockType::gold, 5}});
  c.TableAt("DATA/EnemyRule", std::vector<TroopRule>{{{{1, 2}}}});
  TestWorld w({.contentRoot = c.root});
  engine::LogCapture log;
  EXPECT_FALSE(HeroDataReader().Read());
  EXPECT_FALSE(TroopRuleReader().Read());
  c.TableAt("Role", std::vector<HeroData>{{"X", 1, 0, 0, 0, 0, 0, 0, HeroData::UnLockType::gold, 5}});
  c.TableAt("EnemyRule", std::vector<TroopRule>{{{{1, 2}, {3, 4}}}});
  // Unloads between the two rounds, so that the second read does not depend on what the resources
  // kept from the first.
  engine::Resources::UnloadUnusedAssets();
  auto heroes = HeroDataReader().Read();
  ASSERT_TRUE(heroes);
  EXPECT_EQ(heroes->at(0).unlock, HeroData::UnLockType::gold);
  auto rules = TroopRuleReader().Read();
  ASSERT_TRUE(rules);
  ASSERT_EQ(rules->at(0).troops.size(), 2u);
  // Each pair in the rule is a soldier ID and a number, in that order: {3, 4} is four of soldier
  // 3.
  EXPECT_EQ(rules->at(0).troops[1].soliderId, 3);
  EXPECT_EQ(rules->at(0).troops[1].number, 4);
}

TEST(Tables, RecordsRoundTripThroughTheirStreams) {
  MissionData m;
  m.ID = "7";
  m.Level = 3;
  m.SceneID = "2";
  m.Prpose = "Hold the bridge.";
  m.Enemys = {"1", "4"};
  m.MissileMiddleNumber = {1, 3};
  // Both values are exact in binary, so the round trip can be compared with plain equality.
  m.EnemyDistance = {6.5f, -0.25f};
  ManAIList script{"A", {{0, 2, 1, 1.5f}, {4, 7, 0, 3.0f}}, "B"};
  // The same record is written twice and the second copy is checked, which also shows that the
  // first was read to its end and no further.
  auto missions = table_codec::DecodeTable<MissionData>(table_codec::EncodeTable(std::vector{m, m}), "t");
  ASSERT_TRUE(missions);
  ASSERT_EQ(missions->size(), 2u);
  EXPECT_EQ(missions->at(1).Prpose, m.Prpose);
  EXPECT_EQ(missions->at(1).Enemys, m.Enemys);
  EXPECT_EQ(missions->at(1).MissileMiddleNumber, m.MissileMiddleNumber);
  EXPECT_EQ(missions->at(1).EnemyDistance, m.EnemyDistance);
  // AIs was never filled, so this covers a list that goes out empty and must come back empty.
  EXPECT_TRUE(missions->at(1).AIs.empty());
  auto scripts = table_codec::DecodeTable<ManAIList>(table_codec::EncodeTable(std::vector{script}), "t");
  ASSERT_TRUE(scripts);
  ASSERT_EQ(scripts->at(0).AIActions.size(), 2u);
  EXPECT_EQ(scripts->at(0).AIActions[1].actionDown, 7);
  EXPECT_EQ(scripts->at(0).AIActions[1].param, 3.0f);
  EXPECT_EQ(scripts->at(0).NextID, "B");
}

TEST(Tables, AnotherClassEmptyTablesAndDamagedStreams) {
  TempContent c;
  // Medal rows stored under the enemy table's name: the class recorded in the stream decides, not
  // the resource name.
  c.TableAt("DATA/Designer_ Enemy", std::vector<NumericalData::MedalData>{{1, 2}});
  c.TableAt("DATA/Numerical_ medal", std::vector<NumericalData::MedalData>{});
  auto good = table_codec::EncodeTable(std::vector<NumericalData::MedalData>{{1, 2}, {3, 4}});
  // A valid stream with its last five bytes cut off.
  c.Raw("DATA/Damaged.bytes", std::vector<uint8_t>(good.begin(), good.end() - 5));
  TestWorld w({.contentRoot = c.root});
  engine::LogCapture log;
  EXPECT_FALSE(DesignerData::Read<DesignerData::Enemy>("Designer_ Enemy"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the root is not an array of DesignerData+Enemy"));
  auto empty = NumericalData::Read<NumericalData::MedalData>("Numerical_ medal");
  // An empty table is a successful read with no rows, which callers can tell from a failed one.
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
  // Cleared so that the checks below cannot match a message from the reads above.
  log.Clear();
  EXPECT_FALSE(NumericalData::Read<NumericalData::MedalData>("Damaged"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NRBF: cannot read DATA/Damaged"));
  // A resource that is absent gets another message than one that is there but cannot be decoded,
  // so the log tells the two apart.
  EXPECT_FALSE(NumericalData::Read<NumericalData::MedalData>("Missing"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "table resource 'DATA/Missing' is missing"));
}

TEST(Tables, AStreamWhoseMembersDoNotFitIsNoTable) {
  // The same class name with a member of another type, and with a member missing.
  using engine::nrbf::BinaryType;
  using engine::nrbf::PrimitiveType;
  // Builds a layout under the medal class's name with chosen members. Names and types run in
  // parallel, so both lists must have the same length and order. The 2 is the library ID
  // registered in the document below.
  auto layout = [](std::vector<std::string> names, std::vector<engine::nrbf::TypeRef> types) {
    return std::make_shared<engine::nrbf::ClassLayout>(
        engine::nrbf::ClassLayout{"NumericalData+MedalData", 2, false, true, std::move(names), std::move(types)});
  };
  engine::nrbf::Document d;
  d.rootId = 1;
  d.libraries[2] = "L";
  // Object 1 is the root array and its one element refers to object 2, the row. Libraries are kept
  // in a map of their own, so library 2 and object 2 do not clash.
  d.objects.emplace(1, engine::nrbf::ArrayObject({BinaryType::Class, PrimitiveType::Null, "NumericalData+MedalData", 2},
                                                 {engine::nrbf::Reference{2}}));
  d.objects.emplace(
      2, engine::nrbf::ClassObject(layout({"Id", "Reward"}, {{BinaryType::Primitive, PrimitiveType::Int32},
                                                             {BinaryType::Primitive, PrimitiveType::Single}}),
                                   {int32_t{1}, 2.0f}));
  engine::LogCapture log;
  // The class name matches, so the refusal comes from the member's type: Reward is a Single where
  // an Int32 is expected. The binder does not convert.
  EXPECT_FALSE(table_codec::DecodeTable<NumericalData::MedalData>(engine::nrbf::Writer::Write(d), "t"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "row 0: member Reward: expected an Int32"));
  // Only the row is exchanged; the root array still refers to it by ID. Reward is now absent from
  // the layout as well as from the values.
  d.objects.at(2) =
      engine::nrbf::ClassObject(layout({"Id"}, {{BinaryType::Primitive, PrimitiveType::Int32}}), {int32_t{1}});
  EXPECT_FALSE(table_codec::DecodeTable<NumericalData::MedalData>(engine::nrbf::Writer::Write(d), "t"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "member Reward is missing"));
  // A row that is the root array itself: a cycle the binder refuses by type.
  d.objects.at(1) = engine::nrbf::ArrayObject({BinaryType::Class, PrimitiveType::Null, "NumericalData+MedalData", 2},
                                              {engine::nrbf::Reference{1}});
  // The decode has to return with a refusal here and not follow the reference round and round.
  EXPECT_FALSE(table_codec::DecodeTable<NumericalData::MedalData>(engine::nrbf::Writer::Write(d), "t"));
}

// Rows of one class share its layout, and the binder works out where each member sits once
// per layout; each row is still read from its own values, and numbers keep their bits.
TEST(Tables, RowsSharingALayoutAreEachBoundFromTheirOwnValues) {
  using engine::nrbf::BinaryType;
  using engine::nrbf::PrimitiveType;
  // The members are listed as Reward, then Id, so the values {50, 1} must bind as Reward 50 and Id
  // 1. A binder that went by position would swap them.
  auto shared = std::make_shared<engine::nrbf::ClassLayout>(engine::nrbf::ClassLayout{
      "NumericalData+MedalData",
      2,
      false,
      true,
      {"Reward", "Id"},
      {{BinaryType::Primitive, PrimitiveType::Int32}, {BinaryType::Primitive, PrimitiveType::Int32}}});
  engine::nrbf::Document d;
  d.rootId = 1;
  d.libraries[2] = "L";
  d.objects.emplace(1, engine::nrbf::ArrayObject({BinaryType::Class, PrimitiveType::Null, "NumericalData+MedalData", 2},
                                                 {engine::nrbf::Reference{2}, engine::nrbf::Reference{3}}));
  d.objects.emplace(2, engine::nrbf::ClassObject(shared, {int32_t{50}, int32_t{1}}));
  d.objects.emplace(3, engine::nrbf::ClassObject(shared, {int32_t{70}, int32_t{2}}));
  // Uses the Decoder on the document directly, without writing it to bytes first, so the shared
  // layout reaches the binder as it was built.
  auto rows = table_codec::Decoder(d, "t", 100).Table<NumericalData::MedalData>();
  ASSERT_TRUE(rows);
  EXPECT_EQ(rows->at(0).Id, 1);
  EXPECT_EQ(rows->at(1).Id, 2);
  EXPECT_EQ(rows->at(1).Reward, 70);
  // The second row lacks a value its layout names.
  d.objects.at(3) = engine::nrbf::ClassObject(shared, {int32_t{70}});
  engine::LogCapture log;
  EXPECT_FALSE(table_codec::Decoder(d, "t", 100).Table<NumericalData::MedalData>());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "row 1: member Id is missing"));

  MissionData m;
  // A NaN with extra bits set and a negative zero: values that a conversion on the way could
  // change unnoticed.
  m.EnemyDistance = {std::bit_cast<float>(uint32_t{0x7FC00123}), -0.0f, 3.5f};
  m.MissileMiddleNumber = {INT32_MIN, 0, 9};
  auto missions = table_codec::DecodeTable<MissionData>(table_codec::EncodeTable(std::vector{m}), "t");
  ASSERT_TRUE(missions);
  ASSERT_EQ(missions->at(0).EnemyDistance.size(), 3u);
  // Compared as bits because a NaN is not equal even to itself, and -0.0f equals 0.0f. Only the
  // bits show that the payload and the sign survived.
  EXPECT_EQ(std::bit_cast<uint32_t>(missions->at(0).EnemyDistance[0]), 0x7FC00123u);
  EXPECT_EQ(std::bit_cast<uint32_t>(missions->at(0).EnemyDistance[1]), 0x80000000u);
  EXPECT_EQ(missions->at(0).MissileMiddleNumber, m.MissileMiddleNumber);
}

namespace {

// A table encoded by our own writer, then changed into what another writer of the format
// may write: its rows are then written as class-with-id records of the first row's layout.
template <class T>
engine::nrbf::Document Encoded(const std::vector<T>& rows) {
  // Stops at the document, before any bytes are written, so that a test can alter the objects
  // first.
  return table_codec::Encoder().Table(rows);
}

// Calls f with each class object other than the root. For the flat tables used here these are the
// rows; a table with nested records, such as the actions of ManAIList, would have those visited
// too.
template <class F>
void ForEachRow(engine::nrbf::Document& d, F&& f) {
  for (auto& [id, object] : d.objects)
    if (auto* c = std::get_if<engine::nrbf::ClassObject>(&object); c && id != d.rootId) f(*c);
}

// Sets a row's member to a value, by its name.
void SetMember(engine::nrbf::ClassObject& c, const std::string& name, engine::nrbf::Value v) {
  // The name must be in the row's layout, since the position found is used without a check.
  const auto& names = c.memberNames();
  c.values[static_cast<size_t>(std::find(names.begin(), names.end(), name) - names.begin())] = std::move(v);
}

}  // namespace

TEST(Tables, ATableFromAnotherWriterIsRead) {
  // Forty rows with every member but the id null, two members this game does not know (of
  // types the game's tables never use) and the rows' ids shared with another table's text.
  std::vector<DesignerData::Weapon> rows(40);
  // The IDs run from "1000" to "1039", so the last row can be told from the rest.
  for (size_t i = 0; i < rows.size(); ++i) rows[i].Id = std::to_string(1000 + i);
  engine::nrbf::Document d = Encoded(rows);
  std::shared_ptr<engine::nrbf::ClassLayout> layout;
  ForEachRow(d, [&](engine::nrbf::ClassObject& c) {
    // A copy is changed instead of the layout the encoder made, and it is taken once so that all
    // forty rows can share it.
    if (!layout) layout = std::make_shared<engine::nrbf::ClassLayout>(*c.layout);
  });
  ASSERT_TRUE(layout);
  layout->memberNames.insert(layout->memberNames.end(), {"Stamp", "Rank"});
  // Types are added in the order of the names above: Stamp is the DateTime, Rank the Int16.
  layout->memberTypes.push_back({engine::nrbf::BinaryType::Primitive, engine::nrbf::PrimitiveType::DateTime});
  layout->memberTypes.push_back({engine::nrbf::BinaryType::Primitive, engine::nrbf::PrimitiveType::Int16});
  // The ID must not belong to an object the encoder already made, because emplace leaves an
  // existing entry as it is.
  d.objects.emplace(900, std::string("Shared"));
  ForEachRow(d, [&](engine::nrbf::ClassObject& c) {
    c.layout = layout;
    // Starts at 1 to keep the first value, which is the ID.
    for (size_t m = 1; m < c.values.size(); ++m) c.values[m] = engine::nrbf::Value{};
    // The two added values follow the order of the new names. Leaving one out would make the row
    // shorter than its layout.
    c.values.push_back(engine::nrbf::DateTime{630'000'000'000'000'000});
    c.values.push_back(int16_t{-3});
    // Has to come after the loop that sets the members to null, which would otherwise wipe the
    // reference.
    SetMember(c, "Desc", engine::nrbf::Reference{900});
  });
  engine::LogCapture log;
  auto table = table_codec::DecodeTable<DesignerData::Weapon>(engine::nrbf::Writer::Write(d), "other writer");
  ASSERT_TRUE(table) << (log.lines().empty() ? "" : log.lines().back().text);
  ASSERT_EQ(table->size(), 40u);
  EXPECT_EQ(table->at(39).Id, "1039");
  // A null text is read as an empty one, not as an error.
  EXPECT_EQ(table->at(39).Name, "");
  EXPECT_EQ(table->at(39).Desc, "Shared");
}

TEST(Tables, RunsOfNullsAreReadAndTheBindingHoldsWhatFitsItsBudget) {
  MissionData m;
  m.ID = "1";
  // With one entry, Enemys is the only text array of length 1 in the document, which is how the
  // helper below finds it.
  m.Enemys = {"a"};
  engine::nrbf::Document d = Encoded(std::vector{m});
  // Replaces that array with "a" followed by n nulls and returns the bytes. This changes d: the
  // array no longer has one element, so a second call needs a newly encoded document.
  auto nulls = [&](size_t n) {
    for (auto& [id, object] : d.objects)
      if (auto* a = std::get_if<engine::nrbf::ArrayObject>(&object);
          a && a->element.type == engine::nrbf::BinaryType::String && a->size() == 1)
        *a = [&] {
          engine::nrbf::ArrayObject many(a->element);
          many.push_back(std::string("a"));
          // The nulls are added as a run and not one by one, which keeps the document small even
          // for two thousand million of them.
          many.AppendNulls(n);
          return many;
        }();
    return engine::nrbf::Writer::Write(d);
  };
  engine::LogCapture log;
  // Ten thousand nulls in a stream of a few hundred bytes: empty texts.
  auto bytes = nulls(10'000);
  ASSERT_LT(bytes.size(), 1000u);
  auto table = table_codec::DecodeTable<MissionData>(bytes, "nulls");
  ASSERT_TRUE(table);
  // The first "a" and the 10,000 nulls.
  ASSERT_EQ(table->at(0).Enemys.size(), 10'001u);
  EXPECT_EQ(table->at(0).Enemys.back(), "");
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
  // The longest run the format allows is read, and is more than a table of this size holds.
  d = Encoded(std::vector{m});
  // With the "a" in front, the array has 0x7FFFFFFF elements, the largest 32-bit signed length.
  // The table must be refused by the budget, not by running out of memory.
  table = table_codec::DecodeTable<MissionData>(nulls(0x7FFFFFFE), "many nulls");
  EXPECT_FALSE(table);
  // The log held no errors before this read, so the refusal reports exactly one and does not
  // repeat it per element.
  ASSERT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
  EXPECT_NE(log.Texts(engine::LogLevel::Error)[0].find("table many nulls: row 0: member Enemys:"), std::string::npos);
}

TEST(Tables, AnObjectSharedByManyRowsCannotBlowUpTheTable) {
  // The same two shared objects are used in both cases; only the number of rows referring to them
  // decides whether the table fits.
  struct Case {
    size_t rows;
    bool fits;
  };
  for (const Case c : {Case{20, true}, Case{400, false}}) {
    engine::nrbf::Document d = Encoded(std::vector<MissionData>(c.rows));
    // One text of 60 kB and one array of 500 texts, both referred to by every row.
    d.objects.emplace(100'000, std::string(60'000, 'p'));
    // Both IDs lie far above those the encoder gives to at most 400 rows and their lists, so they
    // do not meet an existing object.
    d.objects.emplace(100'001, engine::nrbf::ArrayObject({engine::nrbf::BinaryType::String},
                                                         std::vector<engine::nrbf::Value>(500, std::string("e"))));
    ForEachRow(d, [&](engine::nrbf::ClassObject& row) {
      // A row stores only a reference, but the bound record owns its text. Twenty rows thus grow
      // to about 1.2 MB of text and 400 rows to 24 MB, from a stream that hardly grows. The budget
      // has to count what is bound, not what is read.
      SetMember(row, "Prpose", engine::nrbf::Reference{100'000});
      SetMember(row, "Enemys", engine::nrbf::Reference{100'001});
    });
    const auto bytes = engine::nrbf::Writer::Write(d);
    ASSERT_LT(bytes.size(), 150'000u) << c.rows;  // while 400 rows would hold 30 MB
    engine::LogCapture log;
    auto table = table_codec::DecodeTable<MissionData>(bytes, "shared");
    EXPECT_EQ(table.has_value(), c.fits) << c.rows;
    if (c.fits) {
      EXPECT_EQ(table->back().Prpose.size(), 60'000u);
      EXPECT_EQ(table->back().Enemys.size(), 500u);
    } else {
      // Decoding stops at the first row over the budget, so there is one error and not one for
      // each remaining row.
      ASSERT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
      EXPECT_NE(log.Texts(engine::LogLevel::Error)[0].find("over the decode budget"), std::string::npos);
    }
  }
}

TEST(Tables, RewritingWithFewerRowsReadsBackExactlyTheSecondSet) {
  TempContent c;
  TestWorld w({.contentRoot = c.root});
  using Row = DesignerData::Active_Skill;
  // The first set makes the longer file. If the second write did not cut it off, old bytes would
  // be left behind the new table.
  ASSERT_TRUE(DesignerData::Write("Skills",
                                  std::vector<Row>{{"1", "A", "a", "aa"}, {"2", "B", "b", "bb"}, {"3", "C", "", ""}}));
  ASSERT_TRUE(DesignerData::Write("Skills", std::vector<Row>{{"9", "Z", "z", "zz"}}));
  // Reads the written file itself from the save folder, without going through the resources, so
  // that no cached copy can answer.
  fs::path file = FileUtil::SavePath() + "/Skills.bytes";
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto rows = table_codec::DecodeTable<Row>(bytes, "Skills");
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 1u);
  EXPECT_EQ(rows->at(0).Id, "9");
  EXPECT_EQ(rows->at(0).Desc, "zz");
}

TEST(Tables, EachMissionReadIsASeparateEqualArray) {
  TestWorld w;
  auto a = MissionDataReader::Read();
  auto b = MissionDataReader::Read();
  ASSERT_TRUE(a && b);
  // Readers hand out a copy for each call, so a caller may change its rows without touching those
  // of another. The row counts still agree because only a text was changed.
  a->at(0).Prpose = "changed";
  EXPECT_NE(a->at(0).Prpose, b->at(0).Prpose);
  EXPECT_EQ(a->size(), b->size());
}
