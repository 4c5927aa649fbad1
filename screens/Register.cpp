#include "screens/Register.h"

#include "engine/scene/Registry.h"

void RegisterScreensTypes(engine::Registry& /*registry*/) {}
