// The UI fonts as the build made them cover every character a player can be shown: the
// string tables and configuration tables (XML), the packaged table sources and the texts
// of every scene and template.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Utf8.h"
#include "engine/scene/World.h"
#include "engine/testing/TestWorld.h"
#include "tests/tools/ContentFiles.h"
#include "ui_toolkit/text/BMFont.h"
#include "ui_toolkit/text/BMFontReader.h"

namespace {

namespace fs = std::filesystem;

using content_tests::ReadText;

// Text and where it was found.
using Texts = std::vector<std::pair<std::string, std::string>>;

void FromXml(const pugi::xml_node& node, const std::string& where, Texts& out) {
  for (const pugi::xml_attribute& a : node.attributes()) out.emplace_back(a.value(), where);
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() == pugi::node_pcdata) out.emplace_back(child.value(), where);
    FromXml(child, where, out);
  }
}

// Whether UTF-8 text holds a character of 0x2E80 or above (ideographs, kana, full-width forms):
// no object name or resource path does, so such a string is a text shown to a player.
bool HasEastAsianText(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    const uint32_t c = engine::NextUtf8(s, i);
    if (c >= 0x2E80 && c != engine::kUtf8Invalid) return true;
  }
  return false;
}

// Every string of a table source; of scenes and templates the "text" values and the
// East Asian strings (a toast's Chinese message), since their other strings are object
// names and resource paths nobody reads on screen.
void FromJson(const nlohmann::json& j, bool everyString, const std::string& where, Texts& out) {
  if (j.is_string() && (everyString || HasEastAsianText(j.get<std::string>())))
    out.emplace_back(j.get<std::string>(), where);
  if (j.is_object()) {
    for (const auto& [key, value] : j.items()) {
      if (value.is_string() && key == "text") out.emplace_back(value.get<std::string>(), where);
      FromJson(value, everyString, where, out);
    }
  }
  if (j.is_array())
    for (const auto& value : j) FromJson(value, everyString, where, out);
}

Texts EveryText() {
  Texts out;
  const fs::path content = engine::testing::TestWorld::ContentDir();
  for (const fs::path& root : {content, fs::path(engine::DefaultExtraContentRoots().at(0))}) {
    for (const auto& e : fs::recursive_directory_iterator(root)) {
      const std::string rel = fs::relative(e.path(), root).generic_string();
      const std::string name = e.path().filename().string();
      if (name.ends_with(".xml")) {
        pugi::xml_document doc;
        EXPECT_TRUE(doc.load_string(ReadText(e.path()).c_str())) << rel;
        FromXml(doc, rel, out);
      } else if (name.ends_with(".json") &&
                 (rel.starts_with("tables/") || name.ends_with(".scene.json") || name.ends_with(".prefab.json"))) {
        const auto j = nlohmann::json::parse(ReadText(e.path()), nullptr, false);
        EXPECT_FALSE(j.is_discarded()) << rel;
        FromJson(j, rel.starts_with("tables/"), rel, out);
      }
    }
  }
  return out;
}

// Code points of UTF-8 text; a malformed byte reads as U+FFFD, which no font here holds.
std::vector<uint32_t> CodePoints(const std::string& s) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < s.size();) out.push_back(engine::NextUtf8(s, i));
  return out;
}

TEST(UiFonts, EveryFontHasAGlyphForEveryCharacterOfEveryText) {
  const Texts texts = EveryText();
  ASSERT_GT(texts.size(), 100u);  // the configuration tables at least
  for (const char* fontName : {"UIFont", "UIFontHD", "UITitleFont", "UITitleFontHD"}) {
    SCOPED_TRACE(fontName);
    const fs::path file =
        fs::path(engine::DefaultExtraContentRoots().at(0)) / "Fonts" / (std::string(fontName) + ".fnt");
    BMFont font;
    ASSERT_TRUE(BMFontReader::Load(font, ReadText(file), fontName));
    std::map<uint32_t, std::string> missing;  // a character and the first text that uses it
    for (const auto& [text, where] : texts)
      for (uint32_t c : CodePoints(text))
        if (c >= 32 && !font.GetGlyph(c)) missing.emplace(c, where + ": \"" + text.substr(0, 40) + "\"");
    for (const auto& [c, example] : missing) ADD_FAILURE() << "no glyph U+" << std::hex << c << " for " << example;
    // Characters a translator reaches for first are there even before a text uses them.
    for (uint32_t c : {0xE9u, 0xFCu, 0x2014u, 0x2026u, 0x20ACu}) EXPECT_TRUE(font.GetGlyph(c)) << std::hex << c;
  }
}

}  // namespace
