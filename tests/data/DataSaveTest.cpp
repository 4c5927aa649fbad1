/*
 * Exercises DataSave through real files in the save directory of a TestWorld. The constructor does
 * the loading, so a test puts the bytes it wants loaded on disk first, builds the object, changes
 * the record through its setters, calls Save, and then reads the file or builds a second DataSave
 * over the same directory. Content that cannot be read is expected to move to a numbered .bad copy
 * while the default record takes its place, with the report caught by a LogCapture created
 * beforehand. Other cases stay in memory and check equip slots, weapon kinds, owned goods and
 * statistics.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/tables/FileUtil.h"
#include "engine/testing/TestWorld.h"

namespace fs = std::filesystem;
using engine::LogLevel;
using engine::testing::TestWorld;

namespace {

// Binary mode keeps "\r\n" as it is on disk, which the byte-for-byte comparisons rely on. A file
// that cannot be opened yields an empty string, so a missing file shows up as a failed comparison
// and not as an exception.
std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
// The directory is created first because tests call this before a DataSave exists. The stream is a
// temporary that closes at the end of its statement, so the bytes are on disk before the next line
// loads them. An existing file is truncated.
void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}
// Returns a new path on each call, which lets tests write SaveFile() += ".bad.1" without changing
// anything shared. For a path, += appends text with no separator, so this gives Save.xml.bad.1 in
// the same directory.
fs::path SaveFile() { return FileUtil::SavePath() + "/Save.xml"; }

// Compared byte for byte, so the tabs, the CRLF line ends, the attribute order and the space
// before "/>" are all part of the expected format.
const char* const kDefaultSave =
    "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\r\n"
    "<Save Version=\"1.0\">\r\n"
    "\t<Options Music=\"50\" Sound=\"50\" Joystick=\"50\" />\r\n"
    "\t<Property Week=\"1\" Exp=\"0\" Money=\"0\" Crystal=\"0\" HighestScore=\"0\" HighestDistance=\"0\" "
    "Weapon01=\"1008\" Weapon02=\"-1\" Weapon03=\"-1\" />\r\n"
    "\t<Weapons>\r\n"
    "\t\t<Weapon Name=\"1008\" Dur=\"1,0,0,0\" />\r\n"
    "\t</Weapons>\r\n"
    "</Save>\r\n";

// A save file with the given Property attributes and Weapon elements.
std::string SaveText(const std::string& property, const std::string& weapons) {
  // Differs from the written format on purpose: another declared encoding, an arbitrary Version,
  // plain LF line ends and no space before "/>". A test that loads this text therefore also shows
  // that such differences are accepted. The three option values are distinct, so a mix-up between
  // them is noticed.
  return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<Save Version=\"whatever\">\n"
         "<Options Music=\"70\" Sound=\"20\" Joystick=\"10\"/>\n<Property " +
         property + "/>\n<Weapons>" + weapons + "</Weapons>\n</Save>\n";
}
// Tests build damaged variants by searching this text for a quoted value and replacing the first
// match. The first "3" in quotes has to stay the Week value and "-5" the Money value, or those
// cases would damage a different attribute.
const std::string kProperty =
    "Week=\"3\" Exp=\"4\" Money=\"-5\" Crystal=\"6\" HighestScore=\"7\" HighestDistance=\"8\" Weapon01=\"1007\" "
    "Weapon02=\"0\" Weapon03=\"1003\"";

}  // namespace

// Keeps the iteration order of the map, so comparing the result with a vector checks the order of
// the weapons as well as their names.
std::vector<std::string> WeaponKeys(const DataSave& save) {
  std::vector<std::string> keys;
  for (const auto& [k, v] : save.m_weaponMap) keys.push_back(k);
  return keys;
}

TEST(DataSave, AFirstStartWritesTheDefaultSaveByteForByte) {
  TestWorld w;
  DataSave save;
  // Save has not been called yet: building the object over an empty directory is enough to write
  // the file.
  EXPECT_EQ(Read(SaveFile()), kDefaultSave);
  EXPECT_EQ(save.GetWeapon01ID(), 1008);
  EXPECT_EQ(save.GetDefaultCharacter(), 1);
  EXPECT_EQ(save.GetWeaponDur("1008"), glm::vec4(1, 0, 0, 0));
  // The four campaign characters exist with their starting weapons.
  const char* names[] = {"FALCON", "OSPREY", "HARRIER", "CASSOWARY"};
  for (int i = 1; i <= 4; ++i) {
    // An assertion that ends the test, because the next line dereferences the returned pointer.
    // Character ids start at 1 and the array at 0, hence names[i - 1].
    ASSERT_TRUE(save.GetCharacterEquipInfo(i)) << i;
    EXPECT_EQ(save.GetCharacterEquipInfo(i)->name, names[i - 1]);
    EXPECT_EQ(save.GetCharacterLv(i), 1);
  }
  EXPECT_EQ(save.GetCharacterEquipInfo(4)->weapon01, "W_RPG00");
  EXPECT_EQ(save.GetCharacterEquipInfo(4)->weapon02, "W_AssaultRifle00");
  EXPECT_TRUE(fs::exists(FileUtil::SavePath() + "/Campaign.xml"));
}

// Campaign characters carry weapons such as W_SubmachineGun00, and those names must not turn up as
// keys of the weapon map or in Save.xml. Three starts are checked: with no files, with both files
// present, and with a damaged save beside a good campaign file.
TEST(DataSave, TheCampaignNeverReachesTheSaveFile) {
  TestWorld w;
  {
    DataSave first;
    EXPECT_EQ(WeaponKeys(first), std::vector<std::string>{"1008"});
    first.Save();
    EXPECT_EQ(Read(SaveFile()), kDefaultSave) << "the first start";
  }
  // The next start finds both files: the save still holds only its own record.
  DataSave again;
  EXPECT_EQ(WeaponKeys(again), std::vector<std::string>{"1008"});
  EXPECT_EQ(again.GetCharacterEquipInfo(1)->weapon01, "W_SubmachineGun00");
  again.Save();
  EXPECT_EQ(Read(SaveFile()), kDefaultSave) << "a start with a campaign file";
  // A damaged save is reset to exactly the default record, campaign or not.
  Write(SaveFile(), "<Save>");
  DataSave reset;
  EXPECT_EQ(WeaponKeys(reset), std::vector<std::string>{"1008"});
  reset.Save();
  EXPECT_EQ(Read(SaveFile()), kDefaultSave) << "a reset";
}

// A first start gives character 1, but loading a good save gives 0. The 3 set and saved below
// reads back as 0 too, so this value does not survive a restart, and calling Deafult is what
// brings back 1.
TEST(DataSave, TheDefaultCharacterIsOneOnlyAfterTheDefaults) {
  TestWorld w;
  std::string good = SaveText(kProperty, "<Weapon Name=\"1008\" Dur=\"1,0,0,0\"/>");
  Write(SaveFile(), good);
  {
    DataSave loaded;  // a good save, no campaign file yet
    EXPECT_EQ(loaded.GetDefaultCharacter(), 0);
    loaded.SetDefaultCharacter(3);
    loaded.Save();
  }
  DataSave again;  // a good save and a campaign file
  EXPECT_EQ(again.GetDefaultCharacter(), 0);
  again.Deafult();
  EXPECT_EQ(again.GetDefaultCharacter(), 1);
}

TEST(DataSave, ChangedValuesAndTheCampaignReadBack) {
  TestWorld w;
  {
    DataSave save;
    save.SetOptionMusic(70);
    save.SetMoney(-5);
    save.AddCrystal(12);
    save.SetHighestDistance(4321);
    save.SetWeapon02ID(1003);
    save.SetWeaponDur("1002", glm::vec4(1, 0, 0, 0));
    save.SetWeaponDur("W_Handgun00", glm::vec4(2, 3, 0, 1));
    // The name holds the characters that XML must escape in a double-quoted attribute, and the
    // value is empty. Both have to come back unchanged, the empty value as an existing entry and
    // not as a missing one.
    save.m_weaponMap.Set("odd <&\"> name", "");
    save.SetCharacterLv(2, 7);
    save.AddCharacterExp(2, 150);
    save.EquipArmor(2, "Vest");
    // The returned pointer refers to the live record, so a write through it is part of what Save
    // stores.
    save.GetCharacterEquipInfo(3)->emenyKill = 42;
    save.UnlockArmor("Vest", 2);
    save.SetSkillNums("5", 1);
    save.UnlockMedal(104, "HeadShot");
    auto level = std::make_shared<LevelInfo>();
    level->mode = LevelMode::Defence2;
    level->scene = LevelScene::Level03;
    level->id = 9;
    level->pass = true;
    save.AddLevel(level);
    save.Save();
  }
  DataSave back;
  EXPECT_EQ(back.GetOptionMusic(), 70);
  EXPECT_EQ(back.GetMoney(), -5);
  EXPECT_EQ(back.GetCrystal(), 12);
  EXPECT_EQ(back.GetHighestDistance(), 4321);
  EXPECT_EQ(back.GetWeapon02ID(), 1003);
  EXPECT_EQ(back.GetWeaponDur("1002"), glm::vec4(1, 0, 0, 0));
  EXPECT_EQ(back.GetWeaponDur("W_Handgun00"), glm::vec4(2, 3, 0, 1));
  EXPECT_EQ(back.m_weaponMap.At("odd <&\"> name"), "");
  // Weapons come back in the order they were added, after the default 1008.
  EXPECT_EQ(WeaponKeys(back), (std::vector<std::string>{"1008", "1002", "W_Handgun00", "odd <&\"> name"}));
  EXPECT_EQ(back.GetCharacterLv(2), 7);
  EXPECT_EQ(back.GetCharacterExp(2), 150);
  EXPECT_TRUE(back.IsArmorEquiped(2, "Vest"));
  EXPECT_EQ(back.GetCharacterEquipInfo(3)->emenyKill, 42);
  EXPECT_EQ(back.GetArmorNums("Vest"), 2);
  EXPECT_EQ(back.GetSkillNums("5"), 1);
  EXPECT_TRUE(back.IsMedalUnlock(104));
  // Stops the test here if no level was restored, since the lines below dereference the last one.
  ASSERT_EQ(back.GetLevelsCount(), 1);
  EXPECT_EQ(back.GetLastBoneLevel()->mode, LevelMode::Defence2);
  EXPECT_EQ(back.GetLastBoneLevel()->scene, LevelScene::Level03);
  EXPECT_EQ(back.GetLastBoneLevel()->id, 9);
  EXPECT_TRUE(back.GetLastBoneLevel()->pass);
  // Music alone was changed, so Sound and Joystick must still be written with their default of 50.
  EXPECT_NE(Read(SaveFile()).find("\t<Options Music=\"70\" Sound=\"50\" Joystick=\"50\" />\r\n"), std::string::npos);
}

// A Weapon01 of 1 is read as 1008 and written back as 1008, so the old id disappears with the next
// save.
TEST(DataSave, OldSlotOneIdAndForeignDeclarationsAreRead) {
  TestWorld w;
  std::string text = SaveText(
      "Week=\"3\" Exp=\"4\" Money=\"-5\" Crystal=\"6\" HighestScore=\"7\" HighestDistance=\"8\" Weapon01=\"1\" "
      "Weapon02=\"0\" Weapon03=\"1003\"",
      "<Weapon Name=\"1008\" Dur=\"1,0,0,0\"/><Weapon Name=\"1003\"/>");
  // Puts a UTF-8 byte order mark in front of a declaration that names ISO-8859-1; the load has to
  // cope with the two disagreeing.
  Write(SaveFile(), "\xEF\xBB\xBF" + text);
  DataSave save;
  EXPECT_EQ(save.GetWeapon01ID(), 1008);
  EXPECT_EQ(save.GetOptionSound(), 20);
  EXPECT_EQ(save.GetHighestScore(), 7);
  EXPECT_EQ(save.GetHighestDistance(), 8);
  EXPECT_EQ(save.GetWeapon03ID(), 1003);
  // A Weapon element without Dur loads as an entry with an empty value, and is later written with
  // an explicit Dur="".
  EXPECT_EQ(save.m_weaponMap.At("1003"), "");
  save.Save();
  std::string written = Read(SaveFile());
  EXPECT_NE(written.find("Weapon01=\"1008\""), std::string::npos);
  EXPECT_NE(written.find("<Weapon Name=\"1003\" Dur=\"\" />"), std::string::npos);
  EXPECT_NE(written.find("<Save Version=\"1.0\">"), std::string::npos);
}

// The load is all or nothing. Several of these texts hold a readable Money of -5 and one holds
// weapon 1002, yet neither may remain once a fault is found elsewhere in the file.
TEST(DataSave, ADamagedSaveIsKeptAsideAndReplacedByTheDefaults) {
  struct Case {
    const char* name;
    std::string text;
  };
  std::string noCrystal = kProperty;
  // Twelve characters cover the attribute and the space after it: 8 for Crystal=, 3 for the quoted
  // 6 and 1 for the space. What remains is well-formed XML that merely lacks one attribute.
  noCrystal.erase(noCrystal.find("Crystal=\"6\" "), 12);
  // One kind of fault per case: a missing attribute, a repeated weapon name, a Week that is no
  // number, a missing Weapons element, and text that breaks off inside the document.
  std::vector<Case> cases{
      {"no Crystal", SaveText(noCrystal, "<Weapon Name=\"1008\" Dur=\"1,0,0,0\"/>")},
      {"weapon twice", SaveText(kProperty, "<Weapon Name=\"1002\" Dur=\"1,0,0,0\"/><Weapon Name=\"1002\" Dur=\"0\"/>")},
      {"not a number", SaveText(std::string(kProperty).replace(kProperty.find("\"3\""), 3, "\"x\""), "")},
      {"no Weapons", "<Save><Options Music=\"1\" Sound=\"1\" Joystick=\"1\"/><Property " + kProperty + "/></Save>"},
      {"malformed", "<Save><Options Music=\"1\""},
  };
  for (const Case& c : cases) {
    TestWorld w;
    Write(SaveFile(), c.text);
    engine::LogCapture log;
    DataSave save;
    EXPECT_EQ(Read(SaveFile()), kDefaultSave) << c.name;
    // The copy has to hold the damaged bytes unchanged, so that the player's data is not lost when
    // the defaults are written.
    EXPECT_EQ(Read(SaveFile() += ".bad.1"), c.text) << c.name;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Save.xml: ")) << c.name;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Save.xml could not be read; kept as Save.xml.bad.1")) << c.name;
    EXPECT_FALSE(save.IsWeaponUnlock("1002")) << c.name;
    EXPECT_EQ(save.GetMoney(), 0) << c.name;
  }
}

// A half-written Save.xml.tmp stands for a run that stopped during a save. Loading must ignore it
// and use Save.xml, and the next Save must leave no temporary file behind.
TEST(DataSave, ALeftoverTemporaryFileNeverReplacesAGoodSave) {
  TestWorld w;
  std::string good = SaveText(kProperty, "<Weapon Name=\"1007\" Dur=\"1,2,0,0\"/>");
  Write(SaveFile(), good);
  Write(SaveFile() += ".tmp", "<Save>half a fil");
  DataSave save;
  EXPECT_EQ(save.GetMoney(), -5);
  EXPECT_EQ(save.GetWeaponDur("1007"), glm::vec4(1, 2, 0, 0));
  save.Save();
  EXPECT_FALSE(fs::exists(SaveFile() += ".tmp"));
  EXPECT_NE(Read(SaveFile()).find("Name=\"1007\" Dur=\"1,2,0,0\""), std::string::npos);
}

// A write that fails is logged at Info level and does not throw. The old file stays whole because
// the new text goes to the temporary file first, and the changed record stays in memory so that a
// later Save can still store it.
TEST(DataSave, AFailedWriteIsLoggedAndTheRecordStays) {
  TestWorld w;
  DataSave save;
  fs::create_directories(SaveFile() += ".tmp");  // the temporary file cannot be created
  save.SetMoney(99);
  engine::LogCapture log;
  save.Save();
  EXPECT_TRUE(log.Contains(LogLevel::Info, "WriteSave error, filename:Save.xml"));
  EXPECT_EQ(save.GetMoney(), 99);
  EXPECT_EQ(Read(SaveFile()), kDefaultSave);
  // Removing the folder clears the obstacle. The value 99 is not set again, so finding it in the
  // file proves that the failed attempt had kept it.
  fs::remove(SaveFile() += ".tmp");
  save.Save();
  EXPECT_NE(Read(SaveFile()).find("Money=\"99\""), std::string::npos);
}

TEST(DataSave, WeaponLevelsAndOwnedGoods) {
  TestWorld w;
  DataSave save;
  save.SetWeaponDur("1002", glm::vec4(1, 0, 0, 0));
  EXPECT_EQ(save.m_weaponMap.At("1002"), "1,0,0,0");
  EXPECT_EQ(save.GetWeaponDur("1002"), glm::vec4(1, 0, 0, 0));
  // Whole numbers only, so that every value reads back.
  struct Level {
    glm::vec4 dur;
    const char* text;
  };
  // Each component becomes a whole number within the 32-bit int range: 2.5 gives 3, the float next
  // to 2 gives 2, and negative zero gives 0 without a sign. 1e20 and -1e20 are held to the two int
  // limits, while NaN and infinity both become 0.
  for (const Level& l :
       {Level{{100000, 1e7f, 3, 0}, "100000,10000000,3,0"}, Level{{-2, 2.5f, 1.9999999f, -0.0f}, "-2,3,2,0"},
        Level{{1e20f, -1e20f, NAN, INFINITY}, "2147483647,-2147483648,0,0"}}) {
    save.SetWeaponDur("1002", l.dur);
    EXPECT_EQ(save.m_weaponMap.At("1002"), l.text);
    // Checks only that the text parses. The numbers may differ from the ones set, since 2.5 was
    // stored as 3 and a float cannot hold 2147483647 exactly.
    EXPECT_NO_THROW(save.GetWeaponDur("1002")) << l.text;
  }
  save.SetWeaponDur("1002", glm::vec4(100000, 0, 0, 7));
  EXPECT_EQ(save.GetWeaponDur("1002"), glm::vec4(100000, 0, 0, 7));
  save.m_weaponMap.Set("short", "1,2,3");
  save.m_weaponMap.Set("word", "1,a,3,4");
  // Three numbers where four are needed, a part that is no number, and a key with no entry all
  // throw instead of giving a default level.
  for (const char* key : {"short", "word", "missing"}) EXPECT_ANY_THROW(save.GetWeaponDur(key)) << key;
  EXPECT_FALSE(save.IsWeaponUnlock("1005"));
  // Unlocking stores level 0,0,0,0, which makes the weapon owned. Unlocking it a second time
  // throws, so a caller has to check IsWeaponUnlock first.
  save.UnlockWeapon("1005");
  EXPECT_EQ(save.m_weaponMap.At("1005"), "0,0,0,0");
  EXPECT_ANY_THROW(save.UnlockWeapon("1005"));
  // Unknown names are treated differently by kind: a skill counts as 0, while an item or an armor
  // throws.
  EXPECT_EQ(save.GetSkillNums("never"), 0);
  EXPECT_ANY_THROW(save.GetItemNums("never"));
  EXPECT_ANY_THROW(save.GetArmorNums("never"));
  save.UnlockItem("Kit", 2);
  EXPECT_ANY_THROW(save.UnlockItem("Kit", 1));
  // SetItemNums replaces the count, so 2 becomes 5 and not 7. Calling UnlockItem again is no way
  // to add to it, because it throws for an item already owned.
  save.SetItemNums("Kit", 5);
  EXPECT_EQ(save.GetItemNums("Kit"), 5);
  // Run slots: 0 is an empty slot, so it counts as equipped while a slot is empty.
  save.SetWeapon02ID(0);
  // The slots now hold 1008, 0 and the default -1, so asking for 0 matches the second one.
  EXPECT_TRUE(save.IsEquiped(0));
  EXPECT_TRUE(save.IsEquiped(1008));
  EXPECT_FALSE(save.IsEquiped(1002));
  // For an unknown character the lookup returns null, but the calls that need a record throw.
  // Unlocking character 1 throws as well, because it already exists.
  EXPECT_EQ(save.GetCharacterEquipInfo(9), nullptr);
  EXPECT_ANY_THROW(save.GetCharacterLv(9));
  EXPECT_ANY_THROW(save.EquipWeapon(9, "W_Handgun00"));
  EXPECT_ANY_THROW(save.UnlockCharacter(1));
}

TEST(DataSave, EquipRules) {
  TestWorld w;
  DataSave save;
  save.UnlockCharacter(7);
  // A reference into the save's own record. The test can set slots directly through it, and the
  // two lambdas below read the slots afresh on each call, so they show what the last equip call
  // did.
  CharacterEquipInfo& c = *save.GetCharacterEquipInfo(7);
  auto weapons = [&] { return std::vector<std::string>{c.weapon01, c.weapon02, c.weapon03}; };
  auto armors = [&] { return std::vector<std::string>{c.armor01, c.armor02, c.armor03}; };
  using V = std::vector<std::string>;

  c.weapon01 = "W_Handgun00";
  c.weapon02 = "W_Shotgun00";
  save.EquipWeapon(7, "W_Handgun03");  // same kind: replaces slot 1
  EXPECT_EQ(weapons(), (V{"W_Handgun03", "W_Shotgun00", ""}));
  save.EquipWeapon(7, "W_RPG00");  // a new kind: the free slot
  EXPECT_EQ(weapons(), (V{"W_Handgun03", "W_Shotgun00", "W_RPG00"}));
  save.EquipWeapon(7, "W_Sniper00");  // no slot left: nothing
  EXPECT_EQ(weapons(), (V{"W_Handgun03", "W_Shotgun00", "W_RPG00"}));

  // Resets slot 1 alone; slots 2 and 3 still hold W_Shotgun00 and W_RPG00. The next call finds a
  // shotgun by kind in slot 2, puts the new one in slot 1 and the handgun in slot 2, and
  // W_Shotgun00 is dropped.
  c.weapon01 = "W_Handgun00";
  save.EquipWeaponInPos(7, "W_Shotgun04", 1);  // the shotgun moves to slot 1, the handgun to its old slot
  EXPECT_EQ(weapons(), (V{"W_Shotgun04", "W_Handgun00", "W_RPG00"}));
  save.EquipWeaponInPos(7, "W_Shotgun05", 1);  // same kind in place: replaced
  EXPECT_EQ(weapons(), (V{"W_Shotgun05", "W_Handgun00", "W_RPG00"}));
  save.EquipWeaponInPos(7, "W_MachineGun00", 3);  // no weapon of that kind elsewhere: slot 3 only
  EXPECT_EQ(weapons(), (V{"W_Shotgun05", "W_Handgun00", "W_MachineGun00"}));
  // Positions run from 1 to 3, and 4 is ignored without an error. The armor call with position 0
  // further down checks the lower end.
  save.EquipWeaponInPos(7, "W_RPG00", 4);
  EXPECT_EQ(weapons(), (V{"W_Shotgun05", "W_Handgun00", "W_MachineGun00"}));
  EXPECT_TRUE(save.IsWeaponEquiped(7, "W_Handgun00"));
  // This check compares the full name, not the kind: W_Handgun00 is in slot 2, yet W_Handgun01
  // does not count as equipped.
  EXPECT_FALSE(save.IsWeaponEquiped(7, "W_Handgun01"));
  // Unequipping empties the slot and leaves the gap; the weapon in slot 3 does not move up.
  save.UnequipWeapon(7, "W_Handgun00");
  EXPECT_EQ(weapons(), (V{"W_Shotgun05", "", "W_MachineGun00"}));

  c.armor01 = "A";
  c.armor02 = "B";
  // Unlike weapons, armor is moved and not swapped: B leaves slot 2 empty and takes slot 1, and A
  // is dropped.
  save.EquipArmorInPos(7, "B", 1);
  EXPECT_EQ(armors(), (V{"B", "", ""}));
  // C takes the gap in slot 2 and D takes slot 3. E then finds no free slot and overwrites D.
  save.EquipArmor(7, "C");
  save.EquipArmor(7, "D");
  save.EquipArmor(7, "E");  // all full: slot 3 is replaced
  EXPECT_EQ(armors(), (V{"B", "C", "E"}));
  save.UnequipArmor(7, "C");
  EXPECT_EQ(armors(), (V{"B", "", "E"}));
  save.EquipArmorInPos(7, "X", 0);
  EXPECT_EQ(armors(), (V{"B", "", "E"}));
  save.EquipItem(7, "Kit");
  // An item that is already equipped moves to the new position, so the same item does not fill two
  // slots.
  save.EquipItemInPos(7, "Kit", 3);
  EXPECT_EQ((V{c.item01, c.item02, c.item03}), (V{"", "", "Kit"}));
  EXPECT_TRUE(save.IsItemEquiped(7, "Kit"));
  save.EquipSkill(7, "3");
  EXPECT_TRUE(save.IsSkillEquiped(7, "3"));
  // There is a single skill slot, so no name is needed to clear it.
  save.UnequipSkill(7);
  EXPECT_EQ(c.skill, "");
}

// Digits are removed two at a time from left to right, and a digit left without a partner stays.
// In W_Rifle123 the 12 goes and the 3 remains; in A12B3456 the pairs 12, 34 and 56 all go. The
// equip rules use the kind to tell whether two weapons replace each other, so a name with a
// one-digit number forms a kind of its own.
TEST(DataSave, WeaponKindsDropPairsOfDigits) {
  struct Case {
    const char* name;
    const char* kind;
  };
  for (Case k : std::vector<Case>{{"W_Handgun00", "W_Handgun"},
                                  {"W_Handgun17", "W_Handgun"},
                                  {"W_Handgun7", "W_Handgun7"},
                                  {"W_Rifle123", "W_Rifle3"},
                                  {"A12B3456", "AB"}})
    EXPECT_EQ(DataSave::WeaponKind(k.name), k.kind) << k.name;
}

// Each total is a sum over the character records: 3 knife kills of character 1 and 4 of character
// 4 make 7. The counters are written straight into the records, as there is no total to set.
TEST(DataSave, StatisticsAddUpOverCharacters) {
  TestWorld w;
  DataSave save;
  save.GetCharacterEquipInfo(1)->weaponKnifeKill = 3;
  save.GetCharacterEquipInfo(4)->weaponKnifeKill = 4;
  save.GetCharacterEquipInfo(2)->healthPack = 2;
  EXPECT_EQ(save.GetWeaponKnifeKill(), 7);
  EXPECT_EQ(save.GetHealthPackCount(), 2);
  EXPECT_EQ(save.GetWeaponRPGKill(), 0);
}

TEST(DataSave, WeaponKindChecksLookTheNamesUp) {
  TestWorld w;
  // The shared instance may stem from an earlier test with another world. Dropping it makes the
  // next access build one for this world, and the Reset at the end keeps this one from reaching
  // later tests.
  DataCenter::Reset();
  DataSave& save = DataCenter::Save();
  EXPECT_TRUE(save.IsWeaponTypeEquiped(1, WeaponType::SubmachineGun));
  EXPECT_TRUE(save.IsWeaponTypeEquiped(1, WeaponType::Handgun));
  EXPECT_FALSE(save.IsWeaponTypeEquiped(1, WeaponType::RPG));  // slot 3 is free
  DataCenter::Reset();
}

// The text breaks off after Levels, so the whole campaign is taken from the starting values, and
// the damaged bytes are kept beside the new file.
TEST(DataSave, ADamagedCampaignFileIsKeptAndTheStartingCampaignTaken) {
  TestWorld w;
  Write(FileUtil::SavePath() + "/Campaign.xml", "<Campaign DefaultCharacter=\"2\"><Levels>");
  engine::LogCapture log;
  DataSave save;
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Campaign.xml could not be read; kept as Campaign.xml.bad.1"));
  EXPECT_EQ(save.GetCharacterEquipInfo(2)->name, "OSPREY");
  EXPECT_EQ(Read(FileUtil::SavePath() + "/Campaign.xml.bad.1"), "<Campaign DefaultCharacter=\"2\"><Levels>");
}

TEST(DataSave, AnUnreadableFileIsReportedKeptAsideAndReplacedWithoutEndingTheGame) {
  for (const char* file : {"Save.xml", "Campaign.xml"}) {
    TestWorld w;
    DataCenter::Reset();
    const fs::path path = FileUtil::SavePath() + "/" + file;
    // A folder cannot be read as a file, which forces a read error as opposed to a parse error.
    // The inner folder shows later that the obstacle was moved aside whole and not emptied or
    // deleted.
    fs::create_directories(path / "inside");  // a folder where the file belongs
    engine::LogCapture log;
    ASSERT_NO_THROW(DataCenter::Instance()) << file;
    EXPECT_TRUE(log.Contains(LogLevel::Info, std::string("ReadSave error, filename:") + file)) << file;
    EXPECT_TRUE(fs::is_directory(path.string() + ".bad.1/inside")) << file;
    EXPECT_TRUE(fs::is_regular_file(path)) << file;
    // Holds in both rounds: in the first the unreadable save is replaced, and in the second there
    // was no save at all, so the default one is written.
    EXPECT_EQ(Read(SaveFile()), kDefaultSave) << file;
    EXPECT_EQ(DataCenter::Save().GetCharacterEquipInfo(1)->name, "FALCON") << file;
    DataCenter::Reset();
  }
}

// The newest copy is .bad.1, and older ones move up by one with each damaged start. Three are
// kept, so the fourth start pushes out the text of the first.
TEST(DataSave, RepeatedDamagedStartsKeepTheLatestCopies) {
  TestWorld w;
  for (int start = 1; start <= 4; ++start) {
    Write(SaveFile(), "<Save>damage " + std::to_string(start));
    DataSave save;
  }
  EXPECT_EQ(Read(SaveFile() += ".bad.1"), "<Save>damage 4");
  EXPECT_EQ(Read(SaveFile() += ".bad.2"), "<Save>damage 3");
  EXPECT_EQ(Read(SaveFile() += ".bad.3"), "<Save>damage 2");
  EXPECT_FALSE(fs::exists(SaveFile() += ".bad.4"));
  EXPECT_EQ(Read(SaveFile()), kDefaultSave);
}

TEST(DataSave, AnErrorLineQuotesAHugeValueCutShort) {
  TestWorld w;
  // 1048576 sevens and a final x make 1048577 bytes, the size expected in the message. The x at
  // the very end is what stops the value from being an integer.
  std::string huge(1 << 20, '7');
  huge += "x";
  Write(SaveFile(), SaveText(std::string(kProperty).replace(kProperty.find("\"-5\""), 4, "\"" + huge + "\""), ""));
  engine::LogCapture log;
  DataSave save;
  std::vector<std::string> errors = log.Texts(LogLevel::Error);
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors[0].find("Property.Money is not an integer: '777"), std::string::npos) << errors[0].substr(0, 200);
  EXPECT_NE(errors[0].find("(1048577 bytes)"), std::string::npos) << errors[0].substr(0, 200);
  // The limit applies to every error line, so a damaged file cannot flood the log. The substr
  // calls above do the same for the test's own output.
  for (const std::string& e : errors) EXPECT_LT(e.size(), 200u);
}

TEST(DataSave, AByteOrderMarkSaysHowTheFileIsEncoded) {
  // The same save with a weapon name outside the basic plane, in each encoding.
  const std::string text = SaveText(kProperty, "<Weapon Name=\"Gr\xC3\xBCn\xF0\x9F\x94\xAB\" Dur=\"1,0,0,0\"/>");
  // Re-encodes the UTF-8 text as UTF-16 or UTF-32, with unit as the bytes per code unit and big as
  // the byte order. It expects well-formed UTF-8 and does not check continuation bytes.
  auto wide = [&](int unit, bool big) {
    std::string out;
    auto put = [&](char32_t v) {
      for (int b = 0; b < unit; ++b) {
        // Picks which byte of the value comes next. With two bytes, big-endian shifts by 8 and
        // then 0, little-endian by 0 and then 8.
        int shift = 8 * (big ? unit - 1 - b : b);
        out += static_cast<char>((v >> shift) & 0xFF);
      }
    };
    // The byte order mark goes through the same function as the text, so its bytes come out as FE
    // FF or FF FE to match the order.
    put(0xFEFF);
    for (size_t i = 0; i < text.size();) {
      auto c = static_cast<unsigned char>(text[i]);
      char32_t cp;
      int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
      // Strips the length bits from the lead byte, and the loop adds six bits per continuation
      // byte. F0 9F 94 AB has length 4, mask 07, and gives 1F52B.
      cp = len == 1 ? c : c & (0xFF >> (len + 1));
      for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
      i += len;
      if (unit == 2 && cp >= 0x10000) {
        // Code points from 10000 up need two UTF-16 units. For 1F52B the remainder is F52B: its
        // upper ten bits, 3D, give D83D and its lower ten, 12B, give DD2B.
        put(0xD800 + ((cp - 0x10000) >> 10));
        put(0xDC00 + ((cp - 0x10000) & 0x3FF));
      } else {
        put(cp);
      }
    }
    return out;
  };
  struct Case {
    const char* name;
    std::string bytes;
  };
  // The text still declares ISO-8859-1 in all five encodings, so the weapon name comes out right
  // only if the mark outranks the declaration.
  for (const Case& c :
       {Case{"UTF-8", "\xEF\xBB\xBF" + text}, Case{"UTF-16LE", wide(2, false)}, Case{"UTF-16BE", wide(2, true)},
        Case{"UTF-32LE", wide(4, false)}, Case{"UTF-32BE", wide(4, true)}}) {
    TestWorld w;
    Write(SaveFile(), c.bytes);
    DataSave save;
    EXPECT_EQ(save.GetMoney(), -5) << c.name;
    EXPECT_TRUE(save.IsWeaponUnlock("Gr\xC3\xBCn\xF0\x9F\x94\xAB")) << c.name;
    // No copy set aside means that the file was really read and not replaced by the defaults.
    EXPECT_FALSE(fs::exists(SaveFile() += ".bad.1")) << c.name;
    save.Save();
    const std::string written = Read(SaveFile());
    EXPECT_TRUE(written.starts_with("<?xml")) << c.name << ": written back as UTF-8 without a mark";
    EXPECT_NE(written.find("Name=\"Gr\xC3\xBCn\xF0\x9F\x94\xAB\""), std::string::npos) << c.name;
  }
}
