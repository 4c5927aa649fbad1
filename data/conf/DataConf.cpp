/*
 * Fills the configuration dictionaries once, from the constructor, and answers look-ups on them.
 * LoadConf hands the member maps to one builder for each kind of record, while ReadWeaponXml
 * parses the XML weapons here. XML weapons and packaged weapons live in separate maps:
 * GetColdWeaponByCharacter searches the former, the other weapon look-ups the latter. Apart from
 * the count and the copied knives, the look-ups hand out references or pointers to data this
 * object holds, so callers must not keep them longer than the object lives.
 */
#include "data/conf/DataConf.h"

#include <pugixml.hpp>
#include <stdexcept>

#include "data/conf/BuildingGroupInitial.h"
#include "data/conf/CharacterInfoMapInitial.h"
#include "data/conf/EnemyInfoInitial.h"
#include "data/conf/MedalInfoMapInitial.h"
#include "data/conf/Mission_Level_KRV_Initial.h"
#include "data/conf/Mission_Level_Mode_Initial.h"
#include "data/conf/ParseInt.h"
#include "data/conf/SkillInfoMapInitial.h"
#include "data/conf/WeaponInfoMapInitial.h"
#include "data/tables/FileUtil.h"
#include "engine/core/Log.h"

DataConf::DataConf() { LoadConf(); }

void DataConf::LoadConf() {
  std::string xml = FileUtil::LoadResourcesFile("Conf/Conf");
  Mission_Level_KRV_Initial::Initial(m_MissionlevelTypeInfoMap);
  Mission_Level_Mode_Initial::Initial(m_levelModeInfoMap);
  CharacterInfoMapInitial::Initial(m_characterInfoMap, m_characterInfoMapByName);
  EnemyInfoInitial::Initial(m_enemyInfoMap, m_enemyDesignMap);
  ReadWeaponXml(xml);
  WeaponInfoMapInitial::Initial(m_weaponInfoMap_KRV, m_weaponInfoMapByName_KRV, m_weaponInfoMapByID_KRV);
  SkillInfoMapInitial::Initial(m_skillInfoMapByName_KRV);
  MedalInfoMapInitial::Initial(m_medalInfoMapByIndex, m_medalInfoMapById);
  BuildingGroupInitial::Initial(m_buildingGroupsMapById, m_buildingGroupsMapsByLevel);
}

namespace {
// Each two-character sequence backslash, n becomes a line break.
std::string Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Testing i + 1 first keeps a lone backslash at the end of the text as it is. The four
    // characters a, backslash, n, b come out as three, with a line break in the middle.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}
}  // namespace

// Adds to both XML weapon maps without clearing them, so it counts on finding them empty. Empty
// text, a parse error or a missing Weapons element leaves them empty, and GetColdWeaponByCharacter
// then throws for want of a Knife list.
void DataConf::ReadWeaponXml(const std::string& xml) {
  if (xml.empty()) return;
  pugi::xml_document doc;
  auto parsed = doc.load_buffer(xml.data(), xml.size());
  if (!parsed) {
    engine::Log::Error(std::string("Conf/Conf: ") + parsed.description());
    return;
  }
  pugi::xml_node weapons = doc.document_element().find_node(
      [](pugi::xml_node n) { return n.type() == pugi::node_element && std::string_view(n.name()) == "Weapons"; });
  if (!weapons) return;
  OrderedMap<WeaponType, std::vector<WeaponInfo>> lists;
  for (pugi::xml_node node = weapons.first_child(); node;) {
    if (node.type() == pugi::node_element && std::string_view(node.name()) == "Weapon") {
      WeaponInfo w;
      std::string bad;
      // Remembers just the first attribute that is missing or no number; one message names it and
      // the whole weapon is dropped below.
      auto number = [&](const char* attribute, int& out) {
        pugi::xml_attribute a = node.attribute(attribute);
        if ((!a || !ParseInt(a.value(), out)) && bad.empty()) bad = attribute;
      };
      int type = 0;
      number("Type", type);
      w.type = static_cast<WeaponType>(type);
      // A missing text attribute reads as an empty string in pugixml, so it does not drop the
      // weapon as a missing number does.
      w.name = node.attribute("Name").value();
      w.model = node.attribute("Model").value();
      w.animation = node.attribute("Animation").value();
      w.icon = node.attribute("Icon").value();
      w.textName = node.attribute("TextName").value();
      w.rarityText = node.attribute("RarityText").value();
      w.desc = Unescape(node.attribute("Desc").value());
      number("UnlockLevel", w.unlockLevel);
      number("UnlockMoney", w.buyMoney);
      number("UnlockCrystal", w.buyCrystal);
      number("AmmoCapacity", w.ammoCapacity);
      number("AmmoAmount", w.ammoAmount);
      number("AttrDMG", w.attrDMG);
      number("AttrRPM", w.attrRPM);
      number("AttrACC", w.attrACC);
      w.crosshairType = node.attribute("CrosshairType").value();
      number("Crosshair", w.crosshair);
      number("Camera", w.camera);
      if (!bad.empty()) {
        engine::Log::Error("Conf/Conf: weapon " + w.name + " has no number in " + bad + "; skipped");
      } else if (m_weaponInfoMapByName.Contains(w.name)) {
        engine::Log::Error("Conf/Conf: repeated weapon " + w.name + " skipped");
      } else {
        // The list must exist before At is called, because At throws on a missing type.
        if (!lists.Contains(w.type)) lists.Add(w.type, {});
        lists.At(w.type).push_back(w);
        m_weaponInfoMapByName.Add(w.name, w);
      }
    }
    // Every descendant, in document order.
    if (node.first_child()) {
      node = node.first_child();
      continue;
    }
    while (node && node != weapons && !node.next_sibling()) node = node.parent();
    // The climb stops at the Weapons element itself, so the walk ends there and does not run on
    // into its siblings.
    if (!node || node == weapons) break;
    node = node.next_sibling();
  }
  for (auto& [type, list] : lists) m_weaponInfoMap.Add(type, list);
}

