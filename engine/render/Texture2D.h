#pragma once
// An image in memory (RGBA, 8 bits per channel, row 0 at the bottom) with a GPU copy
// made on Apply. Loaded from PNG files through Resources ("Textures/Logo" -> .png).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

enum class TextureFormat { RGBA32 = 0, RGB24 = 1, ARGB32 = 2 };

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  friend bool operator==(const Color32&, const Color32&) = default;
  static Color32 From(const Color& c);
  Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

class Texture2D : public Texture {
 public:
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipmap = false);
  ~Texture2D() override;

  TextureFormat format() const { return format_; }
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, const Color& c);
  const std::vector<Color32>& GetPixels32() const { return pixels_; }
  void SetPixels32(std::vector<Color32> pixels);
  // Uploads the pixels to the GPU (when there is one); sampling uses the last upload.
  void Apply();
  // Decodes a PNG (or any format stb_image reads); false, unchanged, when it cannot.
  bool LoadImage(const std::vector<uint8_t>& bytes);
  std::vector<uint8_t> EncodeToPNG() const;
  // Copies a rectangle of the active render target (the screen when none) to (x, y).
  void ReadPixels(const Rect& source, int destX, int destY);
  void Resize(int width, int height);

  // GPU side, for the device only.
  gpu::TextureObject* gpuTexture() const { return gpu_.get(); }
  void SetGpuTexture(std::shared_ptr<gpu::TextureObject> t) { gpu_ = std::move(t); }
  uint64_t version() const { return version_; }

  static std::shared_ptr<Texture2D> LoadFile(const std::filesystem::path& file);

 private:
  TextureFormat format_;
  std::vector<Color32> pixels_;
  std::shared_ptr<gpu::TextureObject> gpu_;
  uint64_t version_ = 0;  // bumped by Apply
};

}  // namespace engine
