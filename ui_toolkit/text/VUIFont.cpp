/*
 * Lays out text with a glyph table: Print appends quads, WrapText inserts line breaks and
 * CalculatePrintedSize measures. Each walks the text with a pen in whole font pixels, adding
 * spacing, advance and kerning per glyph, so a change to that sum in one must be made in the
 * others too. Scale is applied only when positions or sizes leave the pen. The table comes from
 * fontTxt through LoadBMFont and has to be loaded before text can be printed or measured.
 */
#include "ui_toolkit/text/VUIFont.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Utf8.h"
#include "ui_toolkit/text/BMFontReader.h"
#include "ui_toolkit/util/VUITool.h"

namespace {

// In the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
int RoundToEven(float v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

void VUIFont::Awake() {
  if (fontTxt) LoadBMFont();
}

void VUIFont::Update() {
  // The flag is cleared after loading, so setting it once causes one reload.
  if (m_reload) {
    LoadBMFont();
    m_reload = false;
  }
}

std::shared_ptr<engine::Texture2D> VUIFont::texture() const {
  return material ? std::dynamic_pointer_cast<engine::Texture2D>(material->mainTexture()) : nullptr;
}

void VUIFont::LoadBMFont() {
  if (!fontTxt) return;
  std::string_view text(reinterpret_cast<const char*>(fontTxt->bytes().data()), fontTxt->bytes().size());
  // The result is not used: the reader logs problems itself, and Print checks the table before
  // drawing.
  BMFontReader::Load(mFont, text, gameObject().name());
}

void VUIFont::Print(const std::string& text, const engine::Color& color, std::vector<glm::vec3>& verts,
                    std::vector<int>& tris, std::vector<glm::vec2>& uvs, std::vector<engine::Color>& cols, float scale,
                    bool encoding, Alignment alignment, int lineWidth) {
  // Without a line width, centred and right-aligned lines are placed against the widest line of
  // the text itself.
  int alignWidth = 0;
  if (alignment != Alignment::Left)
    alignWidth = lineWidth > 0 ? lineWidth : RoundToEven(CalculatePrintedSize(text, scale, encoding).x);
  if (!mFont.isValid()) {
    engine::Log::Error("Attempting to print using an invalid font!");
    return;
  }
  mColors.clear();
  // The base colour is the first element, and after each tag the last element colours the glyphs
  // that follow.
  mColors.push_back(color);
  engine::Color current = color;
  // The lists may already hold quads from earlier calls, so alignment starts at the first vertex
  // added here.
  size_t lineStart = verts.size();
  const int lineHeight = mFont.charSize() + mSpacingY;
  // A font file without a texture size still places its glyphs; they just get no texture.
  const float fx = mFont.texWidth() > 0 ? mUVRect.width / static_cast<float>(mFont.texWidth()) : 0.0f;
  const float fy = mFont.texHeight() > 0 ? mUVRect.height / static_cast<float>(mFont.texHeight()) : 0.0f;
  int x = 0, y = 0;
  uint32_t previous = 0;

  for (size_t i = 0; i < text.size();) {
    if (text[i] == '\n') {
      if (alignment != Alignment::Left) {
        Align(verts, lineStart, alignment, static_cast<int>(static_cast<float>(x) * scale), alignWidth);
        lineStart = verts.size();
      }
      x = 0;
      y += lineHeight;
      previous = 0;
      ++i;
      continue;
    }
    // Other control characters draw nothing and leave the pen in place, but they break the kerning
    // pair.
    if (static_cast<unsigned char>(text[i]) < 32) {
      previous = 0;
      ++i;
      continue;
    }
    // When no tag is recognised, the brace falls through and is printed like an ordinary
    // character. A tag leaves `previous` alone, so kerning works across a colour change.
    if (encoding && text[i] == '{') {
      int n = VUITool::ParseSymbol(text, i, &mColors);
      if (n > 0) {
        current = mColors.back();
        i += static_cast<size_t>(n);
        continue;
      }
    }
    // A malformed byte reads as U+FFFD, which no font holds: it is skipped like any missing glyph.
    uint32_t c = engine::NextUtf8(text, i);
    const BMGlyph* g = mFont.GetGlyph(c);
    // The index has already moved past the character, and `previous` still names the last glyph
    // drawn.
    if (!g) continue;
    // Kerning moves the pen before the glyph; the spacing is added after every glyph.
    if (previous != 0) x += g->GetKerning(previous);
    // With scale 0.5, pen x 10, offsetX 2 and width 8, the quad runs from 6 to 10. Vertically the
    // sign flips, because font offsets grow downwards and vertices upwards.
    const float left = scale * static_cast<float>(x + g->offsetX);
    const float right = left + scale * static_cast<float>(g->width);
    const float top = -scale * static_cast<float>(g->offsetY + y);
    const float bottom = top - scale * static_cast<float>(g->height);
    // Indices count from the vertices already in the list, so appended text still refers to its
    // own quads.
    const int n = static_cast<int>(verts.size());
    tris.insert(tris.end(), {n, n + 1, n + 2, n + 2, n + 3, n});
    verts.insert(verts.end(), {{right, top, 0.0f}, {right, bottom, 0.0f}, {left, bottom, 0.0f}, {left, top, 0.0f}});
    const float uL = mUVRect.xMin() + fx * static_cast<float>(g->x);
    const float uR = uL + fx * static_cast<float>(g->width);
    // Atlas rows count from the top but v grows upwards: in a 256 pixel high texture with the full
    // rectangle, y 64 and height 32 give v from 0.75 down to 0.625.
    const float vT = mUVRect.yMax() - fy * static_cast<float>(g->y);
    const float vB = vT - fy * static_cast<float>(g->height);
    uvs.insert(uvs.end(), {{uR, vT}, {uR, vB}, {uL, vB}, {uL, vT}});
    cols.insert(cols.end(), {current, current, current, current});
    x += mSpacingX + g->advance;
    previous = c;
  }
  // The last line has no newline to trigger its alignment, so it is shifted here.
  if (alignment != Alignment::Left && lineStart < verts.size())
    Align(verts, lineStart, alignment, static_cast<int>(static_cast<float>(x) * scale), alignWidth);
}

std::string VUIFont::WrapText(const std::string& text, float maxWidth, bool multiline, bool encoding) const {
  const int width = RoundToEven(maxWidth);
  // A width that rounds to zero or less means no wrapping.
  if (width <= 0) return text;
  std::string out;
  out.reserve(text.size() + 8);
  int remaining = width;
  bool lineEmpty = true;
  // `start` marks the first byte not yet copied to `out`, usually the beginning of the current
  // word. `lineEmpty` stays true until a finished word has been copied onto the line.
  size_t start = 0;
  uint32_t previous = 0;
  auto append = [&](size_t from, size_t to) {
    if (from < to) out.append(text, from, to - from);
  };

  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '\n') {
      if (!multiline) break;
      if (start < i)
        append(start, i + 1);
      else
        out += '\n';
      lineEmpty = true;
      remaining = width;
      start = i + 1;
      previous = 0;
      ++i;
      continue;
    }
    // A space finishes the word: it is copied together with the space, and from then on an
    // overflow only takes back what comes after it.
    if (text[i] == ' ' && previous != ' ' && start < i) {
      append(start, i + 1);
      lineEmpty = false;
      start = i + 1;
      previous = ' ';
    }
    if (encoding && text[i] == '{') {
      if (int n = VUITool::ParseSymbol(text, i, nullptr); n > 0) {
        i += static_cast<size_t>(n);
        continue;
      }
    }
    // `i` stays on the character until it is known to fit, so an overflow can cut before it or
    // rewind.
    size_t next = i;
    const uint32_t c = engine::NextUtf8(text, next);
    const BMGlyph* g = mFont.GetGlyph(c);
    if (g) {
      int cost = mSpacingX + g->advance + (previous != 0 ? g->GetKerning(previous) : 0);
      if (remaining - cost >= 0) {
        remaining -= cost;
        previous = c;
      } else {
        // With glyphs 10 pixels wide, no spacing or kerning and width 50, "abc def" overflows at
        // 'e'; since "abc " is already copied, the scan returns to 'd' and the result is
        // "abc\ndef". The rewind cannot repeat forever, because the new line is empty and a second
        // overflow splits the word.
        if (!multiline || lineEmpty) {
          // A word longer than the line: break it where it stops fitting. The character
          // that did not fit starts the next line without being charged to it.
          append(start, i);
          if (!multiline) return out;
          start = c == ' ' ? i + 1 : i;
        } else {
          // The unfinished word moves to the next line and is measured again there.
          next = start;
        }
        EndLine(out);
        lineEmpty = true;
        remaining = width;
        previous = 0;
      }
    }
    i = next;
  }
  // Copies the unfinished last word. After a newline without multiline, `i` stands on that
  // newline, so it and the rest are dropped.
  append(start, i);
  return out;
}

