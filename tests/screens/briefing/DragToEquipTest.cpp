// Drag-to-equip in the briefing, through touches: a row's icon dragged onto the chosen slot
// equips it by the save's positional rule and writes the save; other drops change nothing.
#include <gtest/gtest.h>

#include "data/LevelInfo.h"
#include "screens/briefing/UtilMoveSlider.h"
#include "tests/screens/briefing/BriefingFixture.h"

namespace {

using briefing_test::Briefing;

constexpr const char* kProxy = "VUIControl/Slider/SliderEquip";

TEST_F(Briefing, AWeaponDroppedOnTheChosenSecondSlotTakesItsPlaceAndIsSavedForTheLevel) {
  Save().UnlockWeapon("W_Handgun01");
  OpenBriefing();
  ChooseSlot(2);
  sounds.clear();
  // By hand, to see the proxy under the finger on the way.
  const glm::vec3 icon = UI(Row("W_Handgun01") + "/Icon")->transform().position();
  const glm::vec3 slot = UI(SlotButton(2))->transform().position();
  w.input().PointerDown(1, ScreenPoint(icon));
  w.Step();
  for (int i = 1; i <= kDragMoves; ++i) {
    w.input().PointerMove(1, ScreenPoint(icon + (slot - icon) * (static_cast<float>(i) / kDragMoves)));
    w.Step();
  }
  EXPECT_EQ(UIComponent<VUIMeshSprite>(std::string(kProxy) + "/Normal")->frameName, "Icon_Gun_Handgun1");
  EXPECT_NEAR(glm::distance(glm::vec2(UI(kProxy)->transform().position()), glm::vec2(slot)), 0.0f, 1.0f)
      << "the proxy follows the finger";
  w.input().PointerUp(1, ScreenPoint(slot));
  w.Step();

  EXPECT_EQ(Record(1).weapon02, "W_Handgun01");
  EXPECT_FALSE(Save().IsWeaponEquiped(1, "W_Handgun00")) << "the weapon it replaced left the slot";
  EXPECT_EQ(Record(1).weapon01, "W_SubmachineGun00");
  EXPECT_EQ(Text(PathOf(Slot(2)) + "/Content/Name"), "Handgun Mk2");
  EXPECT_EQ(sounds, (std::vector<std::string>{"Meu_Gun_DrawDown", "Meu_Gun_DrawDown"}));
  EXPECT_EQ(UI(kProxy)->transform().localPosition(), UtilMoveSlider::kParked);

  // The launch takes this character with the new weapon into the level.
  auto level = std::make_shared<LevelInfo>();
  level->scene = LevelScene::Level01;
  DataCenter::State().SetLevelInfo(level);
  AddToBuildList({"Level01"});
  Click("VUIControl/Go");
  const int chosen = DataCenter::State().GetCurrentCharactor();
  EXPECT_EQ(chosen, 1);
  EXPECT_EQ(UtilUIUpdateAttribute::GetNextScene(), "Level01");
  // The level reads the record and the weapon's levels after a restart too.
  DataCenter::Reset();
  EXPECT_EQ(Save().GetCharacterEquipInfo(chosen)->weapon02, "W_Handgun01");
  EXPECT_EQ(Save().GetWeaponDur("W_Handgun01"), glm::vec4(0.0f));
}

TEST_F(Briefing, AWeaponDroppedOnTheChosenFirstSlotIsEquippedWithoutASound) {
  Save().UnlockWeapon("W_SubmachineGun01");
  OpenBriefing();
  ChooseSlot(1);
  sounds.clear();
  DragRowOnto("W_SubmachineGun01", SlotButton(1));
  EXPECT_EQ(Record(1).weapon01, "W_SubmachineGun01");
  EXPECT_EQ(Record(1).weapon02, "W_Handgun00");
  EXPECT_EQ(sounds, std::vector<std::string>{"Meu_Gun_DrawDown"}) << "only the pick-up sounds";
}

TEST_F(Briefing, DropsAwayFromTheChosenSlotEquipNothing) {
  Save().UnlockWeapon("W_Handgun01");
  OpenBriefing();
  ChooseSlot(2);
  const std::string targets[] = {
      "VUIControl/EquipmentWindow/EquipmentsInfo",  // no slot there
      SlotButton(1),                                // a slot that is not the chosen one
      std::string(briefing_test::kWindow) + "/EquipmentsExpand/ListBk",
  };
  for (const std::string& target : targets) {
    SCOPED_TRACE(target);
    engine::LogCapture log;
    DragRowOnto("W_Handgun01", target);
    EXPECT_EQ(Record(1).weapon01, "W_SubmachineGun00");
    EXPECT_EQ(Record(1).weapon02, "W_Handgun00");
    EXPECT_FALSE(log.Contains("Save Save.xml"));
    EXPECT_EQ(UI(kProxy)->transform().localPosition(), UtilMoveSlider::kParked);
  }
}

TEST_F(Briefing, ASkillDroppedOnTheChosenSkillSlotIsWorn) {
  Save().SetSkillNums("3004", 1);
  OpenBriefing();
  ChooseSlot(3);
  sounds.clear();
  DragRowOnto("3004", SlotButton(1));  // not the chosen slot
  EXPECT_TRUE(Record(1).skill.empty());
  DragRowOnto("3004", SlotButton(3));
  EXPECT_EQ(Record(1).skill, "3004");
  EXPECT_EQ(Slot(3).name(), "3004");
  EXPECT_TRUE(Shown(PathOf(Slot(3)) + "/Content/Icon"));
  EXPECT_EQ(sounds, (std::vector<std::string>{"Meu_Gun_DrawDown", "Meu_Gun_DrawDown", "Meu_Gun_DrawDown"}));
}

}  // namespace
