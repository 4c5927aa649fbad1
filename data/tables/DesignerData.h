#pragma once
// The designers' record classes (names, models, descriptions, layout) and the generic
// reader of their tables under "DATA/".
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/FileUtil.h"

namespace engine {
template <class S>
class StructInfo;
}

class DesignerData {
 public:
  // One weapon or run good: names, model, texts; joined with the unlock and numerical rows by Id.
  class Weapon {
   public:
    std::string Id;
    std::string type;
    std::string Name;
    std::string Model;
    std::string AnimationName;
    std::string TextName;
    std::string RarityText;
    std::string IconName;
    std::string Desc;

    static constexpr const char* kClassName = "DesignerData+Weapon";
    template <class V>
    static void Members(V&& v) {
      v("Id", &Weapon::Id);
      v("type", &Weapon::type);
      v("Name", &Weapon::Name);
      v("Model", &Weapon::Model);
      v("AnimationName", &Weapon::AnimationName);
      v("TextName", &Weapon::TextName);
      v("RarityText", &Weapon::RarityText);
      v("IconName", &Weapon::IconName);
      v("Desc", &Weapon::Desc);
    }
  };

  // A playable character's base values.
  class Character {
   public:
    std::string Id;
    std::string Name;
    int32_t Hp = 0;
    int32_t HPRecoverSpeed = 0;
    float MoveSpeed = 0.0f;
    float JumpSpeed = 0.0f;
    float DodgeSpeed = 0.0f;
    std::string Desc;

    static constexpr const char* kClassName = "DesignerData+Character";
    template <class V>
    static void Members(V&& v) {
      v("Id", &Character::Id);
      v("Name", &Character::Name);
      v("Hp", &Character::Hp);
      v("HPRecoverSpeed", &Character::HPRecoverSpeed);
      v("MoveSpeed", &Character::MoveSpeed);
      v("JumpSpeed", &Character::JumpSpeed);
      v("DodgeSpeed", &Character::DodgeSpeed);
      v("Desc", &Character::Desc);
    }
  };

  // An enemy kind's movement values.
  class Enemy {
   public:
    int32_t Id = 0;
    int32_t NId = 0;
    float MoveSpeed = 0.0f;
    float JumpSpeed = 0.0f;
    float DodgeSpeed = 0.0f;

    static constexpr const char* kClassName = "DesignerData+Enemy";
    template <class V>
    static void Members(V&& v) {
      v("Id", &Enemy::Id);
      v("NId", &Enemy::NId);
      v("MoveSpeed", &Enemy::MoveSpeed);
      v("JumpSpeed", &Enemy::JumpSpeed);
      v("DodgeSpeed", &Enemy::DodgeSpeed);
    }
  };

  // An active skill's names and icon.
  class Active_Skill {
   public:
    std::string Id;
    std::string Name;
    std::string IconName;
    std::string Desc;

    static constexpr const char* kClassName = "DesignerData+Active_Skill";
    template <class V>
    static void Members(V&& v) {
      v("Id", &Active_Skill::Id);
      v("Name", &Active_Skill::Name);
      v("IconName", &Active_Skill::IconName);
      v("Desc", &Active_Skill::Desc);
    }
  };

  // A passive skill's names (no table of it is read).
  class Passive_Skill {
   public:
    std::string Id;
    std::string Name;
    std::string Desc;

    static constexpr const char* kClassName = "DesignerData+Passive_Skill";
    template <class V>
    static void Members(V&& v) {
      v("Id", &Passive_Skill::Id);
      v("Name", &Passive_Skill::Name);
      v("Desc", &Passive_Skill::Desc);
    }
  };

  // A medal: what earns it and what it shows.
  class MedalData {
   public:
    int32_t Id = 0;
    std::string Name;
    std::string ConditionName;
    std::string ConditionPara;
    std::string IconName;
    std::string Desc;
    std::string RewardDesc;

