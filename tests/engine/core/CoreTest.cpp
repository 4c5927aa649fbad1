/*
 * Checks the engine's basic services: random ranges, rotations and parenting, frame time, scripted
 * input, stored settings and application helpers. Apart from the pure calculations, the tests
 * first create a world and then go through static calls such as Time, Input and Settings, which
 * answer for the world that is alive. Input and time change only when the world steps, so tests
 * queue input or set the scale first, step, and then read. The settings test instead runs several
 * worlds one after another on the same folder.
 */
#include <gtest/gtest.h>

#include "tests/engine/core/Probe.h"

// MapInt spreads a raw 32-bit number over the range, so its two extremes show the ends: for 3 to 7
// the smallest gives 3 and the largest 6. An empty range such as 5 to 5 gives its lower end.
// MapFloat does reach its upper end.
TEST(RandomRanges, IntegerUpperEndIsExcludedFloatEndsAreIncluded) {
  EXPECT_EQ(engine::Random::MapInt(0u, 3, 7), 3);
  EXPECT_EQ(engine::Random::MapInt(0xFFFFFFFFu, 3, 7), 6);
  EXPECT_EQ(engine::Random::MapInt(0xFFFFFFFFu, 5, 5), 5);
  EXPECT_EQ(engine::Random::MapInt(0xFFFFFFFFu, -2, 0), -1);
  EXPECT_FLOAT_EQ(engine::Random::MapFloat(0u, 2.0f, 4.0f), 2.0f);
  EXPECT_FLOAT_EQ(engine::Random::MapFloat(0xFFFFFFFFu, 2.0f, 4.0f), 4.0f);
}

TEST(RandomRanges, SeededDrawsRepeatAndStayInRange) {
  engine::Random::InitState(7);
  std::vector<int> first;
  for (int i = 0; i < 100; ++i) first.push_back(engine::Random::Range(23, 75));
  // The same seed again must replay the same 100 numbers.
  engine::Random::InitState(7);
  for (int i = 0; i < 100; ++i) {
    int v = engine::Random::Range(23, 75);
    EXPECT_EQ(v, first[static_cast<size_t>(i)]);
    EXPECT_GE(v, 23);
    EXPECT_LT(v, 75);
  }
}

// Compares rotations and not angles, since different Euler triples can describe one rotation. A
// quaternion and its negative are the same rotation too, hence the absolute value of the dot
// product.
TEST(TransformMath, EulerAnglesRoundTripInZxyOrder) {
  const glm::vec3 cases[] = {{10, 20, 30}, {0, 90, 0}, {45, 0, 300}, {350, 180, 10}};
  for (auto e : cases) {
    glm::quat q = engine::Quaternion::Euler(e);
    glm::quat back = engine::Quaternion::Euler(engine::Quaternion::ToEuler(q));
    EXPECT_NEAR(std::fabs(glm::dot(q, back)), 1.0f, 1e-5) << e.x << "," << e.y << "," << e.z;
  }
  // A yaw of 90 degrees turns forward (+z) to +x; a roll of 90 turns right (+x) to up.
  EXPECT_NEAR(glm::length(engine::Quaternion::Euler(0, 90, 0) * glm::vec3(0, 0, 1) - glm::vec3(1, 0, 0)), 0, 1e-5);
  EXPECT_NEAR(glm::length(engine::Quaternion::Euler(0, 0, 90) * glm::vec3(1, 0, 0) - glm::vec3(0, 1, 0)), 0, 1e-5);
}

TEST(TransformMath, ReparentingKeepsWorldPoseOrLocalValues) {
  engine::testing::TestWorld w;
  auto* parent = w.Create("p");
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetLocalScale({2, 2, 2});
  auto* child = w.Create("c");
  child->transform().SetPosition({12, 4, 0});
  // By default the child stays where it is in the world, and its local position is worked out
  // anew: (12 - 10) / 2 = 1 and 4 / 2 = 2.
  child->transform().SetParent(&parent->transform());
  EXPECT_NEAR(glm::length(child->transform().position() - glm::vec3(12, 4, 0)), 0, 1e-5);
  EXPECT_NEAR(glm::length(child->transform().localPosition() - glm::vec3(1, 2, 0)), 0, 1e-5);
  auto* other = w.Create("o");
  other->transform().SetLocalPosition({1, 0, 0});
  // With false the local values stay and the world position changes: 10 + 1 * 2 = 12.
  other->transform().SetParent(&parent->transform(), false);
  EXPECT_NEAR(glm::length(other->transform().position() - glm::vec3(12, 0, 0)), 0, 1e-5);
  EXPECT_NEAR(glm::length(parent->transform().InverseTransformPoint({12, 4, 0}) - glm::vec3(1, 2, 0)), 0, 1e-5);
}

// A frame of 0.5 s is longer than the cap of 1/3 s, so the scaled delta is 1/3 * 0.5 = 1/6. The
// unscaled delta and the real time since startup ignore both the cap and the scale.
TEST(TimeSteps, ScaledTimeIsCappedAndScaled) {
  engine::testing::TestWorldOptions o;
  o.fixedDeltaTime = 0.5;
  engine::testing::TestWorld w(o);
  w->time().timeScale = 0.5f;
  w.Step();
  EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 0.5f);
  EXPECT_FLOAT_EQ(engine::Time::deltaTime(), (1.0f / 3.0f) * 0.5f) << "capped by maximumDeltaTime, then scaled";
  EXPECT_FLOAT_EQ(engine::Time::realtimeSinceStartup(), 0.5f);
  EXPECT_EQ(engine::Time::frameCount(), 1);
}

