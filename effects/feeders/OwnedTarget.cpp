/*
 * Binds one texture to a camera and on release undoes only what still points at that texture.
 */
#include "effects/feeders/OwnedTarget.h"

#include "engine/render/RenderSystem.h"
#include "engine/render/Shader.h"

void OwnedTarget::Give(engine::Camera& camera, std::shared_ptr<engine::RenderTexture> texture, std::string globalName) {
  // Must come before the fields are overwritten, since it needs the old camera and name.
  Release();
  camera_ = engine::Ref<engine::Camera>(&camera);
  texture_ = std::move(texture);
  globalName_ = std::move(globalName);
  camera.SetTargetTexture(texture_);
}

void OwnedTarget::Release() {
  // Makes a second release, such as the destructor's after OnDestroy, do nothing.
  if (!texture_) return;
  if (engine::Camera* cam = camera_.get(); cam && cam->targetTexture() == texture_) cam->SetTargetTexture(nullptr);
  // The globals belong to the world's renderer, which may already be gone at shutdown.
  if (engine::RenderSystem::Current() && !globalName_.empty() &&
      engine::Shader::GetGlobalTexture(globalName_) == texture_)
    engine::Shader::SetGlobalTexture(globalName_, nullptr);
  texture_->Release();
  texture_.reset();
}
