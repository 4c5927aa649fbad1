/*
 * Runs the common sequence of a two-barrelled weapon, with Aim, Sound and Shoot as the steps a
 * derived class supplies. Start ties the fire clip to the mounts, Update turns them to the stored
 * lean each frame, and Fire goes through the gate before anything is played or shot.
 */
#include "enemies/robots/weapons/RobotWeaponTwin.h"

#include "engine/animation/Animation.h"

namespace {
constexpr const char* kFireClip = "Fire";
}  // namespace

void RobotWeaponTwin::Start() {
  auto* anim = GetComponent<engine::Animation>();
  engine::AnimationState* fire = anim ? anim->GetState(kFireClip) : nullptr;
  if (!fire) return;
  for (engine::Transform* mount : {MixingLeft.get(), MixingRight.get()})
    if (mount) fire->AddMixingTransform(*mount);
}

void RobotWeaponTwin::Update() {
  RobotWeaponBase::Update();
  Aim();
}

bool RobotWeaponTwin::Fire(float in_lean) {
  if (!Gate(in_lean)) return false;
  if (auto* anim = GetComponent<engine::Animation>(); anim && anim->GetState(kFireClip)) anim->Play(kFireClip);
  // The lean was stored by Gate just now; aiming again before the muzzles are read lets a muzzle
  // below a mount shoot along the new lean.
  Aim();
  for (engine::GameObject* effect : {Effect1.get(), Effect2.get()})
    if (effect) effect->SetActive(true);
  Sound();
  // Both shots belong to one gate pass, so a volley costs one round; an unset muzzle is left out.
  for (engine::Transform* muzzle : {EmmitLeft.get(), EmmitRight.get()})
    if (muzzle) Shoot(*muzzle);
  return true;
}

void RobotWeaponTwin::Reflect(engine::TypeInfo<RobotWeaponTwin>& t) {
  t.Base<RobotWeaponBase>()
      .Field("EmmitLeft", &RobotWeaponTwin::EmmitLeft, "left muzzle")
      .Field("EmmitRight", &RobotWeaponTwin::EmmitRight, "right muzzle")
      .Field("MixingLeft", &RobotWeaponTwin::MixingLeft, "left mount, moved by the recoil clip")
      .Field("MixingRight", &RobotWeaponTwin::MixingRight, "right mount, moved by the recoil clip")
      .Field("Effect1", &RobotWeaponTwin::Effect1, "left muzzle effect")
      .Field("Effect2", &RobotWeaponTwin::Effect2, "right muzzle effect");
}
