#pragma once
// The balancers' record classes (prices, per-level values) and the generic
// reader of their tables under "DATA/".
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/FileUtil.h"

class NumericalData {
 public:
  // A weapon's values and upgrade costs, each array indexed by upgrade level.
  class Weapon {
   public:
    std::string Id;
    int32_t MaxLevel = 0;
    std::vector<int32_t> AttackUp;
    std::vector<int32_t> AttackDown;
    std::vector<int32_t> UpgradeAttackCost;
    std::vector<float> Speed;
    std::vector<int32_t> UpgradeSpeedCost;
    std::vector<int32_t> Capacity;
    std::vector<int32_t> UpgradeCapacityCost;
    std::vector<float> ReloadTime;
    std::vector<int32_t> UpgradeReloadTimeCost;

    static constexpr const char* kClassName = "NumericalData+Weapon";
    template <class V>
    static void Members(V&& v) {
      v("Id", &Weapon::Id);
      v("MaxLevel", &Weapon::MaxLevel);
      v("AttackUp", &Weapon::AttackUp);
      v("AttackDown", &Weapon::AttackDown);
      v("UpgradeAttackCost", &Weapon::UpgradeAttackCost);
      v("Speed", &Weapon::Speed);
      v("UpgradeSpeedCost", &Weapon::UpgradeSpeedCost);
      v("Capacity", &Weapon::Capacity);
      v("UpgradeCapacityCost", &Weapon::UpgradeCapacityCost);
      v("ReloadTime", &Weapon::ReloadTime);
      v("UpgradeReloadTimeCost", &Weapon::UpgradeReloadTimeCost);
    }
  };

  // The row that makes a weapon or run good exist: unlock level and price (a negative Cost is a crystal price).
  class Weapons_Unlock_Level {
   public:
    std::string Id;
    int32_t UnlockLevel = 0;
    int32_t Cost = 0;

    static constexpr const char* kClassName = "NumericalData+Weapons_Unlock_Level";
    template <class V>
    static void Members(V&& v) {
      v("Id", &Weapons_Unlock_Level::Id);
      v("UnlockLevel", &Weapons_Unlock_Level::UnlockLevel);
      v("Cost", &Weapons_Unlock_Level::Cost);
    }
  };

  // A crystal weapon's values (no table of it is read).
  class Weapon_Crystal {
   public:
    int32_t Id = 0;
    int32_t Cost = 0;
    int32_t UnlockLevel = 0;
    int32_t AttackUp = 0;
    int32_t AttackDown = 0;
    float Speed = 0.0f;
    int32_t Capacity = 0;
    float ReloadTime = 0.0f;

    static constexpr const char* kClassName = "NumericalData+Weapon_Crystal";
    template <class V>
    static void Members(V&& v) {
      v("Id", &Weapon_Crystal::Id);
      v("Cost", &Weapon_Crystal::Cost);
      v("UnlockLevel", &Weapon_Crystal::UnlockLevel);
      v("AttackUp", &Weapon_Crystal::AttackUp);
      v("AttackDown", &Weapon_Crystal::AttackDown);
      v("Speed", &Weapon_Crystal::Speed);
      v("Capacity", &Weapon_Crystal::Capacity);
      v("ReloadTime", &Weapon_Crystal::ReloadTime);
    }
  };

  // A character's per-level values, each array indexed by character level.
  class CharacterData {
   public:
    std::string Id;
    int32_t MaxLevel = 0;
    std::vector<int32_t> Hp;
    std::vector<float> DodgeCost;
    std::vector<float> JumpCost;
    std::vector<int32_t> levelNeedExp;
    std::vector<int32_t> totalExp;

    static constexpr const char* kClassName = "NumericalData+CharacterData";
    template <class V>
    static void Members(V&& v) {
      v("Id", &CharacterData::Id);
      v("MaxLevel", &CharacterData::MaxLevel);
      v("Hp", &CharacterData::Hp);
      v("DodgeCost", &CharacterData::DodgeCost);
      v("JumpCost", &CharacterData::JumpCost);
      v("levelNeedExp", &CharacterData::levelNeedExp);
      v("totalExp", &CharacterData::totalExp);
    }
  };

