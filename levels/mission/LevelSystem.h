#pragma once
// The composer of every mission level scene. When the scene starts it equips the player
// from the chosen character's level and the briefing's choices, then builds the level at
// random along a stretch of the x axis: ground obstacles, foreground and background scenery,
// smoke, dust, enemy groups and helicopters, the wave encounters at the mission table's
// positions, and the boss encounter or the place of the level-end trigger, as the selected
// level's mode asks. It also holds the enemy templates the wave encounters and the troop
// helicopters use (entry kind - 1 for enemy kind `kind`).
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/MissionData.h"
#include "data/tables/MissionMiddleData.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"

class LevelSystem : public engine::Component {
 public:
  // The scene's composer; added to the object "LevelSystem" when the scene has none yet.
  // Null, with an error, without that object.
  static LevelSystem* Instance();
  inline static engine::Ref<LevelSystem> levelSystem;

  void Start() override;

  // ---- the player ----
  // Hit points, speeds, the two guns and the skill of the chosen character.
  void InitialPlayer();

  // ---- the level ----
  void InitialNearFarTexture();
  void LevelCompose();
  // Reads the spacing ranges from the mission row and places the wave encounters and the
  // level's end; false when the table has no row for `ID`.
  bool LevelConfig();
  // A defence level: two wave encounters at x 20 and, in Defence2, the boss behind them.
  void ComposeDefence();
  void CreatePause(const std::vector<std::string>& PauseIDs, float XPosition, bool isEnd,
                   engine::GameObject* BossPause);
  void CreateBossPause(float XPosition);
  void InitialProcessBar();
  void CloseProcessBar();

  // ---- placement along the stretch ----
  void CreateBarrier();
  void CreateNearView();
  void CreateFarView();
  void CreateSmoke();
  void CreateDust();
  void CreateEnemy();
  void CreateHelicopter();
  // Swaps scenery textures for their ground-obstacle variant ("...W", type 1) or back (type 0);
  // true when a material showed a texture of the scene's set.
  bool GetBarrierTexture(const std::vector<engine::Material*>& materials, int type);

  static void Reflect(engine::TypeInfo<LevelSystem>& t);

  std::string ID = "1";
  int ScenceID = 0;
  int Level = 1;
  glm::vec2 LevelRange{0.0f, 0.0f};
  glm::vec2 RandomRange{5.0f, 10.0f};
  glm::vec2 RandomRangeNear{5.0f, 10.0f};
  float NearBarrierOffset = -5.7f;
  float NearBarrierHigh = 0.08f;
  glm::vec2 RandomRangeFar{5.0f, 10.0f};
  float FarBarrierOffset = 4.7f;
  float FarBarrierHigh = 0.08f;
  glm::vec2 RandomRangeHelicoper{5.0f, 10.0f};
  float HelicoperOffset = 14.7f;
  glm::vec2 RandomRangeEnemy{5.0f, 10.0f};
  std::vector<std::shared_ptr<engine::Prefab>> BarrierList;
  std::vector<std::shared_ptr<engine::Prefab>> NearBarrierList;
  std::vector<std::shared_ptr<engine::Prefab>> FarBarrierList;
  std::vector<std::shared_ptr<engine::Prefab>> EnemyList;
  std::vector<std::shared_ptr<engine::Prefab>> SmokeList;
  std::vector<std::shared_ptr<engine::Prefab>> DustList;
  std::vector<std::shared_ptr<engine::Prefab>> HelicopterList;
  std::vector<std::shared_ptr<engine::Texture>> textures;
  std::map<std::string, std::shared_ptr<engine::Texture>> TextrueMapByName;
  std::map<std::string, MissionMiddleData> PauseDataTable;
  engine::Color NearColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color MidColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color FarColor{1.0f, 1.0f, 1.0f, 1.0f};
  bool IsTowerDefend = false;
  std::vector<float> pausePos;

 private:
  // One row of the common walk: templates, spacing, offset from the player, turn, and what
  // each placed object's colliders, tint and textures get.
  struct Walk;
  void WalkStretch(const Walk& walk);
  static Walk SceneryWalk(const std::vector<std::shared_ptr<engine::Prefab>>& templates, glm::vec2 spacing, float high,
                          float depth, const engine::Color& tint);
  // The mission row of `ID`; null, logged, when the table lacks it.
  std::optional<MissionData> MissionRow() const;
  // The player's position, or the origin (logged) without a player.
  glm::vec3 PlayerPosition() const;
};
