#pragma once
// The game's configuration tables: read-only dictionaries filled once from the XML weapon
// table and the packaged record tables, queried by id, name, kind or level. Look-ups of a
// missing key throw (std::out_of_range), except the weapon and skill look-ups, which log
// "No Such Weapon  " / "No Such Skill  " and return null, and the two enemy look-ups, which
// return null silently.
#include <memory>
#include <string>
#include <vector>

#include "data/LevelInfo.h"
#include "data/OrderedMap.h"
#include "data/conf/DataConfRecords.h"
#include "data/conf/WeaponType.h"

class DataConf {
 public:
  class LevelTypeInfo {
   public:
    std::string name, desc;
  };
  class LevelModeInfo {
   public:
    std::string name, desc;
  };
  class LevelSceneInfo {
   public:
    std::string name, desc;
  };

  // Creates the dictionaries and reads every table at once.
  DataConf();

  // ---- levels, characters, enemies ----
  int GetUpgradeExp(int lv) const { return lv * 200; }
  const Mission_Level_KRV& GetMission_Level_KRV(int index) const { return m_MissionlevelTypeInfoMap.At(index); }
  const std::string& GetLevelModeName(LevelMode mode) const;
  const std::string& GetLevelModeDesc(LevelMode mode) const;
  const std::string& GetLevelSceneName(LevelScene scene) const { return m_levelSceneInfoMap.At(scene).name; }
  const std::string& GetLevelSceneDesc(LevelScene scene) const { return m_levelSceneInfoMap.At(scene).desc; }
  const CharacterInfo_KRV& GetCharacterInfo(int index) const { return *m_characterInfoMap.At(index); }
  // The same, or null when the tables have no such character.
  const CharacterInfo_KRV* FindCharacterInfo(int index) const {
    const std::shared_ptr<CharacterInfo_KRV>* entry = m_characterInfoMap.Find(index);
    return entry ? entry->get() : nullptr;
  }
  const CharacterInfo_KRV& GetCharacterInfoByName(const std::string& name) const {
    return *m_characterInfoMapByName.At(name);
  }
  const NumericalData::EnemyData* GetEnemyInfo(int index) const { return m_enemyInfoMap.Find(index); }
  const DesignerData::Enemy* GetEnemyDesignInfo(int index) const { return m_enemyDesignMap.Find(index); }
  EnemyDataCalcParam& GetEnemyDataCalcParam() { return m_enemyDataCalcParam; }
  const CrosshairParam& GetCrosshairParam(int index) const { return m_crosshairParam.At(index); }
  const CameraParam& GetCameraParam(int index) const { return m_cameraParam.At(index); }
  const AIParam& GetAIParam(int index) const { return m_aiParamMap.At(index); }

  // ---- weapons ----
  int GetWeaponCount(WeaponType type) const;
  const WeaponInfo_KRV& GetWeaponInfo(WeaponType type, int index) const;
  const WeaponInfo_KRV* GetWeaponInfoByName(const std::string& name) const;
  const WeaponInfo_KRV* GetWeaponInfoByID(int id) const;
  // The XML knives whose name contains the character's name.
  std::vector<WeaponInfo> GetColdWeaponByCharacter(const std::string& name) const;

