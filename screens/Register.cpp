#include "screens/Register.h"

#include "engine/scene/Registry.h"
#include "screens/frame/UtilUIUpdateAttribute.h"

void RegisterScreensTypes(engine::Registry& registry) {
  registry.Register<UtilUIUpdateAttribute>("UtilUIUpdateAttribute");
}
