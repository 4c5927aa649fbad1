/*
 * Advances a phase while IsChange is set, turns its sine into a blend weight, and ends the pulse
 * once the phase passes Circle.
 */
#include "effects/behaviours/ChangeColor.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

void ChangeColor::Open() {
  engine::Log::Info("Open");
  currentLerp = 0.0f;
  IsChange = true;
}

void ChangeColor::Start() {
  auto* renderer = GetComponent<engine::Renderer>();
  mat = renderer ? renderer->material() : nullptr;
}

void ChangeColor::Update() {
  if (!IsChange) return;
  currentLerp += engine::Time::deltaTime() * ChangeTime;
  if (currentLerp > static_cast<float>(Circle)) {
    if (mat) mat->SetColor(ScourceColor);
    IsChange = false;
    return;
  }
  // Phase 0 gives a weight of 0.5 and phase 1 about 0.92.
  float w = 0.5f * std::sin(currentLerp) + 0.5f;
  if (mat) mat->SetColor(engine::Color::Lerp(DirectColor, ScourceColor, w));
}
