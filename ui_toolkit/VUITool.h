#pragma once
// The toolkit's static text helpers: the colour markup of label texts ("{color:RRGGBBAA}"
// pushes a colour, "{color}" pops it) and placeholder formatting of table texts.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Value.h"

class VUITool {
 public:
  static constexpr std::string_view colorBeginFlag = "{color:";
  static constexpr std::string_view colorEndFlag = "{color}";

  // The number of characters of the tag at `index` (7 for a pop, 16 for a push), 0 when
  // there is none. With a stack, a pop removes its top (never the base colour) and a push
  // adds the tag's colour with the alpha of the colour it nests in.
  static int ParseSymbol(std::string_view text, size_t index, std::vector<engine::Color>* colors);
  // The text without its tags, with every backslash-n turned into a line break.
  static std::string StripSymbols(std::string_view text);
  // Eight hexadecimal digits from `offset`, RRGGBBAA.
  static engine::Color ParseColor(std::string_view text, size_t offset);
  static std::string EncodeColor(const engine::Color& c);
  static std::string ColorToStringBeginFlag(const engine::Color& c);
  static std::string ColorString(std::string_view text, const engine::Color& c);
  // Replaces "{0}", "{1}", ... by the arguments in index order; text inserted for an
  // earlier index is itself subject to the later replacements.
  static std::string StringFormat(std::string format, const std::vector<engine::Value>& args);
};
