/*
 * Turns the text of a font description into a glyph table, one line at a time. SplitLine cuts a
 * line into a tag and key/value views, ReadInts converts the keys a tag needs, and Load stores the
 * numbers in the font. A line that fails is logged and passed over, so one bad glyph does not cost
 * the others. Kerning pairs are collected on the way and attached once the last glyph is known.
 */
#include "ui_toolkit/text/BMFontReader.h"

#include <charconv>
#include <optional>
#include <vector>

#include "engine/core/Log.h"

namespace {

// The views point into the text given to Load, so a Line must not outlive that text.
struct Line {
  std::string_view tag;
  std::vector<std::pair<std::string_view, std::string_view>> pairs;

  // When a key is repeated, the first occurrence wins.
  std::optional<std::string_view> Find(std::string_view key) const {
    for (const auto& [k, v] : pairs)
      if (k == key) return v;
    return std::nullopt;
  }
};

// '\r' counts as space, so files with CRLF line ends read the same as those with LF.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// tag key=value key="quoted value" ...; false on an unterminated quote or a missing '='.
bool SplitLine(std::string_view s, Line& line) {
  // "char id=65 x=2" gives the tag "char" and the pairs (id, 65) and (x, 2). A blank line succeeds
  // with an empty tag and no pairs.
  size_t i = 0;
  auto skipSpace = [&] {
    while (i < s.size() && IsSpace(s[i])) ++i;
  };
  skipSpace();
  size_t tagStart = i;
  while (i < s.size() && !IsSpace(s[i])) ++i;
  line.tag = s.substr(tagStart, i - tagStart);
  for (skipSpace(); i < s.size(); skipSpace()) {
    size_t keyStart = i;
    while (i < s.size() && s[i] != '=' && !IsSpace(s[i])) ++i;
    // A space before the '=' also ends up here, because the key stops at the first space.
    if (i >= s.size() || s[i] != '=') return false;
    std::string_view key = s.substr(keyStart, i - keyStart);
    ++i;
    std::string_view value;
    // Quotes let a value contain spaces; the quotes themselves are not part of the value.
    if (i < s.size() && s[i] == '"') {
      size_t close = s.find('"', i + 1);
      if (close == std::string_view::npos) return false;
      value = s.substr(i + 1, close - i - 1);
      i = close + 1;
    } else {
      size_t valueStart = i;
      while (i < s.size() && !IsSpace(s[i])) ++i;
      value = s.substr(valueStart, i - valueStart);
    }
    line.pairs.emplace_back(key, value);
  }
  return true;
}

std::optional<int> ToInt(std::string_view v) {
  int out = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
  // The whole value must be a number: "-3" passes, while "12px", an empty value and one too large
  // for int are refused.
  if (ec != std::errc() || end != v.data() + v.size()) return std::nullopt;
  return out;
}

// Reads every key of `keys` as an integer into `out`; false when one is missing or bad.
template <size_t N>
bool ReadInts(const Line& line, const char* const (&keys)[N], int (&out)[N], std::string& bad) {
  // The array sizes tie keys and results together at compile time. On failure `bad` names the key
  // for the log, and the elements of `out` from that key on are not written.
  for (size_t k = 0; k < N; ++k) {
    auto v = line.Find(keys[k]);
    auto n = v ? ToInt(*v) : std::nullopt;
    if (!n) {
      bad = keys[k];
      return false;
    }
    out[k] = *n;
  }
  return true;
}

}  // namespace

