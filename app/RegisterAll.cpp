/*
 * Fills the one shared registry with the component types of the engine and of each game folder, by
 * handing it to their register functions in turn.
 */
#include "app/RegisterAll.h"

#include "audio/Register.h"
#include "data/Register.h"
#include "effects/Register.h"
#include "enemies/Register.h"
#include "engine/Register.h"
#include "engine/scene/Registry.h"
#include "legacy_ui/Register.h"
#include "levels/Register.h"
#include "platform/Register.h"
#include "screens/Register.h"
#include "soldier/Register.h"
#include "ui_toolkit/Register.h"

// The engine's own types go in first, then the game's. A new folder of components needs its call
// here, or its types stay unknown to lookups by name.
void RegisterAllTypes() {
  engine::Registry& r = engine::Registry::Instance();
  engine::RegisterEngineTypes(r);
  RegisterPlatformTypes(r);
  RegisterDataTypes(r);
  RegisterAudioTypes(r);
  RegisterEffectsTypes(r);
  RegisterUiToolkitTypes(r);
  RegisterSoldierTypes(r);
  RegisterEnemiesTypes(r);
  RegisterLevelsTypes(r);
  RegisterScreensTypes(r);
  RegisterLegacyUiTypes(r);
}
