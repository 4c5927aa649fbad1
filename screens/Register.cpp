/*
 * Enters the screen component classes in the engine's registry, each under a string equal to its
 * class name, and gives names to the values of one enum. Everything happens in a single function
 * that keeps no state of its own: the results live in the registry the caller passes in. The
 * includes bring in the full class definitions that the template calls are instantiated with, so a
 * new screen component needs both its header above and a line below.
 */
#include "screens/Register.h"

#include "engine/scene/Registry.h"
#include "screens/bank/UIIAP.h"
#include "screens/bank/UtilUIIAP.h"
#include "screens/base/UIBase.h"
#include "screens/briefing/UIMissionConfirm.h"
#include "screens/briefing/UtilEquipments.h"
#include "screens/briefing/UtilLevelPlayer.h"
#include "screens/briefing/UtilMissionConfirmCharacterDetails.h"
#include "screens/briefing/UtilMoveSlider.h"
#include "screens/frame/UtilUISlider.h"
#include "screens/frame/UtilUIUpdateAttribute.h"
#include "screens/hud/UIEndBroad.h"
#include "screens/hud/UIMessagePanel.h"
#include "screens/hud/UtilUILevelBloodBar.h"
#include "screens/hud/UtilUILevelItems.h"
#include "screens/hud/UtilUILevelMap.h"
#include "screens/hud/UtilUILevelPrompt.h"
#include "screens/hud/UtilUILevelSkill.h"
#include "screens/hud/UtilUILevelWeaponsChange.h"
#include "screens/hud/UtilUIMissionProcess.h"
#include "screens/medals/UIMedals.h"
#include "screens/medals/UtilMedalPrompt.h"
#include "screens/opening/UIEntry.h"
#include "screens/opening/UILoading.h"
#include "screens/opening/UIStudio.h"
#include "screens/options/UICreditsAndHelp.h"
#include "screens/options/UIOptions.h"
#include "screens/results/UIMissionEnd.h"
#include "screens/results/UIScore.h"
#include "screens/shop/UIShop.h"
#include "screens/shop/UIWeaponGrade.h"
#include "screens/shop/UIWeaponGradePanel.h"
#include "screens/shop/UtilUIScrollObject.h"
#include "screens/shop/UtilUIShopCharacters.h"
#include "screens/shop/UtilUIShopList.h"
#include "screens/shop/UtilUIShopWeapons.h"
#include "screens/worldmap/UIWorldMap.h"
#include "screens/worldmap/UtilUIUpdateWorldMapLevel.h"
#include "screens/worldmap/UtilUIWorldMapLevelModeAnimation.h"

// The compiler checks the type in the angle brackets but not the string beside it. A misspelled
// name still builds and registers the class under the wrong name, so a renamed class needs both
// edited together.
void RegisterScreensTypes(engine::Registry& registry) {
  registry.Register<UtilUIUpdateAttribute>("UtilUIUpdateAttribute");
  registry.Register<UtilUISlider>("UtilUISlider");
  registry.Register<UIStudio>("UIStudio");
  registry.Register<UIEntry>("UIEntry");
  registry.Register<UILoading>("UILoading");
  registry.Register<UIOptions>("UIOptions");
  registry.Register<UICreditsAndHelp>("UICreditsAndHelp");
  registry.Register<UIIAP>("UIIAP");
  registry.Register<UtilUIIAP>("UtilUIIAP");
  registry.Register<UtilUIShopWeapons>("UtilUIShopWeapons");
  registry.Register<UIMissionEnd>("UIMissionEnd");
  registry.Register<UIScore>("UIScore");

  registry.Register<UIMissionConfirm>("UIMissionConfirm");
  registry.Register<UtilEquipments>("UtilEquipments");
  registry.Register<UtilLevelPlayer>("UtilLevelPlayer");
  registry.Register<UtilMissionConfirmCharacterDetails>("UtilMissionConfirmCharacterDetails");
  registry.Register<UtilMoveSlider>("UtilMoveSlider");

  registry.Register<UIShop>("UIShop");
  registry.Register<UIWeaponGradePanel>("UIWeaponGradePanel");
  registry.Register<UIWeaponGrade>("UIWeaponGrade");
  registry.Register<UtilUIShopList>("UtilUIShopList");
  // This class and the skills, armors, cold weapons and items lists below have no include named
  // after them; their definitions come in through the other headers above. Removing an include
  // that looks unused by name can therefore break these lines.
  registry.Register<UtilUIShopSkill>("UtilUIShopSkill");
  registry.Register<UtilUIShopSkills>("UtilUIShopSkills");
  registry.Register<UtilUIShopArmors>("UtilUIShopArmors");
  registry.Register<UtilUIShopColdWeapons>("UtilUIShopColdWeapons");
  registry.Register<UtilUIShopItems>("UtilUIShopItems");
  registry.Register<UtilUIShopCharacters>("UtilUIShopCharacters");
  registry.Register<UtilUIScrollObject>("UtilUIScrollObject");
  registry.Register<UtilMedalPrompt>("UtilMedalPrompt");
  registry.Register<UIMedals>("UIMedals");

  registry.Register<UIWorldMap>("UIWorldMap");
  registry.Register<UtilUIUpdateWorldMapLevel>("UtilUIUpdateWorldMapLevel");
  registry.Register<UtilUIWorldMapLevelModeAnimation>("UtilUIWorldMapLevelModeAnimation");
  registry.Register<UIBase>("UIBase");

  using PromptMode = UtilUILevelPrompt::Mode;
  // Pairs each name with its enumerator, so "Score" stands for PromptMode::Score. The alias only
  // shortens the nested type's name; the type registered is UtilUILevelPrompt::Mode itself. An
  // enumerator added to Mode has no name in the registry until a pair is added here, and the
  // compiler does not point out the gap.
  registry.Enum<PromptMode>(
      {{"Time", PromptMode::Time}, {"Score", PromptMode::Score}, {"Distance", PromptMode::Distance}});
  registry.Register<UtilUILevelBloodBar>("UtilUILevelBloodBar");
  registry.Register<UtilUILevelItems>("UtilUILevelItems");
  registry.Register<UtilUILevelMap>("UtilUILevelMap");
  registry.Register<UtilUILevelPrompt>("UtilUILevelPrompt");
  registry.Register<UtilUILevelSkill>("UtilUILevelSkill");
  registry.Register<UtilUILevelWeaponsChange>("UtilUILevelWeaponsChange");
  registry.Register<UtilUIMissionProcess>("UtilUIMissionProcess");
  registry.Register<UIEndBroad>("UIEndBroad");
  registry.Register<UIMessagePanel>("UIMessagePanel");
}
