/*
 * Builds a mission level once, when the scene starts. Start fixes the character's level, equips
 * the player with it, indexes the scenery textures by name and then hands over to LevelCompose.
 * That splits by mode: defence levels get two encounters at one fixed spot and no progress bar,
 * while the others place obstacles, read their mission row, set encounters along the x axis and
 * fill in scenery, enemies and the bar. The steps talk through member fields: LevelConfig writes
 * the spacing ranges, IsTowerDefend and pausePos, which later steps read, so it has to run before
 * them. Missing data is mostly logged and skipped, not fatal.
 */
#include "levels/mission/LevelSystem.h"

#include <string>

#include "data/DataCenter.h"
#include "data/GameMain.h"
#include "enemies/encounters/MissileMiddleScript.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "levels/mission/JumpToLoading.h"
#include "screens/hud/UtilUIMissionProcess.h"
#include "soldier/volumes/PlayerEvent.h"

namespace {

// How many encounter ids an encounter draws from the mission row.
constexpr int kPauseDraws = 10;
constexpr int kDefenceDraws = 20;
// Where a defence level holds its two encounters.
constexpr float kDefenceX = 20.0f;
// Beyond the end of the stretch: the level-end trigger, and the boss of a Survive2 level.
constexpr float kLevelEndBeyond = 20.0f;
constexpr float kBossBeyond = 40.0f;

bool IsDefence(LevelMode mode) { return mode == LevelMode::Defence || mode == LevelMode::Defence2; }

// A range of two values from a mission row; false, logged, when the row gives fewer.
bool RangeFrom(const std::vector<float>& values, const char* column, const std::string& id, glm::vec2& range) {
  // Only the first two values count: {5, 10, 30} becomes the range (5, 10). With fewer, `range` is
  // left untouched, so callers can ignore the result and keep the value the scene gave the field.
  if (values.size() < 2) {
    engine::Log::Error("mission " + id + ": " + column + " holds fewer than two values; the scene's spacing stays");
    return false;
  }
  range = glm::vec2(values[0], values[1]);
  return true;
}

// `count` encounter ids, each a random one of the row's (repeats allowed); none without ids.
std::vector<std::string> DrawPauseIds(const MissionData& row, int count) {
  std::vector<std::string> ids;
  // Leaves before the loop so that GetRandom is not handed an empty list. The caller then gets no
  // ids and still goes on to place its encounter, with no rows in it.
  if (row.MissileMiddleIDs.empty()) {
    engine::Log::Error("mission " + row.ID + " lists no wave encounters");
    return ids;
  }
  for (int i = 0; i < count; ++i) ids.push_back(MissileMiddleScript::GetRandom(row.MissileMiddleIDs));
  return ids;
}

engine::GameObject* Place(const char* resource, glm::vec3 position) {
  auto prefab = engine::Resources::Load<engine::Prefab>(resource);
  // glm's quaternion constructor takes w first, so (1, 0, 0, 0) is the identity: the object is
  // placed unrotated. A failed load and a failed instantiation both end as null with the same
  // message, and callers have to check for it.
  engine::GameObject* go = prefab ? engine::Instantiate(prefab, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) : nullptr;
  if (!go) engine::Log::Error(std::string("LevelSystem: the template \"") + resource + "\" is missing");
  return go;
}

// A player trigger that wakes `encounter` when the player touches it.
void PlaceTrigger(glm::vec3 position, engine::GameObject& encounter) {
  // The trigger is an object of its own that only refers to the encounter. If it cannot be placed,
  // the encounter stays in the scene without one.
  engine::GameObject* trigger = Place("Enemy/PlayerEvent", position);
  if (!trigger) return;
  if (auto* event = trigger->GetComponent<PlayerEvent>())
    event->m_object = engine::Ref<engine::GameObject>(&encounter);
  else
    engine::Log::Error("LevelSystem: \"Enemy/PlayerEvent\" has no PlayerEvent; an encounter can never wake");
}

}  // namespace

LevelSystem* LevelSystem::Instance() {
  return engine::FindOrAddSceneSingleton(levelSystem, "LevelSystem", "No LevelSystem  Sceneling!",
                                         engine::LogLevel::Error);
}