    static constexpr const char* kClassName = "DesignerData+MedalData";
    template <class V>
    static void Members(V&& v) {
      v("Id", &MedalData::Id);
      v("Name", &MedalData::Name);
      v("ConditionName", &MedalData::ConditionName);
      v("ConditionPara", &MedalData::ConditionPara);
      v("IconName", &MedalData::IconName);
      v("Desc", &MedalData::Desc);
      v("RewardDesc", &MedalData::RewardDesc);
    }
  };

  // A level mode's names and descriptions (element 0 is the one shown).
  class LevelMode {
   public:
    int32_t Id = 0;
    std::vector<std::string> Name;
    std::vector<std::string> Desc;

    static constexpr const char* kClassName = "DesignerData+LevelMode";
    template <class V>
    static void Members(V&& v) {
      v("Id", &LevelMode::Id);
      v("Name", &LevelMode::Name);
      v("Desc", &LevelMode::Desc);
    }
  };

  // A mission scene's name and description (no table of it is read).
  class LevelScene {
   public:
    std::string Id;
    std::string Name;
    std::string Desc;

    static constexpr const char* kClassName = "DesignerData+LevelScene";
    template <class V>
    static void Members(V&& v) {
      v("Id", &LevelScene::Id);
      v("Name", &LevelScene::Name);
      v("Desc", &LevelScene::Desc);
    }
  };

  // One boss attack's parameters, each array indexed by the boss's level.
  class BossAttack {
   public:
    int32_t Id = 0;
    std::string Name;
    std::vector<int32_t> Number;
    std::vector<float> Speed;
    std::vector<int32_t> Attack;
    std::vector<float> UpdateAngle;
    std::vector<int32_t> HP;
    std::vector<float> ShootTime;
    std::vector<float> IdleTime;

    static constexpr const char* kClassName = "DesignerData+BossAttack";
    template <class V>
    static void Members(V&& v) {
      v("Id", &BossAttack::Id);
      v("Name", &BossAttack::Name);
      v("Number", &BossAttack::Number);
      v("Speed", &BossAttack::Speed);
      v("Attack", &BossAttack::Attack);
      v("UpdateAngle", &BossAttack::UpdateAngle);
      v("HP", &BossAttack::HP);
      v("ShootTime", &BossAttack::ShootTime);
      v("IdleTime", &BossAttack::IdleTime);
    }
  };

  // One building of the endless run (no table of it is read).
  class BuildingData {
   public:
    int32_t Id = 0;
    float High = 0.0f;
    int32_t EnemyGroupId = 0;
    int32_t MoneyGroupId = 0;
    int32_t WeaponGroupId = 0;
    int32_t HealthGroupId = 0;
    int32_t MineGroupId = 0;

    static constexpr const char* kClassName = "DesignerData+BuildingData";
    template <class V>
    static void Members(V&& v) {
      v("Id", &BuildingData::Id);
      v("High", &BuildingData::High);
      v("EnemyGroupId", &BuildingData::EnemyGroupId);
      v("MoneyGroupId", &BuildingData::MoneyGroupId);
      v("WeaponGroupId", &BuildingData::WeaponGroupId);
      v("HealthGroupId", &BuildingData::HealthGroupId);
      v("MineGroupId", &BuildingData::MineGroupId);
    }
    // As a scene field (a run building's spawn-group ids of its current placement).
    static void Reflect(engine::StructInfo<BuildingData>& s);
  };

  // One building group of the endless run: its buildings in order with heights, gaps and tilts, and per building the
  // ids of its enemy, money, weapon, health and mine groups.
  class BuildingGroupData {
   public:
    int32_t Id = 0;
    int32_t level = 0;
    std::vector<int32_t> BuildingIds;
    std::vector<float> BuildingHighs;
    std::vector<float> Distances;
    std::vector<float> ZRotation;
    std::vector<int32_t> EnemyGroupIds;
    std::vector<int32_t> MoneyGroupIds;
    std::vector<int32_t> WeaponGroupIds;
    std::vector<int32_t> HealthGroupIds;
    std::vector<int32_t> MineGroupIds;
    float LastDistance = 0.0f;

