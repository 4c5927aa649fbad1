/*
 * Reads the followed soldier's firing side and world height each frame and writes them to
 * ShadowMaterial as two floats.
 */
#include "effects/behaviours/ShadowContral.h"

#include "engine/render/Material.h"
#include "engine/scene/Transform.h"

void ShadowContral::SetHigh(float hight) {
  // With GroundY 1, a soldier at 3.5 gives 2.5.
  if (ShadowMaterial) ShadowMaterial->SetFloat(groundHighStr, hight - GroundY);
}

void ShadowContral::SetOrient(ContralBase::ORIENT orient) {
  using O = ContralBase::ORIENT;
  if (!ShadowMaterial) return;
  // The sign carries the side: with Scale 1, right gives -1 and left 1.
  if (orient == O::RIGHT || orient == O::FIRE_RIGHT)
    ShadowMaterial->SetFloat(directStr, -Scale);
  else if (orient == O::LEFT || orient == O::FIRE_LEFT)
    ShadowMaterial->SetFloat(directStr, Scale);
}

void ShadowContral::Start() {
  if (!playerContral) playerContral = engine::Ref<ContralBase>(GetComponent<ContralBase>());
}

void ShadowContral::Update() {
  ContralBase* body = playerContral.get();
  if (!body) return;
  SetOrient(body->FireOrient());
  SetHigh(body->transform().position().y);
}