void LevelSystem::Start() {
  const int character = DataCenter::State().GetCurrentCharactor();
  DataSave& save = DataCenter::Save();
  // Without a saved level the field keeps what the scene gave it, 1 by default. Level has to be
  // settled here because InitialPlayer uses Level - 1 as the row of the character's tables.
  if (save.IsCharacterUnlock(character))
    Level = save.GetCharacterLv(character);
  else
    engine::Log::Error("LevelSystem: character " + std::to_string(character) + " has no saved level; level " +
                       std::to_string(Level) + " is used");
  engine::Log::Info("Level " + std::to_string(Level));
  InitialPlayer();
  InitialNearFarTexture();
  LevelCompose();
}

void LevelSystem::InitialNearFarTexture() {
  for (const std::shared_ptr<engine::Texture>& texture : textures) {
    // An unset entry in the scene's list would otherwise be dereferenced for its name.
    if (!texture) continue;
    // emplace does not overwrite, so with two textures of one name the earlier entry in `textures`
    // wins.
    if (!TextrueMapByName.emplace(texture->name(), texture).second)
      engine::Log::Error("LevelSystem: two scenery textures are named \"" + texture->name() + "\"; the first is kept");
  }
}

glm::vec3 LevelSystem::PlayerPosition() const {
  if (engine::GameObject* player = GameMain::CurrentPlayer.get()) return player->transform().position();
  engine::Log::Error("LevelSystem: no current player; the level is built at the origin");
  return glm::vec3(0.0f);
}

// Scans the table from the top and returns a copy of the first row whose ID matches, because the
// table itself is gone when the method returns. An unreadable table and a missing row give the
// same message and the same empty result.
std::optional<MissionData> LevelSystem::MissionRow() const {
  if (std::optional<std::vector<MissionData>> table = MissionDataReader::Read())
    for (const MissionData& row : *table)
      if (row.ID == ID) return row;
  engine::Log::Error("Level System has no mission data!");
  return std::nullopt;
}

// ---- composition ----

void LevelSystem::LevelCompose() {
  const LevelMode mode = DataCenter::State().GetLevelInfo()->mode;
  if (IsDefence(mode)) {
    ComposeDefence();
    CloseProcessBar();
    return;
  }
  // Runs ahead of LevelConfig, so obstacles are placed even when the mission has no row or gives
  // no spacing. In those two cases the method stops on the next line, before scenery, enemies and
  // the progress bar.
  CreateBarrier();
  if (!LevelConfig() || IsTowerDefend) return;
  CreateNearView();
  CreateFarView();
  CreateSmoke();
  CreateDust();
  CreateEnemy();
  CreateHelicopter();
  InitialProcessBar();
}

bool LevelSystem::LevelConfig() {
  const std::optional<MissionData> found = MissionRow();
  if (!found) return false;
  const MissionData& row = *found;
  // ObjectDistance alone decides whether the level has scenery. With two values the other ranges
  // are read too, and one that is too short keeps its scene value; with fewer, no range is touched
  // and IsTowerDefend stops LevelCompose after the encounters are placed.
  if (row.ObjectDistance.size() >= 2) {
    RandomRange = glm::vec2(row.ObjectDistance[0], row.ObjectDistance[1]);
    RangeFrom(row.NearObjectDistance, "NearObjectDistance", row.ID, RandomRangeNear);
    RangeFrom(row.FarObjectDistance, "FarObjectDistance", row.ID, RandomRangeFar);
    RangeFrom(row.helicopterDistance, "helicopterDistance", row.ID, RandomRangeHelicoper);
    RangeFrom(row.EnemyDistance, "EnemyDistance", row.ID, RandomRangeEnemy);
    IsTowerDefend = false;
  } else {
    IsTowerDefend = true;
  }

  int count = 0;
  // One number is an exact count, so {3} means three encounters. Two numbers are the bounds of a
  // random count, and an empty column means none.
  if (row.MissileMiddleNumber.empty()) {
    engine::Log::Error("mission " + row.ID + " gives no encounter count; it has no encounters");
  } else if (row.MissileMiddleNumber.size() > 1) {
    count = engine::Random::Range(row.MissileMiddleNumber[0], row.MissileMiddleNumber[1] + 1);
    engine::Log::Info("PlayerPause number " + std::to_string(count));
  } else {
    count = row.MissileMiddleNumber[0];
  }
  // Encounter i takes position i, so the count may not exceed the positions: 5 encounters with 3
  // positions become 3. Without the cut the loop below would read past the end of AppeatPosition.
  if (count > static_cast<int>(row.AppeatPosition.size())) {
    engine::Log::Error("mission " + row.ID + " places " + std::to_string(count) + " encounters but gives " +
                       std::to_string(row.AppeatPosition.size()) + " positions; the others are left out");
    count = static_cast<int>(row.AppeatPosition.size());
  }
  // Emptied first so that it holds just this level's encounters, in row order; InitialProcessBar
  // passes it on to the bar.
  pausePos.clear();
  for (int i = 0; i < count; ++i) {
    const float x = row.AppeatPosition[static_cast<size_t>(i)];
    pausePos.push_back(x);
    // Each encounter draws its own ten ids, so two encounters of a level can differ.
    CreatePause(DrawPauseIds(row, kPauseDraws), x, false, nullptr);
  }

  // The end of the level depends on the mode. With LevelRange.y at 200, Survive2 gets a boss at x
  // 240 and its JumpToLoading is left alone; other modes have the scene's JumpToLoading moved to x
  // 220, keeping its y and z.
  if (DataCenter::State().GetLevelInfo()->mode == LevelMode::Survive2) {
    CreateBossPause(LevelRange.y + kBossBeyond);
  } else if (auto* levelEnd = engine::FindObjectOfType<JumpToLoading>()) {
    glm::vec3 at = levelEnd->transform().position();
    at.x = LevelRange.y + kLevelEndBeyond;
    levelEnd->transform().SetPosition(at);
  } else {
    engine::Log::Error("LevelSystem: the scene has no JumpToLoading; the level has no end to reach");
  }
  return true;
}

