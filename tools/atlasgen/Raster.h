#pragma once
// Drawing frames into pixels: anti-aliased fills (exact horizontal coverage over several
// sub-rows) and strokes (distance to the outline), FreeType text, and pictures, composited
// front to back in premultiplied colour.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tools/atlasgen/Drawing.h"

namespace atlasgen {

// Premultiplied RGBA floats, row 0 at the top.
struct Image {
  int width = 0, height = 0;
  std::vector<float> rgba;
  Image() = default;
  Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0.0f) {}
  float* At(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
  const float* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// Where the renderer finds fonts and pictures; both are loaded once and kept.
class Resources {
 public:
  Resources(std::filesystem::path regularFont, std::filesystem::path boldFont,
            std::vector<std::filesystem::path> imageRoots);
  ~Resources();
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;

  // Coverage of `text` at `pixels` size, and the ink box's top-left in pixels from the pen
  // origin (x right, y down). Empty when the font cannot be read.
  struct Coverage {
    int width = 0, height = 0, left = 0, top = 0;
    std::vector<float> alpha;
  };
  Coverage Text(const std::string& text, double pixels, bool bold, std::string& error);
  // A picture by resource path below one of the image roots ("Icons/Weapons/AK47"); null
  // with `error` set when missing.
  const Image* Picture(const std::string& path, std::string& error);
  // The picture files read so far, for the build's record of what an atlas depends on.
  const std::vector<std::filesystem::path>& pictureFiles() const { return pictureFiles_; }

 private:
  struct Fonts;
  std::unique_ptr<Fonts> fonts_;
  std::vector<std::filesystem::path> imageRoots_;
  std::map<std::string, Image> pictures_;
  std::vector<std::filesystem::path> pictureFiles_;
};

// Draws a frame at `scale` pixels a unit, its content moved down by `shiftDown` units (the
// pressed look). Throws content::SourceError (naming the frame) for text or pictures that
// cannot be had.
Image RenderFrame(const Frame& frame, double scale, double shiftDown, Resources& resources, const std::string& where);

// The pressed and disabled looks of a button face.
void Darken(Image& image, float factor);
void GreyOut(Image& image);

// Straight-alpha RGBA8 rows, top row first, for the PNG writer.
std::vector<unsigned char> ToRgba8(const Image& image);

}  // namespace atlasgen
