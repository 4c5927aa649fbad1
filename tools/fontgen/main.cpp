// fontgen: renders a TrueType font into a glyph atlas PNG and an AngelCode
// BMFont text description (.fnt), the bitmap fonts the UI labels print with.
//
//   vs-fontgen --font FILE.ttf --size PX --out DIR/NAME [--chars 32-126,160-255,8230]
//              [--fallback FILE.ttc --chars-from TEXTFILE ...]
//
// writes DIR/NAME.fnt and DIR/NAME.png. --chars-from adds every ideograph, kana, hangul
// and full-width form found in a UTF-8 file (the texts shown in Chinese, say), so the
// font follows the texts without a list kept by hand; a character the main face lacks is
// drawn from the --fallback face. Hinting is switched off (outlines are
// rendered exactly as designed, at whole-pixel pen positions), so the output
// depends only on the font file and FreeType's rasteriser, and stays
// byte-identical between runs.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Utf8.h"

namespace {

struct Options {
  std::string fontFile;
  std::string out;
  int size = 0;
  std::vector<std::pair<int, int>> ranges{{32, 126}};  // character codes, both ends included
  std::string fallbackFile;
  std::vector<std::string> textFiles;
};

struct Glyph {
  unsigned code = 0;
  int width = 0, height = 0;
  int left = 0,
      top = 0;  // bitmap placement relative to the pen, FreeType's y-up convention
  int advance = 0;
  int x = 0, y = 0;  // position in the atlas
  std::vector<unsigned char> coverage;
};

struct Kerning {
  unsigned first = 0, second = 0;
  int amount = 0;
};

constexpr int kPadding = 1;  // empty texels around every glyph so filtering never bleeds

int RoundedPixels(FT_Pos v26_6) { return static_cast<int>((v26_6 + 32) >> 6); }

int NextPowerOfTwo(int v) {
  int p = 1;
  while (p < v) p <<= 1;
  return p;
}

// "32-126,160-255,8230": ascending, non-overlapping codes and ranges.
bool ParseRanges(const std::string& text, std::vector<std::pair<int, int>>& out) {
  out.clear();
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, ',');) {
    const size_t dash = part.find('-');
    char* end = nullptr;
    const long first = std::strtol(part.c_str(), &end, 10);
    long last = first;
    if (dash != std::string::npos) {
      if (end != part.c_str() + dash) return false;
      last = std::strtol(part.c_str() + dash + 1, &end, 10);
    }
    if (part.empty() || *end != '\0' || first < 0 || last < first || last > 0x10FFFF) return false;
    if (!out.empty() && first <= out.back().second) return false;
    out.emplace_back(static_cast<int>(first), static_cast<int>(last));
  }
  return !out.empty();
}

std::optional<Options> ParseArgs(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string(argv[++i]);
    };
    std::optional<std::string> v = value();
    if (!v) {
      std::cerr << "fontgen: " << a << " needs a value\n";
      return std::nullopt;
    }
    if (a == "--font")
      o.fontFile = *v;
    else if (a == "--out")
      o.out = *v;
    else if (a == "--fallback")
      o.fallbackFile = *v;
    else if (a == "--chars-from")
      o.textFiles.push_back(*v);
    else if (a == "--size")
      o.size = std::atoi(v->c_str());
    else if (a == "--chars") {
      if (!ParseRanges(*v, o.ranges)) {
        std::cerr << "fontgen: --chars takes codes and ranges such as 32-126,8230\n";
        return std::nullopt;
      }
    } else {
      std::cerr << "fontgen: unknown option " << a << "\n";
      return std::nullopt;
    }
  }
  if (o.fontFile.empty() || o.out.empty() || o.size <= 0 || o.size > 512) {
    std::cerr << "usage: vs-fontgen --font FILE.ttf --size PX --out DIR/NAME "
                 "[--chars 32-126,160-255] [--fallback FILE.ttc] [--chars-from TEXTFILE]\n";
    return std::nullopt;
  }
  return o;
}

