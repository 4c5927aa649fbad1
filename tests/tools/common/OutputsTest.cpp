/*
 * Tests how RunTool commits a tool's outputs, and that Outputs rejects a path added twice. Each
 * RunTool test calls Run, which writes a source file and passes a callback that fills an Outputs,
 * then looks at the output folder, the stamp and the exit status. Runs within one test share a
 * folder, so a later run sees the record an earlier one left.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "tools/common/Outputs.h"
#include "tools/common/StrictJson.h"

namespace content {
namespace {

namespace fs = std::filesystem;

class ToolOutputs : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests that run at the same time out of each other's files.
    root_ = fs::temp_directory_path() / ("vs-outputs-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // Returns the tool's exit status: 0 for a good run, 1 when the callback throws a SourceError.
  int Run(const std::string& source, std::function<void(Outputs&)> fill) {
    const fs::path file = root_ / "Source.json";
    WriteFile(file, source);
    return RunTool(file, root_ / "out", root_ / "Source.stamp",
                   [&](const std::string&, const std::string&, Outputs& out) { fill(out); });
  }
  std::string Read(const fs::path& p) {
    std::string s;
    ReadFile(p, s);
    return s;
  }

  fs::path root_;
};

TEST_F(ToolOutputs, ARunWritesOnlyWhatChangedAndRemovesWhatItNoLongerMakes) {
  ASSERT_EQ(Run("{}",
                [](Outputs& o) {
                  o.Add("SoundEvent/A.prefab.json", "a");
                  o.Add("Audio/X/B.wav", "b");
                }),
            0);
  EXPECT_EQ(Read(root_ / "out/Audio/X/B.wav"), "b");
  EXPECT_TRUE(fs::exists(root_ / "Source.stamp"));
  // Taken before the second run, which makes the same content again; an unchanged time shows the
  // file was not rewritten.
  const auto aTime = fs::last_write_time(root_ / "out/SoundEvent/A.prefab.json");

  // Somebody else's file in the same folder is never touched.
  WriteFile(root_ / "out/Audio/X/Other.wav", "other");
  ASSERT_EQ(Run("{}", [](Outputs& o) { o.Add("SoundEvent/A.prefab.json", "a"); }), 0);
  EXPECT_FALSE(fs::exists(root_ / "out/Audio/X/B.wav"));
  EXPECT_TRUE(fs::exists(root_ / "out/Audio/X/Other.wav"));
  EXPECT_EQ(fs::last_write_time(root_ / "out/SoundEvent/A.prefab.json"), aTime);
}

TEST_F(ToolOutputs, AFailedRunWritesNothingAndLeavesNoStamp) {
  ASSERT_EQ(Run("{}", [](Outputs& o) { o.Add("A.txt", "first"); }), 0);
  testing::internal::CaptureStderr();
  // Both files are added before the throw, so neither may reach the disk until the callback has
  // finished.
  const int status = Run("{}", [](Outputs& o) {
    o.Add("A.txt", "second");
    o.Add("B.txt", "b");
    throw SourceError("Source.json: sound 'Zap': renders silence");
  });
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 1);
  EXPECT_NE(err.find("Source.json: sound 'Zap': renders silence"), std::string::npos);
  // The first run left a stamp, so the failed one must have removed it.
  EXPECT_FALSE(fs::exists(root_ / "Source.stamp"));
  EXPECT_EQ(Read(root_ / "out/A.txt"), "first");
  EXPECT_FALSE(fs::exists(root_ / "out/B.txt"));
  // What the last good run made is still known, so the next good run can clear it.
  ASSERT_EQ(Run("{}", [](Outputs& o) { o.Add("C.txt", "c"); }), 0);
  // Only the first run wrote A.txt, so its removal shows that the list outlived the failure.
  EXPECT_FALSE(fs::exists(root_ / "out/A.txt"));
}

TEST_F(ToolOutputs, AFileClaimedTwiceIsAnError) {
  Outputs o(root_);
  o.Add("A.txt", "a");
  EXPECT_THROW(o.Add("A.txt", "b"), SourceError);
}

TEST_F(ToolOutputs, AListNamingAPathOutsideTheOutputsIsNotFollowed) {
  WriteFile(root_ / "Precious.txt", "keep");
  // Stands in for an earlier run's list, with one path climbing out of the output folder and one
  // absolute. The new run makes neither, so a cleanup that followed the list would delete the
  // file.
  WriteFile(root_ / "Source.stamp.list", "../Precious.txt\n" + (root_ / "Precious.txt").string() + "\n");
  ASSERT_EQ(Run("{}", [](Outputs& o) { o.Add("A.txt", "a"); }), 0);
  EXPECT_EQ(Read(root_ / "Precious.txt"), "keep");
}

}  // namespace
}  // namespace content
