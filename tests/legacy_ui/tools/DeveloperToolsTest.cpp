// The developer tools in their scenes: the launcher's buttons, the on-screen console, the
// mouse-to-touch emulation and the animation-preview character; and every developer scene
// loading and running cleanly.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animation.h"
#include "legacy_ui/sprites/Sprite2DManager.h"
#include "legacy_ui/tools/StaticObjUI.h"
#include "legacy_ui/tools/iPhoneInput.h"
#include "legacy_ui/tools/player.h"
#include "tests/legacy_ui/tools/DeveloperSceneFixture.h"

namespace {

using legacy_test::DeveloperScene;

// Buttons are 100 wide and start every 200 pixels, so number 2 covers x 410 to 510. Numbers count
// from 0.
engine::Rect PlayerButton(int i) { return {10.0f + 200.0f * i, 10, 100, 100}; }
// Each launch button touches its player button only at the lower right corner, so a click at
// either centre hits one button.
engine::Rect LaunchButton(int i) { return {110.0f + 200.0f * i, 110, 100, 100}; }

class Launcher : public DeveloperScene {};

TEST_F(Launcher, PlayerButtonsStoreTheirCharacterNumber) {
  Load("Launcher");
  w.Step();
  // Each click changes the stored number, so a click that did nothing would show. The order ends
  // on 1, which the miss below must leave in place.
  for (int i : {2, 0, 3, 1}) {
    ClickGui(PlayerButton(i));
    // The default -1 is no character number, so a value that was not stored cannot pass for a
    // button's.
    EXPECT_EQ(engine::Settings::GetInt("Player", -1), i) << "Player" << i + 1;
  }
  ClickGui({300, 400, 10, 10});  // beside every button
  EXPECT_EQ(engine::Settings::GetInt("Player", -1), 1);
}

TEST_F(Launcher, EachLaunchButtonLoadsItsScene) {
  for (int i = 0; i < 4; ++i) {
    // The letter follows the button number: button 2 loads "LaunchC".
    const std::string scene = std::string("Launch") + static_cast<char>('A' + i);
    Load("Launcher");
    w.Step();
    ClickGui(LaunchButton(i));  // the load takes effect at the end of the frame
    w.Step();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), scene);
    // This static pointer outlives the scene, and TearDown clears it only after the whole loop.
    // Clearing it here keeps the next launcher from starting with the last scene's player.
    GameMain::CurrentPlayer = nullptr;
  }
}

class Console : public DeveloperScene {
 protected:
  // The scene may already have logged lines in its first frame. Text and counter are both cleared,
  // since the counter decides when the text starts afresh.
  void SetUp() override {
    DeveloperScene::SetUp();
    Load("LaunchC");
    w.Step();
    console = engine::FindObjectOfType<StaticObjUI>();
    ASSERT_NE(console, nullptr);
    console->log_text.clear();
    console->log_line_count = 0;
  }
  StaticObjUI* console = nullptr;
};

// Ten messages fill the first stretch and eleven the second, so 21 are gone and the text begins
// with m22. Every message brings its own line break in front, the first one too.
TEST_F(Console, ShowsTheLastMessagesStartingAfreshAfterTheTenthAndEveryEleventhAfter) {
  for (int i = 1; i <= 25; ++i) engine::Log::Info("m" + std::to_string(i));
  // The text grows while the message is being logged, so no frame is needed here. The label below
  // is drawn by a GUI pass and does need one.
  EXPECT_EQ(console->log_text, "\nm22\nm23\nm24\nm25");
  engine::Log::Error("broken");
  w.Step();
  EXPECT_EQ(LabelAt({0, 0, 480, 320}), "\nm22\nm23\nm24\nm25\nbroken");
}

TEST_F(Console, NoMessageReachesAConsoleThatIsOffOrGoneEvenWhenItGoesWhileLogging) {
  console->SetEnabled(false);
  engine::Log::Info("while off");
  EXPECT_EQ(console->log_text, "");
  console->SetEnabled(true);

  // A second console takes the callback over; the first one switched off leaves it alone.
  auto* second = w.Create("SecondConsole")->AddComponent<StaticObjUI>();
  // Switching a console off may only release the callback if that console still holds it;
  // otherwise the second would fall silent here.
  console->SetEnabled(false);
  engine::Log::Info("to the second");
  EXPECT_EQ(second->log_text, "\nto the second");
  EXPECT_EQ(console->log_text, "");

  // Destroyed by a listener in the middle of a message: the message is dropped, nothing later
  // reaches the freed console, and no callback is left behind.
  const int listener = engine::Log::AddListener([&](const engine::LogLine& line) {
    // Only "boom" may get past this test: once the console is destroyed, second points to freed
    // memory and must not be used again.
    if (line.text == "boom") w->DestroyImmediate(&second->gameObject());
  });
  engine::Log::Info("boom");
  engine::Log::RemoveListener(listener);
  engine::Log::Info("after");
  // Switching the first console on again registers it anew. Its text then holds "back" alone,
  // which shows that neither "boom" nor "after" reached it.
  console->SetEnabled(true);
  engine::Log::Info("back");
  EXPECT_EQ(console->log_text, "\nback");
}

