/*
 * Runs an arena fight as a queue of steps. GeneratePause builds one group of sleeping enemies per
 * table row and queues a release step for each, then a closing step. Update drives the queue; each
 * release step moves currentEnemysGroupIndex on and wakes that group, while IsEnemyDead reads the
 * same index to tell whether the queue may go ahead early. Switching the object on locks the
 * camera and raises the banner, and switching it off undoes both. The closing step switches it
 * off, runs Ending and destroys it.
 */
#include "enemies/encounters/MissileMiddleScript.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "data/DataCenter.h"
#include "data/GameMain.h"
#include "enemies/ai/AIEnemy.h"
#include "enemies/ai/AIInitial.h"
#include "enemies/encounters/EncounterUI.h"
#include "enemies/encounters/EnemyStats.h"
#include "enemies/robots/AIRobot.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "levels/mission/JumpToLoading.h"
#include "levels/mission/LevelSystem.h"
#include "soldier/camera/CameraContral.h"
#include "soldier/weapons/ActiveTree.h"

namespace {

constexpr const char* kBanner = "VUIControl/Warn";
// Seconds the banner stays up while the fight runs: until the fight closes it.
constexpr float kBannerUp = 10000.0f;
// Handed to the JumpToLoading trigger as its LastTime when this encounter passes the level.
constexpr float kLevelEndDelay = 3.0f;
// About 270 degrees: a new enemy faces left.
constexpr float kSpawnYawRadians = 4.71f;

// The gun a wave soldier of this kind carries; none keeps the template's.
std::optional<AIScript::AIEnemyWeapon> WaveWeapon(int kind) {
  using W = AIScript::AIEnemyWeapon;
  // Kind 8 and kinds above 9 have no case, so they keep the gun of their template.
  switch (kind) {
    case 1:
    case 3:
    case 4:
    case 6:
      return W::WEAPON1;
    case 2:
    case 5:
      return W::WEAPON2;
    case 7:
    case 9:
      return W::WEAPON3;
    default:
      return std::nullopt;
  }
}

// How many kinds of the row can be made: `time`, but never past the end of the arrays it
// reads, which is logged.
size_t UsableKinds(const MissionMiddleData& data, const std::string& who) {
  // The three arrays are read with the same index, so the shortest sets the limit: with time 3 and
  // lengths 3, 2 and 3, two kinds are made and the shortfall is logged.
  const size_t arrays = std::min({data.enemyID.size(), data.enemyNumber.size(), data.orient.size()});
  // A negative count becomes 0 here; cast directly it would be a huge size.
  const size_t wanted = data.time > 0 ? static_cast<size_t>(data.time) : 0;
  if (wanted > arrays)
    engine::Log::Error(who + ": wave row " + data.ID + " uses " + std::to_string(wanted) + " kinds but lists only " +
                       std::to_string(arrays) + "; the others are left out");
  return std::min(wanted, arrays);
}

}  // namespace

void MissileMiddleScript::OnEnable() {
  if (!m_started) return;
  LockCamera();
  Warn();
}

void MissileMiddleScript::Start() {
  // Set before the object is switched off, so that the next enable counts as the real waking.
  m_started = true;
  SetActiveRecursively(gameObject(), false);
  UnLockCamera();
}

void MissileMiddleScript::Update() { m_ActionList.Update(); }

void MissileMiddleScript::OnDisable() {
  // Unlocking is also done by Start, OnDestroy and Ending, so it has to put up with being called
  // when nothing is locked.
  UnLockCamera();
  CloseWarn();
}

void MissileMiddleScript::OnDestroy() { UnLockCamera(); }

// ---- building the waves ----

void MissileMiddleScript::GeneratePause(const std::vector<MissionMiddleData>& datas) {
  m_ActionList = ActionConditionListBase();
  enemysGroups.clear();
  // IsEnemyDead takes -1 as nothing released yet and answers true, so the first wave doesn't wait
  // out its 10 seconds.
  currentEnemysGroupIndex = -1;
  // New ground (the composer's obstacles) is seen by the ground rays only once synced.
  engine::Physics::SyncTransforms();
  for (const MissionMiddleData& data : datas) {
    // Each row gets a group and a step, even if no enemy could be made, so the index always names
    // the right group. An empty group counts as beaten at once.
    enemysGroups.push_back(MakeWave(data));
    AddActionDelegate(kWaveTime);
  }
  // An infinite time never runs out, which leaves the beaten last wave as the only thing that can
  // close the fight.
  AddDestroyDelegate(std::numeric_limits<float>::infinity());
}

