/*
 * Lowers alphaValue each frame by delta time times ChangeTime and writes it to the renderer's
 * material.
 */
#include "effects/behaviours/ChangeAlphaFade.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

void ChangeAlphaFade::Start() {
  auto* renderer = GetComponent<engine::Renderer>();
  mat = renderer ? renderer->material() : nullptr;
  alphaValue = _AlphaValue;
}

void ChangeAlphaFade::Update() {
  // The step that crosses -0.1 is still written.
  if (alphaValue <= -0.1f) return;
  alphaValue -= engine::Time::deltaTime() * ChangeTime;
  if (mat) mat->SetFloat("_AlphaValue", alphaValue);
}
