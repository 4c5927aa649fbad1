/*
 * Creates the texture once in Start, hands it to target_, and publishes the camera's current
 * target in each Update.
 */
#include "effects/feeders/RenderToTextureSetting.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Shader.h"

void RenderToTextureSetting::Start() {
  m_camera = engine::Ref<engine::Camera>(GetComponent<engine::Camera>());
  engine::Camera* cam = m_camera.get();
  if (!cam) {
    engine::Log::Error("No Camera!");
    return;
  }
  auto format = engine::RenderTexture::SupportsFormat(engine::RenderTextureFormat::ARGB1555)
                    ? engine::RenderTextureFormat::ARGB1555
                    : engine::RenderTextureFormat::Default;
  // Replaces whatever target the camera had. The name is copied, and on release it is cleared only
  // if it still points at this texture.
  target_.Give(*cam,
               std::make_shared<engine::RenderTexture>(static_cast<int>(std::floor(TextureSize.x)),
                                                       static_cast<int>(std::floor(TextureSize.y)), 24, format),
               GlobalTextureName);
  // Follows the texture, not the screen: 512 x 256 gives 2.
  cam->SetAspect(TextureSize.x / TextureSize.y);
}

void RenderToTextureSetting::Update() {
  if (engine::Camera* cam = m_camera.get()) engine::Shader::SetGlobalTexture(GlobalTextureName, cam->targetTexture());
}