MissileMiddleScript::EnemysGroup MissileMiddleScript::MakeWave(const MissionMiddleData& data) {
  EnemysGroup group;
  const std::string who = gameObject().name();
  LevelSystem* level = LevelSystem::Instance();
  if (!level) {
    engine::Log::Error(who + ": no enemy templates (no LevelSystem); wave row " + data.ID + " stays empty");
    return group;
  }
  // Stays 0 without a camera controller, which puts the enemies next to the encounter's position
  // instead of beyond the screen edges.
  float width = 0.0f;
  if (CameraContral* camera = GameMain::cameraContral.get())
    width = camera->ScreenWidth;
  else
    engine::Log::Error(who + ": no camera controller; wave row " + data.ID + " comes in at the arena");

  const glm::vec3 origin = transform().position();
  // Euler is given degrees, so 4.71 radians are converted to about 269.9.
  const glm::quat facing = engine::Quaternion::Euler(0.0f, engine::Mathf::Rad2Deg * kSpawnYawRadians, 0.0f);
  const int groundMask = engine::LayerMask::GetMask({"Ground"});
  const size_t kinds = UsableKinds(data, who);
  // Counts the enemies made over all kinds and both sides of the row, so no two of them share a
  // distance from the centre.
  int c = 0;
  for (size_t i = 0; i < kinds; ++i) {
    const int kind = enemy_stats::ParseKind(data.enemyID[i], who + ": wave row " + data.ID);
    if (kind == 0) continue;
    // Kinds count from 1 and the list from 0, so kind 7 uses entry 6. The lower bound has to be
    // tested first, because it guards both the cast and the index.
    if (kind < 1 || static_cast<size_t>(kind) > level->EnemyList.size() || !level->EnemyList[kind - 1]) {
      engine::Log::Error(who + ": wave row " + data.ID + " names enemy kind " + std::to_string(kind) +
                         ", which has no template; it is left out");
      continue;
    }
    const std::shared_ptr<engine::Prefab>& prefab = level->EnemyList[static_cast<size_t>(kind - 1)];
    // An orient of 1 places this kind on the +x side, any other value on the -x side.
    const float side = static_cast<int>(data.orient[i]) == 1 ? 1.0f : -1.0f;
    for (int n = 0; n < data.enemyNumber[i]; ++n) {
      // With a width of 10, the second enemy made (c = 1) on the left stands at -(1 + 20) = -21.
      const float x = side * (static_cast<float>(c) + 2.0f * width);
      engine::RaycastHit hit;
      // The ray starts 10 above the encounter and reaches 30 down, so it finds ground from 10
      // above to 20 below. The height is kept relative to the origin, which is added again at
      // instantiation; without ground the enemy starts 0.1 above it.
      const float y = engine::Physics::Raycast(origin + glm::vec3(x, 10.0f, 0.0f), glm::vec3(0.0f, -1.0f, 0.0f), hit,
                                               30.0f, groundMask)
                          ? hit.point.y - origin.y
                          : 0.1f;
      engine::GameObject* enemy = engine::Instantiate(prefab, origin + glm::vec3(x, y, 0.0f), facing);
      // A failed instantiation leaves c alone, so it makes no gap in the row.
      if (!enemy) continue;
      // Only the first AI name of the row is used, for all of its kinds.
      if (auto* initial = enemy->GetComponent<AIInitial>(); initial && !data.enemyAI.empty())
        initial->AIName = data.enemyAI[0];
      if (auto* ai = enemy->GetComponent<AIEnemy>()) {
        ai->isFlying = true;
        ai->Level = Level;
        if (std::optional<AIScript::AIEnemyWeapon> weapon = WaveWeapon(kind)) ai->weapon = *weapon;
      } else if (auto* robot = enemy->GetComponent<AIRobot>()) {
        robot->isFlying = true;
      }
      enemy_stats::Apply(*enemy, kind, Level);
      // A sleeping enemy looks the same to IsEnemyDead as a beaten one, which is why that test
      // looks only at the group already released.
      SetActiveRecursively(*enemy, false);
      group.enemys.emplace_back(enemy);
      ++c;
    }
  }
  return group;
}

void MissileMiddleScript::AddActionDelegate(float time) {
  engine::Log::Info("AddActionDelegate");
  m_ActionList.actionList.emplace_back(time, GotoNextActionDelegate(), IsEnemyDead());
}

void MissileMiddleScript::AddDestroyDelegate(float time) {
  m_ActionList.actionList.emplace_back(time, DestroyDelegate(), IsEnemyDead());
}

// ---- the fight ----

