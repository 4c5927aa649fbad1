// The developers' AI action text: read line by line and logged, nothing handed to an AI.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/KRVUtil.h"
#include "enemies/ai/AIConfig.h"
#include "engine/Engine.h"
#include "engine/testing/TestWorld.h"

namespace {

class AIConfigTest : public ::testing::Test {
 protected:
  // The world is declared first and so is built first, with the scratch content root, before the
  // body asks for the folder. Only the folder is created; a test that wants the file calls Write.
  AIConfigTest() : w(Scratch()) {
    folder = KRVUtil::AIConfigPath();
    std::filesystem::create_directories(folder);
    file = folder + "/newAction.txt";
  }
  // Scratch() gives the same path again within one process. The error_code overload keeps a failed
  // removal from throwing out of the destructor.
  ~AIConfigTest() override {
    std::error_code ignored;
    std::filesystem::remove_all(Scratch().contentRoot, ignored);
  }
  // A content root of its own, so the developers' folder below it is scratch space; one per
  // test process, because ctest runs the cases of this file side by side.
  static engine::testing::TestWorldOptions Scratch() {
    engine::testing::TestWorldOptions o;
    o.contentRoot = std::filesystem::temp_directory_path() / ("velmora-aiconfig-test-" + std::to_string(::getpid()));
    o.extraContentRoots = std::vector<std::filesystem::path>{};
    return o;
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before Read
  // starts.
  void Write(const std::string& text) { std::ofstream(file) << text; }
  std::vector<std::string> Read() {
    // The capture must exist before the component is added, or lines logged while it wakes would
    // be lost.
    engine::LogCapture log;
    w.Create("AIConfig")->AddComponent<AIConfig>();
    w.Step();
    return log.Texts(engine::LogLevel::Info);
  }

  engine::testing::TestWorld w;
  std::string folder;
  std::string file;
};

TEST_F(AIConfigTest, BlocksOfActionsAndConditionsAreLoggedAsUnderstood) {
  Write(
      "Rush,2\r\n"
      "fire+run a1\r\n"
      "distance 4.5\r\n"
      "throw+kneel a2\r\n"
      "time 2\r\n"
      "Hold, 1\n"
      "aim+crawl a3\n"
      "wait 7\n");
  // The count after the comma says how many action and condition pairs follow. An action logs its
  // name first, then its upper and lower parts. A condition logs its kind, then a time and a
  // distance, with 0 for the one not given: "time 2" gives 2 and 0, "distance 4.5" gives 0 and
  // 4.5. Unknown words fall back to Fire, RUN and DISTANCE with zeros. The blank in "Hold, 1" is
  // kept, hence three spaces, and both line endings are accepted.
  const std::vector<std::string> expected{file,       "Rush  2", "a1",    "Fire",  "RUN",      "DISTANCE", "0",
                                          "4.5",      "a2",      "Throw", "KNELL", "TIME",     "2",        "0",
                                          "Hold   1", "a3",      "Fire",  "RUN",   "DISTANCE", "0",        "0"};
  EXPECT_EQ(Read(), expected);
}

TEST_F(AIConfigTest, AMissingFileLogsOnlyItsPath) { EXPECT_EQ(Read(), std::vector<std::string>{file}); }

TEST_F(AIConfigTest, LinesThatAreNotWhatTheyShouldBeAreSkipped) {
  AIConfig config;
  EXPECT_EQ(config.GetActionCount("no comma"), 0);
  // A line without a blank has no second part to read, so both handlers report false.
  EXPECT_FALSE(config.HandleAction("fire+run"));
  EXPECT_FALSE(config.HandleAICondition("distance"));
  engine::LogCapture log;
  // Unlike a missing comma, which gives 0, a count that is not a number gives 0 and also logs an
  // error.
  EXPECT_EQ(config.GetActionCount("Rush,many"), 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"many\" is not a number"));
  const AIAction upperOnly = config.HandleActionContent("throw");
  EXPECT_EQ(upperOnly.actionUp, AIScript::AIActionUp::Throw);
  // Without a plus sign there is no lower part, and RUN is used.
  EXPECT_EQ(upperOnly.actionDown, AIScript::AIActionDown::RUN);
  EXPECT_EQ(config.HandleActionContent("fire+explore").actionDown, AIScript::AIActionDown::EXPLORE);
  EXPECT_EQ(config.HandleActionContent("fire+idle").actionDown, AIScript::AIActionDown::IDLE);
  EXPECT_EQ(config.HandleActionContent("fire+jump").actionDown, AIScript::AIActionDown::JUMP);
}

}  // namespace
