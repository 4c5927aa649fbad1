/*
 * Passes the four colour fields to the material every frame, then blits with it, so changed values
 * show on the next frame.
 */
#include "effects/image/RGBAImageEffect.h"

#include "engine/render/Graphics.h"
#include "engine/render/SystemInfo.h"

void RGBAImageEffect::Start() {
  if (!engine::SystemInfo::supportsImageEffects() || !shader || !shader->isSupported()) SetEnabled(false);
}

engine::Material* RGBAImageEffect::material() {
  if (!m_Material && shader) m_Material = std::make_shared<engine::Material>(shader);
  return m_Material.get();
}

void RGBAImageEffect::OnDisable() { m_Material.reset(); }

void RGBAImageEffect::OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) {
  // Null when no shader is set; the colour is then skipped but the blit still runs.
  engine::Material* m = material();
  if (m) m->SetColor(engine::Color(red, green, blue, alpha));
  engine::Graphics::Blit(source, destination, m);
}
