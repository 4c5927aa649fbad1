#pragma once
// Hand-made level configurations in XML: where the player spawns, which named blocks of the
// scene are on, the enemy waves with their spawn points, AI parameters, patrol routes and
// drops, and for survival levels a time limit. A configuration is read once from its text
// resource and then only answers queries.
//
// A damaged file never stops the level: what cannot be read (no such resource, text that is
// no XML, a missing element, a number or truth value that does not parse, a repeated route
// id) is logged with the file and the element, left out, and the rest is read.
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

class LevelConf {
 public:
  struct EnemyConf {
    std::string name;
    std::string spawnPoint;
    int aiParam = 0;
    int patrollingParam = 0;  // id of a patrol route
  };
  struct DropItemConf {
    std::string name;
    float spawnRate = 0.0f;
    std::vector<std::string> spawnPoints;
  };
  struct EnemyWave {
    std::string id;
    std::vector<EnemyConf> enemy_list;
    std::vector<DropItemConf> dropItem_list;
  };
  struct Block {
    std::string name;
    std::string enable;  // "1" = enabled
  };
  struct PatrollingParam {
    int id = 0;
    float stayTime = 0.0f;
    bool loop = false;
    std::vector<std::string> points;
  };

  // The readers of one element each. An element that cannot be read is logged and answers
  // false; `out` is then not to be used.
  std::string LoadPlayerSpawnPoint(const pugi::xml_node& player) const;
  bool LoadBlock(const pugi::xml_node& block, Block& out) const;
  std::vector<Block> LoadBlockList(const pugi::xml_node& blocks) const;
  bool LoadEnemy(const pugi::xml_node& enemy, EnemyConf& out) const;
  bool LoadDropItem(const pugi::xml_node& dropItem, DropItemConf& out) const;
  EnemyWave LoadEnemyWave(const pugi::xml_node& wave) const;
  std::vector<EnemyWave> LoadEnemyWaveList(const pugi::xml_node& waves) const;
  bool LoadPatrollingParam(const pugi::xml_node& param, PatrollingParam& out) const;
  std::map<int, PatrollingParam> LoadPatrollingParamList(const pugi::xml_node& params) const;
  float LoadTimeLimit(const pugi::xml_node& timeLimit) const;

  // The names of the enabled blocks, at their positions in the list; a disabled block's
  // place stays empty.
  static std::vector<std::string> GetBlockNameArray(const std::vector<Block>& blocks);

 protected:
  explicit LevelConf(std::string source) : m_source(std::move(source)) {}

  // The first element named `name` among all descendants of `parent`; empty, logged as
  // missing, when there is none.
  pugi::xml_node First(const pugi::xml_node& parent, const char* name) const;
  void Fault(const pugi::xml_node& element, const std::string& what) const;

  // The resource path, for the messages only.
  std::string m_source;
};

// What fight, find and survival levels have in common.
class LevelConfWaves : public LevelConf {
 public:
  const std::string& GetPlayerSpawnPoint() const { return m_playerSpawnPoint; }
  const std::vector<Block>& GetBlockInfo() const { return m_block; }
  int GetWaveCount() const { return static_cast<int>(m_enemyWave.size()); }
  // Null, logged, for an index outside the waves.
  const EnemyWave* GetWaveEnemy(int index) const;
  // The number of enemies over all waves.
  int GetEnemyCount() const;
  // Null when no route has that id.
  const PatrollingParam* GetPatrollingParam(int id) const;

  std::string m_playerSpawnPoint;
  std::vector<Block> m_block;
  std::vector<EnemyWave> m_enemyWave;  // in document order
  std::map<int, PatrollingParam> m_patrollingParam;

 protected:
  // Reads the resource `source`: the player, blocks, waves and routes, and the time limit
  // (into m_readTimeLimit) when one is asked for.
  LevelConfWaves(std::string source, bool withTimeLimit);

  float m_readTimeLimit = 0.0f;
};

class LevelConfFight : public LevelConfWaves {
 public:
  explicit LevelConfFight(const std::string& path);
};

class LevelConfFind : public LevelConfWaves {
 public:
  explicit LevelConfFind(const std::string& path);
  // How many drops over all waves are the goal item "MissionGoal01".
  int GetDropItemMissionGoalCount() const;
};

class LevelConfSurvive : public LevelConfWaves {
 public:
  explicit LevelConfSurvive(const std::string& path);
  float GetTimeLimit() const { return m_time; }

  float m_time = 0.0f;  // the time limit
};
