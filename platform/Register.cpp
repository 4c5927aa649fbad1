#include "platform/Register.h"

#include "engine/scene/Registry.h"

void RegisterPlatformTypes(engine::Registry& /*registry*/) {}
