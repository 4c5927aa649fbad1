/*
 * Reads a level's XML configuration into plain lists and answers questions about them. The
 * LevelConfWaves constructor does the reading: it loads the text, parses it, finds the sections
 * below the root and passes each to its reader, which walks the elements and converts their
 * attributes. An enemy, drop or route with an unreadable number is logged and left out while the
 * rest of the level still loads. The fight, find and survive configurations differ in whether a
 * time limit is read and in what they add on top.
 */
#include "levels/mission/LevelConf.h"

#include <charconv>
#include <string_view>

#include "data/conf/ParseInt.h"
#include "data/tables/FileUtil.h"
#include "engine/core/Log.h"

namespace {

// The result is a view into the caller's text, so that text must outlive it. Blank text gives an
// empty view. For " 12 " the first kept index is 1 and the last is 2, so the length is 2 - 1 + 1 =
// 2.
std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The whole trimmed text must be a number: "1.5" is read, "1.5s" is refused. std::from_chars
// accepts no leading plus sign, so one is removed first. On failure `out` keeps its old value,
// which LoadTimeLimit relies on.
bool ParseFloat(std::string_view text, float& out) {
  text = Trimmed(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  float value = 0.0f;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  out = value;
  return true;
}

// Upper and lower case count the same, so "True" is accepted, but "1" and "0" are not. `out` is
// untouched on failure.
bool ParseTruth(std::string_view text, bool& out) {
  std::string lower(Trimmed(text));
  for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (lower != "true" && lower != "false") return false;
  out = lower == "true";
  return true;
}

// A list attribute: split at every "/", empty names kept.
std::vector<std::string> Split(std::string_view text) {
  // "a//b" gives "a", "" and "b". Empty text gives one empty name, so the list has at least one
  // entry even when the attribute is missing.
  std::vector<std::string> parts;
  for (size_t start = 0;;) {
    const size_t slash = text.find('/', start);
    parts.emplace_back(text.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
    if (slash == std::string_view::npos) return parts;
    start = slash + 1;
  }
}

// The type test comes first because other nodes, such as processing instructions, can carry a name
// too.
bool Named(const pugi::xml_node& node, std::string_view name) {
  return node.type() == pugi::node_element && name == node.name();
}

// Every element named `name` among all descendants of `parent`, in document order.
template <class Visit>
void EachBelow(const pugi::xml_node& parent, const char* name, Visit visit) {
  struct Walker : pugi::xml_tree_walker {
    const char* name;
    Visit& visit;
    Walker(const char* n, Visit& v) : name(n), visit(v) {}
    bool for_each(pugi::xml_node& node) override {
      if (Named(node, name)) visit(node);
      // Returning true keeps the walk going; false would end it at the first match.
      return true;
    }
  } walker(name, visit);
  // traverse isn't a const method, so it is called on a copy of the handle; the copy refers to the
  // same node of the document.
  pugi::xml_node copy = parent;
  copy.traverse(walker);
}

// How an element is called in a message: its name and, when it has one, its Name or Id.
std::string Describe(const pugi::xml_node& element) {
  std::string text = std::string("<") + element.name();
  for (const char* key : {"Name", "Id"})
    if (pugi::xml_attribute a = element.attribute(key)) text += std::string(" ") + key + "=\"" + a.value() + "\"";
  return text + ">";
}

}  // namespace

void LevelConf::Fault(const pugi::xml_node& element, const std::string& what) const {
  engine::Log::Error(m_source + ": " + Describe(element) + " " + what);
}

// The search covers all descendants, not just direct children, and takes the first match in
// depth-first order. A missing section is logged and returned as a null node, which callers test
// before reading on.
pugi::xml_node LevelConf::First(const pugi::xml_node& parent, const char* name) const {
  const pugi::xml_node found = parent.find_node([name](const pugi::xml_node& n) { return Named(n, name); });
  if (!found) Fault(parent, std::string("has no <") + name + ">; it is read as empty");
  return found;
}

// ---- element readers ----

std::string LevelConf::LoadPlayerSpawnPoint(const pugi::xml_node& player) const {
  return player.attribute("SpawnPoint").value();
}

bool LevelConf::LoadBlock(const pugi::xml_node& block, Block& out) const {
  // Enable stays text here; GetBlockNameArray interprets it later.
  out.name = block.attribute("Name").value();
  out.enable = block.attribute("Enable").value();
  return true;
}

std::vector<LevelConf::Block> LevelConf::LoadBlockList(const pugi::xml_node& blocks) const {
  std::vector<Block> list;
  EachBelow(blocks, "Block", [&](const pugi::xml_node& node) {
    Block block;
    if (LoadBlock(node, block)) list.push_back(std::move(block));
  });
  return list;
}

bool LevelConf::LoadEnemy(const pugi::xml_node& enemy, EnemyConf& out) const {
  out.name = enemy.attribute("Name").value();
  out.spawnPoint = enemy.attribute("SpawnPoint").value();
  // Each key is paired with the field it fills. The first one that can't be read drops the enemy,
  // and `out` may be partly filled by then, so a caller must discard it on false.
  for (auto [key, field] : {std::pair{"AIParam", &out.aiParam}, std::pair{"PatrollingParam", &out.patrollingParam}}) {
    if (!ParseInt(enemy.attribute(key).value(), *field)) {
      Fault(enemy,
            std::string("has no integer ") + key + " (\"" + enemy.attribute(key).value() + "\"); it is left out");
      return false;
    }
  }
  return true;
}

bool LevelConf::LoadDropItem(const pugi::xml_node& dropItem, DropItemConf& out) const {
  out.name = dropItem.attribute("Name").value();
  if (!ParseFloat(dropItem.attribute("SpawnRate").value(), out.spawnRate)) {
    Fault(dropItem,
          std::string("has no number SpawnRate (\"") + dropItem.attribute("SpawnRate").value() + "\"); it is left out");
    return false;
  }
  out.spawnPoints = Split(dropItem.attribute("SpawnPoints").value());
  return true;
}

// A wave is returned even when it has no readable enemies, so that wave indexes keep matching the
// order of the Wave elements.
LevelConf::EnemyWave LevelConf::LoadEnemyWave(const pugi::xml_node& wave) const {
  EnemyWave out;
  out.id = wave.attribute("Id").value();
  if (const pugi::xml_node enemys = First(wave, "Enemys"))
    EachBelow(enemys, "Enemy", [&](const pugi::xml_node& node) {
      EnemyConf enemy;
      if (LoadEnemy(node, enemy)) out.enemy_list.push_back(std::move(enemy));
    });
  // A wave may well drop nothing: no message for a missing list of drops.
  const pugi::xml_node drops = wave.find_node([](const pugi::xml_node& n) { return Named(n, "DropItems"); });
  if (drops)
    EachBelow(drops, "DropItem", [&](const pugi::xml_node& node) {
      DropItemConf item;
      if (LoadDropItem(node, item)) out.dropItem_list.push_back(std::move(item));
    });
  return out;
}

std::vector<LevelConf::EnemyWave> LevelConf::LoadEnemyWaveList(const pugi::xml_node& waves) const {
  std::vector<EnemyWave> list;
  EachBelow(waves, "Wave", [&](const pugi::xml_node& node) { list.push_back(LoadEnemyWave(node)); });
  return list;
}

bool LevelConf::LoadPatrollingParam(const pugi::xml_node& param, PatrollingParam& out) const {
  // Logs the attribute and yields false, so each check below can report and leave in one
  // statement.
  const auto bad = [&](const char* key) {
    Fault(param, std::string("has no valid ") + key + " (\"" + param.attribute(key).value() + "\"); it is left out");
    return false;
  };
  if (!ParseInt(param.attribute("Id").value(), out.id)) return bad("Id");
  if (!ParseFloat(param.attribute("StayTime").value(), out.stayTime)) return bad("StayTime");
  if (!ParseTruth(param.attribute("Loop").value(), out.loop)) return bad("Loop");
  out.points = Split(param.attribute("Points").value());
  return true;
}

std::map<int, LevelConf::PatrollingParam> LevelConf::LoadPatrollingParamList(const pugi::xml_node& params) const {
  std::map<int, PatrollingParam> routes;
  EachBelow(params, "PatrollingParam", [&](const pugi::xml_node& node) {
    PatrollingParam route;
    if (!LoadPatrollingParam(node, route)) return;
    // emplace doesn't replace an existing entry. The message is built from `node`, since `route`
    // may already have been moved from.
    if (!routes.emplace(route.id, std::move(route)).second)
      Fault(node, "repeats a route id; the first route of that id is kept");
  });
  return routes;
}

float LevelConf::LoadTimeLimit(const pugi::xml_node& timeLimit) const {
  float value = 0.0f;
  if (!ParseFloat(timeLimit.attribute("Value").value(), value))
    Fault(timeLimit,
          std::string("has no number Value (\"") + timeLimit.attribute("Value").value() + "\"); the time limit is 0");
  return value;
}

// The result has one entry per block at the same index, with an empty name where Enable isn't
// exactly "1". Blocks A with "1" and B with "0" give "A" and "".
std::vector<std::string> LevelConf::GetBlockNameArray(const std::vector<Block>& blocks) {
  std::vector<std::string> names(blocks.size());
  for (size_t i = 0; i < blocks.size(); ++i)
    if (blocks[i].enable == "1") names[i] = blocks[i].name;
  return names;
}

// ---- the configurations ----

LevelConfWaves::LevelConfWaves(std::string source, bool withTimeLimit) : LevelConf(std::move(source)) {
  // `source` was moved into the base class, so m_source is used from here on. If loading or
  // parsing fails, the constructor returns early and the lists stay empty.
  const std::string text = FileUtil::LoadResourcesFile(m_source);
  if (text.empty()) {
    engine::Log::Error(m_source + ": no level configuration to read");
    return;
  }
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
  const pugi::xml_node root = document.document_element();
  if (!parsed || !root) {
    engine::Log::Error(m_source + ": not a level configuration: " + parsed.description() + " at byte " +
                       std::to_string(parsed.offset));
    return;
  }
  if (const pugi::xml_node player = First(root, "Player")) m_playerSpawnPoint = LoadPlayerSpawnPoint(player);
  if (const pugi::xml_node blocks = First(root, "Blocks")) m_block = LoadBlockList(blocks);
  if (const pugi::xml_node waves = First(root, "Waves")) m_enemyWave = LoadEnemyWaveList(waves);
  if (const pugi::xml_node routes = First(root, "PatrollingParams"))
    m_patrollingParam = LoadPatrollingParamList(routes);
  // Without this test, configurations that have no time limit would log a missing TimeLimit.
  if (withTimeLimit)
    if (const pugi::xml_node limit = First(root, "TimeLimit")) m_readTimeLimit = LoadTimeLimit(limit);
}

// Indexes start at 0. The pointer leads into this object's own list, so it must not be kept longer
// than the object; a bad index is logged and gives null.
const LevelConf::EnemyWave* LevelConfWaves::GetWaveEnemy(int index) const {
  if (index >= 0 && static_cast<size_t>(index) < m_enemyWave.size()) return &m_enemyWave[static_cast<size_t>(index)];
  engine::Log::Error(m_source + ": no wave " + std::to_string(index) + " (it has " +
                     std::to_string(m_enemyWave.size()) + ")");
  return nullptr;
}

int LevelConfWaves::GetEnemyCount() const {
  int count = 0;
  for (const EnemyWave& wave : m_enemyWave) count += static_cast<int>(wave.enemy_list.size());
  return count;
}

// An unknown id gives null without a message, so the caller has to test the result.
const LevelConf::PatrollingParam* LevelConfWaves::GetPatrollingParam(int id) const {
  auto it = m_patrollingParam.find(id);
  return it == m_patrollingParam.end() ? nullptr : &it->second;
}

LevelConfFight::LevelConfFight(const std::string& path) : LevelConfWaves(path, false) {}

LevelConfFind::LevelConfFind(const std::string& path) : LevelConfWaves(path, false) { engine::Log::Info(path); }

// Counts drop entries, not places or chances: an item with three spawn points still adds 1,
// whatever its spawn rate.
int LevelConfFind::GetDropItemMissionGoalCount() const {
  int count = 0;
  for (const EnemyWave& wave : m_enemyWave)
    for (const DropItemConf& item : wave.dropItem_list) count += item.name == "MissionGoal01" ? 1 : 0;
  return count;
}

// The base constructor has finished reading before m_time is initialised, so the limit is already
// there to copy.
LevelConfSurvive::LevelConfSurvive(const std::string& path) : LevelConfWaves(path, true), m_time(m_readTimeLimit) {}
