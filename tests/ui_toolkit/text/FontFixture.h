#pragma once
// Fonts for the toolkit tests: "Mono10" is a hand-made font in which every printable
// ASCII character is an 8 x 12 glyph drawn 1 right and 2 down from the pen, advancing 10
// pixels, with a line height of 20 and one kerning pair, A then V: -3.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/testing/TestWorld.h"
#include "ui_toolkit/text/VUIFont.h"

inline std::shared_ptr<engine::TextAsset> FixtureText(const std::string& file) {
  std::vector<uint8_t> bytes;
  auto path = engine::testing::TestWorld::FixturesDir() / "ui_toolkit" / file;
  EXPECT_TRUE(engine::Resources::ReadFile(path, bytes)) << path;
  return std::make_shared<engine::TextAsset>(file, std::move(bytes));
}

inline VUIFont* MakeFont(engine::testing::TestWorld& w, const std::string& file = "Mono10.fnt") {
  VUIFont* font = w.CreateWith<VUIFont>(file);
  font->fontTxt = FixtureText(file);
  font->LoadBMFont();
  return font;
}
