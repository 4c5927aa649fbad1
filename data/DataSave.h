#pragma once
// The player's record: options, currencies, best run results, the endless run's three
// slots, owned weapons and run goods with their upgrade levels (all kept in "Save.xml"),
// and the campaign's record: world-map levels, per-character equipment and statistics,
// armour, items and skills (kept in "Campaign.xml" beside it, so that "Save.xml" keeps its
// fixed layout and holds nothing of the campaign), and the default character, which only
// lives in memory. Keyed reads of a missing key and adds of a present key throw, as the
// game's dictionaries do.
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "data/CharacterEquipInfo.h"
#include "data/LevelInfo.h"
#include "data/OrderedMap.h"
#include "data/conf/WeaponType.h"

class DataSave {
 public:
  static constexpr const char* kSaveFile = "Save.xml";
  static constexpr const char* kCampaignFile = "Campaign.xml";

  // Reads the save, or takes the defaults and writes them when it is missing, unreadable or
  // damaged (a damaged file is kept beside it as "Save.xml.bad.1", earlier ones as .2, .3).
  // Never throws for what it finds on disk.
  DataSave();

  int GetOptionMusic() const { return m_optionMusic; }
  void SetOptionMusic(int music) { m_optionMusic = music; }
  int GetOptionSound() const { return m_optionSound; }
  void SetOptionSound(int sound) { m_optionSound = sound; }
  int GetOptionJoystick() const { return m_optionJoystick; }
  void SetOptionJoystick(int joystick) { m_optionJoystick = joystick; }
  int GetWeek() const { return m_week; }
  void SetWeek(int week) { m_week = week; }
  int GetExp() const { return m_exp; }
  void SetExp(int exp) { m_exp = exp; }
  int GetMoney() const { return m_money; }
  void SetMoney(int money) { m_money = money; }
  int GetCrystal() const { return m_crystal; }
  void SetCrystal(int crystal) { m_crystal = crystal; }
  void AddCrystal(int crystal) { m_crystal += crystal; }
  int GetHighestScore() const { return m_highestScore; }
  void SetHighestScore(int Score) { m_highestScore = Score; }
  int GetHighestDistance() const { return m_highestDistance; }
  void SetHighestDistance(int Distance) { m_highestDistance = Distance; }
  int GetWeapon01ID() const { return m_weapon01; }
  void SetWeapon01ID(int weapon) { m_weapon01 = weapon; }
  int GetWeapon02ID() const { return m_weapon02; }
  void SetWeapon02ID(int weapon) { m_weapon02 = weapon; }
  int GetWeapon03ID() const { return m_weapon03; }
  void SetWeapon03ID(int weapon) { m_weapon03 = weapon; }
  int GetDefaultCharacter() const { return m_defaultCharacter; }
  void SetDefaultCharacter(int index) { m_defaultCharacter = index; }

  // ---- run slots and owned weapons ----
  bool IsEquiped(int ID) const { return ID == m_weapon01 || ID == m_weapon02 || ID == m_weapon03; }
  bool IsWeaponUnlock(const std::string& name) const { return m_weaponMap.Contains(name); }
  void UnlockWeapon(const std::string& name) { m_weaponMap.Add(name, "0,0,0,0"); }
  // Stores the four levels as "x,y,z,w" (whole numbers without a point).
  void SetWeaponDur(const std::string& name, const glm::vec4& dur);
  glm::vec4 GetWeaponDur(const std::string& name) const;

  // ---- world-map levels ----
  std::vector<std::shared_ptr<LevelInfo>> GetLevels() const { return m_levels; }
  int GetLevelsCount() const { return static_cast<int>(m_levels.size()); }
  void SetLevelsClear() { m_levels.clear(); }
  void AddLevel(std::shared_ptr<LevelInfo> boneLevel) { m_levels.push_back(std::move(boneLevel)); }
  std::shared_ptr<LevelInfo> GetLastBoneLevel() const { return m_levels.empty() ? nullptr : m_levels.back(); }

  // ---- campaign characters ----
  bool IsCharacterUnlock(int index) const { return m_characterEquipInfoMap.Contains(index); }
  void UnlockCharacter(int index) { m_characterEquipInfoMap.Add(index, CharacterEquipInfo{}); }
  CharacterEquipInfo* GetCharacterEquipInfo(int index) { return m_characterEquipInfoMap.Find(index); }
  int GetCharacterLv(int Id) const { return m_characterEquipInfoMap.At(Id).lv; }
  void SetCharacterLv(int Id, int lv) { m_characterEquipInfoMap.At(Id).lv = lv; }
  int GetCharacterExp(int Id) const { return m_characterEquipInfoMap.At(Id).exp; }
  void SetCharacterExp(int Id, int exp) { m_characterEquipInfoMap.At(Id).exp = exp; }
  void AddCharacterExp(int Id, int exp) { m_characterEquipInfoMap.At(Id).exp += exp; }
  bool IsWeaponEquiped(int index, const std::string& name) const;
  bool IsArmorEquiped(int index, const std::string& name) const;
  bool IsItemEquiped(int index, const std::string& name) const;
  bool IsSkillEquiped(int index, const std::string& name) const {
    return m_characterEquipInfoMap.At(index).skill == name;
  }
  bool IsWeaponTypeEquiped(int index, WeaponType type) const;
  void EquipWeapon(int index, const std::string& name);
  void EquipWeaponInPos(int index, const std::string& name, int pos);
  void UnequipWeapon(int index, const std::string& name);
  void EquipArmor(int index, const std::string& name);
  void EquipArmorInPos(int index, const std::string& name, int pos);
  void UnequipArmor(int index, const std::string& name);
  void EquipItem(int index, const std::string& name);
  void EquipItemInPos(int index, const std::string& name, int pos);
  void UnequipItem(int index, const std::string& name);
  void EquipSkill(int index, const std::string& name) { m_characterEquipInfoMap.At(index).skill = name; }
  void UnequipSkill(int index) { m_characterEquipInfoMap.At(index).skill.clear(); }