void MissileMiddleScript::GotoNextAction() {
  // The first call moves the index from -1 to 0, so the wave written to the run record counts from
  // 0.
  ++currentEnemysGroupIndex;
  DataCenter::State().m_missionTempData.wave = currentEnemysGroupIndex;
  if (currentEnemysGroupIndex < 0 || static_cast<size_t>(currentEnemysGroupIndex) >= enemysGroups.size()) return;
  for (const engine::Ref<engine::GameObject>& enemy : enemysGroups[static_cast<size_t>(currentEnemysGroupIndex)].enemys)
    if (enemy) SetActiveRecursively(*enemy, true);
}

MonoScriptDelegate MissileMiddleScript::GotoNextActionDelegate() {
  // The closure holds a bare `this` and must not outlive the script; the queue it goes into is a
  // member of the same object.
  return [this] {
    engine::Log::Info("GotoNextActionDelegate");
    GotoNextAction();
  };
}

MonoScriptDelegate MissileMiddleScript::DestroyDelegate() {
  return [this] {
    engine::Log::Info("DestroyDelegate");
    // Off first, as a destroy would: the walls open and the banner closes before the ending.
    SetActiveRecursively(gameObject(), false);
    Ending();
    engine::Destroy(&gameObject());
  };
}

// A released enemy is switched off only once it is done for: dead (soldiers 2 s after dying,
// robots in their explosion) or blown up by its own charge. Wave enemies have no dormancy
// proxy that could put them to sleep alive.
ConditionDelegate MissileMiddleScript::IsEnemyDead() {
  return [this] {
    if (currentEnemysGroupIndex == -1) return true;
    if (currentEnemysGroupIndex < 0 || static_cast<size_t>(currentEnemysGroupIndex) >= enemysGroups.size()) return true;
    const EnemysGroup& group = enemysGroups[static_cast<size_t>(currentEnemysGroupIndex)];
    // A reference that has become null counts as beaten, like a switched-off enemy; one active
    // enemy is enough to hold the wave open. Survivors of earlier waves aren't looked at and don't
    // delay the next step.
    return std::none_of(group.enemys.begin(), group.enemys.end(),
                        [](const engine::Ref<engine::GameObject>& enemy) { return enemy && enemy->activeSelf(); });
  };
}

void MissileMiddleScript::Ending() {
  UnLockCamera();
  // Goes through every wave, not just the last, because enemies of earlier waves may still be
  // alive when the last one is beaten.
  for (const EnemysGroup& group : enemysGroups)
    for (const engine::Ref<engine::GameObject>& enemy : group.enemys)
      if (enemy) engine::Destroy(enemy.get());
  // Passing the level and waking ApperObject are independent: an encounter can do both, either or
  // neither.
  if (CompleteType) {
    DataCenter::State().GetLevelInfo()->pass = true;
    if (auto* trigger = engine::FindObjectOfType<JumpToLoading>()) {
      trigger->isActive = true;
      trigger->LastTime = kLevelEndDelay;
    }
    engine::Log::Error("JumpToLoading");
  }
  if (ApperObject) SetActiveRecursively(*ApperObject, true);
}

// ---- the banner ----

void MissileMiddleScript::Warn() { encounter_ui::RaiseBanner(kBanner, kBannerUp); }

void MissileMiddleScript::CloseWarn() { encounter_ui::LowerBanner(kBanner); }

// ---- enemy id helpers ----

std::string MissileMiddleScript::GetRandomEnemyID(const std::vector<std::string>& list1,
                                                  const std::vector<std::string>& list2) {
  const int length = static_cast<int>(list1.size());
  const int n = engine::Random::Range(0, length + 1);
  for (int i = 0; i < n; ++i) {
    const std::string& key = list1[static_cast<size_t>((n + i) % length)];
    if (IsInEnemyList(key, list2)) return key;
  }
  return kNoEnemyID;
}

bool MissileMiddleScript::IsInEnemyList(const std::string& key, const std::vector<std::string>& list2) {
  return std::find(list2.begin(), list2.end(), key) != list2.end();
}

void MissileMiddleScript::Reflect(engine::TypeInfo<MissileMiddleScript>& t) {
  // Adds to the fields of PlayerPause. The groups and the queue are left out, since GeneratePause
  // builds them.
  t.Base<PlayerPause>()
      .Field("currentEnemysGroupIndex", &MissileMiddleScript::currentEnemysGroupIndex,
             "the wave released last; -1 before the first")
      .Field("CompleteType", &MissileMiddleScript::CompleteType, "the end of this encounter passes the level")
      .Field("Level", &MissileMiddleScript::Level, "index into the enemy table's number arrays")
      .Field("ApperObject", &MissileMiddleScript::ApperObject, "switched on when the encounter ends");
}
