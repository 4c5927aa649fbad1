#include "platform/Register.h"

#include "engine/scene/Registry.h"
#include "platform/device/GotTapPointsMono.h"
#include "platform/device/IpadIphone5Adapter.h"
#include "platform/device/MyTapjoy.h"
#include "platform/device/UtilUIIpadMask.h"

void RegisterPlatformTypes(engine::Registry& registry) {
  registry.Register<GotTapPointsMono>("GotTapPointsMono")
      .Register<IpadIphone5Adapter>("IpadIphone5Adapter")
      .Register<MyTapjoy>("MyTapjoy")
      .Register<UtilUIIpadMask>("UtilUIIpadMask");
}
