// The briefing's equipment window through its real scene: the slots' stars and the details by
// the weapons' upgrade levels, and each kind's list with its rows, scroll range and pages.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/screens/briefing/BriefingFixture.h"
#include "ui_toolkit/gestures/VUIScroll.h"

namespace {

using briefing_test::Briefing;
using briefing_test::kRows;
using briefing_test::kWindow;

// Path prefix of the details panel's labels. The trailing slash lets a test append the bare label
// name, as in kInfo + "weiliText".
const std::string kInfo = std::string(kWindow) + "/EquipmentsInfo/";

// The sums sit at the edges of the steps: 6 levels give 30/32, so 0 stars, and 7 give 35/32, so 1.
// 13 give 65/32, the first sum with 2, and 31 still give 4 because 155/32 is below 5.
TEST_F(Briefing, SlotStarsCountTheUpgradeLevelsInFifths) {
  struct Case {
    glm::vec4 levels;
    int stars;
  };
  // The whole part of 5 x sum / 32.
  const Case cases[] = {{{0, 0, 0, 0}, 0}, {{1, 1, 2, 2}, 0}, {{2, 2, 2, 1}, 1}, {{4, 4, 4, 1}, 2},
                        {{5, 5, 5, 5}, 3}, {{8, 8, 8, 7}, 4}, {{8, 8, 8, 8}, 5}};
  OpenBriefing();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.levels.x + c.levels.y + c.levels.z + c.levels.w << " levels");
    // Written while the screen is already open, so the slots keep their old stars until something
    // redraws them.
    Save().SetWeaponDur("W_Handgun00", c.levels);
    Click(SlotButton(1));  // the slots are redrawn
    EXPECT_EQ(Screen().getStar("W_Handgun00"), c.stars);
    // Slot 1 was clicked but slot 2 is checked, so a click has to redraw the other slots too.
    EXPECT_EQ(LitStars(*UI(PathOf(Slot(2)) + "/Content")), c.stars);
  }
}

// Each level is the index into the table of its own stat. The four levels differ, so a panel that
// mixed up two components would read the wrong entry. The expected texts come from the loaded
// tables, not from fixed numbers.
TEST_F(Briefing, TheDetailsFollowTheChosenWeaponsUpgradeLevels) {
  // x attack, y rate of fire, z magazine, w reload
  Save().SetWeaponDur("W_Handgun00", {2, 1, 3, 4});
  OpenBriefing();
  const NumericalData::Weapon& n = *DataCenter::Conf().GetWeaponInfoByName("W_Handgun00")->NWeapon;
  // Seven significant digits without trailing zeros, so 1.5 becomes "1.5" and not "1.500000". The
  // longest result of this format fits well within 32 characters.
  auto shortest = [](float v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.7g", static_cast<double>(v));
    return std::string(b);
  };
  ChooseSlot(2);
  EXPECT_EQ(Text(kInfo + "weiliText"), std::to_string(n.AttackDown[2]) + "-" + std::to_string(n.AttackUp[2]));
  // The magazine is shown full, so the same capacity stands on both sides of the slash.
  EXPECT_EQ(Text(kInfo + "tanjiaText"), std::to_string(n.Capacity[3]) + "/" + std::to_string(n.Capacity[3]));
  EXPECT_EQ(Text(kInfo + "huandanText"), shortest(n.ReloadTime[4]) + "s");
  EXPECT_EQ(Text(kInfo + "shesuText"), shortest(n.Speed[1]) + "/m");
  // Slot 1 holds a starting weapon the player does not own: its first levels, no stars.
  ChooseSlot(1);
  EXPECT_EQ(Text(kInfo + "weiliText"),
            std::to_string(DataCenter::Conf().GetWeaponInfoByName("W_SubmachineGun00")->NWeapon->AttackDown[0]) + "-" +
                std::to_string(DataCenter::Conf().GetWeaponInfoByName("W_SubmachineGun00")->NWeapon->AttackUp[0]));
  EXPECT_EQ(LitStars(*UI(PathOf(Slot(1)) + "/Content")), 0);
}

