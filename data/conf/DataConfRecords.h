#pragma once
// The plain records the configuration tables serve: weapon entries of the XML table and of
// the packaged tables, joined character, skill and reward entries, medals, and the records
// of the maps no table fills.
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>

#include "data/conf/WeaponType.h"
#include "data/tables/DesignerData.h"
#include "data/tables/NumericalData.h"

// One weapon of the XML weapon table "Conf/Conf".
class WeaponInfo {
 public:
  WeaponType type = WeaponType::Knife;
  std::string name;
  std::string model;
  std::string animation;
  std::string icon;
  std::string textName;
  std::string rarityText;
  std::string desc;
  int unlockLevel = 0;
  int buyMoney = 0;
  int buyCrystal = 0;
  int ammoCapacity = 0;
  int ammoAmount = 0;
  int attrDMG = 0;
  int attrRPM = 0;
  int attrACC = 0;
  std::string crosshairType;
  int crosshair = 0;
  int camera = 0;
};

// One weapon or run good of the packaged tables: its unlock row (always there), its
// per-level row and its designer row (empty when the tables give none).
class WeaponInfo_KRV {
 public:
  std::optional<NumericalData::Weapon> NWeapon;
  NumericalData::Weapons_Unlock_Level NWeapon_unlock_level;
  std::optional<DesignerData::Weapon> DWeapons;
};

class CharacterInfo_KRV {
 public:
  std::optional<NumericalData::CharacterData> NData;
  DesignerData::Character DData;
};

class SkillInfo_KRV {
 public:
  NumericalData::Active_Skill NASkill;
  std::optional<DesignerData::Active_Skill> DASkill;
};

// The mission reward of one character level.
class Mission_Level_KRV {
 public:
  NumericalData::Mission_Level NData;
};

// A medal, built from its designer row and its numerical reward row.
class MedalInfo {
 public:
  int index = 0;  // 1-based position of the designer row
  int id = 0;
  int designId = 0;
  std::string name;
  std::string conditionName;  // the condition that earns the medal
  int conditionParam = 0;
  std::string iconName;
  std::string desc;
  int gameCenterScore = 100;
  int rewardMoney = 0;
  int rewardExp = 0;
  int rewardCrystal = 0;
  std::string rewardDesc = "Money";
};

enum class ArmorEffectType : int {
  HpMax = 1,
  HitDamage = 2,
  HpRecover = 3,
  MoveSpeed = 4,
  WeaponAcc = 5,
  WeaponAtk = 6,
  SniperFireSpeed = 7,
  ColdWeaponFireSpeed = 8,
  HeadgunAtk = 9,
  AssaultAcc = 10,
  SubmachineCapacity = 11,
  ShotGunAtk = 12,
  RpgMissileAtkRange = 13,
  RecoverItemEffect = 14,
};

enum class ItemEffectType : int {
  AddHp = 1,
  MoveSpeedUp = 2,
  PowerUp = 3,
  DefUp = 4,
  GodLike = 5,
  DefUpFull = 6,
  Resurrection = 7,
};

enum class DropItemEffectType : int { MissionGoal = 0, RecoverHp = 1, AddBullet = 2, AddExp = 3, AddMoney = 4 };

class AIParam {
 public:
  int id = 0;
  std::string state;
  float detectActiveRadius = 0, detectActiveAngle = 0, detectPassiveRadius = 0, wanderBorderRadius = 0;
  std::string chaseType;
  float chaseDistance = 0, attackMoveProbability = 0;
};

class CameraParam {
 public:
  int id = 0;
  float distance = 0, angle = 0, zoomChangeTime = 0;
};

class CrosshairParam {
 public:
  int id = 0;
  glm::vec2 shotPointBox{0.0f};
  float time = 0, maxChangeScale = 0, oneShotAdd = 0;
};

class ArmorInfo {
 public:
  ArmorEffectType type = static_cast<ArmorEffectType>(0);
  std::string name, icon, textName, rarityText, desc;
  int unlockLevel = 0, buyMoney = 0, buyCrystal = 0, buyAmount = 0;
  float param1 = 0, param2 = 0, param3 = 0;
};

class ItemInfo {
 public:
  ItemEffectType type = static_cast<ItemEffectType>(0);
  std::string name, icon, textName, rarityText, desc;
  int unlockLevel = 0, buyMoney = 0, buyCrystal = 0, buyAmount = 0;
  float param1 = 0, param2 = 0;
};

class CharacterInfo {
 public:
  int id = 0;
  std::string name, model, desc;
  int hp = 0, hpRecoverSpeed = 0;
  float speed = 0;
  std::string weapon;
  int unlockLevel = 0, unlockMoney = 0;
  int slotLevelWeapon01 = 0, slotLevelWeapon02 = 0, slotLevelWeapon03 = 0;
  int slotLevelArmor01 = 0, slotLevelArmor02 = 0, slotLevelArmor03 = 0;
  int slotLevelItem01 = 0, slotLevelItem02 = 0, slotLevelItem03 = 0;
};

class EnemyInfo {
 public:
  int id = 0;
  std::string name, model, skin, weapon;
};

class DropItemInfo {
 public:
  std::string name;
  float triggerRadius = 0;
  DropItemEffectType type = DropItemEffectType::MissionGoal;
  float param1 = 0, param2 = 0, param3 = 0;
  std::string model;
};

// Parameters of the enemy difficulty formula; nothing sets them, so they stay 0.
class EnemyDataCalcParam {
 public:
  float m_playerBaseHp = 0;
  float m_playerDeadTimeBegin = 0;
  float m_playerDeadTimeEnd = 0;
  float m_maxEnemyShotRate = 0;
  float m_maxEnemyHeadshotRate = 0;
  int m_maxEnemyInFightCount = 0;

  // Enemy shot and head-shot rates for a gun's damage and rate of fire in a given week: the
  // player's time to die falls in a straight line from week 1 to week 50, then holds.
  void EnemyDataCalc(int attrDMG, int attrRPM, int week, float& shotRate, float& headShotRate) const;
};
