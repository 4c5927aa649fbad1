/*
 * Sets how much of a stat bar is visible by resizing its clip rectangle and then bringing the body
 * and end caps into line. A missing clip is logged and leaves the bar untouched; other missing
 * parts are skipped.
 */
#include "screens/briefing/CharacterBars.h"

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

void Show(engine::GameObject& bar, const char* path, bool show) {
  if (engine::GameObject* part = Part(bar, path)) SetActiveRecursively(*part, show);
}

}  // namespace

float FullWidth(engine::GameObject& bar) {
  // A clip at x -50 gives a full width of 100.
  VUIRect* clip = ClipOf(bar);
  return clip ? -2.0f * clip->rect.x : 0.0f;
}

void SetWidth(engine::GameObject& bar, float width, float rightCapFrom, bool clipOff) {
  VUIRect* clip = ClipOf(bar);
  if (!clip) return;
  clip->rect.width = width;
  // Must come before the body's UpdateMesh, which is drawn through this rectangle.
  clip->UpdateRect();
  if (clipOff) SetActiveRecursively(clip->gameObject(), false);
  if (engine::GameObject* body = Part(bar, "Bar/BarMiddle"))
    if (auto* sprite = body->GetComponent<VUIMeshSprite>()) sprite->UpdateMesh();
  Show(bar, "Bar/BarLeft", width != 0.0f);
  // kNoRightCap needs its own test: it is -1, so a width of 0 or more would pass the comparison.
  Show(bar, "Bar/BarRight", rightCapFrom != kNoRightCap && width >= rightCapFrom);
}

}  // namespace character_bars
