/*
 * Sets up a camera on its own object that clears to black, gives it a texture sized from the main
 * camera, and publishes the camera's target every frame. The size is taken once, in Awake.
 */
#include "effects/feeders/RenderSceneImage.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"

std::shared_ptr<engine::RenderTexture> RenderSceneImage::CreateTextureFor(const engine::Camera& cam,
                                                                          engine::Camera& refcamera) {
  auto format = engine::RenderTexture::SupportsFormat(engine::RenderTextureFormat::RGB565)
                    ? engine::RenderTextureFormat::RGB565
                    : engine::RenderTextureFormat::Default;
  // 1280 x 720 gives 640 x 360; an odd width of 1281 also gives 640.
  auto texture =
      std::make_shared<engine::RenderTexture>(static_cast<int>(std::floor(cam.pixelWidth() * 0.5)),
                                              static_cast<int>(std::floor(cam.pixelHeight() * 0.5)), 24, format);
  // Taken from the full pixel size, so rounding the halves does not alter it.
  refcamera.SetAspect(static_cast<float>(cam.pixelWidth()) / static_cast<float>(cam.pixelHeight()));
  return texture;
}

void RenderSceneImage::Awake() {
  auto* own = GetComponent<engine::Camera>();
  if (!own) own = gameObject().AddComponent<engine::Camera>();
  own->backgroundColor = engine::Color::Black();
  own->clearFlags = engine::CameraClearFlags::SolidColor;
  own->SetEnabled(true);
  // A target set beforehand is kept and stays outside target_, so it is not released here.
  if (own->targetTexture()) return;
  engine::Camera* main = engine::Camera::main();
  if (!main) {
    engine::Log::Error("RenderSceneImage: the scene has no main camera to match");
    return;
  }
  // Give only remembers the name; Update sets the global.
  target_.Give(*own, CreateTextureFor(*main, *own), "_GodRayTex");
}

void RenderSceneImage::Update() {
  if (auto* own = GetComponent<engine::Camera>()) engine::Shader::SetGlobalTexture("_GodRayTex", own->targetTexture());
}
