#pragma once
// The glyph table of a bitmap font: line metrics, the atlas size and the glyphs by
// character code, as read from an AngelCode BMFont description.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// One glyph: its box in the atlas (pixels from the top left), where it is drawn relative
// to the pen (y downwards), how far the pen moves on, and its kerning after other glyphs.
struct BMGlyph {
  int x = 0, y = 0, width = 0, height = 0;
  int offsetX = 0, offsetY = 0;
  int advance = 0;
  std::vector<std::pair<uint32_t, int>> kerning;  // previous character code, amount in pixels

  int GetKerning(uint32_t previous) const {
    for (const auto& [code, amount] : kerning)
      if (code == previous) return amount;
    return 0;
  }
};

class BMFont {
 public:
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int charSize() const { return charSize_; }  // the line height
  void SetCharSize(int v) { charSize_ = v; }
  int baseOffset() const { return baseOffset_; }
  void SetBaseOffset(int v) { baseOffset_ = v; }
  int texWidth() const { return texWidth_; }
  void SetTexWidth(int v) { texWidth_ = v; }
  int texHeight() const { return texHeight_; }
  void SetTexHeight(int v) { texHeight_ = v; }

  // A font is usable once it holds at least one glyph.
  bool isValid() const { return !glyphs_.empty(); }
  size_t glyphCount() const { return glyphs_.size(); }
  const BMGlyph* GetGlyph(uint32_t code) const {
    auto it = glyphs_.find(code);
    return it == glyphs_.end() ? nullptr : &it->second;
  }
  BMGlyph* GetGlyph(uint32_t code) {
    auto it = glyphs_.find(code);
    return it == glyphs_.end() ? nullptr : &it->second;
  }
  BMGlyph& AddGlyph(uint32_t code) { return glyphs_[code]; }
  void Clear() { *this = BMFont{}; }

 private:
  std::string name_;
  int charSize_ = 0;
  int baseOffset_ = 0;
  int texWidth_ = 0;
  int texHeight_ = 0;
  std::unordered_map<uint32_t, BMGlyph> glyphs_;
};