void LevelSystem::ComposeDefence() {
  const std::optional<MissionData> found = MissionRow();
  if (!found) return;
  pausePos.assign(1, 0.0f);
  // One draw of twenty ids serves both encounters below, so they are built from the same rows.
  const std::vector<std::string> ids = DrawPauseIds(*found, kDefenceDraws);
  // The drawn rows are a note on the composition, not a fault.
  for (const std::string& id : ids) engine::Log::Info(id);
  CreatePause(ids, kDefenceX, false, nullptr);
  // In Defence the second encounter carries the end mark and no boss. Defence2 takes the mark off
  // and hands the encounter a boss instead; that boss gets no trigger of its own, unlike the one
  // from CreateBossPause.
  engine::GameObject* boss = nullptr;
  bool isEnd = true;
  if (DataCenter::State().GetLevelInfo()->mode == LevelMode::Defence2) {
    const glm::vec3 player = PlayerPosition();
    boss = Place("Enemy/BossPause", glm::vec3(kDefenceX, player.y, player.z));
    isEnd = false;
  }
  CreatePause(ids, kDefenceX, isEnd, boss);
}

void LevelSystem::CreatePause(const std::vector<std::string>& PauseIDs, float XPosition, bool isEnd,
                              engine::GameObject* BossPause) {
  // The table is read on the first call and kept for later encounters. If reading fails it stays
  // empty, and the next call tries again. Of two rows with one ID the first is kept.
  if (PauseDataTable.empty())
    if (std::optional<std::vector<MissionMiddleData>> table = MissionMiddleDataReader::Read())
      for (const MissionMiddleData& row : *table) PauseDataTable.emplace(row.ID, row);
  // Order and repeats of the ids carry over: ids a, b, a give rows a, b, a. Ids the table lacks
  // are dropped without a message, so there may be fewer rows than ids.
  std::vector<MissionMiddleData> rows;
  for (const std::string& id : PauseIDs)
    if (auto it = PauseDataTable.find(id); it != PauseDataTable.end()) rows.push_back(it->second);

  const glm::vec3 player = PlayerPosition();
  const glm::vec3 at(XPosition, player.y, player.z);
  engine::GameObject* pause = Place("Enemy/LevelPause", at);
  if (!pause) return;
  auto* encounter = pause->GetComponent<MissileMiddleScript>();
  if (!encounter) {
    engine::Log::Error("LevelSystem: \"Enemy/LevelPause\" has no MissileMiddleScript; the encounter is left out");
    // Removed before a trigger exists, so no trigger is left pointing at an object that cannot run
    // an encounter.
    engine::Destroy(pause);
    return;
  }
  PlaceTrigger(at, *pause);
  encounter->GeneratePause(rows);
  encounter->CompleteType = isEnd;
  encounter->ApperObject = engine::Ref<engine::GameObject>(BossPause);
}

