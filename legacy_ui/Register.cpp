#include "legacy_ui/Register.h"

#include "engine/scene/Registry.h"
#include "legacy_ui/ui/UIManager.h"
#include "legacy_ui/ui/UIMesh.h"

void RegisterLegacyUiTypes(engine::Registry& registry) {
  registry.Register<UIMesh>("UIMesh");
  registry.Register<UIManager>("UIManager");
}
