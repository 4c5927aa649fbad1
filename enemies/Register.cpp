#include "enemies/Register.h"

#include "engine/scene/Registry.h"

void RegisterEnemiesTypes(engine::Registry& /*registry*/) {}
