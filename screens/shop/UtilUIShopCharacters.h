#pragma once
// Keeps the character tabs' level marks in step with the current tab: only the mark of the
// shown character is on.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "ui_toolkit/controls/VUIButtonSelectGroupEx.h"

class UtilUIShopCharacters : public engine::Component {
 public:
  engine::Ref<VUIButtonSelectGroupEx> characterSeletBtn;
  engine::Ref<engine::GameObject> character01LevelObj;
  engine::Ref<engine::GameObject> character02LevelObj;
  engine::Ref<engine::GameObject> character03LevelObj;
  engine::Ref<engine::GameObject> character04LevelObj;

  void Update() override;

  static void Reflect(engine::TypeInfo<UtilUIShopCharacters>& t) {
    t.Field("characterSeletBtn", &UtilUIShopCharacters::characterSeletBtn, "the character tabs")
        .Field("character01LevelObj", &UtilUIShopCharacters::character01LevelObj)
        .Field("character02LevelObj", &UtilUIShopCharacters::character02LevelObj)
        .Field("character03LevelObj", &UtilUIShopCharacters::character03LevelObj)
        .Field("character04LevelObj", &UtilUIShopCharacters::character04LevelObj);
  }
};