const std::string& DataConf::GetLevelModeName(LevelMode mode) const {
  // The first name is the one served; an empty list throws below because names[0] would have
  // nothing to refer to.
  const auto& names = m_levelModeInfoMap.At(static_cast<int>(mode)).Name;
  if (names.empty()) throw std::out_of_range("level mode without a name");
  return names[0];
}

const std::string& DataConf::GetLevelModeDesc(LevelMode mode) const {
  // Logged before the look-up, so the log shows the requested mode even if At throws.
  engine::Log::Info(LevelModeName(mode));
  engine::Log::Info(std::to_string(static_cast<int>(mode)));
  const auto& descs = m_levelModeInfoMap.At(static_cast<int>(mode)).Desc;
  if (descs.empty()) throw std::out_of_range("level mode without a description");
  return descs[0];
}

int DataConf::GetWeaponCount(WeaponType type) const {
  engine::Log::Info(WeaponTypeName(type));
  return static_cast<int>(m_weaponInfoMap_KRV.At(type).size());
}

const WeaponInfo_KRV& DataConf::GetWeaponInfo(WeaponType type, int index) const {
  // A negative index becomes SIZE_MAX, which at() rejects with std::out_of_range; valid ones run
  // from 0 to GetWeaponCount(type) - 1.
  return *m_weaponInfoMap_KRV.At(type).at(static_cast<size_t>(index < 0 ? SIZE_MAX : index));
}

const WeaponInfo_KRV* DataConf::GetWeaponInfoByName(const std::string& name) const {
  if (auto* e = m_weaponInfoMapByName_KRV.Find(name)) return e->get();
  engine::Log::Info("No Such Weapon  " + name + "!");
  return nullptr;
}

const WeaponInfo_KRV* DataConf::GetWeaponInfoByID(int id) const {
  if (auto* e = m_weaponInfoMapByID_KRV.Find(id)) return e->get();
  engine::Log::Info("No Such Weapon  " + std::to_string(id) + "!");
  return nullptr;
}

std::vector<WeaponInfo> DataConf::GetColdWeaponByCharacter(const std::string& name) const {
  std::vector<WeaponInfo> knives;
  // This is a substring match: the name ABC picks a knife called Knife_ABC, and an empty name
  // picks every knife.
  for (const WeaponInfo& w : m_weaponInfoMap.At(WeaponType::Knife))
    if (w.name.find(name) != std::string::npos) knives.push_back(w);
  return knives;
}

const SkillInfo_KRV* DataConf::GetSkillInfoByName(const std::string& name) const {
  engine::Log::Info(name);
  // Skills are stored by value, so this pointer leads straight into the map, with no shared_ptr
  // between as for weapons.
  if (auto* s = m_skillInfoMapByName_KRV.Find(name)) return s;
  engine::Log::Info("No Such Skill  " + name + "!");
  return nullptr;
}

const ArmorInfo& DataConf::GetArmorInfo(ArmorEffectType type, int index) const {
  // As in GetWeaponInfo, a negative index is turned into one that at() rejects.
  return m_armorInfoMap.At(type).at(static_cast<size_t>(index < 0 ? SIZE_MAX : index));
}

const ItemInfo& DataConf::GetItemInfo(ItemEffectType type, int index) const {
  return m_itemInfoMap.At(type).at(static_cast<size_t>(index < 0 ? SIZE_MAX : index));
}
