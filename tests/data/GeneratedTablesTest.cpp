// The tables the build makes from content/tables, read on their own through the game's readers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>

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

namespace fs = std::filesystem;
using engine::testing::TestWorld;

namespace {

// Returns -1 for a table that could not be read, which keeps a failed read apart from a table that
// was read and has 0 rows.
long Rows(const auto& table) { return table ? static_cast<long>(table->size()) : -1; }

// Every table the game reads, by resource path, with the reader the game reads it through.
const std::map<std::string, std::function<long()>>& GameReaders() {
  using D = DesignerData;
  using N = NumericalData;
  // Built once, on the first call. The entries are lambdas, so nothing is read until a test calls
  // one, and the read then goes through the TestWorld alive at that moment. A key is the full
  // resource path, blanks included ("Numerical_ levels level " ends in one), while most readers
  // take the name without "DATA/". Role and EnemyRule sit outside that folder.
  static const std::map<std::string, std::function<long()>> readers{
      {"DATA/Numerical_ levels level ", [] { return Rows(N::Read<N::Mission_Level>("Numerical_ levels level ")); }},
      {"DATA/Designer_ LevelMode", [] { return Rows(D::Read<D::LevelMode>("Designer_ LevelMode")); }},
      {"DATA/Numerical_ character", [] { return Rows(N::Read<N::CharacterData>("Numerical_ character")); }},
      {"DATA/Designer_ Characters", [] { return Rows(D::Read<D::Character>("Designer_ Characters")); }},
      {"DATA/Numerical_ enemy", [] { return Rows(N::Read<N::EnemyData>("Numerical_ enemy")); }},
      {"DATA/Designer_ Enemy", [] { return Rows(D::Read<D::Enemy>("Designer_ Enemy")); }},
      {"DATA/Numerical_ weapon", [] { return Rows(N::Read<N::Weapon>("Numerical_ weapon")); }},
      {"DATA/Numerical_ weapons unlock level and price",
       [] { return Rows(N::Read<N::Weapons_Unlock_Level>("Numerical_ weapons unlock level and price")); }},
      {"DATA/Designer_ Weapon", [] { return Rows(D::Read<D::Weapon>("Designer_ Weapon")); }},
      {"DATA/Numerical_ active skill", [] { return Rows(N::Read<N::Active_Skill>("Numerical_ active skill")); }},
      {"DATA/Designer_ ActiveSkill", [] { return Rows(D::Read<D::Active_Skill>("Designer_ ActiveSkill")); }},
      {"DATA/Numerical_ medal", [] { return Rows(N::Read<N::MedalData>("Numerical_ medal")); }},
      {"DATA/Designer_ Medal", [] { return Rows(D::Read<D::MedalData>("Designer_ Medal")); }},
      {"DATA/BuildingGroupData", [] { return Rows(D::Read<D::BuildingGroupData>("BuildingGroupData")); }},
      {"DATA/Designer_ BossAttack", [] { return Rows(N::Read<D::BossAttack>("Designer_ BossAttack")); }},
      {"DATA/ManAIList", [] { return Rows(ManAIListReader::Read()); }},
      {"DATA/EnemyAI", [] { return Rows(EnemyAIDataReader::Read()); }},
      {"DATA/Mission", [] { return Rows(MissionDataReader::Read()); }},
      {"DATA/MissionEnemy", [] { return Rows(MissionEnemyDataReader::Read()); }},
      {"DATA/MissionMiddle", [] { return Rows(MissionMiddleDataReader::Read()); }},
      {"DATA/Medal", [] { return Rows(MedalDataReader().Read()); }},
      {"DATA/BossAI", [] { return Rows(BossAIDataReader().Read()); }},
      {"Role", [] { return Rows(HeroDataReader().Read()); }},
      {"EnemyRule", [] { return Rows(TroopRuleReader().Read()); }},
  };
  return readers;
}

// The row count of each table source under content/tables, by the resource path it builds.
std::map<std::string, long> SourceRows() {
  std::map<std::string, long> rows;
  fs::path dir = TestWorld::ContentDir() / "tables";
  for (auto& entry : fs::recursive_directory_iterator(dir)) {
    // Folders come up in the recursive walk too, and this skips them along with other file types.
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto node = engine::DataNode::ParseJson(text);
    // A source that does not parse, or has no "rows", counts as -1. The test checks for more than
    // 0 rows because a failed read also gives -1, and the two would compare as equal.
    const engine::DataNode* list = node ? node->Find("rows") : nullptr;
    fs::path resource = fs::relative(entry.path(), dir);
    // The key is the path below tables/ without its extension: DATA/Mission.json gives
    // "DATA/Mission", and Role.json, whose parent path is empty, gives "Role". generic_string()
    // keeps the slashes forward, as in the keys of GameReaders().
    rows[(resource.parent_path() / resource.stem()).generic_string()] = list ? static_cast<long>(list->size()) : -1;
  }
  return rows;
}

}  // namespace

// Compares sources and readers in both directions, so a table added to only one side fails: first
// each source must have a reader that returns its row count, then each reader must have a source.
TEST(GeneratedTables, EverySourceIsBuiltAndReadsBackWithItsRows) {
  auto roots = engine::DefaultExtraContentRoots();
  ASSERT_EQ(roots.size(), 1u) << "the build names its generated content folder";
  // The generated folder alone, so that nothing else can stand in for a table it lacks.
  TestWorld w({.contentRoot = roots.front()});
  // Capturing starts before the first read, so an error logged by one of the readers reaches the
  // last check even when the row counts agree.
  engine::LogCapture log;
  auto sources = SourceRows();
  std::set<std::string> unread;
  for (auto& [path, rows] : sources) {
    auto reader = GameReaders().find(path);
    if (reader == GameReaders().end()) {
      // Collected instead of failing here, so the remaining tables are still compared.
      unread.insert(path);
      continue;
    }
    EXPECT_GT(rows, 0) << path << ": the source lists no rows";
    EXPECT_EQ(reader->second(), rows) << path;
  }
  // The streamed message is evaluated only when the check fails, so begin() is not dereferenced on
  // an empty set. The same holds for front() in the error check below.
  EXPECT_TRUE(unread.empty()) << "a source no reader reads: " << *unread.begin();
  for (auto& [path, read] : GameReaders()) EXPECT_TRUE(sources.count(path)) << path << " has no source";
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty()) << log.Texts(engine::LogLevel::Error).front();
}

// Searches the whole content folder, subfolders included, for built .bytes files. The message
// names the first one found and is evaluated only on failure, when the list has an entry.
TEST(GeneratedTables, NoTableIsLeftInTheContentFolder) {
  std::vector<std::string> committed;
  for (auto& entry : fs::recursive_directory_iterator(TestWorld::ContentDir()))
    if (entry.path().extension() == ".bytes") committed.push_back(entry.path().string());
  EXPECT_TRUE(committed.empty()) << committed.front()
                                 << ": a table kept in content/ would hide the one built from content/tables";
}
