/*
 * Draws a stat bar as a share of its width. A screen multiplies FullWidth by the share it wants
 * and hands the product to SetWidth, which widens the clip and refreshes the parts that depend on
 * it. Without the clip both functions log an error and leave the bar as it is.
 */
#include "screens/results/CharacterBarsFill.h"

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "screens/frame/ScreenTools.h"
#include "ui_toolkit/sprites/VUIMeshSprite.h"
#include "ui_toolkit/sprites/VUIRect.h"

namespace character_bars {

namespace {

engine::GameObject* Part(engine::GameObject& bar, const char* path) {
  engine::Transform* t = bar.transform().Find(path);
  return t ? &t->gameObject() : nullptr;
}

VUIRect* ClipOf(engine::GameObject& bar) {
  engine::GameObject* clip = Part(bar, "Bar/Clip");
  VUIRect* rect = clip ? clip->GetComponent<VUIRect>() : nullptr;
  if (!rect) engine::Log::Error(bar.name() + ": no bar clip \"Bar/Clip\"");
  return rect;
}

}  // namespace

float FullWidth(engine::GameObject& bar) {
  VUIRect* clip = ClipOf(bar);
  // A clip laid out at x = -60 gives a full width of 120.
  return clip ? -2.0f * clip->rect.x : 0.0f;
}

void SetWidth(engine::GameObject& bar, float width, float rightCapFrom) {
  VUIRect* clip = ClipOf(bar);
  if (!clip) return;
  clip->rect.width = width;
  // The rectangle is updated before the body's mesh is rebuilt, since the body is drawn through
  // the clip.
  clip->UpdateRect();
  if (engine::GameObject* body = Part(bar, "Bar/BarMiddle"))
    if (auto* sprite = body->GetComponent<VUIMeshSprite>()) sprite->UpdateMesh();
  if (engine::GameObject* left = Part(bar, "Bar/BarLeft")) SetActiveRecursively(*left, width != 0.0f);
  if (engine::GameObject* right = Part(bar, "Bar/BarRight")) SetActiveRecursively(*right, width >= rightCapFrom);
}

}  // namespace character_bars
