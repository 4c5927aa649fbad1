// Screen, viewport and world conversions of both camera kinds (no GPU needed).
#include <gtest/gtest.h>

#include "tests/engine/render/RenderTestScene.h"

using namespace engine;

namespace {
// Compares each component by itself, so a failure shows which axis is off; tol is an absolute
// difference.
void ExpectVec(const glm::vec3& a, const glm::vec3& b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}
}  // namespace

// orthographicSize is half the height seen: 5 up and down, and 5 * 960 / 640 = 7.5 to each side.
// Screen origin is the bottom left, and z stays the distance in front of the camera.
TEST(CameraProjection, OrthographicMapsItsSizeToTheScreenEdges) {
  engine::testing::TestWorld w;  // 960 x 640
  Camera* cam = render_test::AddCamera(w, "UI", {10, 20, 0}, true);
  cam->orthographicSize = 5;
  ExpectVec(cam->WorldToScreenPoint({10, 20, 4}), {480, 320, 4});
  ExpectVec(cam->WorldToScreenPoint({10 + 7.5f, 25, 0}), {960, 640, 0});
  ExpectVec(cam->WorldToViewportPoint({10 - 7.5f, 15, 1}), {0, 0, 1});
  ExpectVec(cam->ScreenToWorldPoint({0, 640, 2}), {2.5f, 25, 2});
  Ray r = cam->ScreenPointToRay({480, 320, 0});
  ExpectVec(r.direction, {0, 0, 1});
  EXPECT_NEAR(r.origin.x, 10, 1e-3f);
}

TEST(CameraProjection, PerspectiveRoundTripsAtEveryDistance) {
  engine::testing::TestWorld w;
  Camera* cam = render_test::AddCamera(w, "Main", {0, 1, -10}, false);
  cam->fieldOfView = 60;
  ExpectVec(cam->WorldToScreenPoint({0, 1, 0}), {480, 320, 10});
  // At distance d the half height seen is d * tan(30 degrees).
  float half = 10 * std::tan(glm::radians(30.0f));
  ExpectVec(cam->WorldToViewportPoint({0, 1 + half, 0}), {0.5f, 1, 10});
  for (glm::vec3 p : {glm::vec3(3, -2, 5), glm::vec3(-7, 4, 40), glm::vec3(0.5f, 1, -9)}) {
    glm::vec3 s = cam->WorldToScreenPoint(p);
    // The tolerance grows with depth, as a small error on screen spreads with distance: the point
    // at z 40 is 50 away and gets 0.1, while the one at depth 1 gets 0.002.
    ExpectVec(cam->ScreenToWorldPoint(s), p, 2e-3f * std::max(1.0f, s.z));
  }
  Ray r = cam->ScreenPointToRay({960, 320, 0});
  // The right edge lies 1.5 * tan(30 degrees) = 0.87 sideways per unit forward, which makes x
  // about 0.65 once normalised.
  EXPECT_GT(r.direction.x, 0.5f);
  EXPECT_NEAR(r.direction.y, 0, 1e-4f);
}

TEST(CameraProjection, RotatedCameraAndViewportRectAndAspectOverride) {
  engine::testing::TestWorld w;
  Camera* cam = render_test::AddCamera(w, "Side", {0, 0, 0}, true);
  cam->orthographicSize = 2;
  cam->transform().SetRotation(Quaternion::Euler(0, 90, 0));  // looks along +x
  ExpectVec(cam->WorldToViewportPoint({5, 0, 0}), {0.5f, 0.5f, 5});
  // World +z is screen left when looking along +x in a left-handed world.
  EXPECT_LT(cam->WorldToViewportPoint({5, 0, 1}).x, 0.5f);
  // The right half of the screen is 480 by 640, hence the aspect of 0.75, and its centre is at x
  // 480 + 240 = 720.
  cam->rect = Rect(0.5f, 0, 0.5f, 1);
  EXPECT_EQ(cam->pixelWidth(), 480);
  EXPECT_FLOAT_EQ(cam->aspect(), 0.75f);
  ExpectVec(cam->WorldToScreenPoint({5, 0, 0}), {720, 320, 5});
  cam->SetAspect(2.0f);
  EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
  // The horizontal scale is 1 / (size * aspect), so this shows that the override reaches the
  // projection and not just the getter.
  EXPECT_NEAR(cam->projectionMatrix()[0][0], 1.0f / (2.0f * 2.0f), 1e-6f);
}

// The tag decides, not the object's name, and each call must reflect the current tags and enabled
// states.
TEST(CameraProjection, MainIsTheEnabledCameraTaggedMainCamera) {
  engine::testing::TestWorld w;
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* other = render_test::AddCamera(w, "Other", {}, false);
  Camera* main = render_test::AddCamera(w, "Main Camera", {}, false);
  main->gameObject().SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), main);
  main->SetEnabled(false);
  // Other is enabled but untagged, so it must not step in for the disabled camera.
  EXPECT_EQ(Camera::main(), nullptr);
  other->gameObject().SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), other);
}
