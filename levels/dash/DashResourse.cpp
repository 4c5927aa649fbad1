/*
 * Keeps ready-made copies of the run's enemies, pick-ups, mines, buildings and trigger boxes, so
 * that existing objects are moved into place instead of new ones being created. Initial has to run
 * first: it makes one queue per template and fills it with parked copies. Requests for a copy go
 * through HandOut, which takes the next one and activates it, leaving its position to the caller.
 * Spawn groups are separate lookups by index in their own tables. Reset parks the copies again
 * without emptying the queues.
 */
#include "levels/dash/DashResourse.h"

#include <cmath>
#include <string>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "levels/dash/BuildingGroupBox.h"
#include "soldier/volumes/FallTodead.h"
#include "soldier/weapons/ActiveTree.h"

namespace {

// This size is only what a kill box is built with; placing one sets its length from the gap, and
// Reset gives it the parked size.
constexpr glm::vec3 kDeadBoxSize{1.0f, 1.0f, 5.0f};
constexpr glm::vec3 kDeadBoxParkedSize{1.0f, 0.5f, 1.0f};
constexpr glm::vec3 kSpeedBoxSize{2.0f, 20.0f, 5.0f};
// Half of the height of 20, so the trigger reaches from the box's own position up to 20 above it.
constexpr glm::vec3 kSpeedBoxCenter{0.0f, 10.0f, 0.0f};
constexpr float kDeadBoxHeight = 0.5f;
constexpr float kDeadBoxDepth = 5.0f;

template <class G>
G GroupAt(const std::vector<G>& groups, int32_t id, const char* what) {
  // An empty table quietly means no groups, but an id outside a filled one is logged: with 4
  // groups, 3 is the last valid id, and 4 or -1 gives a default-made group.
  if (groups.empty()) return G{};
  if (id < 0 || static_cast<size_t>(id) >= groups.size()) {
    engine::Log::Error(std::string("DashResourse has no ") + what + " group " + std::to_string(id) +
                       "; the building gets none");
    return G{};
  }
  return groups[static_cast<size_t>(id)];
}

// A new trigger box on the layer of the run's events.
engine::GameObject* MakeEventBox(const char* name, glm::vec3 size, glm::vec3 center) {
  engine::GameObject* box = engine::GameObject::Create(name);
  box->SetLayer(engine::LayerMask::NameToLayer("PlayerEvent"));
  box->transform().SetPosition(DashResourse::kParkPosition);
  auto* collider = box->AddComponent<engine::BoxCollider>();
  collider->SetIsTrigger(true);
  collider->SetSize(size);
  collider->SetCenter(center);
  return box;
}

}  // namespace

DashResourse* DashResourse::Instance() {
  return engine::FindOrAddSceneSingleton(dashResourse, "LevelSystem", "No DashResourse  Sceneling!");
}

// Each copy is entered twice: the queue serves requests, and AllObjectList lets Reset reach copies
// of every kind in one loop.
engine::GameObject* DashResourse::Keep(engine::GameObject* copy, Pool& queue) {
  if (!copy) return nullptr;
  queue.Enqueue(engine::Ref<engine::GameObject>(copy));
  AllObjectList.emplace_back(copy);
  return copy;
}

// The queues must already have an entry for each template, as both share the index. Three
// templates with a count of 4 make 12 copies.
void DashResourse::Fill(const std::vector<Template>& templates, std::vector<Pool>& queues, CloneNumber kind,
                        const char* what) {
  const bool body = kind == CloneNumber::Enemy || kind == CloneNumber::Building;
  const glm::vec3 at = kParkPosition + (body ? kBodyOffset : glm::vec3(0.0f));
  for (size_t i = 0; i < templates.size(); ++i) {
    Pool& queue = queues[i];
    if (!templates[i]) {
      engine::Log::Error(gameObject().name() + ": " + what + " template " + std::to_string(i) + " is missing");
      // The queue of a missing template stays empty in its place, so the indices after it still
      // match their templates.
      continue;
    }
    for (int32_t n = 0; n < Count(kind); ++n)
      if (engine::GameObject* copy = Keep(engine::Instantiate(templates[i]), queue)) copy->transform().SetPosition(at);
  }
}