  // An enemy kind's per-level values, each array indexed by enemy level.
  class EnemyData {
   public:
    int32_t Id = 0;
    std::vector<int32_t> AttackUp;
    std::vector<int32_t> AttackDown;
    std::vector<float> BulletSpeed;
    std::vector<int32_t> Hp;
    std::vector<float> FlySpeed;
    std::vector<int32_t> Money;
    std::vector<int32_t> Exp;

    static constexpr const char* kClassName = "NumericalData+EnemyData";
    template <class V>
    static void Members(V&& v) {
      v("Id", &EnemyData::Id);
      v("AttackUp", &EnemyData::AttackUp);
      v("AttackDown", &EnemyData::AttackDown);
      v("BulletSpeed", &EnemyData::BulletSpeed);
      v("Hp", &EnemyData::Hp);
      v("FlySpeed", &EnemyData::FlySpeed);
      v("Money", &EnemyData::Money);
      v("Exp", &EnemyData::Exp);
    }
  };

  // An active skill's per-level values, each array indexed by skill level.
  class Active_Skill {
   public:
    std::string Id;
    std::vector<int32_t> UnlockLevel;
    std::vector<int32_t> Cost;
    std::vector<float> Bonus;
    std::vector<float> LastTime;
    std::vector<float> ColdDownTime;

    static constexpr const char* kClassName = "NumericalData+Active_Skill";
    template <class V>
    static void Members(V&& v) {
      v("Id", &Active_Skill::Id);
      v("UnlockLevel", &Active_Skill::UnlockLevel);
      v("Cost", &Active_Skill::Cost);
      v("Bonus", &Active_Skill::Bonus);
      v("LastTime", &Active_Skill::LastTime);
      v("ColdDownTime", &Active_Skill::ColdDownTime);
    }
  };

  // A passive skill's per-level values (no table of it is read).
  class Passive_Skill {
   public:
    std::string Id;
    std::vector<float> Bonus;
    std::vector<float> LastTime;
    std::vector<float> Rate;

    static constexpr const char* kClassName = "NumericalData+Passive_Skill";
    template <class V>
    static void Members(V&& v) {
      v("Id", &Passive_Skill::Id);
      v("Bonus", &Passive_Skill::Bonus);
      v("LastTime", &Passive_Skill::LastTime);
      v("Rate", &Passive_Skill::Rate);
    }
  };

  // A medal's money reward.
  class MedalData {
   public:
    int32_t Id = 0;
    int32_t Reward = 0;

    static constexpr const char* kClassName = "NumericalData+MedalData";
    template <class V>
    static void Members(V&& v) {
      v("Id", &MedalData::Id);
      v("Reward", &MedalData::Reward);
    }
  };

  // The mission reward for one character level.
  class Mission_Level {
   public:
    int32_t Level = 0;
    int32_t Money = 0;
    int32_t Exp = 0;

    static constexpr const char* kClassName = "NumericalData+Mission_Level";
    template <class V>
    static void Members(V&& v) {
      v("Level", &Mission_Level::Level);
      v("Money", &Mission_Level::Money);
      v("Exp", &Mission_Level::Exp);
    }
  };

  // A stamina row (no table of it is read).
  class Property {
   public:
    std::string Id;
    float Vigor = 0.0f;
    float VigorSpeed = 0.0f;

    static constexpr const char* kClassName = "NumericalData+Property";
    template <class V>
    static void Members(V&& v) {
      v("Id", &Property::Id);
      v("Vigor", &Property::Vigor);
      v("VigorSpeed", &Property::VigorSpeed);
    }
  };

  // The table "DATA/" + Name as an array of T; nothing when the resource is missing, the
  // stream is damaged or its root is not an array of T (each logged).
  template <class T>
  static std::optional<std::vector<T>> Read(const std::string& Name) {
    return FileUtil::ReadTable<T>("DATA/" + Name);
  }
};