    static constexpr const char* kClassName = "DesignerData+BuildingGroupData";
    template <class V>
    static void Members(V&& v) {
      v("Id", &BuildingGroupData::Id);
      v("level", &BuildingGroupData::level);
      v("BuildingIds", &BuildingGroupData::BuildingIds);
      v("BuildingHighs", &BuildingGroupData::BuildingHighs);
      v("Distances", &BuildingGroupData::Distances);
      v("ZRotation", &BuildingGroupData::ZRotation);
      v("EnemyGroupIds", &BuildingGroupData::EnemyGroupIds);
      v("MoneyGroupIds", &BuildingGroupData::MoneyGroupIds);
      v("WeaponGroupIds", &BuildingGroupData::WeaponGroupIds);
      v("HealthGroupIds", &BuildingGroupData::HealthGroupIds);
      v("MineGroupIds", &BuildingGroupData::MineGroupIds);
      v("LastDistance", &BuildingGroupData::LastDistance);
    }
  };

  // Enemies placed on a building: AI script names, enemy kinds and positions.
  class EnemyGroup {
   public:
    int32_t Id = 0;
    int32_t level = 0;
    std::vector<std::string> EnemyAIs;
    std::vector<int32_t> EnemyIDs;
    std::vector<int32_t> EnemyPositions;

    static constexpr const char* kClassName = "DesignerData+EnemyGroup";
    template <class V>
    static void Members(V&& v) {
      v("Id", &EnemyGroup::Id);
      v("level", &EnemyGroup::level);
      v("EnemyAIs", &EnemyGroup::EnemyAIs);
      v("EnemyIDs", &EnemyGroup::EnemyIDs);
      v("EnemyPositions", &EnemyGroup::EnemyPositions);
    }
    // As a scene field (the run's spawn groups are set in the run scene).
    static void Reflect(engine::StructInfo<EnemyGroup>& s);
  };

  // Money pick-up positions on a building.
  class MoneyGroup {
   public:
    std::vector<int32_t> Positions;

    static constexpr const char* kClassName = "DesignerData+MoneyGroup";
    template <class V>
    static void Members(V&& v) {
      v("Positions", &MoneyGroup::Positions);
    }
    // As a scene field (the run's spawn groups are set in the run scene).
    static void Reflect(engine::StructInfo<MoneyGroup>& s);
  };

  // Weapon pick-up positions on a building.
  class WeaponGroup {
   public:
    std::vector<int32_t> Positions;

    static constexpr const char* kClassName = "DesignerData+WeaponGroup";
    template <class V>
    static void Members(V&& v) {
      v("Positions", &WeaponGroup::Positions);
    }
    // As a scene field (the run's spawn groups are set in the run scene).
    static void Reflect(engine::StructInfo<WeaponGroup>& s);
  };

  // Health pick-up positions on a building.
  class HealthGroup {
   public:
    std::vector<int32_t> Positions;

    static constexpr const char* kClassName = "DesignerData+HealthGroup";
    template <class V>
    static void Members(V&& v) {
      v("Positions", &HealthGroup::Positions);
    }
    // As a scene field (the run's spawn groups are set in the run scene).
    static void Reflect(engine::StructInfo<HealthGroup>& s);
  };

  // Mine positions on a building.
  class MineGroup {
   public:
    std::vector<int32_t> Positions;

    static constexpr const char* kClassName = "DesignerData+MineGroup";
    template <class V>
    static void Members(V&& v) {
      v("Positions", &MineGroup::Positions);
    }
    // As a scene field (the run's spawn groups are set in the run scene).
    static void Reflect(engine::StructInfo<MineGroup>& s);
  };

  // The table "DATA/" + Name as an array of T; nothing when the resource is missing, the
  // stream is damaged or its root is not an array of T (each logged).
  template <class T>
  static std::optional<std::vector<T>> Read(const std::string& Name) {
    return FileUtil::ReadTable<T>("DATA/" + Name);
  }

  // Writes a table file Name + ".bytes" into the save folder (to make tables during
  // development; the game never writes one).
  template <class T>
  static bool Write(const std::string& Name, const std::vector<T>& obj) {
    return FileUtil::WriteStream(Name, obj);
  }
};
