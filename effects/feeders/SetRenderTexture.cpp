/*
 * Copies the camera's target into the material in Start, so the camera must have its target by
 * then.
 */
#include "effects/feeders/SetRenderTexture.h"

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

void SetRenderTexture::Start() {
  auto* renderer = GetComponent<engine::Renderer>();
  engine::Material* m = renderer ? renderer->material() : nullptr;
  if (!m) return;
  engine::Camera* cam = renderCamera.get();
  // No camera means no main texture.
  m->SetMainTexture(cam ? cam->targetTexture() : nullptr);
}
