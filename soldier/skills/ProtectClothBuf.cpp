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
  // Arming syncs the shield with the player's hit points now, so what was lost while it
  // was unarmed is not given back.
  if (protectCloth) protectCloth->Arm(HP, ProtectRange);
  return true;
}

void ProtectClothBuf::Reflect(engine::TypeInfo<ProtectClothBuf>& t) {
  t.Base<BufBase>()
      .Field("ProtectRange", &ProtectClothBuf::ProtectRange, "share of each loss the cloth gives back")
      .Field("HP", &ProtectClothBuf::HP, "the cloth's hit points when armed")
      .Field("protectCloth", &ProtectClothBuf::protectCloth, "the shield this skill added");
}
