// The sprite camera's pixel set-up and screen conversion, and the arena lock's walls and
// camera span.
#include <gtest/gtest.h>

#include "data/GameMain.h"
#include "engine/Engine.h"
#include "engine/testing/TestWorld.h"
#include "soldier/camera/CameraContral.h"
#include "soldier/camera/PlayerPause.h"
#include "soldier/camera/SpriteCamera.h"
#include "soldier/camera/newCamera.h"

namespace {

TEST(SpriteCameraTest, InitializeDrawsOneLayerOverWhatIsThereAndViewportIsInPixels) {
  engine::testing::TestWorld w;
  engine::GameObject* go = w.Create("Sprites");
  // Starting away from the origin makes the zero position checked below prove that the set-up
  // moved the object.
  go->transform().SetPosition({4.0f, 5.0f, 6.0f});
  auto* sprite = go->AddComponent<SpriteCamera>();
  go->AddComponent<newCamera>();
  w.Step(1);
  // The reference on the next line dereferences this, so a null camera has to end the test here.
  ASSERT_TRUE(sprite->m_Camera);
  engine::Camera& camera = *sprite->m_Camera;
  EXPECT_EQ(go->transform().position(), glm::vec3(0.0f));
  EXPECT_EQ(camera.clearFlags, engine::CameraClearFlags::Nothing);
  EXPECT_TRUE(camera.orthographic);
  // Layer 0 as a bit mask: 1 shifted left by 0 is 1.
  EXPECT_EQ(camera.cullingMask, 1);
  EXPECT_FLOAT_EQ(camera.nearClipPlane, -1.0f);

  auto* wrapped = w.Create("Wrapped")->AddComponent<SpriteCamera>();
  // Layer 33 wraps to 33 % 32 = 1, whose mask bit is 1 << 1 = 2.
  wrapped->Initialize(33);
  EXPECT_EQ(wrapped->m_Camera->cullingMask, 2) << "the layer is taken modulo 32";

  sprite->SetViewport(engine::Rect(0, 0, 320, 480));
  // Half of 320 plus 0.5 gives x = 160.5, and half of 480 minus 0.5 gives y = 239.5; the half
  // pixel has opposite signs on the two axes.
  EXPECT_EQ(go->transform().position(), glm::vec3(160.5f, 239.5f, 0.0f));
  EXPECT_NEAR(sprite->m_Camera->aspect(), 0.6667f, 1e-4f);
  // The orthographic size is half the view's height, 480 / 2 = 240, so one world unit covers one
  // pixel. The aspect above is 320 / 480.
  EXPECT_FLOAT_EQ(sprite->m_Camera->orthographicSize, 240.0f);
  sprite->SetClear(true);
  EXPECT_EQ(sprite->m_Camera->clearFlags, engine::CameraClearFlags::SolidColor);
}

TEST(SpriteCameraTest, TheScreenCentreMapsIntoTheDefaultRange) {
  engine::testing::TestWorld w;
  auto* sprite = w.Create("Sprites")->AddComponent<SpriteCamera>();
  // Taken from the current screen size, so the expected result does not depend on a particular
  // resolution.
  const glm::vec2 centre(engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f);
  const glm::vec2 p = sprite->ScreenToWorld(centre);
  EXPECT_FLOAT_EQ(p.x, -0.5f);
  EXPECT_FLOAT_EQ(p.y, -0.5f);
}

class PlayerPauseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    left = Wall("Left", -5.0f);
    right = Wall("Right", 7.0f);
    camera = w.Create("Camera")->AddComponent<CameraContral>();
    // The lock is handed only its walls, never this camera, so the controller has to be published
    // here before a test locks.
    GameMain::cameraContral = engine::Ref<CameraContral>(camera);
  }
  // The reference is static and outlives the fixture's world, so it is cleared before the next
  // test builds its own scene.
  void TearDown() override { GameMain::cameraContral = nullptr; }
  engine::BoxCollider* Wall(const std::string& name, float x) {
    engine::GameObject* go = w.Create(name);
    go->transform().SetPosition({x, 0.0f, 0.0f});
    auto* box = go->AddComponent<engine::BoxCollider>();
    // Walls start switched off, so an enabled collider later can only come from a lock.
    box->SetEnabled(false);
    return box;
  }
  engine::testing::TestWorld w;
  engine::BoxCollider* left = nullptr;
  engine::BoxCollider* right = nullptr;
  CameraContral* camera = nullptr;
};

TEST_F(PlayerPauseTest, APlainLockClosesBeforeItsFirstFrameAndOpensWhenDisabled) {
  engine::GameObject* go = w.Create("Pause");
  // Inactive while the barriers are assigned, so that activation already finds both walls in
  // place.
  go->SetActive(false);
  auto* pause = go->AddComponent<PlayerPause>();
  pause->LeftBarrier = engine::Ref<engine::BoxCollider>(left);
  pause->RightBarrier = engine::Ref<engine::BoxCollider>(right);
  go->SetActive(true);
  w.Step(1);
  EXPECT_TRUE(left->enabled());
  EXPECT_TRUE(right->enabled());
  EXPECT_TRUE(camera->Islimited);
  // The span is built from the walls' x positions, left in x and right in y.
  EXPECT_EQ(camera->LimitedRange, glm::vec2(-5.0f, 7.0f));

  // A second lock on top of the first. If locks were counted, the single disable below would only
  // go from two to one and leave the walls closed.
  pause->LockCamera();
  pause->SetEnabled(false);
  EXPECT_FALSE(left->enabled()) << "locks are not counted";
  EXPECT_FALSE(right->enabled());
  EXPECT_FALSE(camera->Islimited);
}

TEST_F(PlayerPauseTest, ALockWithoutBothWallsDoesNothing) {
  auto* pause = w.Create("Pause")->AddComponent<PlayerPause>();
  pause->LeftBarrier = engine::Ref<engine::BoxCollider>(left);
  // With one wall missing, neither the component's own start-up nor the explicit call may close
  // the other wall.
  w.Step(1);
  pause->LockCamera();
  EXPECT_FALSE(left->enabled());
  EXPECT_FALSE(camera->Islimited);

  // Without a camera controller the walls still switch.
  GameMain::cameraContral = nullptr;
  pause->RightBarrier = engine::Ref<engine::BoxCollider>(right);
  pause->LockCamera();
  EXPECT_TRUE(left->enabled());
  EXPECT_TRUE(right->enabled());
}

}  // namespace
