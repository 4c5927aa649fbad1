/*
 * Keeps the player's record in memory and moves it to and from two XML files, Save.xml and
 * Campaign.xml. The constructor loads each file in turn; when one fails, it is moved aside,
 * defaults are made and a new file is written. Readers throw SaveError from any depth, and the two
 * load methods turn that into a log line and a false result. After that, callers change the fields
 * in memory, and nothing reaches the disk until Save is called. The campaign file is written only
 * once m_campaignReady is set, so defaults for the first file cannot overwrite a campaign that has
 * not been read yet.
 */
#include "data/DataSave.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <pugixml.hpp>
#include <stdexcept>

#include "data/DataCenter.h"
#include "data/conf/ParseInt.h"
#include "data/tables/FileUtil.h"
#include "engine/core/Log.h"

namespace {

// Thrown by the reading helpers and caught in Load and LoadCampaign; it does not leave this file.
struct SaveError {
  std::string message;
};

// The save files use CR LF line ends; pugixml writes LF.
struct CrLfWriter : pugi::xml_writer {
  std::string text;
  // The writer may be handed the document in several pieces. Each byte is handled alone, so it
  // does not matter where a piece ends.
  void write(const void* data, size_t size) override {
    const char* p = static_cast<const char*>(data);
    for (size_t i = 0; i < size; ++i) {
      if (p[i] == '\n') text += '\r';
      text += p[i];
    }
  }
};

std::string Serialise(const pugi::xml_document& doc) {
  CrLfWriter w;
  doc.save(w, "\t", pugi::format_indent, pugi::encoding_utf8);
  return w.text;
}

// The declaration is appended before the root because XML allows it only at the very start of the
// document.
pugi::xml_node Declare(pugi::xml_document& doc, const char* root) {
  pugi::xml_node decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "utf-8";
  decl.append_attribute("standalone") = "no";
  return doc.append_child(root);
}

// The first element of that name anywhere below `root`, in document order.
pugi::xml_node First(pugi::xml_node root, const char* name) {
  // Searches depth first and does not test the root itself. Without a match the result is a null
  // node, which Need turns into an error.
  return root.find_node(
      [name](pugi::xml_node n) { return n.type() == pugi::node_element && std::string_view(n.name()) == name; });
}

// A value from the file as it goes into an error line: quoted and cut to a readable length,
// since a damaged file may hold a megabyte in one attribute.
std::string Quote(std::string_view value) {
  constexpr size_t kShown = 48;
  if (value.size() <= kShown) return "'" + std::string(value) + "'";
  // Steps back to the first byte of a UTF-8 character. If a three-byte character fills bytes 47 to
  // 49, byte 48 is a continuation byte, so the cut moves to 47 and the whole character is left
  // out.
  size_t cut = kShown;
  while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
  return "'" + std::string(value.substr(0, cut)) + "...' (" + std::to_string(value.size()) + " bytes)";
}

// A missing attribute and an unparsable one are both errors, with separate messages. No default is
// put in silently, since that could pass a damaged record off as a good one.
int Int(pugi::xml_node node, const char* attribute) {
  pugi::xml_attribute a = node.attribute(attribute);
  if (!a) throw SaveError{std::string(node.name()) + " has no attribute " + attribute};
  int value = 0;
  if (!ParseInt(a.value(), value))
    throw SaveError{std::string(node.name()) + "." + attribute + " is not an integer: " + Quote(a.value())};
  return value;
}

pugi::xml_node Need(pugi::xml_node root, const char* name) {
  pugi::xml_node n = First(root, name);
  if (!n) throw SaveError{std::string("no element ") + name};
  return n;
}

// Moves a file that could not be read out of the way, so that the defaults written next
// never destroy it. The newest copy is "<name>.bad.1"; older ones move up to
// "<name>.bad.<kKeptCopies>", and only the oldest beyond that is dropped.
constexpr int kKeptCopies = 3;

// Does nothing when the file is missing, so callers need not find out why a read failed.
void KeepBadFile(const std::string& filename) {
  const std::string file = FileUtil::SavePath() + "/" + filename;
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return;
  // An empty file holds nothing worth keeping.
  if (std::filesystem::is_regular_file(file, ec) && std::filesystem::file_size(file, ec) == 0 && !ec) return;
  auto copy = [&](int n) { return file + ".bad." + std::to_string(n); };
  // The last copy goes first to free its name, then the others move from the highest number down:
  // 2 to 3, then 1 to 2. In rising order, copy 1 would land on copy 2 before that had moved.
  std::filesystem::remove_all(copy(kKeptCopies), ec);
  for (int n = kKeptCopies - 1; n >= 1; --n)
    if (std::filesystem::exists(copy(n), ec)) std::filesystem::rename(copy(n), copy(n + 1), ec);
  // A successful rename clears ec, so the test below reports this step alone and not an earlier
  // one.
  std::filesystem::rename(file, copy(1), ec);
  if (ec)
    engine::Log::Error(filename + " could not be read and could not be kept: " + ec.message());
  else
    engine::Log::Error(filename + " could not be read; kept as " + filename + ".bad.1");
}

// An upgrade level as the file keeps it: a whole number, never in exponent form, so that
// GetWeaponDur reads it back.
std::string Level(float v) {
  // NaN and the infinities have no whole-number form, so they become level 0.
  if (!std::isfinite(v)) return "0";
  // The limits are applied in double because float cannot hold INT_MAX exactly; the cast to int
  // then stays in range. A level of 2.6 becomes 3, and 3e9 becomes 2147483647.
  const double whole = std::clamp(std::round(static_cast<double>(v)), double{INT_MIN}, double{INT_MAX});
  return std::to_string(static_cast<int>(whole));
}

}  // namespace

