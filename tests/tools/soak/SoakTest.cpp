/*
 * Checks the soak run's parts one at a time, from pure functions to a loaded scene. The trend
 * tests build made-up sample series and ask which figures count as growth, and the argument test
 * feeds flag lists to the parser. The player test drives a fresh input state frame by frame and
 * compares whole runs by the touches they began. The last test loads a scene, compares the aiming
 * points with the UI camera's projection and reads one sample from the world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "app/RegisterAll.h"
#include "data/DataCenter.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "tools/soak/Soak.h"

namespace {

// Samples every `every` seconds from 0 to `seconds`, each figure given by its function of time.
std::vector<soak::Sample> Series(double seconds, double every,
                                 const std::map<std::string, std::function<int64_t(double)>>& figures) {
  std::vector<soak::Sample> out;
  // Both ends are sampled, so 60 seconds every 2 gives 31 samples. The 1e-9 keeps the last one
  // when adding a fractional step again and again lands just above `seconds`.
  for (double t = 0.0; t <= seconds + 1e-9; t += every) {
    soak::Sample s;
    s.seconds = t;
    for (const auto& [name, f] : figures) {
      const int64_t v = f(t);
      if (v >= 0) s.figures[name] = v;  // a negative value: the figure is not there then
    }
    out.push_back(s);
  }
  return out;
}

// The reference points into `trends`, so the caller must keep that vector alive for as long as it
// uses the result.
const soak::Trend& Of(const std::vector<soak::Trend>& trends, const std::string& name) {
  auto it = std::find_if(trends.begin(), trends.end(), [&](const soak::Trend& t) { return t.name == name; });
  EXPECT_NE(it, trends.end()) << name;
  return *it;
}

TEST(SoakTrends, OnlyAClimbThatGoesOnAfterTheWarmupIsGrowth) {
  struct Case {
    const char* what;
    std::string figure;
    std::function<int64_t(double)> course;
    bool grows;
  };
  // With a warm-up of 20 the stretch from 20 to 60 seconds counts. The pool reads 1 up to the
  // sample at 34 and 30 from 36 on: one step, no climb. The warm-up case climbs from 500 to 2300
  // by 18 and then stays at 2500. The last figure is missing from 34 to 46, the middle third of
  // the stretch, so it must not count as growth although its values rise by one a second.
  const Case cases[] = {
      {"flat with jitter", "objects", [](double t) { return 2900 + (static_cast<int>(t) * 7 % 5); }, false},
      {"two objects a second", "objects", [](double t) { return 2900 + 2 * static_cast<int64_t>(t); }, true},
      {"a pool filling once in the middle", "EffectSystem.blood", [](double t) { return t < 35 ? 1 : 30; }, false},
      {"climbing only in the warm-up", "objects",
       [](double t) { return t < 20 ? 500 + 100 * static_cast<int64_t>(t) : 2500; }, false},
      {"memory wandering by 1 MB", "heap_kb", [](double t) { return 100000 + (static_cast<int>(t) % 3) * 1000; },
       false},
      {"memory leaking 200 kB a second", "heap_kb", [](double t) { return 100000 + 200 * static_cast<int64_t>(t); },
       true},
      {"a figure of a scene left in the second third", "DashResourse.Enemy",
       [](double t) { return t > 33 && t < 47 ? -1 : static_cast<int64_t>(t); }, false},
  };
  for (const Case& c : cases) {
    auto trends = soak::Trends(Series(60, 2, {{c.figure, c.course}}), 20);
    EXPECT_EQ(Of(trends, c.figure).grows, c.grows) << c.what << "\n" << soak::FormatTrends(trends);
  }
  // This climbs ten times as fast as the leaking heap above. Only its name in the last argument
  // keeps it from being judged.
  auto reported = soak::Trends(
      Series(60, 2, {{"rss_kb", [](double t) { return 100000 + 2000 * static_cast<int64_t>(t); }}}), 20, {"rss_kb"});
  EXPECT_FALSE(Of(reported, "rss_kb").grows) << "a figure only reported is not judged";
  // Two objects a second times 60 seconds is the 120 a minute expected below.
  auto leak = soak::Trends(Series(60, 2, {{"objects", [](double t) { return static_cast<int64_t>(t) * 2; }}}), 20);
  EXPECT_NEAR(Of(leak, "objects").perMinute, 120.0, 1e-6) << "the growth a minute is the climb's slope";
}

TEST(SoakArguments, LengthsAndSeedsAreCheckedAndTheRestIsKept) {
  // Besides zero, negative and non-numeric values, the list holds a seed above 4294967295, the
  // largest 32-bit unsigned number, a flag with its value missing, an empty scene name and a flag
  // the parser does not know.
  for (std::vector<std::string> bad : std::vector<std::vector<std::string>>{{"--seconds", "0"},
                                                                            {"--seconds", "ten"},
                                                                            {"--every", "-5"},
                                                                            {"--seed", "-1"},
                                                                            {"--seed", "1.5"},
                                                                            {"--seed", "99999999999"},
                                                                            {"--seconds"},
                                                                            {"--scene", ""},
                                                                            {"--frames", "10"}}) {
    EXPECT_FALSE(soak::ParseSoakArguments(bad).has_value()) << bad.front();
  }
  auto o = soak::ParseSoakArguments({"--seconds", "600", "--every", "10", "--warmup", "0", "--scene", "Level01",
                                     "--seed", "7", "--paced", "--check", "--restart-every", "90"});
  ASSERT_TRUE(o.has_value());
  EXPECT_EQ(o->seconds, 600.0);
  EXPECT_EQ(o->every, 10.0);
  // An explicit warm-up of 0 must be kept and not replaced by the default that depends on the
  // length.
  EXPECT_EQ(o->Warmup(), 0.0);
  EXPECT_EQ(o->scene, "Level01");
  EXPECT_EQ(o->seed, 7u);
  EXPECT_EQ(o->restartEvery, 90.0);
  EXPECT_TRUE(o->paced && o->check && !o->offscreen);
  // Both defaults fit the smaller of a minute and a third of the run: 3600 / 3 = 1200 is cut to
  // 60, while 60 / 3 = 20 stays.
  EXPECT_EQ(soak::ParseSoakArguments({"--seconds", "3600"})->Warmup(), 60.0)
      << "a long run leaves out its first minute";
  EXPECT_EQ(soak::ParseSoakArguments({"--seconds", "60"})->Warmup(), 20.0) << "a short one its first third";
  EXPECT_TRUE(soak::ParseSoakArguments({"--screenshot", "/tmp/x.png"})->offscreen) << "a picture needs drawing";
}

// Every finger that comes down goes up again, every key pressed is released within its hold,
// the touches aimed at controls land on them, and one seed plays the same game twice.
TEST(SoakPlayer, TouchesEndAimAtControlsAndRepeatWithTheSeed) {
  const std::vector<glm::vec2> controls = {{100.0f, 50.0f}, {900.0f, 600.0f}};
  // Input state and player are made anew in each call, so two runs differ only by their seed. The
  // result lists the frame and position of every touch that began.
  auto play = [&](unsigned seed) {
    engine::InputState input;
    soak::RandomPlayer player(seed, 960, 640);
    std::vector<std::pair<int, glm::vec2>> began;
    int ended = 0;
    std::map<engine::KeyCode, int> heldSince;
    std::map<int, int> downSince;
    for (int frame = 1; frame <= 6000; ++frame) {
      // From frame 5000 on no controls are offered, so the player also has to cope with an empty
      // list. Touches from those frames are left out of the aiming share below.
      player.Play(input, frame < 5000 ? controls : std::vector<glm::vec2>{});
      // Play comes before BeginFrame, so the touches and keys read below are those of the frame
      // numbered here.
      input.BeginFrame(frame, 1.0f / 60.0f);
      for (const auto& t : input.touches()) {
        EXPECT_TRUE(t.position.x >= 0 && t.position.x < 960 && t.position.y >= 0 && t.position.y < 640);
        if (t.phase == engine::TouchPhase::Began) {
          began.push_back({frame, t.position});
          // Stored before the length check below, so a finger id used again is measured from its
          // new touch and not from an earlier one.
          downSince[t.fingerId] = frame;
        }
        if (t.phase == engine::TouchPhase::Ended) ++ended;
        // At 60 frames a second two seconds are 120 frames; the limit of 121 leaves one more for
        // the frame that reports the end.
        EXPECT_LE(frame - downSince[t.fingerId], 121) << "a finger held for more than two seconds";
      }
      for (auto key : {engine::KeyCode::W, engine::KeyCode::S, engine::KeyCode::Space, engine::KeyCode::Escape}) {
        if (input.GetKeyDown(key)) heldSince[key] = frame;
        if (input.GetKey(key)) {
          EXPECT_LE(frame - heldSince[key], 90) << "a key held for more than 90 frames";
        }
      }
    }
    // Fingers still down when the loop stops have no end yet. Counting them makes the sum exact:
    // every touch begun has either ended or is still held.
    const auto down = std::count_if(input.touches().begin(), input.touches().end(),
                                    [](const engine::Touch& t) { return t.phase != engine::TouchPhase::Ended; });
    EXPECT_EQ(ended + static_cast<int>(down), static_cast<int>(began.size())) << "a finger never came up";
    return began;
  };
  const auto began = play(3);
  ASSERT_GT(began.size(), 200u);
  // Positions are compared exactly, so only touches placed right on a control's point count, not
  // those that fall near it.
  const auto onControls = std::count_if(began.begin(), began.end(), [&](const auto& b) {
    return b.first < 5000 && std::find(controls.begin(), controls.end(), b.second) != controls.end();
  });
  const auto before = std::count_if(began.begin(), began.end(), [](const auto& b) { return b.first < 5000; });
  // Between a third and two thirds of the touches must hit a control, so the player neither
  // ignores the controls nor plays nothing else.
  EXPECT_GT(onControls, before / 3);
  EXPECT_LT(onControls, before * 2 / 3);
  EXPECT_EQ(began, play(3));
  EXPECT_NE(began, play(4));
}

// On a real screen (the results, light enough to load quickly under the sanitizers): its
// "Back" is among the points a touch may aim at, where the UI camera shows it, and a sample
// reads the world it is given.
TEST(SoakSample, TheScreensControlsAreFoundWhereTheCameraShowsThem) {
  RegisterAllTypes();
  DataCenter::Reset();
  engine::testing::TestWorld w;
  ASSERT_TRUE(w.LoadScene("Score"));
  w.Step(3);
  engine::Transform* back = engine::GameObject::Find("VUI")->transform().Find("VUIControl/Back");
  ASSERT_NE(back, nullptr);
  engine::Camera* ui = engine::GameObject::Find("VUICamera")->GetComponent<engine::Camera>();
  // The expected point comes from the camera itself, and a listed point may lie up to half a pixel
  // away from it.
  const glm::vec3 at = ui->WorldToScreenPoint(back->position());
  auto near = [&](const std::vector<glm::vec2>& points) {
    return std::any_of(points.begin(), points.end(),
                       [&](glm::vec2 p) { return glm::distance(p, glm::vec2(at)) < 0.5f; });
  };
  EXPECT_TRUE(near(soak::ControlsOnScreen(960, 640)));
  back->gameObject().SetActive(false);
  EXPECT_FALSE(near(soak::ControlsOnScreen(960, 640))) << "a hidden control is no target";

  const soak::Sample s = soak::TakeSample(w.world(), 1.0);
  EXPECT_EQ(s.scene, "Score");
  EXPECT_EQ(s.frames, 3);
  EXPECT_EQ(s.figures.at("objects"), static_cast<int64_t>(w->objects().size()));
  // Memory use depends on the machine and the build, so it only has to be above zero, while frames
  // and objects are compared exactly.
  EXPECT_GT(s.figures.at("rss_kb"), 0);
  EXPECT_GT(s.figures.at("heap_kb"), 0);
  EXPECT_FALSE(s.figures.count("DashResourse.All")) << "the run's pools are counted where the run is";
}

}  // namespace
