#pragma once
// Every object the endless run reuses: copies of the enemy, money, weapon, health, mine and
// building templates, the kill boxes laid across gaps and the stage triggers laid where
// building groups begin. All are made once when the scene starts and handed out in strict
// rotation, so the run never makes or destroys an object while it plays. It also holds the
// spawn groups the buildings read.
#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "data/KRV_Queue.h"
#include "data/tables/DesignerData.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"

class DashResourse : public engine::Component {
 public:
  enum class CloneNumber {
    Enemy = 0,
    Money = 1,
    Weapon = 2,
    Health = 3,
    Building = 4,
    Mines = 5,
    DeadBox = 6,
    SpeedpBox = 7,
    Count = 8
  };
  using Template = std::shared_ptr<engine::Prefab>;
  using Pool = KRV_Queue<engine::Ref<engine::GameObject>>;

  // Where the copies are made and where a reset parks everything: far behind the start.
  static constexpr glm::vec3 kParkPosition{-100000.0f, 0.0f, 0.0f};
  // Enemy and building copies are made this far from the others.
  static constexpr glm::vec3 kBodyOffset{10000.0f, 0.0f, 0.0f};

  // The cached instance, else the first in the scene, else one added to the object
  // "LevelSystem"; none (logged) when that object is missing.
  static DashResourse* Instance();

  void Start() override { Initial(); }
  // Makes every pool: the copies of each template, the kill boxes and the stage triggers.
  void Initial();

  // The next copy of that template, switched on with all its parts; none (logged) for a
  // template index or pool that does not exist.
  engine::GameObject* GetEnemy(int32_t index);
  engine::GameObject* GetMoney(int32_t index);
  engine::GameObject* GetWeapon(int32_t index);
  engine::GameObject* GetHealth(int32_t index);
  engine::GameObject* GetMine(int32_t index);
  engine::GameObject* GetBuilding(int32_t index);

  // The group of that id (its index); an empty group when there is none.
  DesignerData::EnemyGroup GetEnemyGroupById(int32_t id) const;
  DesignerData::MoneyGroup GetMoneyGroupById(int32_t id) const;
  DesignerData::WeaponGroup GetWeaponGroupById(int32_t id) const;
  DesignerData::HealthGroup GethealthGroupById(int32_t id) const;
  DesignerData::MineGroup GetMineGroupById(int32_t id) const;

  // Lays the next kill box across the gap from `previous` to `current`.
  void SetDeadBox(glm::vec3 previous, glm::vec3 current);
  // Lays the next stage trigger; nothing before the pools exist.
  void SetSpeedBox(glm::vec3 position, int32_t level, float speed);
  // Parks every pooled object far behind the start and shrinks the kill boxes back.
  void Reset();

  // The tilt, in degrees, of a kill box from `previous` to `current`.
  static float DeadBoxAngle(glm::vec3 previous, glm::vec3 current);

  static void Reflect(engine::TypeInfo<DashResourse>& t);

  inline static engine::Ref<DashResourse> dashResourse;
  std::vector<Template> EnemyObjs;
  std::vector<Template> Moneys;
  std::vector<Template> Weapons;
  std::vector<Template> Healths;
  std::vector<Template> Mines;
  std::vector<Template> Buildings;
  std::array<int32_t, static_cast<size_t>(CloneNumber::Count)> cloneNumber{};
  std::vector<Pool> EnemyObjQueue;
  std::vector<Pool> MoneyQueue;
  std::vector<Pool> WeaponQueue;
  std::vector<Pool> HealthQueue;
  std::vector<Pool> MineQueue;
  std::vector<Pool> BuildingQueue;
  Pool DeadBoxQueue;
  Pool SpeedBoxQueue;
  std::vector<engine::Ref<engine::GameObject>> AllObjectList;
  std::vector<DesignerData::EnemyGroup> enemyGroups;
  std::vector<DesignerData::MoneyGroup> moneyGroups;
  std::vector<DesignerData::WeaponGroup> weaponGroups;
  std::vector<DesignerData::MineGroup> minesGroups;
  std::vector<DesignerData::HealthGroup> healthGroups;

 private:
  int32_t Count(CloneNumber kind) const { return cloneNumber[static_cast<size_t>(kind)]; }
  void Fill(const std::vector<Template>& templates, std::vector<Pool>& queues, CloneNumber kind, const char* what);
  engine::GameObject* Keep(engine::GameObject* copy, Pool& queue);
  engine::GameObject* HandOut(std::vector<Pool>& queues, int32_t index, const char* what);
  engine::GameObject* HandOut(Pool& queue, const char* what);

  bool m_pooled = false;
};