// Takes only x from the caller; y and z come from the player, which puts the boss on the line the
// player stands on. The trigger goes to the same spot, and only if the boss could be placed.
void LevelSystem::CreateBossPause(float XPosition) {
  const glm::vec3 player = PlayerPosition();
  const glm::vec3 at(XPosition, player.y, player.z);
  if (engine::GameObject* boss = Place("Enemy/BossPause", at)) PlaceTrigger(at, *boss);
}

void LevelSystem::InitialProcessBar() {
  auto* bar = engine::FindObjectOfType<UtilUIMissionProcess>();
  // A scene without a bar is accepted silently.
  if (!bar) return;
  if (IsDefence(DataCenter::State().GetLevelInfo()->mode)) {
    bar->gameObject().SetActive(false);
    return;
  }
  bar->Range = LevelRange;
  // pausePos has to be filled by now, which is why LevelCompose calls this after LevelConfig. The
  // player's x at this moment is handed over as well.
  bar->Initial(pausePos, LevelRange.y, PlayerPosition().x);
}

void LevelSystem::CloseProcessBar() {
  if (auto* bar = engine::FindObjectOfType<UtilUIMissionProcess>()) bar->gameObject().SetActive(false);
}

// TextrueMapByName, PauseDataTable and pausePos are not listed, as the code above fills them while
// the level is built.
void LevelSystem::Reflect(engine::TypeInfo<LevelSystem>& t) {
  t.Field("ID", &LevelSystem::ID, "key of this level's row in the mission table")
      .Field("ScenceID", &LevelSystem::ScenceID, "1-based row of the per-scene enemy table")
      .Field("Level", &LevelSystem::Level, "the chosen character's level, set at start")
      .Field("LevelRange", &LevelSystem::LevelRange, "x where the composed stretch begins and ends")
      .Field("RandomRange", &LevelSystem::RandomRange, "spacing of ground obstacles")
      .Field("RandomRangeNear", &LevelSystem::RandomRangeNear, "spacing of foreground scenery")
      .Field("NearBarrierOffset", &LevelSystem::NearBarrierOffset, "depth of foreground scenery from the player")
      .Field("NearBarrierHigh", &LevelSystem::NearBarrierHigh, "height of foreground scenery")
      .Field("RandomRangeFar", &LevelSystem::RandomRangeFar, "spacing of background scenery")
      .Field("FarBarrierOffset", &LevelSystem::FarBarrierOffset, "depth of background scenery from the player")
      .Field("FarBarrierHigh", &LevelSystem::FarBarrierHigh, "height of background scenery")
      .Field("RandomRangeHelicoper", &LevelSystem::RandomRangeHelicoper, "spacing of helicopters")
      .Field("HelicoperOffset", &LevelSystem::HelicoperOffset, "depth of helicopters from the player")
      .Field("RandomRangeEnemy", &LevelSystem::RandomRangeEnemy, "spacing of enemy groups")
      .Field("BarrierList", &LevelSystem::BarrierList, "ground obstacles")
      .Field("NearBarrierList", &LevelSystem::NearBarrierList, "foreground scenery")
      .Field("FarBarrierList", &LevelSystem::FarBarrierList, "background scenery")
      .Field("EnemyList", &LevelSystem::EnemyList, "enemy templates; entry k - 1 is enemy kind k")
      .Field("SmokeList", &LevelSystem::SmokeList, "smoke")
      .Field("DustList", &LevelSystem::DustList, "dust")
      .Field("HelicopterList", &LevelSystem::HelicopterList, "helicopters")
      .Field("textures", &LevelSystem::textures, "scenery textures, each with its \"W\" ground-obstacle variant")
      .Field("NearColor", &LevelSystem::NearColor, "tint of foreground scenery")
      .Field("MidColor", &LevelSystem::MidColor, "tint of ground obstacles")
      .Field("FarColor", &LevelSystem::FarColor, "tint of background scenery")
      .Field("IsTowerDefend", &LevelSystem::IsTowerDefend, "the mission row gives no spacing: no scenery");
}