DataSave::DataSave() {
  if (!Load()) {
    // The file has to be moved away before Deafult, which writes a new one under the same name.
    KeepBadFile(kSaveFile);
    Deafult();
  }
  if (!LoadCampaign()) {
    // LoadCampaign has already moved a damaged file aside by the time it returns false, so the
    // write below does not destroy it.
    DefaultCampaign();
    m_campaignReady = true;
    FileUtil::WriteSave(kCampaignFile, CampaignText());
  }
  m_campaignReady = true;
}

// Assigns the fields as it reads them, unlike LoadCampaign. A failure half way leaves the earlier
// fields changed, so a false result has to be followed by Deafult, as in the constructor.
bool DataSave::Load() {
  std::string text = FileUtil::ReadSave(kSaveFile);
  if (text.empty()) return false;
  try {
    pugi::xml_document doc;
    // The text is UTF-8 whatever the declaration says.
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) throw SaveError{std::string("malformed XML: ") + parsed.description()};
    pugi::xml_node root = doc.document_element();
    pugi::xml_node options = Need(root, "Options");
    m_optionMusic = Int(options, "Music");
    m_optionSound = Int(options, "Sound");
    m_optionJoystick = Int(options, "Joystick");
    pugi::xml_node property = Need(root, "Property");
    m_week = Int(property, "Week");
    m_exp = Int(property, "Exp");
    m_money = Int(property, "Money");
    m_crystal = Int(property, "Crystal");
    m_highestDistance = Int(property, "HighestDistance");
    m_highestScore = Int(property, "HighestScore");
    m_weapon01 = Int(property, "Weapon01");
    // 1 is the old id of the MP5.
    if (m_weapon01 == 1) m_weapon01 = 1008;
    m_weapon02 = Int(property, "Weapon02");
    m_weapon03 = Int(property, "Weapon03");
    pugi::xml_node weapons = Need(root, "Weapons");
    // Load can run on a filled record, and adding a key that is already present throws.
    m_weaponMap.Clear();
    for (const pugi::xpath_node& n : weapons.select_nodes(".//Weapon")) {
      std::string name = n.node().attribute("Name").value();
      // Checked here so that a duplicate is reported as a damaged file; the exception from Add is
      // not one this method catches. Two entries without a Name also count as duplicates, since
      // both read as an empty name.
      if (m_weaponMap.Contains(name)) throw SaveError{"weapon " + Quote(name) + " is listed twice"};
      // The levels are stored as plain text. A malformed value passes here and throws only when
      // GetWeaponDur parses it.
      m_weaponMap.Add(name, n.node().attribute("Dur").value());
    }
    return true;
  } catch (const SaveError& e) {
    engine::Log::Error(std::string(kSaveFile) + ": " + e.message);
  } catch (const pugi::xpath_exception& e) {
    engine::Log::Error(std::string(kSaveFile) + ": " + e.what());
  }
  return false;
}

