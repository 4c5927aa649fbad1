#include <gtest/gtest.h>

#include <cmath>

#include "app/RegisterAll.h"
#include "data/GameMain.h"
#include "engine/core/Time.h"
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
    camera = w.CreateWith<CameraContral>("Main Camera");
    CameraContral::SectionData first;
    first.destination = {0, 2, -10};
    first.left = -2;
    first.right = 2;
    camera->sectionDatas = {first, first};
  }
  void TearDown() override { GameMain::CurrentPlayer = nullptr; }
  float OffsetX() const { return camera->transform().position().x - body->transform().position().x; }

  engine::testing::TestWorld w{[] {
    engine::testing::TestWorldOptions o;
    o.fixedDeltaTime = 0.1;
    return o;
  }()};
  ContralBase* body = nullptr;
  CameraContral* camera = nullptr;
};

TEST_F(CameraContralTest, TheXOffsetEasesTowardsTheFocusValue) {
  w.Step();
  EXPECT_EQ(camera->CurrentState(), CameraContral::CameraState::FOCUS_RIGHT);
  EXPECT_NEAR(OffsetX(), 0.6f, 1e-5f);
  EXPECT_NEAR(camera->transform().position().y, 2.0f, 1e-5f);
  EXPECT_NEAR(camera->transform().position().z, -10.0f, 1e-5f);

  body->SetFireOrient(Orient::FIRE_LEFT);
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
  EXPECT_FLOAT_EQ(camera->transform().position().x, 7.0f);
  GameMain::CurrentPlayer = nullptr;
}

TEST_F(CameraContralTest, WhileTheFireOrientationIsMiddleTheOldFocusIsKept) {
  w.Step();
  body->SetFireOrient(Orient::MIDDLE);
  camera->cameraFSM->SetState(CameraFSM::CameraStateType::DYNAMIC, {0, 2, -10}, {0, 4, -12}, 1.0f, -2, 2, -5, 5);
  w.Step(5);
  EXPECT_FLOAT_EQ(camera->destination.x, 2.0f);
  EXPECT_NEAR(camera->transform().position().y, 3.0f, 1e-4f);
  body->SetFireOrient(Orient::FIRE_RIGHT);
  w.Step();
  EXPECT_NEAR(camera->destination.x, 2.0f + 3.0f * 0.6f, 1e-4f);
}

TEST_F(CameraContralTest, AFrozenCameraNeitherMovesNorCountsItsSteps) {
  w.Step();
  int fired = 0;
  camera->actionList.actionList.emplace_back(0.35f, [&] { ++fired; });
  w.Step(2);  // 0.2 s counted
  camera->FrozeCamera();
  const glm::vec3 frozenAt = camera->transform().position();
  body->transform().SetPosition({4, 0, 0});
  w.Step(10);
  EXPECT_EQ(camera->transform().position(), frozenAt);
  EXPECT_EQ(fired, 0);
  camera->OpenCamera();
  w.Step(2);  // 0.3 s
  EXPECT_EQ(fired, 0);
  w.Step(1);
  EXPECT_EQ(fired, 1);
  EXPECT_GT(camera->transform().position().x, 4.0f);
}

TEST_F(CameraContralTest, TheExplosionShakeSwingsInXAndYAndEndsAfterFourTenthsOfASecond) {
  w.Step();
  camera->ShockOffset.z = 0.7f;
  camera->SetRandomShock(0.04f, 10);
  EXPECT_FLOAT_EQ(camera->ShockOffset.z, 0.7f);
  EXPECT_LE(std::abs(camera->ShockOffset.x), 0.05f);
  EXPECT_LE(std::abs(camera->ShockOffset.y), 0.05f);
  camera->ShockOffset = {0.05f, 0.05f, 0.0f};
  // 0.1 s frames: 0.1, 0.2, 0.3, 0.4 are counted, the fifth pass finds 0.4 and stops it.
  int shaking = 0;
  for (int i = 0; i < 6; ++i) {
    const glm::vec3 shake = camera->GetShockOffset();
    if (shake != glm::vec3(0.0f)) ++shaking;
  }
  EXPECT_EQ(shaking, 4);
  EXPECT_EQ(camera->GetShockOffset(), glm::vec3(0.0f));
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
  EXPECT_NEAR(camera->GetShockOffset().y, 0.1f * std::sin(0.5f * 3.14159265f), 1e-4f);
  EXPECT_EQ(log.Count("SetShock"), 2);
}

TEST_F(CameraContralTest, CameraRangeIsCentredOnTheCamera) {
  w.Step();
  camera->ScreenWidth = 8.0f;
  const float x = camera->transform().position().x;
  EXPECT_EQ(camera->CameraRange(), glm::vec2(x - 8.0f, x + 8.0f));
}

TEST_F(CameraContralTest, WithoutPlayerOrSectionsTheCameraLogsAndStaysPut) {
  GameMain::CurrentPlayer = nullptr;
  camera->sectionDatas.clear();
  engine::LogCapture log;
  w.Step(3);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no current player"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no sectionDatas"));
  EXPECT_EQ(camera->transform().position(), glm::vec3(0.0f));
}

}  // namespace
