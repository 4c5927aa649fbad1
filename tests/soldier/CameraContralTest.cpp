/*
 * Runs a CameraContral against a player and checks how it follows, freezes, shakes and decides
 * what is in view. The player is published through GameMain::CurrentPlayer before the first step,
 * because the camera looks for it there when it starts and measures the view at the player's
 * depth. Most tests therefore step once and then call the camera directly. The shake has its own
 * clock, which advances with each GetShockOffset call instead of with the world. CurrentPlayer is
 * static, so each test that sets it also clears it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/RegisterAll.h"
#include "data/GameMain.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "soldier/camera/CameraContral.h"
#include "soldier/core/ContralBase.h"

namespace {

using Orient = ContralBase::ORIENT;

// A player at the origin facing right and a camera whose first section keeps (0, 2, -10)
// with focus values -2 and 2; frames of 0.1 s.
class CameraContralTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAllTypes();
    engine::Time::SetMaximumDeltaTime(1.0f);
    engine::GameObject* player = w.Create("Player");
    body = player->AddComponent<ContralBase>();
    GameMain::CurrentPlayer = engine::Ref<engine::GameObject>(player);
    engine::GameObject* eye = w.Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform().SetPosition({0, 2, -10});
    view = eye->AddComponent<engine::Camera>();
    view->fieldOfView = 60.0f;
    view->SetAspect(1.5f);
    camera = eye->AddComponent<CameraContral>();
    CameraContral::SectionData first;
    first.destination = {0, 2, -10};
    first.left = -2;
    first.right = 2;
    // The intro's first view is held past the end of every test here: the camera's own
    // section steps never move it.
    first.lastTime = 1000.0f;
    camera->sectionDatas = {first, first};
  }
  // The static would otherwise go on referring to a player whose world ends with this fixture.
  void TearDown() override { GameMain::CurrentPlayer = nullptr; }
  float OffsetX() const { return camera->transform().position().x - body->transform().position().x; }

  engine::testing::TestWorld w{[] {
    engine::testing::TestWorldOptions o;
    o.fixedDeltaTime = 0.1;
    return o;
  }()};
  ContralBase* body = nullptr;
  engine::Camera* view = nullptr;
  CameraContral* camera = nullptr;
};

// At 10 units from the player, fov 60 and aspect 1.5.
const float kHalfHeight = 10.0f * std::tan(30.0f / 180.0f * 3.14159265f);
// In numbers, the half height is 10 x tan 30° = 5.774 and the half width 5.774 x 1.5 = 8.660. The
// range tests below build on these two.
const float kHalfWidth = kHalfHeight * 1.5f;

TEST_F(CameraContralTest, TheXOffsetEasesTowardsTheFocusValue) {
  w.Step();
  EXPECT_EQ(camera->CurrentState(), CameraContral::CameraState::FOCUS_RIGHT);
  // One frame of 0.1 s covers three tenths of the way from 0 to the right focus value: 2 x 0.3 =
  // 0.6.
  EXPECT_NEAR(OffsetX(), 0.6f, 1e-5f);
  EXPECT_NEAR(camera->transform().position().y, 2.0f, 1e-5f);
  EXPECT_NEAR(camera->transform().position().z, -10.0f, 1e-5f);

  body->SetFireOrient(Orient::FIRE_LEFT);
  // Starts the easing again from zero; otherwise it would set out from the 0.6 already reached,
  // and the result would not mirror the first frame.
  camera->currentPosition.x = 0;
  w.Step();
  EXPECT_NEAR(OffsetX(), -0.6f, 1e-5f);
  EXPECT_EQ(camera->CurrentState(), CameraContral::CameraState::FOCUS_LEFT);
}

TEST(CameraContralLerp, AFrameOfHalfASecondOrMoreReachesTheFocusAtOnce) {
  RegisterAllTypes();
  engine::testing::TestWorldOptions o;
  o.fixedDeltaTime = 0.5;
  engine::testing::TestWorld w{o};
  // The frame of 0.5 s has to arrive uncut, so the limit on a frame's length is raised above it.
  engine::Time::SetMaximumDeltaTime(1.0f);
  engine::GameObject* player = w.Create("Player");
  player->AddComponent<ContralBase>();
  player->transform().SetPosition({5, 0, 0});
  GameMain::CurrentPlayer = engine::Ref<engine::GameObject>(player);
  auto* camera = w.CreateWith<CameraContral>("Main Camera");
  CameraContral::SectionData first;
  first.right = 2;
  camera->sectionDatas = {first, first};
  w.Step();
  // The player stands at x = 5 and the right focus value is 2, so arriving in one frame means 7.
  EXPECT_FLOAT_EQ(camera->transform().position().x, 7.0f);
  GameMain::CurrentPlayer = nullptr;
}

TEST_F(CameraContralTest, WhileTheFireOrientationIsMiddleTheOldFocusIsKept) {
  w.Step();
  body->SetFireOrient(Orient::MIDDLE);
  // Over 1 s the offset goes from (0, 2, -10) to (0, 4, -12) while the right focus value goes from
  // 2 to 5.
  camera->cameraFSM->SetState(CameraFSM::CameraStateType::DYNAMIC, {0, 2, -10}, {0, 4, -12}, 1.0f, -2, 2, -5, 5);
  w.Step(5);
  // Halfway through the move the right focus value is already 3.5, but the destination keeps the 2
  // it had before MIDDLE. The height, which no orientation governs, has reached 3.
  EXPECT_FLOAT_EQ(camera->destination.x, 2.0f);
  EXPECT_NEAR(camera->transform().position().y, 3.0f, 1e-4f);
  body->SetFireOrient(Orient::FIRE_RIGHT);
  w.Step();
  // The sixth frame brings the move to 0.6 s, and the destination jumps straight to the value of
  // that moment: 2 + 3 x 0.6 = 3.8.
  EXPECT_NEAR(camera->destination.x, 2.0f + 3.0f * 0.6f, 1e-4f);
}

TEST_F(CameraContralTest, AFrozenCameraNeitherMovesNorCountsItsSteps) {
  w.Step();
  int fired = 0;
  camera->actionList.Clear();  // without the intro's steps
  camera->actionList.actionList.emplace_back(0.35f, [&] { ++fired; });
  w.Step(2);  // 0.2 s counted
  camera->FrozeCamera();
  const glm::vec3 frozenAt = camera->transform().position();
  // The player moves away during the freeze. The camera must ignore this until OpenCamera and then
  // catch up past x = 4.
  body->transform().SetPosition({4, 0, 0});
  // Ten frames are a full second, far beyond the step's 0.35 s, so it would fire here if frozen
  // time were counted.
  w.Step(10);
  EXPECT_EQ(camera->transform().position(), frozenAt);
  EXPECT_EQ(fired, 0);
  camera->OpenCamera();
  w.Step(2);  // 0.3 s
  EXPECT_EQ(fired, 0);
  // The third frame after the thaw brings the count to 0.4 s, the first value past 0.35 s.
  w.Step(1);
  EXPECT_EQ(fired, 1);
  EXPECT_GT(camera->transform().position().x, 4.0f);
}

TEST_F(CameraContralTest, TheExplosionShakeSwingsInXAndYAndEndsAfterFourTenthsOfASecond) {
  w.Step();
  // A marker value: SetRandomShock must leave z untouched, so it has to be something other than
  // the default.
  camera->ShockOffset.z = 0.7f;
  camera->SetRandomShock(0.04f, 10);
  const glm::vec3 drawn = camera->ShockOffset;
  EXPECT_FLOAT_EQ(drawn.z, 0.7f) << "only x and y are drawn";
  for (float v : {drawn.x, drawn.y}) {
    EXPECT_GT(std::abs(v), 0.0f);
    EXPECT_LE(std::abs(v), camera->amplitude);
  }
  // 0.1 s frames: sin(t * pi / 0.04) is 1 at 0.1 s and -1 at 0.3 s, so the camera swings to
  // the drawn offset and to its opposite; 0.1 to 0.4 s are counted, the fifth pass finds
  // 0.4 and stops it.
  std::vector<glm::vec3> shakes;
  // No world step is needed between the calls, since each one adds the current frame length of 0.1
  // s to the shake's clock.
  for (int i = 0; i < 6; ++i) shakes.push_back(camera->GetShockOffset());
  EXPECT_NEAR(glm::distance(shakes[0], drawn), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(shakes[2], -drawn), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::length(shakes[1]), 0.0f, 1e-5f);
  EXPECT_EQ(shakes[4], glm::vec3(0.0f));
  EXPECT_EQ(shakes[5], glm::vec3(0.0f));

  // Each shake draws its own offset.
  camera->SetRandomShock(0.04f, 10);
  // Only x and y are compared, because z is the same 0.7 in both shakes.
  EXPECT_NE(glm::vec2(camera->ShockOffset), glm::vec2(drawn));
}

TEST_F(CameraContralTest, TheUpwardJoltAndTheDirectedShake) {
  w.Step();
  engine::LogCapture log;
  camera->SetShock();
  EXPECT_EQ(camera->ShockOffset, glm::vec3(0, 0.5f, 0));
  EXPECT_FLOAT_EQ(camera->ShockTime, 0.1f);
  // The jolt starts at the end of its 0.1 s half period: one more frame and it is over.
  EXPECT_NEAR(camera->GetShockOffset().y, 0.5f * std::sin(0.2f * 3.14159265f / 0.1f), 1e-4f);
  EXPECT_EQ(camera->GetShockOffset(), glm::vec3(0.0f));
  camera->SetShock({0, 2, 0}, 0.2f);
  EXPECT_EQ(camera->ShockOffset, glm::vec3(0, 0.1f, 0));
  // Unlike the jolt, this shake starts its clock at zero. One call brings 0.1 s, half of the 0.2 s
  // given, where the sine peaks and the full 0.1 shows.
  EXPECT_NEAR(camera->GetShockOffset().y, 0.1f * std::sin(0.5f * 3.14159265f), 1e-4f);
  EXPECT_EQ(log.Count("SetShock"), 2);
}

TEST_F(CameraContralTest, TheStartMeasuresTheViewAtThePlayersDepth) {
  w.Step();
  EXPECT_NEAR(camera->ScreenHeight, kHalfHeight, 1e-4f);
  EXPECT_NEAR(camera->ScreenWidth, kHalfWidth, 1e-4f);
}

TEST_F(CameraContralTest, IsInCameraLooksAheadOfThePlayerWithAMarginOf15) {
  body->transform().SetPosition({3, 0, 0});
  w.Step();
  // The edge lies at 3 + 8.660 = 11.660 and the limit with its margin at 26.660. The two points,
  // at 25.660 and 27.660, stand one unit to either side of it.
  const float edge = 3.0f + kHalfWidth;
  EXPECT_TRUE(camera->IsInCamera({edge + 14.0f, 0, 0}));
  EXPECT_FALSE(camera->IsInCamera({edge + 16.0f, 0, 0}));
  // The left side has no such limit: a point a hundred units behind the player still passes.
  EXPECT_TRUE(camera->IsInCamera({-100.0f, 0, 0}));
}

TEST_F(CameraContralTest, CameraRangeIsCentredOnTheCameraAndIsInCameraOnThePlayer) {
  w.Step(30);  // the x offset has reached the right focus value of 2
  const float cameraX = camera->transform().position().x;
  ASSERT_NEAR(cameraX, 2.0f, 1e-3f);
  // With the camera at x = 2 and the player at 0, the range runs from -6.660 to 10.660, while the
  // limit of IsInCamera stays at 8.660 + 15 = 23.660.
  const glm::vec2 range = camera->CameraRange();
  EXPECT_NEAR(range.x, cameraX - kHalfWidth, 1e-3f);
  EXPECT_NEAR(range.y, cameraX + kHalfWidth, 1e-3f);
  // The view's right end lies 2 units past the edge to which IsInCamera adds its margin.
  EXPECT_TRUE(camera->IsInCamera({range.y - 2.0f + 14.9f, 0, 0}));
  EXPECT_FALSE(camera->IsInCamera({range.y - 2.0f + 15.1f, 0, 0}));
}

TEST_F(CameraContralTest, IsBackInCameraTestsTheRightEdgeAtThePointsOwnDepth) {
  w.Step();
  const float eyeX = camera->transform().position().x;
  // The point at z = 10 is 20 units from the camera at z = -10, twice the player's depth, so the
  // half width doubles to 17.321.
  const float halfWidthAt20 = 20.0f * std::tan(30.0f / 180.0f * 3.14159265f) * 1.5f;
  EXPECT_TRUE(camera->IsBackInCamera({eyeX + halfWidthAt20 - 0.1f, 0, 10}));
  EXPECT_FALSE(camera->IsBackInCamera({eyeX + halfWidthAt20 + 0.1f, 0, 10}));
}

TEST(CameraContralView, WithoutAMainCameraTheViewIsNotMeasuredAndNothingIsInView) {
  RegisterAllTypes();
  engine::testing::TestWorld w;
  engine::GameObject* player = w.Create("Player");
  player->AddComponent<ContralBase>();
  GameMain::CurrentPlayer = engine::Ref<engine::GameObject>(player);
  auto* camera = w.CreateWith<CameraContral>("Camera");
  // The sections are filled in so that the missing camera is the only thing left out of this
  // scene.
  camera->sectionDatas.resize(2);
  engine::LogCapture log;
  w.Step();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no main camera"));
  EXPECT_EQ(camera->ScreenWidth, 0.0f);
  // The margin of 15 alone would let this point pass even with a width of 0, so an unmeasured view
  // has to be refused explicitly.
  EXPECT_FALSE(camera->IsInCamera({0, 0, 0}));
  EXPECT_FALSE(camera->IsBackInCamera({0, 0, 0}));
  GameMain::CurrentPlayer = nullptr;
}

TEST_F(CameraContralTest, WithoutPlayerOrSectionsTheCameraLogsAndStaysPut) {
  GameMain::CurrentPlayer = nullptr;
  camera->sectionDatas.clear();
  engine::LogCapture log;
  w.Step(3);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no current player"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no sectionDatas"));
  EXPECT_EQ(camera->transform().position(), glm::vec3(0, 2, -10));
}

}  // namespace
