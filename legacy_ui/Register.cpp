/*
 * Puts the component classes of the legacy UI into the engine's registry, one template call per
 * class, each with the string it is registered under.
 */
#include "legacy_ui/Register.h"

#include "engine/scene/Registry.h"
#include "legacy_ui/sprites/Sprite2DManager.h"
#include "legacy_ui/sprites/SpriteMesh.h"
#include "legacy_ui/tools/BeginGUI.h"
#include "legacy_ui/tools/MyGUI.h"
#include "legacy_ui/tools/SpriteShowcase.h"
#include "legacy_ui/tools/StaticObjUI.h"
#include "legacy_ui/tools/Test2DUI.h"
#include "legacy_ui/tools/iPhoneInput.h"
#include "legacy_ui/tools/player.h"
#include "legacy_ui/ui/UIManager.h"
#include "legacy_ui/ui/UIMesh.h"

// The type argument picks the class and the string is its registered name, spelled alike here down
// to the lower case of iPhoneInput and player. A new component needs its header above and a call
// here.
void RegisterLegacyUiTypes(engine::Registry& registry) {
  registry.Register<UIMesh>("UIMesh");
  registry.Register<UIManager>("UIManager");
  registry.Register<SpriteMesh>("SpriteMesh");
  registry.Register<Sprite2DManager>("Sprite2DManager");
  registry.Register<MyGUI>("MyGUI");
  registry.Register<Test2DUI>("Test2DUI");
  registry.Register<BeginGUI>("BeginGUI");
  registry.Register<StaticObjUI>("StaticObjUI");
  registry.Register<iPhoneInput>("iPhoneInput");
  registry.Register<player>("player");
  registry.Register<SpriteShowcase>("SpriteShowcase");
}
