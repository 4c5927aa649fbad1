// Writes the game's packaged tables: the record tables under DATA/ (and "Role",
// "EnemyRule" at the root) through the game's own table writer, and the XML weapon table
// Conf/Conf.xml. All values are designed here; the output is deterministic, so running the
// tool again over an unchanged source leaves the committed files as they are.
//
//   vs_tablegen <content folder>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "data/tables/BossAIData.h"
#include "data/tables/DesignerData.h"
#include "data/tables/EnemyAIData.h"
#include "data/tables/HeroData.h"
#include "data/tables/ManAIList.h"
#include "data/tables/MedalData.h"
#include "data/tables/MissionData.h"
#include "data/tables/MissionEnemyData.h"
#include "data/tables/MissionMiddleData.h"
#include "data/tables/NumericalData.h"
#include "data/tables/TroopRule.h"
#include "engine/resources/Settings.h"

namespace fs = std::filesystem;

namespace {

// Set once by main before the first writer runs; Table and WeaponXml build their paths on it.
fs::path g_root;
// Drops to false on a failed write and is never raised again. Main turns it into the exit code.
bool g_ok = true;

// Encodes the rows and writes them to <path>.bytes under the root. An empty stream counts as a
// failure like a failed write, and neither stops the tables that follow.
template <class T>
void Table(const std::string& path, const std::vector<T>& rows) {
  auto bytes = table_codec::EncodeTable(rows);
  fs::path file = g_root / (path + ".bytes");
  if (bytes.empty() || !engine::WriteFileAtomically(file, std::string(bytes.begin(), bytes.end()))) {
    std::fprintf(stderr, "cannot write %s\n", file.c_str());
    g_ok = false;
    return;
  }
  std::printf("%-48s %4zu rows %7zu bytes\n", path.c_str(), rows.size(), bytes.size());
}

// n values from `first`, each `step` more: per-level progressions.
std::vector<int32_t> Ints(int n, int first, int step) {
  std::vector<int32_t> v;
  // Ints(4, 10, 5) gives 10, 15, 20, 25.
  for (int i = 0; i < n; ++i) v.push_back(first + step * i);
  return v;
}
std::vector<float> Floats(int n, float first, float step) {
  std::vector<float> v;
  // Each value is worked out from the first one instead of the one before, so rounding to two
  // decimals does not build up: Floats(3, 1.6, -0.08) gives 1.6, 1.52, 1.44.
  for (int i = 0; i < n; ++i) v.push_back(std::round((first + step * static_cast<float>(i)) * 100.0f) / 100.0f);
  return v;
}

// ---- weapons: the run's goods (1001 to 1008) and the campaign's guns ----

struct Gun {
  // Ids below 2000 are the run's goods, which WeaponXml leaves out.
  int id;
  int type;  // WeaponType; 8 marks a run item, which is no weapon kind
  // The model also names the icon, as "Icon_" and the model. A "\\n" in desc reaches the tables as
  // a backslash and an n, not as a line break.
  std::string name, model, anim, text, rarity, desc;
  int unlockLevel, cost;  // cost < 0: a crystal price
  // Values at upgrade level 0; Weapons derives the later levels from them.
  int dmgLow, dmgHigh, capacity;
  // Speed is the time between shots in seconds, as the rounds per minute in WeaponXml show, so
  // smaller is faster.
  float speed, reload;
};

// Both Weapons and WeaponXml build their output from this list, so a change to a campaign gun
// reaches the record tables and the XML together.
std::vector<Gun> Guns() {
  std::vector<Gun> g{
      {1001, 8, "1001", "Item_Bonus", "", "Pay Bonus", "Rare", "Pays out half again as much at the end of a run.", 1,
       800, 0, 0, 0, 0, 0},
      {1002, 4, "P90", "Gun_P90", "SMG", "P90", "Rare",
       "A fast submachine gun with a deep magazine.\\nUsed up after one run.", 1, 1500, 14, 20, 50, 0.07f, 1.6f},
      {1003, 8, "1003", "Item_AmmoS", "", "Ammo Pack", "Common", "A little more ammunition in every magazine.", 1, 300,
       0, 0, 0, 0, 0},
      {1004, 8, "1004", "Item_HealthS", "", "Med Kit", "Common", "A few more hit points for one run.", 1, 300, 0, 0, 0,
       0, 0},
      {1005, 8, "1005", "Item_HealthL", "", "Field Hospital", "Epic", "Many more hit points, kept run after run.", 1,
       -20, 0, 0, 0, 0, 0},
      {1006, 8, "1006", "Item_AmmoL", "", "Ammo Crate", "Epic", "Much more ammunition, kept run after run.", 1, -15, 0,
       0, 0, 0, 0},
      {1007, 2, "AK47", "Gun_AK47", "Rifle", "AK47", "Epic", "A hard-hitting assault rifle.", 1, -30, 22, 30, 30, 0.11f,
       2.0f},
      {1008, 4, "MP5", "Gun_MP5", "SMG", "MP5", "Common", "The trusty default submachine gun.", 1, 0, 10, 15, 30, 0.09f,
       1.5f},
  };
  // Base values of one weapon kind, from which the loop below makes three grades.
  struct Kind {
    int type;
    const char* stem;
    const char* anim;
    int dmg, cap;
    float speed, reload;
  };
  const Kind kinds[] = {
      {1, "Handgun", "Pistol", 18, 12, 0.25f, 1.2f},    {2, "AssaultRifle", "Rifle", 24, 30, 0.11f, 2.0f},
      {3, "MachineGun", "Rifle", 20, 100, 0.08f, 3.5f}, {4, "SubmachineGun", "SMG", 12, 35, 0.07f, 1.5f},
      {5, "Shotgun", "Shotgun", 60, 8, 0.8f, 2.6f},     {6, "SniperRifle", "Sniper", 90, 5, 1.2f, 2.8f},
      {7, "RPG", "Rocket", 150, 1, 1.5f, 3.0f}};
  const char* rarity[] = {"Common", "Rare", "Epic"};
  // Ids are handed out in order, three per kind, from 2001 to 2021. A new kind anywhere but at the
  // end would shift the ids of those after it.
  int id = 2001;
  for (const Kind& k : kinds) {
    for (int n = 0; n < 3; ++n, ++id) {
      char name[32];
      // The name counts from 00 and the shown text from Mk1, so W_Shotgun01 is "Shotgun Mk2".
      std::snprintf(name, sizeof name, "W_%s%02d", k.stem, n);
      // The first of each kind is free (the characters start with them); later ones cost
      // money, the last of the heavier kinds crystals.
      int cost = n == 0 ? 0 : (n == 1 ? 2000 + 500 * k.type : -(10 + 5 * k.type));
      // The three shotguns cost 0, 4500 and -35 (crystals), unlock at levels 1, 5 and 9, hit for
      // 60 to 80, 66 to 86 and 72 to 92, and hold 8, 10 and 12. The capacity bonus is whole-number
      // division, so the RPG stays at 1. Speed and reload times shrink to 90 and 80 percent.
      g.push_back(Gun{id, k.type, name, std::string("Gun_") + k.stem + std::to_string(n), k.anim,
                      std::string(k.stem) + " Mk" + std::to_string(n + 1), rarity[n],
                      std::string("A ") + rarity[n] + " " + k.stem + ".\\nUpgrade it in the shop.", 1 + 4 * n, cost,
                      k.dmg + 6 * n, k.dmg + 6 * n + k.dmg / 3, k.cap + k.cap * n / 4, k.speed * (1.0f - 0.1f * n),
                      k.reload * (1.0f - 0.1f * n)});
    }
  }
  return g;
}

// Fills three tables in one pass over the guns, all keyed by the id as text.
void Weapons() {
  std::vector<DesignerData::Weapon> design;
  std::vector<NumericalData::Weapon> numbers;
  std::vector<NumericalData::Weapons_Unlock_Level> unlock;
  for (const Gun& g : Guns()) {
    std::string id = std::to_string(g.id);
    design.push_back(
        {id, std::to_string(g.type), g.name, g.model, g.anim, g.text, g.rarity, "Icon_" + g.model, g.desc});
    unlock.push_back({id, g.unlockLevel, g.cost});
    // The skip comes after the first two rows are pushed, so run items still have their design and
    // price.
    if (g.type == 8) continue;  // run items have no per-level values
    const int levels = 6;       // upgrade levels 0 to 5
    // The row gives the highest level, 5, while its arrays hold 6 values. The whole-number steps
    // end in + 1, so even small values grow: the AK47's high damage of 30 steps by 30 / 8 + 1 = 4,
    // to 50 at level 5. Speed and reload drop by a twentieth per level, to about 75 percent at the
    // last.
    numbers.push_back({id, levels - 1, Ints(levels, g.dmgHigh, g.dmgHigh / 8 + 1),
                       Ints(levels, g.dmgLow, g.dmgLow / 8 + 1), Ints(levels, 200, 150),
                       Floats(levels, g.speed, -g.speed / 20.0f), Ints(levels, 150, 120),
                       Ints(levels, g.capacity, g.capacity / 10 + 1), Ints(levels, 150, 120),
                       Floats(levels, g.reload, -g.reload / 20.0f), Ints(levels, 100, 100)});
  }
  // The blanks in these paths are part of the file names.
  Table("DATA/Designer_ Weapon", design);
  Table("DATA/Numerical_ weapon", numbers);
  Table("DATA/Numerical_ weapons unlock level and price", unlock);
}

// The XML weapon table: every campaign gun, and the knives of each character.
void WeaponXml() {
  std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Conf>\n  <Weapons>\n";
  // Appends one weapon element to xml. Texts go in as they are, so names and descriptions must
  // hold no quotes, ampersands or angle brackets.
  auto line = [&](int type, const std::string& name, const std::string& model, const std::string& anim,
                  const std::string& text, const std::string& rarity, const std::string& desc, int unlockLevel,
                  int money, int crystal, int cap, int amount, int dmg, int rpm, int acc, const char* crossType,
                  int cross, int camera) {
    // snprintf cuts whatever does not fit, so check this size when adding attributes.
    char numbers[256];
    std::snprintf(numbers, sizeof numbers,
                  "UnlockLevel=\"%d\" UnlockMoney=\"%d\" UnlockCrystal=\"%d\" AmmoCapacity=\"%d\" AmmoAmount=\"%d\" "
                  "AttrDMG=\"%d\" AttrRPM=\"%d\" AttrACC=\"%d\" CrosshairType=\"%s\" Crosshair=\"%d\" Camera=\"%d\"",
                  unlockLevel, money, crystal, cap, amount, dmg, rpm, acc, crossType, cross, camera);
    xml += "    <Weapon Type=\"" + std::to_string(type) + "\" Name=\"" + name + "\" Model=\"" + model +
           "\" Animation=\"" + anim + "\" Icon=\"Icon_" + model + "\" TextName=\"" + text + "\" RarityText=\"" +
           rarity + "\" Desc=\"" + desc + "\" " + numbers + "/>\n";
  };
  const char* characters[] = {"FALCON", "OSPREY", "HARRIER", "CASSOWARY"};
  int n = 0;
  for (const char* c : characters) {
    ++n;
    // Knives are type 0, and n was raised just above, so the four deal 45, 50, 55 and 60.
    line(0, std::string("W_Knife_") + c, std::string("Knife_") + c, "Knife", std::string(c) + " Blade", "Common",
         "A close-combat blade.\\nSilent and always ready.", 1, 0, 0, 0, 0, 40 + 5 * n, 60, 100, "None", 0, 1);
  }
  for (const Gun& g : Guns()) {
    if (g.id < 2000) continue;
    // Seconds per shot become rounds per minute: 0.25 gives 240. The test keeps a speed of zero
    // out of the division.
    int rpm = g.speed > 0 ? static_cast<int>(60.0f / g.speed) : 0;
    // The signed cost is split into two columns that are never negative: 4500 gives money 4500 and
    // crystal 0, -35 gives money 0 and crystal 35. Spare ammunition is six magazines. The accuracy
    // runs from 50 for type 1 to 90 for type 5, then wraps to 40 for type 6 and 50 for type 7.
    line(g.type, g.name, g.model, g.anim, g.text, g.rarity, g.desc, g.unlockLevel, g.cost > 0 ? g.cost : 0,
         g.cost < 0 ? -g.cost : 0, g.capacity, g.capacity * 6, g.dmgHigh, rpm, 40 + 10 * (g.type % 6),
         g.type == 6 ? "Scope" : "Cross", g.type == 6 ? 2 : 1, g.type == 6 ? 2 : 1);
  }
  xml += "  </Weapons>\n</Conf>\n";
  if (!engine::WriteFileAtomically(g_root / "Conf/Conf.xml", xml)) g_ok = false;
  std::printf("%-48s\n", "Conf/Conf.xml");
}

// ---- characters, levels, skills, medals ----

void Characters() {
  struct C {
    const char* name;
    int hp;
    float move, jump, dodge;
    const char* desc;
  };
  const C cs[] = {{"FALCON", 120, 6.0f, 9.0f, 8.0f, "Scout. Quick on his feet, at home with submachine guns."},
                  {"OSPREY", 100, 5.5f, 9.5f, 7.5f, "Marksman. Patient, deadly at range."},
                  {"HARRIER", 140, 5.0f, 8.5f, 7.0f, "Breacher. Shotgun first, questions later."},
                  {"CASSOWARY", 160, 4.5f, 8.0f, 6.5f, "Heavy. Carries the rocket launcher nobody else can."}};
  std::vector<DesignerData::Character> design;
  std::vector<NumericalData::CharacterData> numbers;
  int id = 0;
  for (const C& c : cs) {
    std::string sid = std::to_string(++id);
    // The id was already raised on the line above, so 2 + id runs from 3 for FALCON to 6 for
    // CASSOWARY.
    design.push_back({sid, c.name, c.hp, 2 + id, c.move, c.jump, c.dodge, c.desc});
    // Need holds the amount per level, 200, 400 and on to 6000; total holds the running sum, 200,
    // 600, 1200 and on to 93000.
    std::vector<int32_t> need = Ints(30, 200, 200), total;
    int sum = 0;
    for (int n : need) total.push_back(sum += n);
    // All arrays have 30 entries to match the count in front of them. FALCON's hit points go from
    // 120 to 352, and the two float arrays fall from 30 to 15.5 and from 15 to 7.75.
    numbers.push_back({sid, 30, Ints(30, c.hp, 8), Floats(30, 30.0f, -0.5f), Floats(30, 15.0f, -0.25f), need, total});
  }
  Table("DATA/Designer_ Characters", design);
  Table("DATA/Numerical_ character", numbers);
  std::vector<NumericalData::Mission_Level> rewards;
  // Level 1 gives 360 and 160, level 30 gives 2100 and 1320.
  for (int level = 1; level <= 30; ++level) rewards.push_back({level, 300 + 60 * level, 120 + 40 * level});
  // The path ends in a blank, which stays in the file name before ".bytes".
  Table("DATA/Numerical_ levels level ", rewards);
  // The mode ids have gaps, so they are written out and do not follow from the position in the
  // list.
  std::vector<DesignerData::LevelMode> modes{
      {1, {"Survive"}, {"Hold out until the timer runs down."}},
      {3, {"Defence"}, {"Keep the enemy away from the position."}},
      {5, {"Survive II"}, {"Hold out against heavier waves."}},
      {7, {"Defence II"}, {"Defend against robots and helicopters."}},
      {8, {"Course"}, {"Fight your way to the end of the course."}},
      {9, {"Dash"}, {"Run as far as you can."}},
  };
  Table("DATA/Designer_ LevelMode", modes);
}

void Skills() {
  struct S {
    const char* name;
    float bonus, last, cool;
    const char* desc;
  };
  const S ss[] = {{"Adrenaline", 0.3f, 8.0f, 30.0f, "Move and shoot faster for a while."},
                  {"Iron Skin", 0.5f, 6.0f, 40.0f, "Take half the damage for a while."},
                  {"Overcharge", 0.4f, 5.0f, 35.0f, "Every shot hits harder for a while."},
                  {"Field Medic", 0.25f, 1.0f, 45.0f, "Heal a quarter of your hit points."},
                  {"Bullet Storm", 1.0f, 4.0f, 50.0f, "Unlimited ammunition for a while."},
                  {"Ghost", 1.0f, 3.0f, 60.0f, "Enemies lose sight of you for a while."}};
  std::vector<NumericalData::Active_Skill> numbers;
  std::vector<DesignerData::Active_Skill> design;
  int id = 0;
  for (const S& s : ss) {
    std::string sid = std::to_string(++id);
    // Three levels per skill. Bullet Storm, id 5, gets 6, 11, 16, then 5000, 6500, 8000, a bonus
    // of 1, 1.25, 1.5, a duration of 4, 5, 6 and a cooldown of 50, 47, 44.
    numbers.push_back({sid, Ints(3, 1 + id, 5), Ints(3, 1000 * id, 1500), Floats(3, s.bonus, s.bonus / 4),
                       Floats(3, s.last, 1.0f), Floats(3, s.cool, -3.0f)});
    // The icon name follows from the id, so moving a skill in the list changes both its id and its
    // icon.
    design.push_back({sid, s.name, std::string("Skill_") + std::to_string(id), s.desc});
  }
  Table("DATA/Numerical_ active skill", numbers);
  Table("DATA/Designer_ ActiveSkill", design);
}

struct Medal {
  int id;
  const char* name;
  // Several medals may share a condition and differ only in para, as the three for EnemyKill do.
  const char* condition;
  // The count to reach. It is a number here and is written as text to the tables.
  int para;
  int reward;
};
// Each entry feeds three tables through Medals, so a medal is added or changed in this one place.
const Medal kMedals[] = {
    {101, "First Blood", "EnemyKill", 1, 100},
    {102, "Sharpshooter", "EnemyKill", 100, 500},
    {103, "Army of One", "EnemyKill", 1000, 2000},
    {104, "Headhunter", "HeadShot", 50, 800},
    {105, "Blade Master", "KnifeKill", 30, 800},
    {106, "Pistolero", "HandgunKill", 100, 600},
    {107, "Rifleman", "AssaultRifleKill", 200, 700},
    {108, "Spray and Pray", "SubmachineGunKill", 200, 700},
    {109, "Close Quarters", "ShotgunKill", 150, 700},
    {110, "Long Shot", "SniperKill", 100, 900},
    {111, "Big Bang", "RPGKill", 100, 900},
    {112, "Scout Hunter", "ScoutKill", 150, 500},
    {113, "Counter Sniper", "SniperEnemyKill", 50, 600},
    {114, "Medic", "HealthPack", 50, 400},
    {115, "Treasure Hunter", "MoneyPack", 100, 400},
    {116, "Veteran", "MissionComplete", 10, 1000},
    {117, "Hero", "MissionComplete", 50, 3000},
    {118, "Boss Breaker", "BossKill", 1, 1500},
    {119, "Marathon", "Distance", 10000, 1200},
    {120, "High Roller", "Score", 100000, 2500},
};

void Medals() {
  std::vector<DesignerData::MedalData> design;
  std::vector<NumericalData::MedalData> numbers;
  std::vector<MedalData> full;
  int index = 0;
  for (const Medal& m : kMedals) {
    // Headhunter reads "Reach 50 in HeadShot.", so the condition appears in the text as it is
    // spelled.
    std::string desc = std::string("Reach ") + std::to_string(m.para) + " in " + m.condition + ".";
    std::string icon = "Medal_" + std::to_string(m.id);
    design.push_back({m.id, m.name, m.condition, std::to_string(m.para), icon, desc, "Money"});
    numbers.push_back({m.id, m.reward});
    // The full table also carries a running number from 1, apart from the medal's own id; it
    // follows the order of kMedals.
    full.push_back(
        {++index, m.id, 0, m.name, m.condition, std::to_string(m.para), icon, desc, 100, m.reward, 0, 0, "Money"});
  }
  Table("DATA/Designer_ Medal", design);
  Table("DATA/Numerical_ medal", numbers);
  Table("DATA/Medal", full);
}

// ---- enemies and their AI ----

// Enemy kinds by id: the level composer's template list is in this order.
struct Foe {
  int id;
  const char* kind;
  // Values at level 0; Enemies raises them over ten levels.
  int hp, dmg;
  float move, bullet;
};
const Foe kFoes[] = {{1, "Scout", 60, 6, 3.5f, 18.0f},      {2, "Sniper", 50, 18, 2.5f, 40.0f},
                     {3, "Commando", 90, 9, 3.0f, 20.0f},   {4, "Raider", 120, 12, 4.0f, 20.0f},
                     {5, "Rocketeer", 80, 30, 2.0f, 12.0f}, {6, "Turret", 200, 10, 0.0f, 25.0f},
                     {7, "Robot", 400, 15, 2.0f, 22.0f},    {8, "Helicopter", 500, 20, 6.0f, 25.0f},
                     {9, "Bomber", 350, 40, 8.0f, 10.0f},   {10, "Boss", 5000, 35, 3.0f, 18.0f}};

void Enemies() {
  std::vector<NumericalData::EnemyData> numbers;
  std::vector<DesignerData::Enemy> design;
  for (const Foe& f : kFoes) {
    const int levels = 10;
    // The Scout, with 60 hit points and damage 6, gets high damage 9, 11 and on to 27, low damage
    // 6, 8 and on to 24, and hit points 60, 72 and on to 168. The + 1 in the damage step keeps it
    // above zero for small damage values.
    numbers.push_back({f.id, Ints(levels, f.dmg + f.dmg / 2, f.dmg / 4 + 1), Ints(levels, f.dmg, f.dmg / 4 + 1),
                       Floats(levels, f.bullet, 0.5f), Ints(levels, f.hp, f.hp / 5),
                       Floats(levels, f.move * 1.5f, 0.2f), Ints(levels, 5 + f.hp / 20, 2),
                       Ints(levels, 10 + f.hp / 10, 3)});
    // A foe that does not move, the Turret, gets zeros in the last two columns; the others get 8
    // and twice their speed.
    design.push_back({f.id, f.id, f.move, f.move > 0 ? 8.0f : 0.0f, f.move > 0 ? f.move * 2.0f : 0.0f});
  }
  Table("DATA/Numerical_ enemy", numbers);
  Table("DATA/Designer_ Enemy", design);

  // Action scripts: steps of (upper action, lower action, end by DISTANCE 0 / TIME 1, value).
  // Upper: Fire 0, Throw 1, IDLE 2, KNIFE 3, None 4. Lower: RUN 0, WALK 1, IDLE 2, KNELL 3,
  // JUMP 4, SAT 5, SATJUMP 6, DODGE 7, KICK 8, EXPLORE 9, None 10.
  struct Script {
    const char* id;
    std::vector<AIAction_cfg> steps;
    // The script to go on with. Commando_Cover and Commando_Push name each other and so alternate,
    // while Turret_Sweep names itself and repeats.
    const char* next;
  };
  // Scout_Rush reads: run without an upper action until distance 6, stand and fire for a time of
  // 1.5, then walk and fire for 1. Names are plain strings that nothing here checks, so a renamed
  // script must also be changed in every next, in the lists by kind and boss level below, and in
  // Missions.
  const std::vector<Script> scripts{
      {"Scout_Rush", {{4, 0, 0, 6.0f}, {0, 2, 1, 1.5f}, {0, 1, 1, 1.0f}}, "Scout_Fire"},
      {"Scout_Fire", {{0, 2, 1, 2.0f}, {4, 7, 1, 0.6f}, {0, 2, 1, 1.5f}}, "Scout_Rush"},
      {"Scout_Jump", {{4, 0, 0, 8.0f}, {4, 4, 1, 0.8f}, {0, 2, 1, 2.0f}}, "Scout_Fire"},
      {"Sniper_Hold", {{2, 3, 1, 1.0f}, {0, 3, 1, 2.5f}, {2, 3, 1, 1.5f}}, "Sniper_Hold"},
      {"Sniper_Move", {{4, 1, 1, 2.0f}, {0, 3, 1, 3.0f}}, "Sniper_Hold"},
      {"Commando_Cover", {{4, 0, 0, 5.0f}, {0, 5, 1, 2.0f}, {0, 3, 1, 1.5f}}, "Commando_Push"},
      {"Commando_Push", {{0, 1, 0, 3.0f}, {1, 2, 1, 0.8f}, {0, 2, 1, 1.2f}}, "Commando_Cover"},
      {"Raider_Charge", {{4, 0, 0, 2.0f}, {3, 2, 1, 0.6f}, {4, 8, 1, 0.5f}}, "Raider_Charge"},
      {"Raider_Fire", {{0, 1, 1, 2.0f}, {0, 2, 1, 1.0f}}, "Raider_Charge"},
      {"Rocket_Aim", {{2, 2, 1, 1.5f}, {1, 2, 1, 1.0f}, {2, 2, 1, 2.0f}}, "Rocket_Aim"},
      {"Turret_Sweep", {{0, 2, 1, 3.0f}, {2, 2, 1, 1.5f}}, "Turret_Sweep"},
      {"Robot_Walk", {{4, 1, 0, 8.0f}, {0, 2, 1, 2.5f}}, "Robot_Stomp"},
      {"Robot_Stomp", {{0, 1, 1, 2.0f}, {4, 4, 1, 1.0f}, {0, 2, 1, 1.5f}}, "Robot_Walk"},
      {"Heli_Pass", {{0, 0, 1, 3.0f}, {2, 2, 1, 1.0f}}, "Heli_Pass"},
      {"Bomber_Run", {{1, 0, 1, 2.5f}}, "Bomber_Run"},
      {"Wave_Enter", {{4, 0, 0, 4.0f}, {0, 2, 1, 2.0f}}, "Scout_Fire"},
      {"Partner_Follow", {{4, 0, 0, 3.0f}, {0, 2, 1, 1.0f}}, "Partner_Follow"},
      {"Idle_Watch", {{2, 9, 0, 10.0f}, {2, 2, 1, 2.0f}}, "Scout_Rush"},
  };
  std::vector<ManAIList> lists;
  for (const Script& s : scripts) lists.push_back({s.id, s.steps, s.next});
  Table("DATA/ManAIList", lists);

  // Keyed by the ids of kFoes written as text; each name must be one of the scripts above.
  std::vector<EnemyAIData> byKind{
      {"1", {"Scout_Rush", "Scout_Fire", "Scout_Jump", "Idle_Watch"}},
      {"2", {"Sniper_Hold", "Sniper_Move"}},
      {"3", {"Commando_Cover", "Commando_Push"}},
      {"4", {"Raider_Charge", "Raider_Fire"}},
      {"5", {"Rocket_Aim"}},
      {"6", {"Turret_Sweep"}},
      {"7", {"Robot_Walk", "Robot_Stomp"}},
      {"8", {"Heli_Pass"}},
      {"9", {"Bomber_Run"}},
      {"10", {"Idle_Watch"}},
  };
  Table("DATA/EnemyAI", byKind);

  std::vector<BossAIData> boss;
  // The list has two entries at every level; below level 3 the second one repeats Robot_Walk.
  for (int level = 1; level <= 5; ++level)
    boss.push_back({level, {"Robot_Walk", level >= 3 ? "Robot_Stomp" : "Robot_Walk"}});
  Table("DATA/BossAI", boss);

  // Boss attacks by id (the brain draws from 1, 2, 15, 3, 4, 6, 16, 7, 8, 9); arrays by boss level 0 to 4.
  std::vector<DesignerData::BossAttack> attacks;
  // Position decides the id: entry 0 is attack 1. The loop below counts to 16 and needs exactly as
  // many names.
  const char* names[] = {"Missile Volley", "Laser Sweep",  "Jump Crush",  "Rocket Rain", "Charge", "Stomp",
                         "Laser Ball",     "Homing Swarm", "Ground Wave", "Spin Shot",   "Rest",   "Flare",
                         "Dash Back",      "Taunt",        "Twin Laser",  "Missile Wall"};
  for (int id = 1; id <= 16; ++id) {
    const int lv = 5;
    // The remainders spread the values between attacks without a table of their own. Laser Ball,
    // id 7, gets 4 to 8, 8 to 10, 24 to 36, 10 to 14, 65 to 105, then 0.45 falling to 0.33 and 1.5
    // falling to 0.7 over the five boss levels.
    attacks.push_back({id, names[id - 1], Ints(lv, 1 + id % 4, 1), Floats(lv, 6.0f + static_cast<float>(id % 5), 0.5f),
                       Ints(lv, 10 + 2 * id, 3), Floats(lv, 5.0f + static_cast<float>(id % 3) * 5.0f, 1.0f),
                       Ints(lv, 30 + 5 * id, 10), Floats(lv, 0.4f + 0.05f * static_cast<float>(id % 6), -0.03f),
                       Floats(lv, 1.5f, -0.2f)});
  }
  Table("DATA/Designer_ BossAttack", attacks);
}

// ---- the endless run's building groups ----

void BuildingGroups() {
  std::vector<DesignerData::BuildingGroupData> groups;
  // A fixed seed gives the same groups on every run. All groups share one sequence, so an added,
  // removed or moved draw changes everything after it.
  uint32_t seed = 20240611;
  auto next = [&seed](int n) {
    seed = seed * 1664525u + 1013904223u;
    // The low bits of such a generator repeat after few steps, so the lowest eight are dropped.
    // The result runs from 0 to n - 1, and n must be positive.
    return static_cast<int>((seed >> 8) % static_cast<uint32_t>(n));
  };
  int id = 1;
  for (int level = 0; level <= 5; ++level) {
    int count = level == 0 ? 2 : 8;  // level 0: the opening stretch, before distance counts
    // Ids run on across levels: 2 groups for level 0 and 8 for each of levels 1 to 5 make ids 1 to
    // 42.
    for (int g = 0; g < count; ++g, ++id) {
      DesignerData::BuildingGroupData d;
      d.Id = id;
      d.level = level;
      // Three to six buildings.
      int buildings = 3 + next(4);
      // Each pass pushes one entry to every list, so the same index describes the same building in
      // all of them. Where nothing is drawn a 0 is pushed to keep them aligned.
      for (int b = 0; b < buildings; ++b) {
        d.BuildingIds.push_back(1 + next(12));
        d.BuildingHighs.push_back(static_cast<float>(next(5)) * 0.5f);
        // The first building has no gap before it. Later gaps start at 2 and widen with the level:
        // up to 5 at level 0 and up to 10 at level 5.
        d.Distances.push_back(b == 0 ? 0.0f : 2.0f + static_cast<float>(next(4 + level)));
        // One building in six on average is tilted, by 5 or 10.
        d.ZRotation.push_back(next(6) == 0 ? 5.0f * static_cast<float>(1 + next(2)) : 0.0f);
        // Level 0 gets 0; from there the choice widens, from ids 1 to 12 at level 1 up to 1 to 20
        // at level 5.
        d.EnemyGroupIds.push_back(level == 0 ? 0 : 1 + next(10 + level * 2));
        d.MoneyGroupIds.push_back(1 + next(8));
        d.WeaponGroupIds.push_back(next(5) == 0 ? 1 + next(4) : 0);
        d.HealthGroupIds.push_back(next(4) == 0 ? 1 + next(4) : 0);
        // Below level 2 the test stops before next is called, so those levels use up no draw here.
        d.MineGroupIds.push_back(level >= 2 && next(3) == 0 ? 1 + next(6) : 0);
      }
      d.LastDistance = 3.0f + static_cast<float>(next(3));
      groups.push_back(std::move(d));
    }
  }
  Table("DATA/BuildingGroupData", groups);
}

// ---- the campaign's missions ----

// The first script of each infantry kind 1 to 5.
const char* const kKindScript[] = {"Scout_Rush", "Sniper_Hold", "Commando_Cover", "Raider_Charge", "Rocket_Aim"};

// Writes the missions, the enemy lists of their scenes and the waves they call in. The three are
// tied by ids as text: SceneID runs over the 4 scenes, and the wave ids over the 10 waves.
void Missions() {
  const char* purposes[] = {"Clear the outpost.", "Hold the bridge.",   "Escort the convoy.", "Break the siege.",
                            "Take the harbour.",  "Destroy the robot.", "Survive the night.", "Reach the tower.",
                            "Defend the camp.",   "Storm the factory.", "Down the gunships.", "Face the machine."};
  std::vector<MissionData> missions;
  for (int i = 1; i <= 12; ++i) {
    MissionData m;
    m.ID = std::to_string(i);
    // Levels 1, 3, 5 and on to 23.
    m.Level = 1 + (i - 1) * 2;
    m.SceneID = std::to_string(1 + (i - 1) % 4);
    m.Prpose = purposes[i - 1];
    // Missions 1 to 3 use three enemy kinds, 4 to 6 four and 7 to 9 five. For 10 to 12 this gives
    // six, and the loop stops at 5 because kKindScript has no more entries.
    int top = 3 + (i - 1) / 3;
    for (int k = 1; k <= top && k <= 5; ++k) {
      // Kinds and scripts are pushed in pairs, so the same index belongs together.
      m.Enemys.push_back(std::to_string(k));
      m.AIs.push_back(kKindScript[k - 1]);
    }
    // Three waves in a row, wrapping within ids 1 to 10: mission 1 takes 3, 4 and 5, and mission 9
    // takes 1, 2 and 3.
    for (int w = 1; w <= 3; ++w) m.MissileMiddleIDs.push_back(std::to_string(1 + (i + w) % 10));
    // The first three missions have the single entry 1; mission 4 has 1 and 2, mission 12 has 1
    // and 4.
    m.MissileMiddleNumber = i < 4 ? std::vector<int32_t>{1} : std::vector<int32_t>{1, 1 + i / 4};
    m.AppeatPosition = {40.0f + 5.0f * static_cast<float>(i), 90.0f + 5.0f * static_cast<float>(i)};
    m.ObjectDistance = {8.0f, 16.0f};
    m.NearObjectDistance = {4.0f, 9.0f};
    m.FarObjectDistance = {12.0f, 30.0f};
    m.helicopterDistance = {60.0f, 120.0f - static_cast<float>(i)};
    // The upper end moves between 11.5 and 14, so it stays above the lower end of 6.
    m.EnemyDistance = {6.0f, 14.0f - 0.5f * static_cast<float>(i % 6)};
    missions.push_back(std::move(m));
  }
  Table("DATA/Mission", missions);

  // One row for each SceneID that the missions use, 1 to 4.
  std::vector<MissionEnemyData> scenes{{"1", {"1", "2", "3"}},
                                       {"2", {"1", "3", "4", "5"}},
                                       {"3", {"1", "2", "4", "5", "6"}},
                                       {"4", {"1", "3", "4", "6", "7"}}};
  Table("DATA/MissionEnemy", scenes);

  std::vector<MissionMiddleData> waves;
  // Must go on to at least 10, the highest wave id a mission can name.
  for (int i = 1; i <= 10; ++i) {
    MissionMiddleData w;
    w.ID = std::to_string(i);
    int kinds = 1 + i % 3;
    for (int k = 0; k < 3; ++k) {
      // Three neighbouring kinds, wrapping after 5, so a wave never lists one twice: wave 4 has 5,
      // 1 and 2.
      int kind = 1 + (i + k) % 5;
      w.enemyID.push_back(std::to_string(kind));
      // The first entry comes in with Wave_Enter whatever its kind; after it, Snipers hold and the
      // rest fire. Wave 4 gets Wave_Enter, Scout_Fire and Sniper_Hold.
      w.enemyAI.push_back(k == 0 ? "Wave_Enter" : kind == 2 ? "Sniper_Hold" : "Scout_Fire");
      // Between 2 and 5 of each kind; wave 4 brings 2, 3 and 4.
      w.enemyNumber.push_back(2 + (i + k) % 4);
      w.enemylifeTime.push_back(20.0f + 5.0f * static_cast<float>(k));
      w.param.push_back(1.0f + 0.5f * static_cast<float>(k));
      w.orient.push_back((i + k) % 2 == 0 ? 1.0f : 0.0f);
    }
    w.width = 12.0f + static_cast<float>(i % 4) * 2.0f;
    w.time = kinds;
    waves.push_back(std::move(w));
  }
  Table("DATA/MissionMiddle", waves);
}

// ---- the tables nothing reads yet: heroes and troop rules ----

void Heroes() {
  using U = HeroData::UnLockType;
  // Hit points and speed repeat those in Characters by hand, so a change there has to be made here
  // as well. The last two values are the way to unlock the hero and its amount, such as level 5 or
  // 12000 gold.
  std::vector<HeroData> heroes{{"FALCON", 120, 8, 10, 1, 6.0f, 0, 1.1f, U::normal, 0},
                               {"OSPREY", 100, 7, 8, 1, 5.5f, 0, 1.15f, U::level, 5},
                               {"HARRIER", 140, 9, 12, 1.5f, 5.0f, 0, 1.2f, U::gold, 12000},
                               {"CASSOWARY", 160, 10, 15, 2, 4.5f, 0, 1.25f, U::crystal, 60}};
  Table("Role", heroes);
  std::vector<TroopRule> rules;
  for (int r = 1; r <= 5; ++r) {
    TroopRule t;
    // Rule r lists kinds 1 to r, at most four, with falling numbers: rule 3 gives 4, 3 and 2, and
    // rule 5 gives 6, 5, 4 and 3.
    for (int k = 1; k <= r && k <= 4; ++k) t.troops.push_back({k, 2 + r - k});
    rules.push_back(std::move(t));
  }
  Table("EnemyRule", rules);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <content folder>\n", argv[0]);
    return 2;
  }
  // Has to come before the calls below, which all write under this folder.
  g_root = argv[1];
  // Each call writes files of its own and reads none of the others' output, so their order does
  // not matter.
  Weapons();
  WeaponXml();
  Characters();
  Skills();
  Medals();
  Enemies();
  BuildingGroups();
  Missions();
  Heroes();
  // Every table is attempted before this, so one run reports all the record tables that failed. 1
  // stands for a failed write, 2 for wrong arguments.
  return g_ok ? 0 : 1;
}
