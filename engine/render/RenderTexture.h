#pragma once
// An image the GPU draws into: a camera's target texture, an image effect's buffer.
// Without a GPU it keeps only its size, so logic that creates and passes them around runs.
#include <memory>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"

namespace engine {

enum class RenderTextureFormat {
  ARGB32 = 0,
  Depth = 1,
  ARGBHalf = 2,
  RGB565 = 4,
  ARGB4444 = 5,
  ARGB1555 = 6,
  Default = 7
};

class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height, int depth = 24, RenderTextureFormat format = RenderTextureFormat::Default);
  ~RenderTexture() override;

  int depth() const { return depth_; }
  RenderTextureFormat format() const { return format_; }
  // Creates the GPU target now (otherwise it happens on first use); false without a GPU.
  bool Create();
  void Release();
  bool IsCreated() const { return target_ != nullptr; }
  // Every format is drawn as 8-bit RGBA; the 16-bit ones are accepted for their size.
  static bool SupportsFormat(RenderTextureFormat format);

  // The target drawing goes to; null is the screen.
  static RenderTexture* active();
  static void SetActive(RenderTexture* target);
  // Pooled temporaries for image effects.
  static RenderTexture* GetTemporary(int width, int height, int depth = 0,
                                     RenderTextureFormat format = RenderTextureFormat::Default);
  static void ReleaseTemporary(RenderTexture* texture);

  // Reads the whole target back (tests, captures); empty without a GPU.
  std::vector<Color32> ReadPixels() const;

  gpu::RenderTarget* gpuTarget() const { return target_.get(); }
  void SetGpuTarget(std::shared_ptr<gpu::RenderTarget> t) { target_ = std::move(t); }

 private:
  int depth_;
  RenderTextureFormat format_;
  std::shared_ptr<gpu::RenderTarget> target_;
};

}  // namespace engine