glm::vec2 VUIFont::CalculatePrintedSize(const std::string& raw, float scale, bool encoding) const {
  if (!mFont.isValid() || raw.empty()) return {0.0f, 0.0f};
  // Tags are removed up front, so they add no width.
  const std::string text = encoding ? VUITool::StripSymbols(raw) : raw;
  int x = 0, widest = 0, y = 0;
  uint32_t previous = 0;
  const int lineHeight = mFont.charSize() + mSpacingY;
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '\n') {
      widest = std::max(widest, x);
      x = 0;
      y += lineHeight;
      previous = 0;
      ++i;
      continue;
    }
    if (static_cast<unsigned char>(text[i]) < 32) {
      previous = 0;
      ++i;
      continue;
    }
    const uint32_t c = engine::NextUtf8(text, i);
    if (const BMGlyph* g = mFont.GetGlyph(c)) {
      x += mSpacingX + g->advance + (previous != 0 ? g->GetKerning(previous) : 0);
      previous = c;
    }
  }
  // The last line is counted as well: two lines of height 20 at scale 0.5 give 20, and a trailing
  // newline adds one more line.
  return {static_cast<float>(std::max(widest, x)) * scale, static_cast<float>(y + lineHeight) * scale};
}

void VUIFont::Align(std::vector<glm::vec3>& verts, size_t from, Alignment alignment, int x, int width) const {
  if (alignment == Alignment::Left || size() < 1) return;
  // For a line of 60 in a width of 100, right alignment shifts by 40 and centring by 20.
  float offset = alignment == Alignment::Right ? static_cast<float>(width - x) : static_cast<float>(width - x) * 0.5f;
  if (offset < 0.0f) offset = 0.0f;
  for (size_t k = from; k < verts.size(); ++k) verts[k].x += offset;
}

void VUIFont::EndLine(std::string& out) {
  // The space at the break becomes the newline, so it does not trail on the finished line. A lone
  // space is kept and the newline added after it.
  if (out.size() >= 2 && out.back() == ' ')
    out.back() = '\n';
  else
    out += '\n';
}

// The glyph table is not listed, since LoadBMFont rebuilds it from fontTxt.
void VUIFont::Reflect(engine::TypeInfo<VUIFont>& t) {
  t.Field("fontTxt", &VUIFont::fontTxt, "the BMFont text description of the glyphs")
      .Field("material", &VUIFont::material, "the material whose main texture is the glyph atlas")
      .Field("mSpacingX", &VUIFont::mSpacingX, "extra pixels after every glyph")
      .Field("mSpacingY", &VUIFont::mSpacingY, "extra pixels between lines")
      .Field("m_reload", &VUIFont::m_reload, "re-read the glyph table in the next update")
      .Field("mUVRect", &VUIFont::mUVRect, "the part of the texture the glyph table refers to")
      .Field("test", &VUIFont::test);
}
