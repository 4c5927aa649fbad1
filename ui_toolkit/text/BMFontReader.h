#pragma once
// Reads the AngelCode BMFont text format ("info", "common", "page", "char", "kerning"
// lines of key=value pairs) into a glyph table.
#include <cstdint>
#include <string>
#include <string_view>

#include "ui_toolkit/text/BMFont.h"

class BMFontReader {
 public:
  // Replaces `font` with the description in `text`. Lines that cannot be read are logged
  // with the font's name and skipped; the rest of the font stays usable. False when the
  // result holds no glyph or lacks its line or texture metrics.
  static bool Load(BMFont& font, std::string_view text, const std::string& name);
};
