#include "screens/Register.h"

#include "engine/scene/Registry.h"
#include "screens/frame/UtilUISlider.h"
#include "screens/frame/UtilUIUpdateAttribute.h"
#include "screens/opening/UIEntry.h"
#include "screens/opening/UILoading.h"
#include "screens/opening/UIStudio.h"
#include "screens/options/UICreditsAndHelp.h"
#include "screens/options/UIOptions.h"

void RegisterScreensTypes(engine::Registry& registry) {
  registry.Register<UtilUIUpdateAttribute>("UtilUIUpdateAttribute");
  registry.Register<UtilUISlider>("UtilUISlider");
  registry.Register<UIStudio>("UIStudio");
  registry.Register<UIEntry>("UIEntry");
  registry.Register<UILoading>("UILoading");
  registry.Register<UIOptions>("UIOptions");
  registry.Register<UICreditsAndHelp>("UICreditsAndHelp");
}
