#include "soldier/skills/ProtectBallBuf.h"

#include "engine/scene/GameObject.h"
#include "soldier/controller/PlayerProperty.h"
#include "soldier/shields/ProtectBall.h"

void ProtectBallBuf::Start() {
  BufBase::Start();
  protectBall = engine::Ref<ProtectBall>(gameObject().AddComponent<ProtectBall>());
  protectBall->ProtectRange = ProtectRange;
  protectBall->CurrentHP = -1;
  playerProperty = engine::Ref<PlayerProperty>(CurrentPlayerProperty("ProtectBallBuf"));
}

bool ProtectBallBuf::Active() {
  if (!BufBase::Active()) return false;
  // The shield still remembers the player's hit points from when it last looked, so its
  // first late pass gives back a share of what was lost while it was unarmed.
  if (protectBall && playerProperty) {
    protectBall->CurrentHP = playerProperty->MaxHP;
    protectBall->ProtectRange = ProtectRange;
  }
  return true;
}

void ProtectBallBuf::Reflect(engine::TypeInfo<ProtectBallBuf>& t) {
  t.Base<BufBase>()
      .Field("ProtectRange", &ProtectBallBuf::ProtectRange, "share of each loss the ball gives back")
      .Field("HP", &ProtectBallBuf::HP, "unused: the ball is armed with the player's full hit points")
      .Field("protectBall", &ProtectBallBuf::protectBall, "the shield this skill added")
      .Field("playerProperty", &ProtectBallBuf::playerProperty, "the player's hit points");
}