class MouseTouches : public DeveloperScene {
 protected:
  // The emulated touch state is static and survives from one test to the next, so it is put back
  // before the scene loads. A button left down would turn the first press into a held one.
  void SetUp() override {
    DeveloperScene::SetUp();
    iPhoneInput::touches.clear();
    iPhoneInput::buttonDown = false;
    iPhoneInput::lastPosition = {0, 0};
    iPhoneInput::lastTime = 0;
    Load("LaunchC");
  }
};

TEST_F(MouseTouches, ADragBecomesOneFingersPhases) {
  struct Frame {
    const char* what;
    bool button;
    glm::vec2 mouse;
    std::optional<iPhoneTouchPhase> phase;
    glm::vec2 delta;
  };
  using P = iPhoneTouchPhase;
  // The delta is the way since the frame before: (100, 100) to (110, 95) gives (10, -5). The
  // release reports zero although the mouse moved 2 pixels in that frame.
  const Frame frames[] = {
      {"not pressed", false, {100, 100}, std::nullopt, {0, 0}},
      {"pressed", true, {100, 100}, P::Began, {0, 0}},
      {"held still", true, {100, 100}, P::Stationary, {0, 0}},
      {"held still again", true, {100, 100}, P::Stationary, {0, 0}},
      {"dragged", true, {110, 95}, P::Moved, {10, -5}},
      {"released", false, {112, 95}, P::Ended, {0, 0}},
      {"after the release", false, {112, 95}, std::nullopt, {0, 0}},
  };
  bool held = false;
  for (const Frame& f : frames) {
    w.input().MouseMove(f.mouse);
    // The button event is sent only when the state changes, as a real mouse does; frames in
    // between rely on the button staying down.
    if (f.button != held) w.input().MouseButton(0, f.button);
    held = f.button;
    w.Step();
    SCOPED_TRACE(f.what);
    // touchCount reads 2 in each of these frames, pressed or not. The size of touches tells how
    // many fingers there are.
    EXPECT_EQ(iPhoneInput::touchCount, 2);
    if (!f.phase) {
      EXPECT_TRUE(iPhoneInput::touches.empty());
      continue;
    }
    ASSERT_EQ(iPhoneInput::touches.size(), 1u);
    const iPhoneTouch& t = iPhoneInput::touches[0];
    EXPECT_EQ(t.phase, *f.phase);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_EQ(t.position, f.mouse);
    EXPECT_EQ(t.deltaPosition, f.delta);
    EXPECT_EQ(t.tapCount, 0);
    // Only a touch that goes on has a time step, one frame of 1/60 s; Began and Ended carry 0.
    const bool timed = f.phase == P::Stationary || f.phase == P::Moved;
    EXPECT_NEAR(t.deltaTime, timed ? 1.0f / 60.0f : 0.0f, 1e-4f);
  }
}

class PreviewCharacter : public DeveloperScene {
 protected:
  void SetUp() override {
    DeveloperScene::SetUp();
    Load("LaunchB");
    w.Step();
    hero = engine::FindObjectOfType<player>();
    ASSERT_NE(hero, nullptr);
    // The tests below follow both references without checking them, so the set-up stops here if
    // either is empty.
    ASSERT_TRUE(hero->cmr && hero->cameraAimTrs);
  }
  player* hero = nullptr;
};

TEST_F(PreviewCharacter, WalksOnTheGroundPlaneOnceAFrameWithTheLastKeysRunClip) {
  EXPECT_TRUE(engine::Cursor::locked());
  const glm::vec3 forward = hero->transform().forward();
  // The forward direction turned a quarter to the right on the ground: (0, 0, 1) gives (1, 0, 0).
  const glm::vec3 right(forward.z, 0, -forward.x);
  const glm::vec3 start = hero->transform().position();
  w.input().KeyDown(engine::KeyCode::W);
  w.input().KeyDown(engine::KeyCode::A);
  w.Step();
  const glm::vec3 moved = hero->transform().position() - start;
  // W adds 0.04 along forward and A takes 0.04 along right, in one step. The sum is not shortened
  // to 0.04, so the diagonal is longer than a straight step. Forward was read before the frame,
  // because the frame may turn the character.
  const glm::vec3 want = 0.04f * (glm::vec3(forward.x, 0, forward.z) - right);
  EXPECT_NEAR(moved.x, want.x, 1e-5f);
  EXPECT_NEAR(moved.y, 0.0f, 1e-6f);
  EXPECT_NEAR(moved.z, want.z, 1e-5f);
  auto* animation = hero->GetComponent<engine::Animation>();
  EXPECT_TRUE(animation->IsPlaying("Run_Left"));
  w.input().KeyUp(engine::KeyCode::W);
  w.input().KeyUp(engine::KeyCode::A);
  // Thirty frames are half a second, after which Idle must play alone with no rest of the run
  // clip.
  w.Step(30);
  EXPECT_TRUE(animation->IsPlaying("Idle"));
  EXPECT_FALSE(animation->IsPlaying("Run_Left"));
}