void DashResourse::Initial() {
  EnemyObjQueue = std::vector<Pool>(EnemyObjs.size());
  MoneyQueue = std::vector<Pool>(Moneys.size());
  WeaponQueue = std::vector<Pool>(Weapons.size());
  HealthQueue = std::vector<Pool>(Healths.size());
  MineQueue = std::vector<Pool>(Mines.size());
  BuildingQueue = std::vector<Pool>(Buildings.size());
  DeadBoxQueue = Pool();
  SpeedBoxQueue = Pool();
  AllObjectList.clear();

  Fill(EnemyObjs, EnemyObjQueue, CloneNumber::Enemy, "enemy");
  Fill(Moneys, MoneyQueue, CloneNumber::Money, "money");
  Fill(Weapons, WeaponQueue, CloneNumber::Weapon, "weapon");
  Fill(Healths, HealthQueue, CloneNumber::Health, "health");
  Fill(Buildings, BuildingQueue, CloneNumber::Building, "building");
  Fill(Mines, MineQueue, CloneNumber::Mines, "mine");

  // The two box kinds have no template: they are built in code, and each kind has a single queue.
  for (int32_t n = 0; n < Count(CloneNumber::DeadBox); ++n) {
    engine::GameObject* box = MakeEventBox("DeadBox(Clone)", kDeadBoxSize, glm::vec3(0.0f));
    box->AddComponent<FallTodead>();
    Keep(box, DeadBoxQueue);
  }
  for (int32_t n = 0; n < Count(CloneNumber::SpeedpBox); ++n) {
    engine::GameObject* box = MakeEventBox("SpeedpBox(Clone)", kSpeedBoxSize, kSpeedBoxCenter);
    box->AddComponent<BuildingGroupBox>();
    Keep(box, SpeedBoxQueue);
  }
  m_pooled = true;
}

engine::GameObject* DashResourse::HandOut(Pool& queue, const char* what) {
  if (queue.Empty()) {
    engine::Log::Info(Pool::kEmptyText);
    engine::Log::Error(gameObject().name() + ": the " + what + " pool is empty");
    return nullptr;
  }
  // Rotate, unlike a plain dequeue, must leave the copy in the queue, since no method here puts
  // one back.
  engine::GameObject* copy = queue.Rotate().get();
  if (!copy) {
    engine::Log::Error(gameObject().name() + ": a pooled " + what + " was destroyed");
    return nullptr;
  }
  // A copy can have been switched off during its last use, and it still lies where that use left
  // it until the caller moves it.
  SetActiveRecursively(*copy, true);
  return copy;
}

engine::GameObject* DashResourse::HandOut(std::vector<Pool>& queues, int32_t index, const char* what) {
  if (index < 0 || static_cast<size_t>(index) >= queues.size()) {
    engine::Log::Error(gameObject().name() + ": no " + what + " template " + std::to_string(index));
    return nullptr;
  }
  return HandOut(queues[static_cast<size_t>(index)], what);
}

engine::GameObject* DashResourse::GetEnemy(int32_t index) { return HandOut(EnemyObjQueue, index, "enemy"); }
engine::GameObject* DashResourse::GetMoney(int32_t index) { return HandOut(MoneyQueue, index, "money"); }
engine::GameObject* DashResourse::GetWeapon(int32_t index) { return HandOut(WeaponQueue, index, "weapon"); }
engine::GameObject* DashResourse::GetHealth(int32_t index) { return HandOut(HealthQueue, index, "health"); }
engine::GameObject* DashResourse::GetMine(int32_t index) { return HandOut(MineQueue, index, "mine"); }
engine::GameObject* DashResourse::GetBuilding(int32_t index) { return HandOut(BuildingQueue, index, "building"); }

DesignerData::EnemyGroup DashResourse::GetEnemyGroupById(int32_t id) const { return GroupAt(enemyGroups, id, "enemy"); }
DesignerData::MoneyGroup DashResourse::GetMoneyGroupById(int32_t id) const { return GroupAt(moneyGroups, id, "money"); }
DesignerData::WeaponGroup DashResourse::GetWeaponGroupById(int32_t id) const {
  return GroupAt(weaponGroups, id, "weapon");
}
DesignerData::HealthGroup DashResourse::GethealthGroupById(int32_t id) const {
  return GroupAt(healthGroups, id, "health");
}
DesignerData::MineGroup DashResourse::GetMineGroupById(int32_t id) const { return GroupAt(minesGroups, id, "mine"); }