TEST_F(Briefing, AWeaponSlotListsTheOwnedWeaponsOfItsTypeOneUnderAnother) {
  Save().UnlockWeapon("W_Handgun00");  // the one in slot 2, listed too
  // No unlock call is made for this weapon, yet its row is expected below: having saved levels is
  // enough to be listed as owned.
  Save().SetWeaponDur("W_Handgun02", {8, 8, 8, 8});
  Save().UnlockWeapon("W_SubmachineGun01");  // another type
  OpenBriefing();
  sounds.clear();
  ChooseSlot(2);
  EXPECT_TRUE(SlotChosen(2));
  EXPECT_EQ(Rows(), (std::vector<std::string>{"W_Handgun00", "W_Handgun02"}));
  // Rows stand 65 units apart going down at the same x, so the second one is at 70 - 65 = 5.
  EXPECT_EQ(UI(Row("W_Handgun00"))->transform().localPosition(), glm::vec3(34, 70, 0));
  EXPECT_EQ(UI(Row("W_Handgun02"))->transform().localPosition(), glm::vec3(34, 5, 0));
  EXPECT_EQ(Text(Row("W_Handgun02") + "/Name"), "Handgun Mk3");
  EXPECT_EQ(UIComponent<VUIMeshSprite>(Row("W_Handgun02") + "/Icon")->frameName, "Icon_Gun_Handgun2");
  EXPECT_EQ(LitStars(*UI(Row("W_Handgun02"))), 5);
  EXPECT_EQ(LitStars(*UI(Row("W_Handgun00"))), 0);
  const VUIScroll& scroll =
      *UIComponent<VUIScroll>(std::string(kWindow) + "/EquipmentsExpand/EquipmentExpandScroll/Scroll");
  // The scroll numbers follow from the row count. Two rows of 65 give a range of 130, and the
  // upper border is the base 240 plus that range, 370. There is one page stop per row, from the
  // last offset down to 0.
  EXPECT_EQ(scroll.rangeYMin, 0);
  EXPECT_EQ(scroll.rangeYMax, 130);
  EXPECT_EQ(scroll.borderYMin, -240);
  EXPECT_EQ(scroll.borderYMax, 370);
  EXPECT_EQ(scroll.pageY, (std::vector<float>{65, 0}));
  // The list took the character panel's place.
  EXPECT_FALSE(Screen().m_charactorInfoShow);
  EXPECT_TRUE(Screen().m_equipmentExpandShow);
  // The list's slide is started before the slot's own select sound is played, and the comparison
  // fixes that order.
  EXPECT_EQ(sounds, (std::vector<std::string>{"Meu_SuitUp_LeftSide_Slipin", "Meu_Gun_Drawup&Select"}));
}

TEST_F(Briefing, AnotherSlotSlidesTheOpenListOutBeforeItsOwnComesIn) {
  Save().UnlockWeapon("W_Handgun01");
  Save().UnlockWeapon("W_SubmachineGun02");
  OpenBriefing();
  ChooseSlot(2);
  // Drops the sounds of opening the first list, so the next check sees the change of slot alone.
  sounds.clear();
  Click(SlotButton(1));
  // No slide-in sound yet: the second list may not start while the first is still leaving.
  EXPECT_EQ(sounds, (std::vector<std::string>{"Meu_SuitUp_LeftSide_Slipout", "Meu_Gun_Drawup&Select"}));
  w.StepSeconds(0.2f);
  EXPECT_TRUE(Rows().empty()) << "the old rows go at once, the new ones wait for the slide";
  // Together with the 0.2 s above this makes 0.3 s, by which time the slide out is over and the
  // new list has been filled.
  w.StepSeconds(0.1f);
  EXPECT_EQ(Rows(), std::vector<std::string>{"W_SubmachineGun02"});
  EXPECT_EQ(sounds.back(), "Meu_SuitUp_LeftSide_Slipin");
}