  // Whether two weapon names are of one kind: equal once every pair of digits is removed.
  static std::string WeaponKind(const std::string& name);

  // ---- owned armour, items, skills, medals ----
  bool IsArmorUnlock(const std::string& name) const { return m_armorMap.Contains(name); }
  bool IsItemUnlock(const std::string& name) const { return m_itemMap.Contains(name); }
  bool IsSkillUnlock(const std::string& name) const { return m_skillMap.Contains(name); }
  bool IsMedalUnlock(int Id) const { return m_medalMap.Contains(Id); }
  void UnlockArmor(const std::string& name, int times) { m_armorMap.Add(name, times); }
  void UnlockItem(const std::string& name, int nums) { m_itemMap.Add(name, nums); }
  void UnlockMedal(int Id, const std::string& conditionName) { m_medalMap.Add(Id, conditionName); }
  int GetArmorNums(const std::string& name) const { return m_armorMap.At(name); }
  int GetItemNums(const std::string& name) const { return m_itemMap.At(name); }
  int GetSkillNums(const std::string& name) const;
  void SetArmorTimes(const std::string& name, int times) { m_armorMap.Set(name, times); }
  void SetItemNums(const std::string& name, int nums) { m_itemMap.Set(name, nums); }
  void SetSkillNums(const std::string& name, int nums) { m_skillMap.Set(name, nums); }
  int GetMedalCount() const { return static_cast<int>(m_medalMap.size()); }

  // ---- statistics over every character ----
  int GetWeaponKnifeKill() const { return Sum(&CharacterEquipInfo::weaponKnifeKill); }
  int GetWeaponHandgunKill() const { return Sum(&CharacterEquipInfo::weaponHandgunKill); }
  int GetWeaponAssaultRifleKill() const { return Sum(&CharacterEquipInfo::weaponAssaultRifleKill); }
  int GetWeaponSubmachineGunKill() const { return Sum(&CharacterEquipInfo::weaponSubmachineGunKill); }
  int GetWeaponShotgunGunKill() const { return Sum(&CharacterEquipInfo::weaponShotgunKill); }
  int GetWeaponSniperKill() const { return Sum(&CharacterEquipInfo::weaponSniperKill); }
  int GetWeaponRPGKill() const { return Sum(&CharacterEquipInfo::weaponRPGKill); }
  int GetKillScoutCount() const { return Sum(&CharacterEquipInfo::killScoutCount); }
  int GetKillSniperCount() const { return Sum(&CharacterEquipInfo::killSniperCount); }
  int GetHealthPackCount() const { return Sum(&CharacterEquipInfo::healthPack); }
  int GetMoneyPackCount() const { return Sum(&CharacterEquipInfo::moneyPack); }

  // ---- persistence ----
  // True when "Save.xml" was read completely.
  bool Load();
  // Sets the default record and writes it.
  void Deafult();
  // Writes "Save.xml" and the campaign file whole from memory.
  void Save();

  int m_optionMusic = 50;
  int m_optionSound = 50;
  int m_optionJoystick = 50;
  int m_week = 1;
  int m_exp = 0;
  int m_money = 0;
  int m_crystal = 0;
  int m_highestScore = 0;
  int m_highestDistance = 0;
  int m_weapon01 = 1008;  // run slot 1: the gun (1008, 1002 or 1007)
  int m_weapon02 = -1;    // run slots 2 and 3: a run item; -1 locked, 0 empty
  int m_weapon03 = -1;
  std::vector<std::shared_ptr<LevelInfo>> m_levels;
  OrderedMap<int, CharacterEquipInfo> m_characterEquipInfoMap;
  int m_defaultCharacter = 0;
  OrderedMap<std::string, std::string> m_weaponMap;  // key: run-good id or weapon name; value "x,y,z,w"
  OrderedMap<std::string, int> m_armorMap;
  OrderedMap<std::string, int> m_itemMap;
  OrderedMap<std::string, int> m_skillMap;
  OrderedMap<int, std::string> m_medalMap;  // medal id to its condition name

 private:
  int Sum(int CharacterEquipInfo::*counter) const;
  std::string SaveText() const;
  std::string CampaignText() const;
  // Reads the campaign file; false when it is missing or damaged (a damaged one is kept).
  bool LoadCampaign();
  // The four starting characters with their first weapons.
  void DefaultCampaign();

  bool m_campaignReady = false;  // the campaign record is read or made: Save may write it
};
