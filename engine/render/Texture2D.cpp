/*
 * Keeps an image as an array of pixels in main memory and converts it from and to image files.
 * Pixel (x, y) sits at y * width_ + x, so pixels_ must hold width_ * height_ entries. Edits by
 * SetPixel, SetPixels32 and ReadPixels reach the GPU through Apply, which raises version_ and
 * uploads; Resize and LoadImage raise version_ but do not upload.
 */
#include "engine/render/Texture2D.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/resources/Resources.h"

namespace engine {

Color32 Color32::From(const Color& c) {
  // Adding 0.5 rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255.5, cut
  // to 255.
  auto b = [](float v) { return static_cast<uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

Texture2D::Texture2D(int w, int h, TextureFormat format, bool) : format_(format) {
  width_ = std::max(0, w);
  height_ = std::max(0, h);
  pixels_.assign(static_cast<size_t>(width_ * height_), Color32{205, 205, 205, 255});
}

Texture2D::~Texture2D() = default;

Color Texture2D::GetPixel(int x, int y) const {
  if (width_ == 0 || height_ == 0) return Color::Clear();
  // Reads outside the image take the nearest edge pixel: in a 4 x 4 texture, (-1, 9) reads (0, 3).
  // SetPixel ignores such positions instead.
  x = Mathf::Clamp(x, 0, width_ - 1);
  y = Mathf::Clamp(y, 0, height_ - 1);
  return pixels_[static_cast<size_t>(y * width_ + x)].ToColor();
}

void Texture2D::SetPixel(int x, int y, const Color& c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y * width_ + x)] = Color32::From(c);
}

void Texture2D::SetPixels32(std::vector<Color32> pixels) {
  // Another count would break the link between size and array, so the old pixels stay.
  if (pixels.size() != pixels_.size()) {
    Log::Error("Texture2D.SetPixels32: " + std::to_string(pixels.size()) + " pixels for a " + std::to_string(width_) +
               "x" + std::to_string(height_) + " texture");
    return;
  }
  pixels_ = std::move(pixels);
}

void Texture2D::Apply() {
  ++version_;
  RenderSystem* rs = RenderSystem::Current();
  if (rs && rs->device()) rs->device()->Upload(*this);
}

void Texture2D::Resize(int w, int h) {
  width_ = std::max(0, w);
  height_ = std::max(0, h);
  // The old pixels are discarded, not scaled to the new size.
  pixels_.assign(static_cast<size_t>(width_ * height_), Color32{});
  ++version_;
}

bool Texture2D::LoadImage(const std::vector<uint8_t>& bytes) {
  int w = 0, h = 0, n = 0;
  // The final 4 asks for RGBA whatever the file holds, so each row is w * 4 bytes; n receives the
  // file's own channel count.
  stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &n, 4);
  if (!data) {
    Log::Error(std::string("Texture2D.LoadImage: ") + stbi_failure_reason());
    return false;
  }
  width_ = w;
  height_ = h;
  pixels_.resize(static_cast<size_t>(w * h));
  // Files store the top row first; textures keep the bottom row first.
  for (int y = 0; y < h; ++y)
    std::memcpy(&pixels_[static_cast<size_t>((h - 1 - y) * w)], data + static_cast<size_t>(y * w * 4),
                static_cast<size_t>(w * 4));
  stbi_image_free(data);
  ++version_;
  return true;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
  std::vector<uint8_t> out;
  if (width_ == 0 || height_ == 0) return out;
  std::vector<uint8_t> rows(static_cast<size_t>(width_ * height_ * 4));
  // The PNG wants the top row first: at height 3, output row 0 comes from stored row 2.
  for (int y = 0; y < height_; ++y)
    std::memcpy(&rows[static_cast<size_t>(y * width_ * 4)], &pixels_[static_cast<size_t>((height_ - 1 - y) * width_)],
                static_cast<size_t>(width_ * 4));
  int comp = format_ == TextureFormat::RGB24 ? 3 : 4;
  if (comp == 3) {
    // Alpha is squeezed out in place. Writing never overtakes reading (pixel 1 is read at 4 and
    // written at 3), so no unread byte is lost.
    for (size_t i = 0, j = 0; i < rows.size(); i += 4, j += 3) {
      rows[j] = rows[i];
      rows[j + 1] = rows[i + 1];
      rows[j + 2] = rows[i + 2];
    }
  }
  stbi_write_png_to_func(
      [](void* ctx, void* data, int size) {
        // The writer may hand over its output in pieces, so each is appended to out.
        auto* v = static_cast<std::vector<uint8_t>*>(ctx);
        v->insert(v->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
      },
      &out, width_, height_, comp, rows.data(), width_ * comp);
  return out;
}

// Copies a rectangle of the active target, or of the screen when that is null, into this texture.
void Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
  RenderSystem* rs = RenderSystem::Current();
  int sx = static_cast<int>(source.x), sy = static_cast<int>(source.y);
  int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
  std::vector<Color32> px;
  if (rs && rs->device())
    px = rs->device()->Read(rs->activeTarget(), sx, sy, w, h);
  else
    px.assign(static_cast<size_t>(std::max(0, w * h)), Color32{0, 0, 0, 255});  // no GPU: a black screen
  if (px.empty()) return;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Clipping works per pixel, so a block may hang over the edge: with destX = -2, its first
      // two columns are dropped.
      int tx = destX + x, ty = destY + y;
      if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) continue;
      pixels_[static_cast<size_t>(ty * width_ + tx)] = px[static_cast<size_t>(y * w + x)];
    }
}

std::shared_ptr<Texture2D> Texture2D::LoadFile(const std::filesystem::path& file) {
  std::vector<uint8_t> bytes;
  if (!Resources::ReadFile(file, bytes)) return nullptr;
  // The size can start at zero because LoadImage sets it from the file.
  auto t = std::make_shared<Texture2D>(0, 0);
  if (!t->LoadImage(bytes)) {
    Log::Error("Texture2D: '" + file.string() + "' is not a readable image");
    return nullptr;
  }
  t->SetName(file.stem().string());
  return t;
}

}  // namespace engine
