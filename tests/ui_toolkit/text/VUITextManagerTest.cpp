/*
 * Checks how VUITextManager parses key and value tables from XML and which language's table
 * answers GetString. ParserXml fills a table passed in by the caller, while Parser loads the
 * English and Chinese tables into the shared instance. That instance outlives a TestWorld, so the
 * fixture empties both tables before and after each test; the language test relies on the same
 * thing to carry its tables from one world to the next.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/testing/TestWorld.h"
#include "ui_toolkit/text/VUITextManager.h"

namespace {

class VUITextManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { Clear(); }
  void TearDown() override { Clear(); }
  static void Clear() {
    VUITextManager::Instance().m_enTextCenter.clear();
    VUITextManager::Instance().m_cnTextCenter.clear();
  }
  engine::testing::TestWorldOptions Options(const std::string& language) {
    engine::testing::TestWorldOptions o;
    o.contentRoot = engine::testing::TestWorld::FixturesDir() / "ui_toolkit";
    o.language = language;
    return o;
  }
};

}  // namespace

TEST_F(VUITextManagerTest, ParsesKeysAndTrimmedValuesInDocumentOrder) {
  VUITextManager::Table table;
  EXPECT_TRUE(VUITextManager::ParserXml(
      "<t><Hello value=\"  Hello  \"/><Empty/><Two value=\"a b\" other=\"x\">ignored</Two></t>", table));
  EXPECT_EQ(table.at("Hello"), "Hello");
  // A missing value attribute still stores the key, with an empty string.
  EXPECT_EQ(table.at("Empty"), "");
  EXPECT_EQ(table.at("Two"), "a b");
  EXPECT_TRUE(VUITextManager::ParserXml("", table));
  // Empty input succeeds and leaves the three earlier entries alone.
  EXPECT_EQ(table.size(), 3u);
}

TEST_F(VUITextManagerTest, BadTablesStopAtTheFaultAndKeepWhatCameBefore) {
  struct Case {
    const char* xml;
    size_t kept;
  } cases[] = {
      {"<t><A value=\"1\"/><B value=\"2\"/><A value=\"3\"/><C value=\"4\"/></t>", 2},  // repeated key
      {"<t><A value=\"1\"/>loose text<C value=\"4\"/></t>", 1},                        // not an element
      {"<t><A value=\"1\"/><!-- note --><C value=\"4\"/></t>", 1},                     // a comment node
      {"<t><A value=\"1\">", 0},                                                       // does not parse
  };
  // Entries before the fault stay in the table although the result is false: the repeated A leaves
  // A and B, and C is not read. The unclosed document fails before an entry is taken, hence 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xml);
    engine::LogCapture log;
    VUITextManager::Table table;
    EXPECT_FALSE(VUITextManager::ParserXml(c.xml, table));
    EXPECT_EQ(table.size(), c.kept);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
  }
}

TEST_F(VUITextManagerTest, EnglishUnlessChineseSystemWithAChineseTable) {
  {
    engine::testing::TestWorld w(Options("en_US"));
    EXPECT_EQ(VUITextManager::Instance().GetString("Play"), "");  // nothing loaded yet
    ASSERT_TRUE(VUITextManager::Instance().Parser("Text/strings_en", "Text/strings_cn"));
    EXPECT_EQ(VUITextManager::Instance().GetString("Play"), "Play");
  }
  {
    engine::testing::TestWorld w(Options("zh_CN.UTF-8"));
    // Parser is not called again: the tables loaded under en_US are still there, and only the
    // language of the new world differs.
    EXPECT_EQ(VUITextManager::Instance().GetString("Play"), "开始");
    // No fallback for a key the Chinese table lacks.
    EXPECT_EQ(VUITextManager::Instance().GetString("Quit"), "");
    VUITextManager::Instance().m_cnTextCenter.clear();
    EXPECT_EQ(VUITextManager::Instance().GetString("Quit"), "Quit");
  }
}

TEST_F(VUITextManagerTest, MissingTableIsAnError) {
  engine::testing::TestWorld w(Options("en_US"));
  engine::LogCapture log;
  EXPECT_FALSE(VUITextManager::Instance().Parser("Text/strings_en", "Text/nowhere"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Text/nowhere"));
  // The English table was loaded although Parser returned false.
  EXPECT_EQ(VUITextManager::Instance().GetString("Play"), "Play");
}
