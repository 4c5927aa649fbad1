/*
 * Lowers the player's hitRate while the skill runs and puts it back to 1 when it ends, through the
 * handle that Start looks up.
 */
#include "soldier/skills/ProtectBuf.h"

#include "soldier/controller/PlayerProperty.h"

void ProtectBuf::Start() {
  BufBase::Start();
  playerProperty = engine::Ref<PlayerProperty>(CurrentPlayerProperty("ProtectBuf"));
}

bool ProtectBuf::Active() {
  if (!BufBase::Active()) return false;
  // With the default protectRate of 0.9, hitRate becomes about 0.1.
  if (playerProperty) playerProperty->hitRate = 1.0f - protectRate;
  return true;
}

void ProtectBuf::Deactive() {
  if (playerProperty) playerProperty->hitRate = 1.0f;
}

void ProtectBuf::Reflect(engine::TypeInfo<ProtectBuf>& t) {
  t.Base<BufBase>()
      .Field("playerProperty", &ProtectBuf::playerProperty, "the player's hit points")
      .Field("protectRate", &ProtectBuf::protectRate, "share of every damage taken away while running");
}
