/*
 * Feeds JSON table sources to `TableBuilder::Build` as text and checks both ways it can end. A
 * good source yields the class name, row count and encoded bytes, which are compared with the
 * game's own codec or decoded back through it. A bad source yields an empty result and fills the
 * `error` argument, whose text has to locate the mistake. The last test walks the builder's own
 * list of class names to confirm that they can be built.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "data/tables/HeroData.h"
#include "data/tables/ManAIList.h"
#include "data/tables/NumericalData.h"
#include "tools/tablegen/TableBuilder.h"

namespace {

// Two scripts; `second` is spliced in as the second row.
std::string Scripts(const std::string& second) {
  // The text goes in verbatim, so a case can splice in something that is no record at all, such as
  // 7. The first row stays valid, so an error has to point at row 1, counting from zero.
  return R"({"class": "ManAIList", "rows": [
    {"ID": "A", "AIActions": [{"actionUp": 4, "actionDown": 0, "type": 0, "param": 6}], "NextID": "B"},
    )" + second +
         "]}";
}
const std::string kGoodSecond =
    R"({"ID": "B", "AIActions": [{"actionUp": 0, "actionDown": 2, "type": 1, "param": 1.5}], "NextID": "A"})";

}  // namespace

TEST(TableBuilder, WritesWhatTheGamesWriterWritesForTheSameRows) {
  std::string error;
  // The source is passed as text; "s.json" is just the label put in front of error messages.
  auto table = TableBuilder::Build(Scripts(kGoodSecond), "s.json", error);
  ASSERT_TRUE(table) << error;
  EXPECT_EQ(table->className, "ManAIList");
  EXPECT_EQ(table->rows, 2u);
  // The same rows as in the JSON, with each action in the order actionUp, actionDown, type, param:
  // the first is {4, 0, 0, 6}.
  std::vector<ManAIList> rows{{"A", {{4, 0, 0, 6.0f}}, "B"}, {"B", {{0, 2, 1, 1.5f}}, "A"}};
  // Comparing all bytes ties the builder to the encoder's layout, so a change to one without the
  // other fails here.
  EXPECT_EQ(table->bytes, table_codec::EncodeTable(rows));

  // Enums are written as their numbers; floats keep their exact value.
  auto heroes = TableBuilder::Build(R"({"class": "HeroData", "rows": [{"name": "X", "hp": 0.1, "hpIncrease": 0,
      "def": -2.5, "defIncrease": 1e-3, "moveSpeed": 6, "exp": 0, "expM": 1.15, "unlock": 3, "price": 60}]})",
                                    "h.json", error);
  ASSERT_TRUE(heroes) << error;
  // Reading the bytes back with the codec shows that they are a usable table and not merely that
  // the build succeeded.
  auto back = table_codec::DecodeTable<HeroData>(heroes->bytes, "h");
  ASSERT_TRUE(back && back->size() == 1u);
  // The source gives `unlock` as 3, which must come back as this enumerator.
  EXPECT_EQ(back->at(0).unlock, HeroData::UnLockType::crystal);
  // Exact equality is intended. 0.1 has no exact binary form, so this holds only if the JSON
  // number is narrowed to the same float as the literal.
  EXPECT_EQ(back->at(0).hp, 0.1f);
  EXPECT_EQ(back->at(0).defIncrease, 1e-3f);
  EXPECT_EQ(back->at(0).expM, 1.15f);

  // A record nested in another class is named with a plus sign between the outer and inner names.
  // No rows at all is still a valid table.
  auto empty = TableBuilder::Build(R"({"class": "NumericalData+MedalData", "rows": []})", "e.json", error);
  ASSERT_TRUE(empty) << error;
  auto none = table_codec::DecodeTable<NumericalData::MedalData>(empty->bytes, "e");
  // Separates a failed decode from a table that decoded to zero rows.
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty());
}

TEST(TableBuilder, BadSourcesAreRefusedNamingFileRowAndMember) {
  struct Case {
    std::string source;
    // A fragment to look for, not the whole message, so some cases leave out the file and row
    // prefix or the parser's own wording.
    std::string error;
  };
  // The cases run from the top-level object through missing, unknown and repeated members to wrong
  // values. Messages add the row's ID in brackets where one is expected, but not for a repeated
  // member, a null ID or a row that is no object. The range cases sit just outside their types:
  // 2147483648 is one above the largest Int32, and 1e39 exceeds the largest float, about 3.4e38.
  const Case cases[] = {
      {R"({"class": "ManAIList", "rows": [)", "s.json: not valid JSON: "},
      {"[]", "s.json: a table source is one object"},
      {R"({"class": "Nope", "rows": []})", "s.json: unknown record class 'Nope'"},
      {R"({"rows": []})", "s.json: \"class\" must name"},
      {R"({"class": "ManAIList"})", "s.json: \"rows\" must be an array"},
      {R"({"class": "ManAIList", "rows": [], "notes": ""})", "s.json: unknown key 'notes'"},
      {R"({"class": "ManAIList", "class": "ManAIList", "rows": []})", "s.json: key 'class' is given twice"},
      {Scripts(R"({"ID": "B", "AIActions": [], "NextId": "A"})"),
       "s.json: row 1 (ID \"B\"): unknown member 'NextId' (ManAIList has ID, AIActions, NextID)"},
      {Scripts(R"({"ID": "B", "AIActions": []})"), "s.json: row 1 (ID \"B\"): member 'NextID' is missing"},
      {Scripts(R"({"ID": "B", "AIActions": [], "NextID": "A", "ID": "C"})"),
       "s.json: row 1: member 'ID' is given twice"},
      {Scripts(R"({"ID": "B", "AIActions": [{"actionUp": 0, "actionDown": 2, "type": 1, "param": 1, "type": 0}],
                   "NextID": "A"})"),
       "s.json: row 1: member 'type' is given twice"},
      {Scripts(
           R"({"ID": "B", "AIActions": [{"actionUp": "2", "actionDown": 2, "type": 1, "param": 1}], "NextID": ""})"),
       "s.json: row 1 (ID \"B\"): AIActions[0].actionUp: expected a whole number (Int32), found the string \"2\""},
      {Scripts(
           R"({"ID": "B", "AIActions": [{"actionUp": 1.5, "actionDown": 2, "type": 1, "param": 1}], "NextID": ""})"),
       "AIActions[0].actionUp: expected a whole number (Int32), found the number 1.5"},
      {Scripts(R"({"ID": "B", "AIActions": [{"actionUp": 2147483648, "actionDown": 2, "type": 1, "param": 1}],
                   "NextID": ""})"),
       "AIActions[0].actionUp: the number 2147483648 is out of the Int32 range"},
      {Scripts(
           R"({"ID": "B", "AIActions": [{"actionUp": 0, "actionDown": 2, "type": 1, "param": 1e39}], "NextID": ""})"),
       "AIActions[0].param: the number 1e+39 is out of the Single range"},
      {Scripts(
           R"({"ID": "B", "AIActions": [{"actionUp": 0, "actionDown": 2, "type": 1, "param": true}], "NextID": ""})"),
       "AIActions[0].param: expected a number (Single), found true"},
      {Scripts(R"({"ID": "B", "AIActions": {}, "NextID": ""})"), "row 1 (ID \"B\"): AIActions: expected an array"},
      {Scripts(R"({"ID": null, "AIActions": [], "NextID": ""})"), "row 1: ID: expected a string, found null"},
      {Scripts("7"), "s.json: row 1: expected an object of ManAIList, found the number 7"},
      {Scripts(R"({"ID": "B", "AIActions": [[]], "NextID": ""})"),
       "AIActions[0]: expected an object of AIAction_cfg, found an array"},
  };
  for (const Case& c : cases) {
    // Declared inside the loop so that a message left by the previous case cannot satisfy this
    // one.
    std::string error;
    EXPECT_FALSE(TableBuilder::Build(c.source, "s.json", error)) << c.source;
    EXPECT_NE(error.find(c.error), std::string::npos) << "got: " << error << "\nwant: " << c.error;
  }
}

TEST(TableBuilder, EveryRecordClassOfTheGameCanBeNamed) {
  auto names = TableBuilder::ClassNames();
  // A sample of names that must be listed, both top-level and nested ones.
  for (const char* name : {"DesignerData+Weapon", "NumericalData+Mission_Level", "HeroData", "TroopRule", "MissionData",
                           "DesignerData+BuildingGroupData", "NumericalData+Property", "ZombieData"})
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
  std::string error;
  // Each listed name is also built with no rows, so a name that is listed but cannot be built
  // fails. The message includes the builder's error.
  for (const std::string& name : names)
    EXPECT_TRUE(TableBuilder::Build(R"({"class": ")" + name + R"(", "rows": []})", "n.json", error)) << error;
}