// Resets what Save.xml holds, and also the world-map levels and the default character. Characters,
// armour, items, skills and medals stay as they are.
void DataSave::Deafult() {
  m_optionMusic = m_optionSound = m_optionJoystick = 50;
  m_week = 1;
  m_exp = m_money = m_crystal = m_highestScore = m_highestDistance = 0;
  m_weapon01 = 1008;
  m_weapon02 = m_weapon03 = -1;
  m_levels.clear();
  m_weaponMap.Clear();
  m_weaponMap.Add("1008", "1,0,0,0");
  m_defaultCharacter = 1;
  // During construction m_campaignReady is still false, so this writes Save.xml alone. Called
  // later, it writes the campaign file too, with the levels now empty.
  Save();
}

void DataSave::Save() {
  engine::Log::Info("Save");
  // The text is complete before the file is touched, so an exception while building it leaves the
  // old file in place.
  std::string text = SaveText();
  engine::Log::Info("Save Save.xml");
  FileUtil::WriteSave(kSaveFile, text);
  if (m_campaignReady) FileUtil::WriteSave(kCampaignFile, CampaignText());
}

// Each attribute that Load asks for must be written here, or the next start rejects the file and
// falls back to defaults. The order is free for Load, which looks attributes up by name.
std::string DataSave::SaveText() const {
  pugi::xml_document doc;
  pugi::xml_node save = Declare(doc, "Save");
  save.append_attribute("Version") = "1.0";
  pugi::xml_node options = save.append_child("Options");
  options.append_attribute("Music") = m_optionMusic;
  options.append_attribute("Sound") = m_optionSound;
  options.append_attribute("Joystick") = m_optionJoystick;
  pugi::xml_node property = save.append_child("Property");
  property.append_attribute("Week") = m_week;
  property.append_attribute("Exp") = m_exp;
  property.append_attribute("Money") = m_money;
  property.append_attribute("Crystal") = m_crystal;
  property.append_attribute("HighestScore") = m_highestScore;
  property.append_attribute("HighestDistance") = m_highestDistance;
  property.append_attribute("Weapon01") = m_weapon01;
  property.append_attribute("Weapon02") = m_weapon02;
  property.append_attribute("Weapon03") = m_weapon03;
  pugi::xml_node weapons = save.append_child("Weapons");
  for (const auto& [name, dur] : m_weaponMap) {
    pugi::xml_node w = weapons.append_child("Weapon");
    w.append_attribute("Name") = name.c_str();
    w.append_attribute("Dur") = dur.c_str();
  }
  return Serialise(doc);
}

// ---- the campaign record ----

std::string DataSave::CampaignText() const {
  pugi::xml_document doc;
  pugi::xml_node root = Declare(doc, "Campaign");
  root.append_attribute("Version") = "1";
  pugi::xml_node levels = root.append_child("Levels");
  for (const auto& l : m_levels) {
    // AddLevel accepts any pointer, so an empty one may be in the list; it is left out of the
    // file.
    if (!l) continue;
    pugi::xml_node n = levels.append_child("Level");
    // The enums are stored as their numbers, so renumbering LevelType, LevelMode or LevelScene
    // changes the meaning of existing files.
    n.append_attribute("Type") = static_cast<int>(l->type);
    n.append_attribute("Mode") = static_cast<int>(l->mode);
    n.append_attribute("Scene") = static_cast<int>(l->scene);
    n.append_attribute("Id") = l->id;
    n.append_attribute("Pass") = l->pass ? 1 : 0;
  }
  pugi::xml_node characters = root.append_child("Characters");
  for (const auto& [index, c] : m_characterEquipInfoMap) {
    pugi::xml_node n = characters.append_child("Character");
    n.append_attribute("Index") = index;
    for (auto& [name, field] : CharacterEquipInfo::TextFields()) n.append_attribute(name) = (c.*field).c_str();
    for (auto& [name, field] : CharacterEquipInfo::NumberFields()) n.append_attribute(name) = c.*field;
  }
  // Armour, items and skills share one layout: a list element holding a Name and a Count for each
  // entry. The lambda of the same name in LoadCampaign reads it back.
  auto counts = [&](const char* list, const char* item, const OrderedMap<std::string, int>& map) {
    pugi::xml_node l = root.append_child(list);
    for (const auto& [name, count] : map) {
      pugi::xml_node n = l.append_child(item);
      n.append_attribute("Name") = name.c_str();
      n.append_attribute("Count") = count;
    }
  };
  counts("Armors", "Armor", m_armorMap);
  counts("Items", "Item", m_itemMap);
  counts("Skills", "Skill", m_skillMap);
  pugi::xml_node medals = root.append_child("Medals");
  for (const auto& [id, condition] : m_medalMap) {
    pugi::xml_node n = medals.append_child("Medal");
    n.append_attribute("Id") = id;
    n.append_attribute("Condition") = condition.c_str();
  }
  return Serialise(doc);
}

