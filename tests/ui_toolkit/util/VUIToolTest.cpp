#include <gtest/gtest.h>

#include "ui_toolkit/util/VUITool.h"

using engine::Color;

namespace {
void ExpectColor(const Color& c, float r, float g, float b, float a) {
  EXPECT_NEAR(c.r, r, 1e-6f);
  EXPECT_NEAR(c.g, g, 1e-6f);
  EXPECT_NEAR(c.b, b, 1e-6f);
  EXPECT_NEAR(c.a, a, 1e-6f);
}
}  // namespace

TEST(VUITool, ParseSymbolMeasuresCompleteTagsOnly) {
  struct Case {
    const char* text;
    size_t index;
    int expected;
  } cases[] = {
      {"{color}", 0, 7},            // pop, also as the last characters
      {"{color:FF0000FF}", 0, 16},  // push
      {"{color:FF0000FF", 0, 0},    // a push at the very end without its closing brace
      {"{color", 0, 0},
      {"{color:12}xxxxxxxx", 0, 0},    // too short: no brace at offset 15
      {"{color:1234567}xx", 0, 0},     // offset 15 is x
      {"ab{color:00FF00FF}c", 2, 16},  // found at its index
      {"{colour:FF0000FF}x", 0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(VUITool::ParseSymbol(c.text, c.index, nullptr), c.expected) << c.text;
}

TEST(VUITool, PushInheritsTheEnclosingAlphaAndSurplusPopsKeepTheBase) {
  std::vector<Color> stack{Color(1, 1, 1, 0.5f)};
  EXPECT_EQ(VUITool::ParseSymbol("{color:FF800010}x", 0, &stack), 16);
  ASSERT_EQ(stack.size(), 2u);
  ExpectColor(stack.back(), 1, 128.0f / 255, 0, 0.5f);
  EXPECT_EQ(VUITool::ParseSymbol("{color:00FF00FF}x", 0, &stack), 16);
  ExpectColor(stack.back(), 0, 1, 0, 0.5f);
  EXPECT_EQ(VUITool::ParseSymbol("{color}x", 0, &stack), 7);
  EXPECT_EQ(VUITool::ParseSymbol("{color}x", 0, &stack), 7);
  EXPECT_EQ(VUITool::ParseSymbol("{color}x", 0, &stack), 7);
  ASSERT_EQ(stack.size(), 1u);
  ExpectColor(stack.back(), 1, 1, 1, 0.5f);
}

TEST(VUITool, ParseColorReadsNonHexDigitsAsFifteen) {
  ExpectColor(VUITool::ParseColor("xx0a80GGzz", 2), 10.0f / 255, 128.0f / 255, 1.0f, 1.0f);
}

TEST(VUITool, StripSymbolsRemovesTagsAndTurnsBackslashNIntoLineBreaks) {
  EXPECT_EQ(VUITool::StripSymbols("a{color:FFFFFFFF}b\\nc{color}x"), "ab\ncx");
  EXPECT_EQ(VUITool::StripSymbols("{color:12}"), "{color:12}");
  // The scan goes on where the removed tag was: pieces it joins before that point stay.
  EXPECT_EQ(VUITool::StripSymbols("{col{color}or}x"), "{color}x");
}

TEST(VUITool, EncodeColorRoundsHalvesToEvenAndWritesUpperCaseHex) {
  EXPECT_EQ(VUITool::EncodeColor(Color(1, 0.5f, 0, 1)), "FF8000FF");
  EXPECT_EQ(VUITool::EncodeColor(Color(0, 0, 0, 0)), "00000000");
  EXPECT_EQ(VUITool::ColorToStringBeginFlag(Color(0, 1, 0, 1)), "{color:00FF00FF}");
  EXPECT_EQ(VUITool::ColorString("hi", Color(1, 0, 0, 1)), "{color:FF0000FF}hi{color}");
}

TEST(VUITool, StringFormatReplacesPlaceholdersInIndexOrder) {
  EXPECT_EQ(VUITool::StringFormat("{0} of {1}", {3, 5}), "3 of 5");
  EXPECT_EQ(VUITool::StringFormat("{0}{1}{2}", {1, 2}), "12{2}");
  EXPECT_EQ(VUITool::StringFormat("{0} {0}", {std::string("x")}), "x x");
  // Text inserted for {0} is itself formatted by the later arguments.
  EXPECT_EQ(VUITool::StringFormat("{0}!", {std::string("{1}"), 7}), "7!");
  EXPECT_EQ(VUITool::StringFormat("{0}", {std::string("{0}")}), "{0}");
}
