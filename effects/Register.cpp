#include "effects/Register.h"

#include "engine/scene/Registry.h"

void RegisterEffectsTypes(engine::Registry& /*registry*/) {}
