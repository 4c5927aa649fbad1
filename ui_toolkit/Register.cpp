#include "ui_toolkit/Register.h"

#include "engine/scene/Registry.h"
#include "ui_toolkit/VUI.h"
#include "ui_toolkit/VUIBlock.h"
#include "ui_toolkit/VUICamera.h"
#include "ui_toolkit/VUIContainer.h"
#include "ui_toolkit/VUIControl.h"
#include "ui_toolkit/VUIControlImpl.h"
#include "ui_toolkit/VUIControlManager.h"
#include "ui_toolkit/VUIMeshManager.h"
#include "ui_toolkit/VUIMeshSprite.h"
#include "ui_toolkit/VUITexture.h"

void RegisterUiToolkitTypes(engine::Registry& registry) {
  registry.Register<VUIControl>("VUIControl");
  registry.Register<VUIControlImpl>("VUIControlImpl");
  registry.Register<VUIContainer>("VUIContainer");
  registry.Register<VUIControlManager>("VUIControlManager");
  registry.Register<VUIBlock>("VUIBlock");
  registry.Register<VUI>("VUI");
  registry.Register<VUICamera>("VUICamera");
  registry.Register<VUIMeshManager>("VUIMeshManager");
  registry.Register<VUITexture>("VUITexture");
  registry.Register<VUIMeshSprite>("VUIMeshSprite");
}
