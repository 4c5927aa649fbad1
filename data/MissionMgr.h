#pragma once
// Keeps the record of the current run or mission up to date: a fresh record at start, the
// distance covered each frame, and a kill with a random score for every enemy death.
#include <glm/glm.hpp>

#include "data/conf/WeaponType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"

class PlayerContral;

class MissionMgr : public engine::Component {
 public:
  // The scene's instance: the cached one, else the first in the scene, else one added to
  // the object "LevelSystem"; null (logged) when there is none of these.
  static MissionMgr* Instance();

  void Start() override;
  void Update() override;

  void DeadMessage(int ID, glm::vec3 position, int level);
  void AddKill(WeaponType type);

  static void Reflect(engine::TypeInfo<MissionMgr>& t);

  float time = 0.0f;
  engine::Ref<PlayerContral> playerContral;
  int kills = 0;
  float soureX = 0.0f;

  inline static engine::Ref<MissionMgr> missionMgr;
};
