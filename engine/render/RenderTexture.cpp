/*
 * Keeps the size and format of a drawing target and forwards the rest to the current world's
 * RenderSystem, which holds the active target and the pool of temporaries. With no render system,
 * the calls do nothing or return null, false or an empty list. Create asks the device for the GPU
 * side; Release drops this object's hold on it, while the size stays.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/RenderSystem.h"

namespace engine {

RenderTexture::RenderTexture(int w, int h, int depth, RenderTextureFormat format) : depth_(depth), format_(format) {
  width_ = w;
  height_ = h;
}

RenderTexture::~RenderTexture() {
  // Drawing must never continue into a target that no longer exists.
  if (RenderSystem* rs = RenderSystem::Current(); rs && rs->activeTarget() == this) rs->SetActiveTarget(nullptr);
}

bool RenderTexture::Create() {
  // Calling again with a target in place succeeds without asking the device.
  if (target_) return true;
  RenderSystem* rs = RenderSystem::Current();
  return rs && rs->device() && rs->device()->CreateTarget(*this);
}

void RenderTexture::Release() { target_.reset(); }

bool RenderTexture::SupportsFormat(RenderTextureFormat format) { return format != RenderTextureFormat::Depth; }

RenderTexture* RenderTexture::active() {
  RenderSystem* rs = RenderSystem::Current();
  return rs ? rs->activeTarget() : nullptr;
}

void RenderTexture::SetActive(RenderTexture* target) {
  if (RenderSystem* rs = RenderSystem::Current()) rs->SetActiveTarget(target);
}

// The format is not passed on: the pool is asked by size and depth alone.
RenderTexture* RenderTexture::GetTemporary(int w, int h, int depth, RenderTextureFormat) {
  RenderSystem* rs = RenderSystem::Current();
  return rs ? rs->GetTemporary(w, h, depth) : nullptr;
}

void RenderTexture::ReleaseTemporary(RenderTexture* t) {
  if (RenderSystem* rs = RenderSystem::Current()) rs->ReleaseTemporary(t);
}

std::vector<Color32> RenderTexture::ReadPixels() const {
  RenderSystem* rs = RenderSystem::Current();
  if (!rs || !rs->device() || !target_) return {};
  return rs->device()->Read(const_cast<RenderTexture*>(this), 0, 0, width_, height_);
}

}  // namespace engine
