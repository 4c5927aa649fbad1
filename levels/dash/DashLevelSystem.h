#pragma once
// The controller of the endless run: it owns the building stream and the run's states,
// fits the player's gun and hit points to the three saved run slots, places the distance
// origin when a run starts, brings player, stream and background back for another run or
// for the run's menu, and uses up the one-run goods once the end board has paid.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "levels/dash/BuildingMaker.h"
#include "levels/dash/DashLevel.h"

// One stage of a run: its run speed and the base level of its building groups.
struct BuildingGroupLevelData {
  int32_t Speed = 0;
  int32_t nextLevel = 0;

  static void Reflect(engine::StructInfo<BuildingGroupLevelData>& s);
};

// The gun and item values of the run's goods.
struct ItemData {
  int32_t sdamage = 0;  // gun 1008, the MP5
  float sspeed = 0.0f;  // shots per second
  int32_t svolume = 0;  // magazine
  float reloadTime = 0.0f;
  float effectXOffset = 0.0f;  // local x of the muzzle fire
  int32_t p2damage = 0;        // gun 1002, the P90
  float p2speed = 0.0f;
  int32_t p2volume = 0;
  float p2reloadTime = 0.0f;
  float p2effectXOffset = 0.0f;
  float volumeSmallBounds = 1.0f;  // item 1003: magazine multiplier
  int32_t hpSmall = 0;             // item 1004: hit points added
  int32_t hpBig = 0;               // item 1005: hit points added
  float volumeBigBounds = 1.0f;    // item 1006: magazine multiplier
  int32_t akdamage = 0;            // gun 1007, the AK47
  float akspeed = 0.0f;
  int32_t akvolume = 0;
  float akreloadTime = 0.0f;
  float akeffectXOffset = 0.0f;

  static void Reflect(engine::StructInfo<ItemData>& s);
};

class DashLevelSystem : public engine::Component {
 public:
  // The run's distance counts only from a stage trigger: until then the origin lies this
  // far ahead of the player.
  static constexpr float kUncountedOrigin = 1000000.0f;

  // The cached instance, else the first in the scene, else one added to the object
  // "LevelSystem"; none (logged) when that object is missing.
  static DashLevelSystem* Instance();

  void Start() override;
  // The current state's step, then the stage step unless the menu streams only its groups.
  void Update() override;

  // Starts counting a run.
  void StartLevel();
  // Another run at once: back to the start, counting, the run goods fitted again.
  void Reset();
  // Player, stream and background back to the start.
  void PlayAgain();
  // Everything back to the run's menu.
  void GotoMenu();
  // The run gun and the hit points fitted to the saved slots.
  void UpdateItem();
  // Uses up the one-run goods; the caller writes the save.
  void ConsumeItem();

  static void Reflect(engine::TypeInfo<DashLevelSystem>& t);

  inline static engine::Ref<DashLevelSystem> dashLevelSystem;
  std::unique_ptr<BuildingMaker> buildingMaker;
  std::unique_ptr<DashLevel> dashLevel;
  std::vector<int32_t> BuildingGroupIDs;
  std::vector<BuildingGroupLevelData> buildingGroupLevelDatas;
  int32_t buildingGroupLevelIndex = 0;
  bool isOneLoop = false;
  glm::vec3 OrgPlayPosition{0.0f};
  glm::vec3 OrgHelicopterPosition{0.0f};
  float velocityX = 8.0f;
  ItemData itemData;

 private:
  void StageStep();
};