// Returns false for a missing, empty or damaged file, and the caller then makes the default
// campaign.
bool DataSave::LoadCampaign() {
  std::string text = FileUtil::ReadSave(kCampaignFile);
  if (text.empty()) {
    KeepBadFile(kCampaignFile);  // something unreadable in its place
    return false;
  }
  try {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) throw SaveError{std::string("malformed XML: ") + parsed.description()};
    pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "Campaign") throw SaveError{"no element Campaign"};
    // Read whole into a copy first: a damaged file changes nothing.
    std::vector<std::shared_ptr<LevelInfo>> levels;
    // Only direct children are taken here, while Load accepts a Weapon at any depth below Weapons.
    for (const pugi::xpath_node& x : Need(root, "Levels").select_nodes("Level")) {
      auto l = std::make_shared<LevelInfo>();
      l->type = static_cast<LevelType>(Int(x.node(), "Type"));
      l->mode = static_cast<LevelMode>(Int(x.node(), "Mode"));
      l->scene = static_cast<LevelScene>(Int(x.node(), "Scene"));
      l->id = Int(x.node(), "Id");
      l->pass = Int(x.node(), "Pass") != 0;
      levels.push_back(std::move(l));
    }
    OrderedMap<int, CharacterEquipInfo> characters;
    for (const pugi::xpath_node& x : Need(root, "Characters").select_nodes("Character")) {
      CharacterEquipInfo c;
      // A missing text attribute reads as empty, whereas a missing number in the next loop rejects
      // the whole file.
      for (auto& [name, field] : CharacterEquipInfo::TextFields()) c.*field = x.node().attribute(name).value();
      for (auto& [name, field] : CharacterEquipInfo::NumberFields()) c.*field = Int(x.node(), name);
      int index = Int(x.node(), "Index");
      if (characters.Contains(index)) throw SaveError{"character " + std::to_string(index) + " is listed twice"};
      characters.Add(index, c);
    }
    auto counts = [&](const char* list, const char* item) {
      OrderedMap<std::string, int> map;
      for (const pugi::xpath_node& x : Need(root, list).select_nodes(item)) {
        std::string name = x.node().attribute("Name").value();
        if (map.Contains(name)) throw SaveError{std::string(item) + " " + Quote(name) + " is listed twice"};
        map.Add(name, Int(x.node(), "Count"));
      }
      return map;
    };
    auto armors = counts("Armors", "Armor");
    auto items = counts("Items", "Item");
    auto skills = counts("Skills", "Skill");
    OrderedMap<int, std::string> medals;
    for (const pugi::xpath_node& x : Need(root, "Medals").select_nodes("Medal")) {
      int id = Int(x.node(), "Id");
      if (medals.Contains(id)) throw SaveError{"medal " + std::to_string(id) + " is listed twice"};
      medals.Add(id, x.node().attribute("Condition").value());
    }
    // Reached only when every section has been read; nothing before this point has touched the
    // members.
    m_levels = std::move(levels);
    m_characterEquipInfoMap = std::move(characters);
    m_armorMap = std::move(armors);
    m_itemMap = std::move(items);
    m_skillMap = std::move(skills);
    m_medalMap = std::move(medals);
    return true;
  } catch (const SaveError& e) {
    engine::Log::Error(std::string(kCampaignFile) + ": " + e.message);
  } catch (const pugi::xpath_exception& e) {
    engine::Log::Error(std::string(kCampaignFile) + ": " + e.what());
  }
  KeepBadFile(kCampaignFile);
  return false;
}

// Fills in the characters only. The other campaign fields keep what they hold, which in the
// constructor is their empty start.
void DataSave::DefaultCampaign() {
  struct Start {
    const char* name;
    const char* weapon01;
    const char* weapon02;
  };
  static const Start kStarts[] = {{"FALCON", "W_SubmachineGun00", "W_Handgun00"},
                                  {"OSPREY", "W_SniperRifle00", "W_Handgun00"},
                                  {"HARRIER", "W_Shotgun00", "W_AssaultRifle00"},
                                  {"CASSOWARY", "W_RPG00", "W_AssaultRifle00"}};
  m_characterEquipInfoMap.Clear();
  int index = 0;
  for (const Start& s : kStarts) {
    CharacterEquipInfo c;
    c.name = s.name;
    c.weapon01 = s.weapon01;
    c.weapon02 = s.weapon02;
    // Counting starts at 1, so the four characters get the keys 1 to 4, and the default character
    // 1 set by Deafult is the first of them.
    m_characterEquipInfoMap.Add(++index, c);
  }
}