// Gives the tilt of the line between two points in degrees, from x and y only. From (0, 0) to (4,
// 4) it is 0.7854 * 180 / 3.14, about 45.02. Since atan takes just the ratio, swapping the points
// of a gap with width gives the same tilt.
float DashResourse::DeadBoxAngle(glm::vec3 previous, glm::vec3 current) {
  const float dx = current.x - previous.x;
  const float dy = current.y - previous.y;
  // The game's own conversion, with 3.14 for pi. A gap without width stands upright.
  const float radians = dx != 0.0f ? std::atan(dy / dx) : (dy == 0.0f ? 0.0f : std::copysign(1.5707964f, dy));
  return radians * 180.0f / 3.14f;
}

// Stretches a kill box across the gap: from (0, 0) to (3, 4) at equal z the box is centred at
// (1.5, 2), is 5 long and tilts by about 53.2 degrees.
void DashResourse::SetDeadBox(glm::vec3 previous, glm::vec3 current) {
  engine::GameObject* box = HandOut(DeadBoxQueue, "kill box");
  if (!box) return;
  engine::Transform& t = box->transform();
  const glm::vec3 euler = t.localEulerAngles();
  t.SetLocalEulerAngles({euler.x, euler.y, DeadBoxAngle(previous, current)});
  t.SetPosition((previous + current) * 0.5f);
  if (auto* collider = box->GetComponent<engine::BoxCollider>())
    collider->SetSize({glm::length(current - previous), kDeadBoxHeight, kDeadBoxDepth});
}

void DashResourse::SetSpeedBox(glm::vec3 position, int32_t level, float speed) {
  // Before Initial there are no boxes, and this returns without the error that HandOut would log
  // for an empty pool.
  if (!m_pooled) return;
  engine::GameObject* box = HandOut(SpeedBoxQueue, "stage trigger");
  if (!box) return;
  box->transform().SetPosition(position);
  if (auto* trigger = box->GetComponent<BuildingGroupBox>()) {
    // Boxes are reused, so both values are written at each placing; otherwise those of an earlier
    // stage would remain.
    trigger->LevelID = level;
    trigger->Speed = speed;
  }
}

void DashResourse::Reset() {
  // One fixed place: moving everything back by a fixed step would drift it further away at
  // every restart.
  for (const auto& pooled : AllObjectList)
    if (pooled) pooled->transform().SetPosition(kParkPosition);
  // One full turn of the queue reaches each kill box once and undoes the stretching by SetDeadBox.
  for (int32_t n = 0; n < DeadBoxQueue.Count(); ++n)
    if (engine::GameObject* box = DeadBoxQueue.Rotate().get())
      if (auto* collider = box->GetComponent<engine::BoxCollider>()) collider->SetSize(kDeadBoxParkedSize);
}

// Only templates, counts and spawn tables are registered; the queues are built from them by
// Initial.
void DashResourse::Reflect(engine::TypeInfo<DashResourse>& t) {
  t.Field("EnemyObjs", &DashResourse::EnemyObjs, "enemy templates; the index is the pool index of the spawn groups")
      .Field("Moneys", &DashResourse::Moneys, "money pick-up templates")
      .Field("Weapons", &DashResourse::Weapons, "weapon pick-up templates")
      .Field("Healths", &DashResourse::Healths, "health pick-up templates")
      .Field("Mines", &DashResourse::Mines, "mine templates")
      .Field("Buildings", &DashResourse::Buildings, "building templates; the index is the group tables' building id")
      .Field("cloneNumber", &DashResourse::cloneNumber,
             "copies per template: enemy, money, weapon, health, building, mine; then kill boxes, stage triggers")
      .Field("enemyGroups", &DashResourse::enemyGroups, "enemy spawn groups; the id is the index")
      .Field("moneyGroups", &DashResourse::moneyGroups, "money spawn groups")
      .Field("weaponGroups", &DashResourse::weaponGroups, "weapon pick-up spawn groups")
      .Field("minesGroups", &DashResourse::minesGroups, "mine spawn groups")
      .Field("healthGroups", &DashResourse::healthGroups, "health pick-up spawn groups");
}
