#include "legacy_ui/Register.h"

#include "engine/scene/Registry.h"

void RegisterLegacyUiTypes(engine::Registry& /*registry*/) {}
