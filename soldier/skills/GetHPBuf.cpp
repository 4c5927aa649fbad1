/*
 * Sets the hit points to their maximum once per successful start; if Start found no player, the
 * charge is still spent and nothing is refilled.
 */
#include "soldier/skills/GetHPBuf.h"

#include "soldier/controller/PlayerProperty.h"

void GetHPBuf::Start() {
  BufBase::Start();
  playerProperty = engine::Ref<PlayerProperty>(CurrentPlayerProperty("GetHPBuf"));
}

bool GetHPBuf::Active() {
  if (!BufBase::Active()) return false;
  if (playerProperty) playerProperty->CurrentHP = playerProperty->MaxHP;
  return true;
}

void GetHPBuf::Reflect(engine::TypeInfo<GetHPBuf>& t) {
  t.Base<BufBase>().Field("playerProperty", &GetHPBuf::playerProperty, "the player's hit points");
}