// ---- weapons and equipment ----

void DataSave::SetWeaponDur(const std::string& name, const glm::vec4& dur) {
  // Levels of (1, 0, 2.6, 0) are stored as "1,0,3,0", the form GetWeaponDur takes apart.
  m_weaponMap.Set(name, Level(dur.x) + "," + Level(dur.y) + "," + Level(dur.z) + "," + Level(dur.w));
}

// Throws for a weapon that is not owned and for text without four whole numbers.
glm::vec4 DataSave::GetWeaponDur(const std::string& name) const {
  const std::string& text = m_weaponMap.At(name);
  glm::vec4 v(0.0f);
  size_t start = 0;
  for (int i = 0; i < 4; ++i) {
    // The first three levels must end in a comma; the fourth runs to the end of the text or to a
    // further comma, after which the rest is ignored. For "1,0,0,0" the starts are 0, 2, 4 and 6.
    size_t comma = text.find(',', start);
    if (comma == std::string::npos && i < 3)
      throw std::invalid_argument("weapon " + Quote(name) + ": " + Quote(text) + " has fewer than four levels");
    int n = 0;
    if (!ParseInt(std::string_view(text).substr(start, comma == std::string::npos ? std::string::npos : comma - start),
                  n))
      throw std::invalid_argument("weapon " + Quote(name) + ": " + Quote(text) +
                                  " holds a level that is not an integer");
    v[i] = static_cast<float>(n);
    // Without a comma in the last round this wraps to 0, which has no effect because the loop ends
    // there.
    start = comma + 1;
  }
  return v;
}

// Returns the name without its digit pairs, taken from left to right, so that callers can compare
// two results. "W_Shotgun00" and "W_Shotgun01" both give "W_Shotgun"; in a run of three digits the
// last one stays.
std::string DataSave::WeaponKind(const std::string& name) {
  std::string kind;
  for (size_t i = 0; i < name.size(); ++i) {
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (i + 1 < name.size() && digit(name[i]) && digit(name[i + 1])) {
      ++i;
      continue;
    }
    kind += name[i];
  }
  return kind;
}

namespace {
// The pointers lead into the given character, so they are valid only while that object lives, and
// writing through them changes it.
std::array<std::string*, 3> Weapons(CharacterEquipInfo& c) { return {&c.weapon01, &c.weapon02, &c.weapon03}; }
std::array<std::string*, 3> Armors(CharacterEquipInfo& c) { return {&c.armor01, &c.armor02, &c.armor03}; }
std::array<std::string*, 3> Items(CharacterEquipInfo& c) { return {&c.item01, &c.item02, &c.item03}; }
// An empty name matches a free slot.
bool Holds(const std::array<std::string*, 3>& slots, const std::string& name) {
  for (auto* s : slots)
    if (*s == name) return true;
  return false;
}
// Empties each slot that holds the name, not just the first.
void Clear(const std::array<std::string*, 3>& slots, const std::string& name) {
  for (auto* s : slots)
    if (*s == name) s->clear();
}
// With all three slots taken, the third is overwritten.
void EquipFirstFree(const std::array<std::string*, 3>& slots, const std::string& name) {
  if (slots[0]->empty())
    *slots[0] = name;
  else if (slots[1]->empty())
    *slots[1] = name;
  else
    *slots[2] = name;
}
// Positions count from 1; any other value than 1 to 3 is ignored.
void EquipInPos(const std::array<std::string*, 3>& slots, const std::string& name, int pos) {
  if (pos < 1 || pos > 3) return;
  *slots[pos - 1] = name;
  for (int i = 0; i < 3; ++i)
    if (i != pos - 1 && *slots[i] == name) {
      // The name moves instead of being held twice: placed in position 1 while also in slot 3, it
      // leaves slot 3 empty. What position 1 held before is dropped, not swapped.
      slots[i]->clear();
      break;
    }
}
}  // namespace

bool DataSave::IsWeaponEquiped(int index, const std::string& name) const {
  // A copy, because the slot helpers need a character that is not const. An unknown index throws
  // in At.
  auto c = m_characterEquipInfoMap.At(index);
  return Holds(Weapons(c), name);
}
bool DataSave::IsArmorEquiped(int index, const std::string& name) const {
  auto c = m_characterEquipInfoMap.At(index);
  return Holds(Armors(c), name);
}
bool DataSave::IsItemEquiped(int index, const std::string& name) const {
  auto c = m_characterEquipInfoMap.At(index);
  return Holds(Items(c), name);
}