// Three owned skills, one row: 3001 is worn, 3007 has no charges, and 3004 is what remains.
TEST_F(Briefing, TheSkillListLeavesOutTheWornSkillAndSkillsWithoutCharges) {
  Save().SetSkillNums("3004", 2);
  Save().SetSkillNums("3007", 0);  // owned, no charges left
  Save().SetSkillNums("3001", 1);
  // Equipped before the screen opens, so the slot already carries the skill when it is first
  // drawn.
  Save().EquipSkill(1, "3001");
  OpenBriefing();
  // The worn skill in its slot: shown name and icon frame.
  const SkillInfo_KRV* worn = DataCenter::Conf().GetSkillInfoByName("3001");
  EXPECT_EQ(Slot(3).name(), "3001");
  // Mind the field names: IconName holds the text shown to the player, while Name is the sprite
  // frame. The list row below uses them the same way.
  EXPECT_EQ(Text(PathOf(Slot(3)) + "/Content/Name"), worn->DASkill->IconName);
  EXPECT_EQ(UIComponent<VUIMeshSprite>(PathOf(Slot(3)) + "/Content/Icon")->frameName, worn->DASkill->Name);
  ChooseSlot(3);
  EXPECT_TRUE(Shown(std::string(kWindow) + "/EquipmentsSkill"));
  EXPECT_FALSE(Shown(std::string(kWindow) + "/EquipmentsInfo"));
  EXPECT_EQ(Text(std::string(kWindow) + "/EquipmentsSkill/Details"), worn->DASkill->Desc);
  EXPECT_EQ(Rows(), std::vector<std::string>{"3004"});
  const SkillInfo_KRV* listed = DataCenter::Conf().GetSkillInfoByName("3004");
  EXPECT_EQ(Text(Row("3004") + "/Name"), listed->DASkill->IconName);
  EXPECT_EQ(UIComponent<VUIMeshSprite>(Row("3004") + "/Icon")->frameName, listed->DASkill->Name);
  EXPECT_EQ(UI(Row("3004") + "/Icon")->transform().localScale(), glm::vec3(1.0f));
}

TEST_F(Briefing, ArmourAndItemListsShowNothingWhileNoTableFillsThem) {
  Save().UnlockArmor("A_Vest", 1);
  Save().UnlockItem("I_Medkit", 2);
  OpenBriefing();
  for (const char* button : {"VUIControl/EquipmentWindow/ListButtons/Armor/ArmorBtn",
                             "VUIControl/EquipmentWindow/ListButtons/Items/ItemsBtn"}) {
    SCOPED_TRACE(button);
    // Made anew for each button, so an error logged by one list is not counted against the other.
    engine::LogCapture log;
    sounds.clear();
    Click(button);
    Settle();
    EXPECT_TRUE(Rows().empty());
    const VUIScroll& scroll =
        *UIComponent<VUIScroll>(std::string(kWindow) + "/EquipmentsExpand/EquipmentExpandScroll/Scroll");
    // With no rows the range collapses to 0, both borders stay at their base of 240 either way,
    // and there are no page stops.
    EXPECT_EQ(scroll.rangeYMax, 0);
    EXPECT_EQ(scroll.borderYMin, -240);
    EXPECT_EQ(scroll.borderYMax, 240);
    EXPECT_TRUE(scroll.pageY.empty());
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
    EXPECT_TRUE(sounds.empty()) << "the armour and item lists slide in silence";
  }
}

