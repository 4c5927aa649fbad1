// The legacy UI test screen of the scene "Test2DUI" through real touches: every control event
// becomes one log line, and a label shows the mean frame rate since start.
#include <gtest/gtest.h>

#include <string>

#include "legacy_ui/tools/Test2DUI.h"
#include "tests/legacy_ui/tools/DeveloperSceneFixture.h"

namespace {

const engine::Rect kFpsLabel{5, 50, 100, 30};

class TestScreen : public legacy_test::DeveloperScene {
 protected:
  std::vector<std::string> EventLines(const engine::LogCapture& log) const {
    std::vector<std::string> out;
    for (const std::string& line : log.Texts(engine::LogLevel::Info))
      if (line.rfind("event,", 0) == 0) out.push_back(line);
    return out;
  }
};

TEST_F(TestScreen, EachButtonTapLogsOneEventLineAndTheImageNone) {
  Load("Test2DUI");
  w.Step();
  struct Case {
    const char* what;
    glm::vec2 at;
    std::vector<std::string> lines;
  };
  for (const Case& c : {Case{"tall button", {458, 94}, {"event, id:0 command:0 wparam:0 lparam:0"}},
                        Case{"square button", {47, 47}, {"event, id:1 command:0 wparam:0 lparam:0"}},
                        Case{"image", {190, 293}, {}}, Case{"empty screen", {700, 400}, {}}}) {
    engine::LogCapture log;
    Tap(c.at);
    EXPECT_EQ(EventLines(log), c.lines) << c.what;
  }
}

TEST_F(TestScreen, TheLabelShowsTheMeanFrameRateSinceStart) {
  Load("Test2DUI");
  w.Step(120);
  const std::string text = LabelAt(kFpsLabel);
  ASSERT_EQ(text.rfind("FPS ", 0), 0u) << text;
  EXPECT_NEAR(std::stof(text.substr(4)), 60.0f, 0.01f);
}

TEST(TestScreenAtTimeZero, ShowsZeroRatherThanInfinity) {
  RegisterAllTypes();
  engine::testing::TestWorld w;
  ASSERT_TRUE(w.LoadScene("Test2DUI"));
  engine::Time::SetTimeScale(0.0f);  // frames pass, frame time does not
  w.Step(3);
  auto* screen = engine::FindObjectOfType<Test2DUI>();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->m_TotalFrame, 3);
  EXPECT_EQ(screen->FpsText(), "FPS 0");
}

}  // namespace
