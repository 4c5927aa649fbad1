#include "data/Register.h"

#include "engine/scene/Registry.h"

void RegisterDataTypes(engine::Registry& /*registry*/) {}