// Of the three listed pieces the boots are not owned and the single helmet is worn, so the vest
// alone gets a row, with its count of 3.
TEST_F(Briefing, ArmourRowsShowTheCountOfWhatTheCharacterDoesNotWear) {
  // A table as one day fills it: what the lists show of the kinds they read.
  DataConf& conf = DataCenter::Conf();
  auto armour = [](const char* name, const char* icon) {
    ArmorInfo a;
    a.type = ArmorEffectType::HitDamage;
    a.name = name;
    a.icon = icon;
    // The shown name differs from the key, so a row that printed the key by mistake would fail the
    // name check.
    a.textName = std::string("Shown ") + name;
    return a;
  };
  conf.m_armorInfoMap.Set(ArmorEffectType::HitDamage,
                          {armour("A_Vest", "Icon_Armor_Vest"), armour("A_Helmet", "Icon_Armor_Helmet"),
                           armour("A_Boots", "Icon_Armor_Boots")});
  conf.m_armorInfoMap.Set(ArmorEffectType::WeaponAcc, {armour("A_Scope", "Icon_Armor_Gloves")});  // never listed
  Save().UnlockArmor("A_Vest", 3);
  Save().UnlockArmor("A_Helmet", 1);
  Save().UnlockArmor("A_Scope", 1);
  Save().EquipArmor(1, "A_Helmet");
  OpenBriefing();
  Click("VUIControl/EquipmentWindow/ListButtons/Armor/ArmorBtn");
  Settle();
  EXPECT_EQ(Rows(), std::vector<std::string>{"A_Vest"});
  EXPECT_EQ(Text(Row("A_Vest") + "/Name"), "Shown A_Vest");
  EXPECT_TRUE(Shown(Row("A_Vest") + "/Num"));
  EXPECT_EQ(Text(Row("A_Vest") + "/Num"), "X3");
  // Armour rows show a count in place of the "Dur" element.
  EXPECT_FALSE(Shown(Row("A_Vest") + "/Dur"));
  EXPECT_EQ(UIComponent<VUIMeshSprite>(Row("A_Vest") + "/Icon")->frameName, "Icon_Armor_Vest");
}

TEST_F(Briefing, CloseExpandBringsTheCharacterPanelBackAndDropsTheRows) {
  Save().UnlockWeapon("W_Handgun00");
  OpenBriefing();
  ChooseSlot(2);
  sounds.clear();
  Click(std::string(kWindow) + "/EquipmentsExpand/CloseExpand");
  // A single frame is enough: the rows go at once and do not wait for the slide to end.
  w.Step();
  EXPECT_TRUE(Rows().empty());
  EXPECT_FALSE(SlotChosen(2));
  EXPECT_TRUE(Screen().m_charactorInfoShow);
  EXPECT_FALSE(Screen().m_equipmentExpandShow);
  // The slide out is started before the button's click sound.
  EXPECT_EQ(sounds, (std::vector<std::string>{"Meu_SuitUp_LeftSide_Slipout", "Meu_Button_Click"}));
}

TEST_F(Briefing, ACarouselStepClosesTheListAndFreesTheChosenSlot) {
  Save().UnlockWeapon("W_Handgun00");
  OpenBriefing();
  ChooseSlot(2);
  sounds.clear();
  Click("VUIControl/Right");
  // Checked straight after the click, before any settling: rows, chosen slot and open flag are all
  // given up at once.
  EXPECT_TRUE(Rows().empty());
  EXPECT_FALSE(SlotChosen(2));
  EXPECT_FALSE(Screen().m_equipmentExpandShow);
  // With a list open the carousel starts with this sound. Without one, its first sound is
  // "Meu_SuitUp_RightSide_Slipout".
  EXPECT_EQ(sounds.front(), "Meu_SuitUp_LeftCharactor_Slipout");
  Settle();
  // The character panel is asked for after the slides have finished, when the next character's
  // name is in place too.
  EXPECT_TRUE(Screen().m_charactorInfoShow);
  EXPECT_EQ(Text("VUIControl/Name/NameText"), "OSPREY");
}

}  // namespace
