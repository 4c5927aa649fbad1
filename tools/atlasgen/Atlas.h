#pragma once
// Making an atlas: every frame drawn at SD (one pixel a unit) and HD (two), packed on
// shelves into the smallest power-of-two texture, edges extruded into the gaps so filtering
// never bleeds, and the toolkit's frame lists written as an atlas template
// UI/Atlas/<Name>.prefab.json (a VUITexture with SD and HD lists) beside
// UI/Atlas/<Name>.png and UI/Atlas/<Name>HD.png.
#include <string>
#include <vector>

#include "tools/atlasgen/Drawing.h"
#include "tools/atlasgen/Raster.h"
#include "tools/common/Outputs.h"

namespace atlasgen {

// A frame's place in the SD texture, in pixels from the top left.
struct Placement {
  std::string name;
  int x = 0, y = 0, width = 0, height = 0;
};

struct Packing {
  int width = 0, height = 0;  // SD texture size
  std::vector<Placement> places;
};

// Rectangles (name, width, height) in units packed with `padding` units between them and
// around the edge. Throws content::SourceError when they do not fit in 2048 x 2048.
Packing Pack(std::vector<Placement> rects, int padding, const std::string& where);

// The material every atlas's frames draw with (the sprite shader; each atlas gets its copy).
inline constexpr const char* kAtlasMaterial = "UI/Materials/Sprite";

void BuildAtlas(const AtlasDescription& atlas, Resources& resources, const std::string& where, content::Outputs& out);

}  // namespace atlasgen