TEST_F(PreviewCharacter, TheCameraOrbitsAtItsDistanceAndItsPitchStaysWithinZeroToEighty) {
  engine::Transform& camera = hero->cmr->transform();
  const float distance = hero->cmrToPlayerDis;
  EXPECT_GT(distance, 1.0f);
  glm::vec2 mouse{480, 320};
  // This first move sets the starting point, so the steps below are measured from a known
  // position.
  w.input().MouseMove(mouse);
  w.Step();
  // The mouse climbs 80 pixels, drops 400 and comes back 30, while 25 pixels sideways each time
  // keep the orbit turning. Limits and distance are checked after every step, not just at the end.
  for (float dy : {40.0f, 40.0f, -200.0f, -200.0f, 30.0f}) {
    mouse += glm::vec2(25, dy);
    w.input().MouseMove(mouse);
    w.Step();
    const float pitch = camera.eulerAngles().x;
    EXPECT_TRUE(pitch >= -1e-3f && pitch <= 80.0f + 1e-3f) << "pitch " << pitch << " after " << dy;
    EXPECT_NEAR(glm::distance(camera.position(), hero->cameraAimTrs->position()), distance, 1e-3f);
  }
  // Facing away from the camera, level with the ground.
  glm::vec3 toAim = hero->cameraAimTrs->position() - camera.position();
  // Without the height only the heading is compared. The pitch limit of 80 degrees keeps the
  // camera from standing straight above the aim, where this vector would be zero and could not be
  // normalized.
  toAim.y = 0;
  EXPECT_NEAR(glm::dot(glm::normalize(toAim), hero->transform().forward()), 1.0f, 1e-4f);
}

TEST_F(PreviewCharacter, AnAttackKeyPlaysItsClipAndItsHitStaggersTheDummies) {
  w.input().KeyDown(engine::KeyCode::Alpha2);
  w.Step();
  w.input().KeyUp(engine::KeyCode::Alpha2);
  // The index counts from 0, so key 2 selects attack 1.
  EXPECT_EQ(hero->index, 1);
  EXPECT_TRUE(hero->GetComponent<engine::Animation>()->IsPlaying("Attack_Hook"));
  w.StepSeconds(0.3f);  // past the clip's hit event
  for (const auto& dummy : hero->enemyObj) {
    ASSERT_TRUE(dummy);
    EXPECT_TRUE(dummy->GetComponent<engine::Animation>()->IsPlaying("Stagger_Heavy")) << dummy->name();
  }
}

// Each scene gets its own world and log, so a line from one scene is not charged to the next. This
// is a plain test without the fixture, so it resets the shared data itself.
TEST(DeveloperScenes, EveryOneLoadsAndRunsWithoutAnErrorLine) {
  RegisterAllTypes();
  for (const char* scene : {"Test2DUI", "Launcher", "LaunchA", "LaunchB", "LaunchC", "LaunchD"}) {
    DataCenter::Reset();
    engine::testing::TestWorld w;
    engine::LogCapture log;
    ASSERT_TRUE(w.LoadScene(scene)) << scene;
    w.Step(30);
    const auto errors = log.Texts(engine::LogLevel::Error);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << scene << ": " << errors.front();
    GameMain::CurrentPlayer = nullptr;
  }
  DataCenter::Reset();
}

TEST(DeveloperScenes, TheSpriteSceneKeepsItsSpritesInOneBatchOnScreen) {
  RegisterAllTypes();
  engine::testing::TestWorld w;
  ASSERT_TRUE(w.LoadScene("LaunchD"));
  w.Step(120);
  auto* manager = engine::FindObjectOfType<Sprite2DManager>();
  ASSERT_NE(manager, nullptr);
  const auto& vertices = manager->GetSpriteMesh()->Mesh()->vertices();
  // 28 sprites with four corners each make 112 vertices; a sprite that left the batch would lower
  // the number.
  EXPECT_EQ(vertices.size(), 4u * (24 + 3 + 1));
  for (const glm::vec3& v : vertices) {
    EXPECT_GT(v.x, -120.0f);
    EXPECT_LT(v.x, 1080.0f);
  }
}

}  // namespace
