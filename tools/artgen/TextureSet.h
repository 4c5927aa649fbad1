#pragma once
// A texture source (content/<folder>.paint.json) paints the effect textures of one
// folder from shapes and noise, layer over layer; each becomes <folder>/<Name>.png. The
// layers are listed in content/README.md.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/artgen/ArtKit.h"
#include "tools/common/Outputs.h"

namespace artgen {

struct Image {
  int width = 0, height = 0;
  std::vector<Rgba> pixels;  // row 0 at the top, as the PNG file has it
};

// PNG bytes of an image (8 bits per channel, RGBA).
std::string EncodePng(const Image& image);

void BuildTextures(const std::string& text, const std::string& where, const std::string& folder, const ArtKit& kit,
                   content::Outputs& out);

}  // namespace artgen
