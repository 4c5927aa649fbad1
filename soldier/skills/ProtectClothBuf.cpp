#include "soldier/skills/ProtectClothBuf.h"

#include "engine/scene/GameObject.h"
#include "soldier/shields/ProtectCloth.h"

void ProtectClothBuf::Start() {
  BufBase::Start();
  protectCloth = engine::Ref<ProtectCloth>(gameObject().AddComponent<ProtectCloth>());
  protectCloth->ProtectRange = ProtectRange;
  protectCloth->CurrentHP = -1;
}

bool ProtectClothBuf::Active() {
  if (!BufBase::Active()) return false;
  // The shield still remembers the player's hit points from when it last looked, so its
  // first late pass gives back a share of what was lost while it was unarmed.
  if (protectCloth) {
    protectCloth->CurrentHP = HP;
    protectCloth->ProtectRange = ProtectRange;
  }
  return true;
}

void ProtectClothBuf::Reflect(engine::TypeInfo<ProtectClothBuf>& t) {
  t.Base<BufBase>()
      .Field("ProtectRange", &ProtectClothBuf::ProtectRange, "share of each loss the cloth gives back")
      .Field("HP", &ProtectClothBuf::HP, "the cloth's hit points when armed")
      .Field("protectCloth", &ProtectClothBuf::protectCloth, "the shield this skill added");
}