  // ---- skills, armour, items, medals ----
  int GetSkillCount() const { return 3 * static_cast<int>(m_skillInfoMapByName_KRV.size()); }
  const SkillInfo_KRV* GetSkillInfoByName(const std::string& name) const;
  const OrderedMap<std::string, SkillInfo_KRV>& GetSkillInfoMap() const { return m_skillInfoMapByName_KRV; }
  int GetArmorCount(ArmorEffectType type) const { return static_cast<int>(m_armorInfoMap.At(type).size()); }
  int GetItemCount(ItemEffectType type) const { return static_cast<int>(m_itemInfoMap.At(type).size()); }
  bool ArmorTypeCheck(ArmorEffectType type) const { return m_armorInfoMap.Contains(type); }
  bool ItemTypeCheck(ItemEffectType type) const { return m_itemInfoMap.Contains(type); }
  const ArmorInfo& GetArmorInfo(ArmorEffectType type, int index) const;
  const ItemInfo& GetItemInfo(ItemEffectType type, int index) const;
  const ArmorInfo& GetArmorInfoByName(const std::string& name) const { return m_armorInfoMapByName.At(name); }
  const ItemInfo& GetItemInfoByName(const std::string& name) const { return m_itemInfoMapByName.At(name); }
  int GetMedalCount() const { return static_cast<int>(m_medalInfoMapByIndex.size()); }
  const MedalInfo& GetMedalInfoByIndex(int index) const { return m_medalInfoMapByIndex.At(index); }
  const MedalInfo& GetMedalInfoById(int id) const { return m_medalInfoMapById.At(id); }

  // ---- the endless run's buildings ----
  const DesignerData::BuildingGroupData& GetBuildingGroup(int id) const { return m_buildingGroupsMapById.At(id); }
  const std::vector<DesignerData::BuildingGroupData>& GetLevelBuildingGroups(int level) const {
    return m_buildingGroupsMapsByLevel.At(level);
  }
  const DesignerData::BuildingData& GetBuilding(int id) const { return m_buildingMapById.At(id); }

  OrderedMap<int, Mission_Level_KRV> m_MissionlevelTypeInfoMap;
  OrderedMap<LevelScene, LevelSceneInfo> m_levelSceneInfoMap;
  OrderedMap<int, DesignerData::LevelMode> m_levelModeInfoMap;
  OrderedMap<int, std::shared_ptr<CharacterInfo_KRV>> m_characterInfoMap;
  OrderedMap<std::string, std::shared_ptr<CharacterInfo_KRV>> m_characterInfoMapByName;
  OrderedMap<int, NumericalData::EnemyData> m_enemyInfoMap;
  OrderedMap<int, DesignerData::Enemy> m_enemyDesignMap;
  EnemyDataCalcParam m_enemyDataCalcParam;
  OrderedMap<int, AIParam> m_aiParamMap;
  OrderedMap<int, CrosshairParam> m_crosshairParam;
  OrderedMap<int, CameraParam> m_cameraParam;
  OrderedMap<WeaponType, std::vector<WeaponInfo>> m_weaponInfoMap;
  OrderedMap<std::string, WeaponInfo> m_weaponInfoMapByName;
  OrderedMap<WeaponType, std::vector<std::shared_ptr<WeaponInfo_KRV>>> m_weaponInfoMap_KRV;
  OrderedMap<std::string, std::shared_ptr<WeaponInfo_KRV>> m_weaponInfoMapByName_KRV;
  OrderedMap<int, std::shared_ptr<WeaponInfo_KRV>> m_weaponInfoMapByID_KRV;
  OrderedMap<std::string, SkillInfo_KRV> m_skillInfoMapByName_KRV;
  OrderedMap<ArmorEffectType, std::vector<ArmorInfo>> m_armorInfoMap;
  OrderedMap<std::string, ArmorInfo> m_armorInfoMapByName;
  OrderedMap<ItemEffectType, std::vector<ItemInfo>> m_itemInfoMap;
  OrderedMap<std::string, ItemInfo> m_itemInfoMapByName;
  OrderedMap<int, MedalInfo> m_medalInfoMapByIndex;
  OrderedMap<int, MedalInfo> m_medalInfoMapById;
  OrderedMap<int, DesignerData::BuildingGroupData> m_buildingGroupsMapById;
  OrderedMap<int, std::vector<DesignerData::BuildingGroupData>> m_buildingGroupsMapsByLevel;
  OrderedMap<int, DesignerData::BuildingData> m_buildingMapById;

 private:
  // Reads every table, in the order the builders depend on.
  void LoadConf();
  // Fills the XML weapon maps from the text of "Conf/Conf".
  void ReadWeaponXml(const std::string& xml);
};
