#include "effects/behaviours/ShadowContral.h"

#include "engine/render/Material.h"

void ShadowContral::SetHigh(float hight) {
  if (ShadowMaterial) ShadowMaterial->SetFloat(groundHighStr, hight - GroundY);
}

void ShadowContral::SetOrient(int orient) {
  if (!ShadowMaterial) return;
  if (orient == kRight || orient == kFireRight)
    ShadowMaterial->SetFloat(directStr, -Scale);
  else if (orient == kLeft || orient == kFireLeft)
    ShadowMaterial->SetFloat(directStr, Scale);
}
