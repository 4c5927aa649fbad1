#pragma once
// The HUD's heart bar: one heart per hit point of the current player, a hit flash and the
// hurt voice when the hit points fall, and at death the death voice and the start of the
// scene's level-end trigger.
#include <vector>

#include "effects/behaviours/ChangeColor.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "soldier/controller/PlayerProperty.h"
#include "ui_toolkit/sprites/VUIMeshSprite.h"

class UtilUILevelBloodBar : public engine::Component {
 public:
  static constexpr const char* kHurtSound = "Vox_Scout_hurt";
  static constexpr const char* kDeathSound = "Vox_Scout_death";

  // A hit flash over the screen, with a clip player whose default clip plays at each hit.
  engine::Ref<engine::GameObject> m_onHitCover;
  float m_hp = 0.0f;  // the hit points shown last
  float m_vg = -1.0f;
  engine::Ref<PlayerProperty> playerProperty;
  // The player's colour pulse; without one a hit shows no hurt effects.
  engine::Ref<ChangeColor> changeColor;
  // Heart i shows while i is below the hit points.
  std::vector<engine::Ref<VUIMeshSprite>> HeartTexes;

  void Start() override;
  void OnEnable() override;
  void Update() override;

  void UpdateHeart();
  void CloseBlood() {}

  static void Reflect(engine::TypeInfo<UtilUILevelBloodBar>& t);

 private:
  void Hurt();
  void Die();
};