bool DataSave::IsWeaponTypeEquiped(int index, WeaponType type) const {
  auto c = m_characterEquipInfoMap.At(index);
  for (const std::string* w : Weapons(c)) {
    // A free slot or an unknown name holds no kind (the look-up logs the unknown name).
    if (w->empty()) continue;
    // Goes through the DataCenter hub, which throws while it is being built, so this method must
    // not be called from the constructor.
    const WeaponInfo_KRV* info = DataCenter::Conf().GetWeaponInfoByName(*w);
    int kind = 0;
    // The table keeps the type as text. An entry that is missing or not a number counts as no
    // match, and the search goes on.
    if (info && info->DWeapons && ParseInt(info->DWeapons->type, kind) && kind == static_cast<int>(type)) return true;
  }
  return false;
}

// Keeps to one weapon of a kind: a held one of the same kind is replaced, otherwise the first free
// slot is used. With three other kinds held, nothing changes.
void DataSave::EquipWeapon(int index, const std::string& name) {
  auto slots = Weapons(m_characterEquipInfoMap.At(index));
  std::string kind = WeaponKind(name);
  // All slots are searched for the kind before a free one is considered; otherwise a gap in slot 1
  // would take a second weapon of a kind already in slot 2.
  for (auto* s : slots)
    if (!s->empty() && WeaponKind(*s) == kind) {
      *s = name;
      return;
    }
  for (auto* s : slots)
    if (s->empty()) {
      *s = name;
      return;
    }
}

void DataSave::EquipWeaponInPos(int index, const std::string& name, int pos) {
  if (pos < 1 || pos > 3) return;
  auto slots = Weapons(m_characterEquipInfoMap.At(index));
  std::string kind = WeaponKind(name);
  std::string& target = *slots[pos - 1];
  // With "W_Shotgun00" and "W_AssaultRifle00" in slots 1 and 2, putting "W_AssaultRifle01" in
  // position 1 moves the shotgun to slot 2, and the old rifle is gone. An empty target makes the
  // other slot empty. A target of the same kind is simply replaced.
  if (WeaponKind(target) != kind) {
    // The weapon of this kind elsewhere takes the place of the one it displaces: a swap.
    for (int i = 0; i < 3; ++i)
      if (i != pos - 1 && !slots[i]->empty() && WeaponKind(*slots[i]) == kind) {
        *slots[i] = target;
        // Stops at the first match, so the displaced weapon is put in one slot only.
        break;
      }
  }
  target = name;
}

// Compares the full name, not the kind: another weapon of the same kind stays equipped.
void DataSave::UnequipWeapon(int index, const std::string& name) {
  Clear(Weapons(m_characterEquipInfoMap.At(index)), name);
}
void DataSave::EquipArmor(int index, const std::string& name) {
  EquipFirstFree(Armors(m_characterEquipInfoMap.At(index)), name);
}
// Follows the EquipInPos rule: the armour formerly in that position is dropped, where
// EquipWeaponInPos may swap.
void DataSave::EquipArmorInPos(int index, const std::string& name, int pos) {
  EquipInPos(Armors(m_characterEquipInfoMap.At(index)), name, pos);
}
void DataSave::UnequipArmor(int index, const std::string& name) {
  Clear(Armors(m_characterEquipInfoMap.At(index)), name);
}
void DataSave::EquipItem(int index, const std::string& name) {
  EquipFirstFree(Items(m_characterEquipInfoMap.At(index)), name);
}
void DataSave::EquipItemInPos(int index, const std::string& name, int pos) {
  EquipInPos(Items(m_characterEquipInfoMap.At(index)), name, pos);
}
void DataSave::UnequipItem(int index, const std::string& name) {
  Clear(Items(m_characterEquipInfoMap.At(index)), name);
}

// A skill that is not owned counts as 0, whereas GetArmorNums and GetItemNums throw for a missing
// name.
int DataSave::GetSkillNums(const std::string& name) const {
  const int* n = m_skillMap.Find(name);
  return n ? *n : 0;
}

// The pointer to member selects the counter, so one loop serves all the totals in the header. With
// no characters the result is 0.
int DataSave::Sum(int CharacterEquipInfo::*counter) const {
  int total = 0;
  for (const auto& [index, c] : m_characterEquipInfoMap) total += c.*counter;
  return total;
}
