#pragma once
// A mid-level arena fight: at a fixed x the level holds the player between two walls under a
// warning banner while waves of enemies come from beyond both screen edges. Every enemy of
// every wave is made up front, switched off, when the level is composed; the fight releases
// one wave at a time, 10 s after the previous one or as soon as it is beaten, and ends once
// the last wave is beaten: the walls open, the enemies are cleared away, and the encounter
// may pass the level or wake the boss encounter.
#include <string>
#include <vector>

#include "data/tables/MissionMiddleData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "soldier/camera/PlayerPause.h"
#include "soldier/script/ActionConditionListBase.h"

class MissileMiddleScript : public PlayerPause {
 public:
  // One wave: its enemies, in the order they were made.
  struct EnemysGroup {
    std::vector<engine::Ref<engine::GameObject>> enemys;
  };

  // Seconds after a wave's release at which the next one comes, beaten or not.
  static constexpr float kWaveTime = 10.0f;

  // The creation-time enable is not a waking: the encounter only starts to count as awake
  // once its start handler has put it to sleep.
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Makes every enemy of every row (switched off) and the wave script; called once by the
  // composer right after the encounter was instantiated.
  void GeneratePause(const std::vector<MissionMiddleData>& datas);
  void AddActionDelegate(float time);
  // The closing step: it waits, whatever `time` says, until the last wave is beaten.
  void AddDestroyDelegate(float time);
  // Releases the next wave and records it in the run record.
  void GotoNextAction();

  MonoScriptDelegate GotoNextActionDelegate();
  MonoScriptDelegate DestroyDelegate();
  // True before the first release and once the released wave is beaten.
  ConditionDelegate IsEnemyDead();

  void Warn();
  void CloseWarn();

  // The element at a random index of `list`; `list` must not be empty.
  template <class T>
  static const T& GetRandom(const std::vector<T>& list);
  // The first entry of `list1`, from a random start, that `list2` also holds; "R-1" when
  // none does. "R-1" names no enemy kind: callers test for it before any look-up.
  static std::string GetRandomEnemyID(const std::vector<std::string>& list1, const std::vector<std::string>& list2);
  static bool IsInEnemyList(const std::string& key, const std::vector<std::string>& list2);
  static constexpr const char* kNoEnemyID = "R-1";

  static void Reflect(engine::TypeInfo<MissileMiddleScript>& t);

  std::vector<EnemysGroup> enemysGroups;
  int currentEnemysGroupIndex = -1;
  ActionConditionListBase m_ActionList;
  bool CompleteType = false;  // the end of this encounter passes the level
  int Level = 0;              // index into the enemy table's number arrays
  engine::Ref<engine::GameObject> ApperObject;

 private:
  // The encounter is over: the walls open, every enemy goes, and the level is passed or the
  // next encounter woken. Runs once, from the closing step, never when the scene unloads.
  void Ending();
  // Makes the enemies of one row at the encounter's position.
  EnemysGroup MakeWave(const MissionMiddleData& data);

  bool m_started = false;
};

#include "engine/core/Random.h"

template <class T>
const T& MissileMiddleScript::GetRandom(const std::vector<T>& list) {
  return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}