bool BMFontReader::Load(BMFont& font, std::string_view text, const std::string& name) {
  // The old table goes first, so even a failed load leaves none of its glyphs or metrics behind.
  font.Clear();
  font.SetName(name);
  bool haveCommon = false;
  struct Pending {
    uint32_t first, second;
    int amount;
  };
  // Kerning is stored on the second glyph of a pair: first=65 second=86 amount=-1 puts (65, -1) on
  // glyph 86, which then moves one pixel left after 65.
  std::vector<Pending> kernings;
  int lineNumber = 0;
  auto complain = [&](const std::string& what) {
    engine::Log::Error("Font '" + name + "', line " + std::to_string(lineNumber) + ": " + what + " (skipped)");
  };

  // The last line needs no newline: for "a\nb" the lines start at 0 and 2, then pos becomes 4,
  // past the size of 3, and the loop ends.
  for (size_t pos = 0; pos <= text.size();) {
    size_t nl = text.find('\n', pos);
    if (nl == std::string_view::npos) nl = text.size();
    std::string_view raw = text.substr(pos, nl - pos);
    pos = nl + 1;
    // Counted before parsing, so blank and skipped lines keep the logged numbers in step with the
    // file, starting at 1.
    ++lineNumber;
    Line line;
    if (!SplitLine(raw, line)) {
      complain("unreadable line");
      continue;
    }
    std::string bad;
    if (line.tag == "common") {
      static constexpr const char* kKeys[] = {"lineHeight", "base", "scaleW", "scaleH"};
      int v[4];
      if (!ReadInts(line, kKeys, v, bad)) {
        complain("common line without a readable " + bad);
        continue;
      }
      // A missing or unreadable page count is taken as 1. The metrics are stored even when there
      // are more pages.
      if (auto pages = line.Find("pages"); pages && ToInt(*pages).value_or(1) > 1)
        complain("more than one texture page: only page 0 is used");
      font.SetCharSize(v[0]);
      font.SetBaseOffset(v[1]);
      font.SetTexWidth(v[2]);
      font.SetTexHeight(v[3]);
      haveCommon = true;
    } else if (line.tag == "char") {
      static constexpr const char* kKeys[] = {"id", "x", "y", "width", "height", "xoffset", "yoffset", "xadvance"};
      int v[8];
      if (!ReadInts(line, kKeys, v, bad)) {
        complain("char without a readable " + bad);
        continue;
      }
      // The id must not be negative because it is cast to an unsigned code below. Negative offsets
      // are allowed.
      if (v[0] < 0 || v[3] < 0 || v[4] < 0) {
        complain("char with a negative id or size");
        continue;
      }
      // A glyph without a readable page number is assumed to be on page 0.
      if (auto page = line.Find("page"); page && ToInt(*page).value_or(0) != 0) {
        complain("char " + std::to_string(v[0]) + " on another texture page");
        continue;
      }
      // A repeated id overwrites the earlier glyph, so the last line for it wins.
      BMGlyph& g = font.AddGlyph(static_cast<uint32_t>(v[0]));
      g = BMGlyph{v[1], v[2], v[3], v[4], v[5], v[6], v[7], {}};
    } else if (line.tag == "kerning") {
      static constexpr const char* kKeys[] = {"first", "second", "amount"};
      int v[3];
      // `bad` stays empty when all three numbers were read but a code is negative; the message
      // then says "pair".
      if (!ReadInts(line, kKeys, v, bad) || v[0] < 0 || v[1] < 0) {
        complain("kerning without a readable " + (bad.empty() ? std::string("pair") : bad));
        continue;
      }
      kernings.push_back({static_cast<uint32_t>(v[0]), static_cast<uint32_t>(v[1]), v[2]});
    }
    // "info", "page", "chars", "kernings" and blank lines carry nothing the labels use.
  }
  // Kerning lines may come before their glyph in hand-written files: attach them last.
  for (const Pending& k : kernings)
    if (BMGlyph* g = font.GetGlyph(k.second)) g->kerning.emplace_back(k.first, k.amount);

  // A false result does not empty the font: glyphs that were read stay in it even when the metrics
  // are missing.
  bool ok = font.isValid();
  if (!haveCommon)
    engine::Log::Error("Font '" + name + "' has no common line: line height and texture size are 0");
  else if (font.texWidth() <= 0 || font.texHeight() <= 0)
    engine::Log::Error("Font '" + name + "' has no texture size: its glyphs print without texture coordinates");
  if (!haveCommon || font.texWidth() <= 0 || font.texHeight() <= 0) ok = false;
  if (!font.isValid()) engine::Log::Error("Font '" + name + "' holds no glyph");
  return ok;
}
