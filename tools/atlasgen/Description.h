#pragma once
// Reading an atlas description (content/UI/Atlas/<Name>.atlas.json): named colours,
// reusable symbols and the frames, each drawn from shapes. The format is described in
// content/README.md. Every value is checked; an error names the file, the frame and the value.
#include <string>

#include "tools/atlasgen/Drawing.h"

namespace atlasgen {

// Throws content::SourceError.
AtlasDescription ParseDescription(const std::string& text, const std::string& file, const std::string& name);

// "#RRGGBB" or "#RRGGBBAA"; false when it is not one.
bool ParseHexColor(const std::string& text, Color& out);

}  // namespace atlasgen
