#include "soldier/Register.h"

#include "engine/scene/Registry.h"

void RegisterSoldierTypes(engine::Registry& /*registry*/) {}