// Shelf packing in code order: rows of glyphs left to right, a new row when one
// is full.
int PackGlyphs(std::vector<Glyph>& glyphs, int atlasWidth) {
  int x = kPadding, y = kPadding, rowHeight = 0;
  for (Glyph& g : glyphs) {
    if (g.width == 0 || g.height == 0) continue;
    if (x + g.width + kPadding > atlasWidth) {
      x = kPadding;
      y += rowHeight + kPadding;
      rowHeight = 0;
    }
    g.x = x;
    g.y = y;
    x += g.width + kPadding;
    rowHeight = std::max(rowHeight, g.height);
  }
  return y + rowHeight + kPadding;
}

// The East Asian characters of a UTF-8 text: CJK radicals to Yi, hangul, compatibility
// ideographs and full-width forms (the full-width comma and exclamation mark of Chinese).
// Malformed bytes read as U+FFFD, outside those blocks, so they add nothing.
bool AddEastAsianCodes(const std::string& path, std::set<int>& codes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (size_t i = 0; i < text.size();) {
    const uint32_t cp = engine::NextUtf8(text, i);
    if ((cp >= 0x2E80 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
        (cp >= 0xFF00 && cp <= 0xFFEF))
      codes.insert(static_cast<int>(cp));
  }
  return true;
}

std::string FaceName(FT_Face face) {
  std::string name = face->family_name ? face->family_name : "font";
  if (face->style_name && std::string(face->style_name) != "Book" && std::string(face->style_name) != "Regular")
    name += std::string(" ") + face->style_name;
  return name;
}

int Run(const Options& o) {
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0) {
    std::cerr << "fontgen: FreeType did not start\n";
    return 1;
  }
  FT_Face face = nullptr;
  if (FT_New_Face(lib, o.fontFile.c_str(), 0, &face) != 0) {
    std::cerr << "fontgen: cannot open " << o.fontFile << "\n";
    FT_Done_FreeType(lib);
    return 1;
  }
  int status = 0;
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(o.size)) != 0) {
    std::cerr << "fontgen: " << o.fontFile << " has no size " << o.size << "\n";
    status = 1;
  }
  FT_Face fallback = nullptr;
  if (status == 0 && !o.fallbackFile.empty()) {
    if (FT_New_Face(lib, o.fallbackFile.c_str(), 0, &fallback) != 0) {
      std::cerr << "fontgen: cannot open " << o.fallbackFile << "\n";
      fallback = nullptr;
      status = 1;
    } else if (FT_Set_Pixel_Sizes(fallback, 0, static_cast<FT_UInt>(o.size)) != 0) {
      std::cerr << "fontgen: " << o.fallbackFile << " has no size " << o.size << "\n";
      status = 1;
    }
  }

  std::set<int> codes;
  for (const auto& [first, last] : o.ranges)
    for (int code = first; code <= last; ++code) codes.insert(code);
  for (const std::string& textFile : o.textFiles) {
    if (!AddEastAsianCodes(textFile, codes)) {
      std::cerr << "fontgen: cannot read " << textFile << "\n";
      status = 1;
    }
  }

  std::vector<Glyph> glyphs;
  std::set<unsigned> fromMainFace;  // kerning pairs come from the main face only
  for (int code : codes) {
    if (status != 0) break;
    FT_Face from = face;
    FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(code));
    if (index == 0 && fallback) {
      from = fallback;
      index = FT_Get_Char_Index(fallback, static_cast<FT_ULong>(code));
    }
    if (index == 0) continue;  // no face has a glyph for it: the label skips it too
    if (FT_Load_Glyph(from, index, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0) {
      std::cerr << "fontgen: glyph " << code << " does not render (skipped)\n";
      continue;
    }
    if (from == face) fromMainFace.insert(static_cast<unsigned>(code));
    const FT_GlyphSlot slot = from->glyph;
    Glyph g;
    g.code = static_cast<unsigned>(code);
    g.width = static_cast<int>(slot->bitmap.width);
    g.height = static_cast<int>(slot->bitmap.rows);
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.advance = RoundedPixels(slot->advance.x);
    g.coverage.resize(static_cast<size_t>(g.width) * g.height);
    for (int row = 0; row < g.height; ++row) {
      const unsigned char* src = slot->bitmap.buffer + static_cast<ptrdiff_t>(row) * slot->bitmap.pitch;
      std::copy(src, src + g.width, g.coverage.begin() + static_cast<ptrdiff_t>(row) * g.width);
    }
    glyphs.push_back(std::move(g));
  }

  std::vector<Kerning> kernings;
  if (status == 0 && FT_HAS_KERNING(face)) {
    for (const Glyph& a : glyphs) {
      if (!fromMainFace.contains(a.code)) continue;
      for (const Glyph& b : glyphs) {
        if (!fromMainFace.contains(b.code)) continue;
        FT_Vector k{};
        if (FT_Get_Kerning(face, FT_Get_Char_Index(face, a.code), FT_Get_Char_Index(face, b.code), FT_KERNING_UNFITTED,
                           &k) != 0)
          continue;
        int amount = RoundedPixels(k.x);
        if (amount != 0) kernings.push_back({a.code, b.code, amount});
      }
    }
  }

  if (status == 0) {
    const int lineHeight = RoundedPixels(face->size->metrics.height);
    const int base = RoundedPixels(face->size->metrics.ascender);
    const int atlasWidth = o.size <= 20 ? 256 : 512;
    const int atlasHeight = NextPowerOfTwo(PackGlyphs(glyphs, atlasWidth));
    // White texels whose alpha is the glyph coverage: the label's vertex colour
    // tints them.
    std::vector<unsigned char> rgba(static_cast<size_t>(atlasWidth) * atlasHeight * 4, 0);
    for (size_t i = 0; i < rgba.size(); i += 4) rgba[i] = rgba[i + 1] = rgba[i + 2] = 255;
    for (const Glyph& g : glyphs) {
      for (int row = 0; row < g.height; ++row)
        for (int col = 0; col < g.width; ++col)
          rgba[(static_cast<size_t>(g.y + row) * atlasWidth + g.x + col) * 4 + 3] =
              g.coverage[static_cast<size_t>(row) * g.width + col];
    }

    std::filesystem::path outBase(o.out);
    if (outBase.has_parent_path()) std::filesystem::create_directories(outBase.parent_path());
    const std::string pngName = outBase.filename().string() + ".png";
    const std::string pngPath = o.out + ".png";
    if (stbi_write_png(pngPath.c_str(), atlasWidth, atlasHeight, 4, rgba.data(), atlasWidth * 4) == 0) {
      std::cerr << "fontgen: cannot write " << pngPath << "\n";
      status = 1;
    }

    std::ostringstream fnt;
    fnt << "info face=\"" << FaceName(face) << "\" size=" << o.size
        << " bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 "
           "padding=0,0,0,0 spacing="
        << kPadding << "," << kPadding << "\n";
    fnt << "common lineHeight=" << lineHeight << " base=" << base << " scaleW=" << atlasWidth
        << " scaleH=" << atlasHeight << " pages=1 packed=0\n";
    fnt << "page id=0 file=\"" << pngName << "\"\n";
    fnt << "chars count=" << glyphs.size() << "\n";
    for (const Glyph& g : glyphs) {
      fnt << "char id=" << g.code << " x=" << g.x << " y=" << g.y << " width=" << g.width << " height=" << g.height
          << " xoffset=" << g.left << " yoffset=" << (base - g.top) << " xadvance=" << g.advance << " page=0 chnl=15\n";
    }
    fnt << "kernings count=" << kernings.size() << "\n";
    for (const Kerning& k : kernings)
      fnt << "kerning first=" << k.first << " second=" << k.second << " amount=" << k.amount << "\n";

    const std::string fntPath = o.out + ".fnt";
    std::ofstream file(fntPath, std::ios::binary | std::ios::trunc);
    file << fnt.str();
    if (!file) {
      std::cerr << "fontgen: cannot write " << fntPath << "\n";
      status = 1;
    }
  }

  if (fallback) FT_Done_Face(fallback);
  FT_Done_Face(face);
  FT_Done_FreeType(lib);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<Options> o = ParseArgs(argc, argv);
  if (!o) return 2;
  return Run(*o);
}
