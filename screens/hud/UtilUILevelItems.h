#pragma once
// The HUD's three item slots: each slot the chosen character carries an item in shows the
// item's icon; the others are hidden with their buttons.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "ui_toolkit/controls/VUIButtonClick.h"
#include "ui_toolkit/sprites/VUIMeshSprite.h"
#include "ui_toolkit/sprites/VUITexture.h"

class UtilUILevelItems : public engine::Component {
 public:
  // The atlas the icons are loaded from on demand.
  engine::Ref<VUITexture> m_VUITextureDynamic;
  engine::Ref<VUIMeshSprite> m_item01Icon;
  engine::Ref<VUIMeshSprite> m_item02Icon;
  engine::Ref<VUIMeshSprite> m_item03Icon;
  engine::Ref<VUIButtonClick> m_item01Btn;
  engine::Ref<VUIButtonClick> m_item02Btn;
  engine::Ref<VUIButtonClick> m_item03Btn;
  // The icon frame of each slot's item; empty for an empty slot.
  std::string m_item01IconName;
  std::string m_item02IconName;
  std::string m_item03IconName;

  // Reads the chosen character's items and loads their icons.
  void Awake() override;
  // Puts the icons on the slots and hides the empty ones.
  void Start() override;

  static void Reflect(engine::TypeInfo<UtilUILevelItems>& t);
};
