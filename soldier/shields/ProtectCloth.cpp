/*
 * Start stores the player and a baseline of the hit points; LateUpdate hands both to
 * shields::Absorb, which refunds part of a loss and moves the baseline along. The returned amount
 * is ignored, as there is nothing to display.
 */
#include "soldier/shields/ProtectCloth.h"

#include "data/GameMain.h"
#include "engine/scene/GameObject.h"
#include "soldier/controller/PlayerProperty.h"
#include "soldier/shields/ShieldAbsorb.h"

void ProtectCloth::Start() {
  engine::GameObject* player = GameMain::CurrentPlayer.get();
  playerProperty = engine::Ref<PlayerProperty>(player ? player->GetComponent<PlayerProperty>() : nullptr);
  if (playerProperty) ProHP = playerProperty->CurrentHP;
}

void ProtectCloth::LateUpdate() {
  if (playerProperty) shields::Absorb(*this, *playerProperty, ProHP, ProtectRange);
}

// Hp must be above 0 to arm the shield; otherwise Absorb returns at once.
void ProtectCloth::Initial(int Hp, glm::vec2 Range) {
  CurrentHP = Hp;
  ProtectRange = Range;
}

void ProtectCloth::Reflect(engine::TypeInfo<ProtectCloth>& t) {
  t.Base<PropertyBase>()
      .Field("playerProperty", &ProtectCloth::playerProperty, "the protected player")
      .Field("ProHP", &ProtectCloth::ProHP, "the player's hit points as last seen")
      .Field("ProtectRange", &ProtectCloth::ProtectRange, "share of each loss given back, drawn between x and y");
}
