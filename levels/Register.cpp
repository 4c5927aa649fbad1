#include "levels/Register.h"

#include "engine/scene/Registry.h"

void RegisterLevelsTypes(engine::Registry& /*registry*/) {}