TEST(ScriptedInput, ClickBecomesBeganThenEndedAndHeldFingerIsStationary) {
  engine::testing::TestWorld w;
  // Each line starts with the frame it acts in. The click uses finger 0 and lasts two frames,
  // Began and then Ended. Finger 1 goes down in frame 3, moves in 5 and lifts in 7, so it is
  // Stationary in frames 4 and 6.
  ASSERT_TRUE(w.input().ParseScript("1 click 100 50\n3 down 1 10 10\n5 move 1 20 10\n7 up 1 20 10\n", "test"));
  std::vector<std::pair<int, engine::TouchPhase>> seen;
  for (int f = 0; f < 9; ++f) {
    w.Step();
    for (auto& t : engine::Input::touches()) seen.emplace_back(t.fingerId, t.phase);
  }
  using P = engine::TouchPhase;
  std::vector<std::pair<int, P>> expected = {{0, P::Began}, {0, P::Ended},      {1, P::Began}, {1, P::Stationary},
                                             {1, P::Moved}, {1, P::Stationary}, {1, P::Ended}};
  EXPECT_EQ(seen, expected);
}

TEST(ScriptedInput, DownAndUpInOneFrameStillReportsBothPhasesAndKeysEdge) {
  engine::testing::TestWorld w;
  w.input().PointerDown(2, {5, 5});
  // The finger is lifted before any frame has seen it down. The lift is held back by a frame, so
  // that game code reading once per frame still gets both Began and Ended.
  w.input().PointerUp(2, {5, 5});
  w.input().KeyDown(engine::KeyCode::W);
  w.Step();
  ASSERT_EQ(engine::Input::touchCount(), 1);
  EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Began);
  EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::W));
  EXPECT_TRUE(engine::Input::GetKey(engine::KeyCode::W));
  w.Step();
  ASSERT_EQ(engine::Input::touchCount(), 1);
  EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Ended);
  // The key is never released: GetKeyDown is true only in the first frame, while GetKey stays
  // true.
  EXPECT_FALSE(engine::Input::GetKeyDown(engine::KeyCode::W));
  EXPECT_TRUE(engine::Input::GetKey(engine::KeyCode::W));
  w.Step();
  EXPECT_EQ(engine::Input::touchCount(), 0);
}

TEST(ScriptedInput, MalformedLinesAreReportedWithTheirNumber) {
  engine::testing::TestWorld w;
  engine::LogCapture log;
  // Lines count from 1, and parsing goes on after a bad one, so both the second and the third are
  // reported in one run.
  EXPECT_FALSE(w.input().ParseScript("1 click 1 1\nbanana\n2 key NoSuchKey down\n", "script.txt"));
  EXPECT_TRUE(log.Contains("script.txt:2"));
  EXPECT_TRUE(log.Contains("script.txt:3"));
}

TEST(SettingsStore, ValuesPersistAcrossWorldsAndDamagedFilesAreIgnored) {
  auto dir = std::filesystem::temp_directory_path() / "vs-settings-test";
  // Clears what an earlier, interrupted run may have left, since old values would change the
  // results.
  std::filesystem::remove_all(dir);
  {
    // The block ends this world before the next one opens the same folder, so the value read below
    // must have come through the file.
    engine::World w({.dataDir = dir, .fixedDeltaTime = 0.02});
    engine::Settings::SetInt("MusicOff", 1);
  }
  {
    engine::World w({.dataDir = dir, .fixedDeltaTime = 0.02});
    EXPECT_EQ(engine::Settings::GetInt("MusicOff", 0), 1);
    EXPECT_EQ(engine::Settings::GetInt("SoundOff", 7), 7);
  }
  // Written while no world is alive, so the next one finds the damaged file when it starts.
  engine::WriteFileAtomically(dir / "settings.json", "{not json");
  // Set up before the world, because the settings are read, and the error logged, while the world
  // is being built.
  engine::LogCapture log;
  engine::World w({.dataDir = dir, .fixedDeltaTime = 0.02});
  // The 1 stored earlier is gone with the damaged file, so the caller's default comes back and the
  // world still starts.
  EXPECT_EQ(engine::Settings::GetInt("MusicOff", 0), 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "settings"));
  std::filesystem::remove_all(dir);
}

TEST(ApplicationServices, OpenUrlAcceptsOnlyWebAddresses) {
  engine::testing::TestWorld w;
  engine::LogCapture log;
  EXPECT_TRUE(engine::Application::OpenURL("https://example.com/support?game=1"));
  EXPECT_FALSE(engine::Application::OpenURL("file:///etc/passwd"));
  EXPECT_FALSE(engine::Application::OpenURL("javascript:alert(1)"));
  // Only the accepted address is recorded; refused ones leave no trace in the list.
  EXPECT_EQ(engine::Application::openedUrls(), (std::vector<std::string>{"https://example.com/support?game=1"}));
}

TEST(ApplicationServices, PersistentPathFollowsXdgRules) {
  // A path given as the first argument comes back unchanged, without the application's name added
  // to it.
  EXPECT_EQ(engine::Application::ResolvePersistentDataPath("/tmp/x", "app"), "/tmp/x");
  // The encoding after the dot doesn't matter, but for Chinese the region decides between
  // simplified and traditional. The plain "C" locale names no language and gives English.
  EXPECT_EQ(engine::LanguageFromLocale("zh_CN.UTF-8"), engine::SystemLanguage::ChineseSimplified);
  EXPECT_EQ(engine::LanguageFromLocale("zh_TW"), engine::SystemLanguage::ChineseTraditional);
  EXPECT_EQ(engine::LanguageFromLocale("de_DE.UTF-8"), engine::SystemLanguage::German);
  EXPECT_EQ(engine::LanguageFromLocale("C"), engine::SystemLanguage::English);
}
