#include "ui_toolkit/Register.h"

#include "engine/scene/Registry.h"

void RegisterUiToolkitTypes(engine::Registry& /*registry*/) {}
