// The render feeders: grabbed screen areas, crops, shadow matrices and owned textures.
#include <gtest/gtest.h>

#include "app/RegisterAll.h"
#include "effects/feeders/ProjectionMath.h"
#include "effects/feeders/RenderBackground.h"
#include "effects/feeders/RenderSceneImage.h"
#include "effects/feeders/RenderToTextureSetting.h"
#include "effects/feeders/SetMatrix.h"
#include "effects/feeders/SetRenderTexture.h"
#include "effects/feeders/SetRenderTextureToVUIMeshSprite.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/testing/TestWorld.h"

using engine::Camera;
using engine::testing::TestWorld;
using engine::testing::TestWorldOptions;

namespace {
// Tests that expect exact texture sizes pass their own numbers: 200 x 100 gives the aspect of 2
// that MeshCovering is told, and 1920 x 1080 gives the 960 x 540 half-size picture.
TestWorldOptions Screen(int w, int h) {
  TestWorldOptions o;
  o.screenWidth = w;
  o.screenHeight = h;
  return o;
}

// The half-height of 5 is shared with MeshCovering, which multiplies device coordinates by 5 to
// get world units, so changing orthographicSize alone moves every expected rectangle. The tests
// hand this camera to none of the feeders, which have to find it in the world themselves.
Camera* MainCamera(TestWorld& w) {
  auto* go = w.Create("Main Camera");
  go->SetTag("MainCamera");
  go->transform().SetPosition({0, 0, -10});
  auto* cam = go->AddComponent<Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 5;
  return cam;
}

// A flat mesh whose corners sit at the given normalised device x and y under an
// orthographic main camera of half-height 5 on a w x h screen.
engine::GameObject* MeshCovering(TestWorld& w, float x0, float x1, float y0, float y1, float aspect) {
  auto* go = w.Create("Glass");
  auto mesh = std::make_shared<engine::Mesh>();
  // The aspect must equal screen width over height, or x lands elsewhere. On 200 x 100, sx is 10,
  // so device x 0.2 to 0.8 becomes world x 2 to 8, and device y 0.1 to 0.5 becomes 0.5 to 2.5.
  float sx = 5 * aspect, sy = 5;
  // The corners run bottom left, bottom right, top right, top left. Tests rely on this order:
  // uv2[0] is the low corner and uv2[2] the high one.
  mesh->SetVertices({{x0 * sx, y0 * sy, 0}, {x1 * sx, y0 * sy, 0}, {x1 * sx, y1 * sy, 0}, {x0 * sx, y1 * sy, 0}});
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
  go->AddComponent<engine::MeshRenderer>();
  return go;
}

class Feeders : public ::testing::Test {
 protected:
  void SetUp() override { RegisterAllTypes(); }
};
}  // namespace

TEST_F(Feeders, ScreenRectAlwaysContainsTheCentreAndGivesTheMeshCoordinatesInsideIt) {
  TestWorld w{Screen(200, 100)};
  MainCamera(w);
  auto* glass = MeshCovering(w, 0.2f, 0.8f, 0.1f, 0.5f, 2.0f);
  engine::Rect r = RenderBackground::GetScreenRect(*glass);
  // The mesh starts at x 0.2 and y 0.1, but the rectangle is stretched to include the screen
  // centre, so it starts at 0 and its width and height equal the mesh's far edges, 0.8 and 0.5.
  EXPECT_NEAR(r.x, 0.0f, 1e-5);
  EXPECT_NEAR(r.width, 0.8f, 1e-5);
  EXPECT_NEAR(r.y, 0.0f, 1e-5);
  EXPECT_NEAR(r.height, 0.5f, 1e-5);
  const auto& uv2 = glass->GetComponent<engine::MeshFilter>()->mesh()->uv2();
  ASSERT_EQ(uv2.size(), 4u);
  // The second UV set holds each vertex's place inside the stretched rectangle: 0.2 / 0.8 = 0.25
  // and 0.1 / 0.5 = 0.2. The far corner touches the rectangle's edge and gets 1, 1.
  EXPECT_NEAR(uv2[0].x, 0.25f, 1e-5);
  EXPECT_NEAR(uv2[0].y, 0.2f, 1e-5);
  EXPECT_NEAR(uv2[2].x, 1.0f, 1e-5);
  EXPECT_NEAR(uv2[2].y, 1.0f, 1e-5);

  // On the other side of the centre the low edges keep the mesh's own values and the high edges
  // are pulled up to 0, from -0.3 in x and -0.2 in y.
  auto* left = MeshCovering(w, -0.9f, -0.3f, -0.6f, -0.2f, 2.0f);
  r = RenderBackground::GetScreenRect(*left);
  EXPECT_NEAR(r.x, -0.9f, 1e-5);
  EXPECT_NEAR(r.xMax(), 0.0f, 1e-5);
  EXPECT_NEAR(r.y, -0.6f, 1e-5);
  EXPECT_NEAR(r.yMax(), 0.0f, 1e-5);
}

TEST_F(Feeders, CropOfTheWholeScreenAndOfAQuarter) {
  glm::mat4 q(1.0f);
  q[3][2] = 7;  // untouched elements stay
  glm::vec2 center;
  // The full device square needs no zoom or shift, leaving the plain scale: 1.5 divided by the
  // aspect 2 in x, and 1.5 itself in y.
  glm::mat4 whole = projection_math::Crop(q, 1.5f, 2.0f, engine::Rect(-1, -1, 2, 2), center);
  EXPECT_FLOAT_EQ(whole[0][0], 1.5f / 2.0f);
  EXPECT_FLOAT_EQ(whole[1][1], 1.5f);
  EXPECT_FLOAT_EQ(whole[2][0], 0.0f);
  EXPECT_FLOAT_EQ(whole[2][1], 0.0f);
  EXPECT_FLOAT_EQ(whole[3][2], 7.0f);
  EXPECT_EQ(center, glm::vec2(0, 0));

  // A rectangle of width 1 out of the device range of 2 doubles the scale. Its middle at 0.5 goes
  // into the third column as 0.5 x 2 = 1, the off-centre term of a projection. Indices are column
  // first, so [2][0] is column 2, row 0.
  glm::mat4 corner = projection_math::Crop(q, 1.0f, 1.0f, engine::Rect(0, 0, 1, 1), center);
  EXPECT_EQ(center, glm::vec2(0.5f, 0.5f));
  EXPECT_FLOAT_EQ(corner[0][0], 2.0f);
  EXPECT_FLOAT_EQ(corner[1][1], 2.0f);
  EXPECT_FLOAT_EQ(corner[2][0], 1.0f);
  EXPECT_FLOAT_EQ(corner[2][1], 1.0f);
}

TEST_F(Feeders, ShadowMatrixIsAlwaysDeviceAdjustedWhileTheGrabbedAreaIsNotOnOpenGl) {
  TestWorld w;
  auto* main = w.Create("Main Camera");
  main->transform().SetPosition({0, 2, -10});
  auto* child = w.Create("Camera");
  // The camera sits on a child called "Camera" below "Main Camera", and neither object is tagged;
  // the feeder has to reach it through this arrangement.
  child->transform().SetParent(&main->transform(), false);
  Camera* cam = child->AddComponent<Camera>();
  auto* body = w.Create("Body");
  body->transform().SetPosition({1, 0, 0});
  body->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Quad());
  auto* renderer = body->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(std::make_shared<engine::Material>("Velmora/Unlit"));
  body->AddComponent<SetMatrix>();
  w.Step(2);  // written once the renderer has been seen
  ASSERT_NE(renderer->material()->shader(), nullptr);
  EXPECT_EQ(renderer->material()->shader()->name(), "KRV/shadowProject");

  glm::mat4 plain = cam->projectionMatrix() * cam->worldToCameraMatrix() * body->transform().localToWorldMatrix();
  glm::mat4 fed = renderer->material()->GetMatrix("_ShadowMatrix");
  // Each pass compares one column, with r as the second index. The fed matrix has the y row
  // negated and the z row remapped to half of z plus half of w, which turns depth from -w..w into
  // 0..w; x and w stay as they were.
  for (int c = 0; c < 4; ++c) {
    EXPECT_NEAR(fed[c][0], plain[c][0], 1e-5);
    EXPECT_NEAR(fed[c][1], -plain[c][1], 1e-5);
    EXPECT_NEAR(fed[c][2], 0.5f * plain[c][2] + 0.5f * plain[c][3], 1e-5);
    EXPECT_NEAR(fed[c][3], plain[c][3], 1e-5);
  }
  // The grab matrix is the plain product of projection, view and model, with neither the y flip
  // nor the depth remap of the shadow matrix.
  glm::mat4 grab = RenderBackground::getMVP(body->transform(), *cam);
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) EXPECT_NEAR(grab[c][r], plain[c][r], 1e-5);
}

TEST_F(Feeders, ShadowMatrixNeedsTheSceneCamera) {
  TestWorld w;
  auto* body = w.Create("Body");
  body->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Quad());
  auto* renderer = body->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(std::make_shared<engine::Material>("Velmora/Unlit"));
  auto* feeder = body->AddComponent<SetMatrix>();
  w.Step(2);
  // With no camera in the world the material must stay as it was: the shader is not swapped and no
  // matrix property appears, even after the two steps that were enough in the test above.
  EXPECT_EQ(renderer->sharedMaterial()->shader()->name(), "Velmora/Unlit");
  EXPECT_FALSE(renderer->sharedMaterial()->HasProperty("_ShadowMatrix"));
  EXPECT_FALSE(feeder->m_camera);
}

TEST_F(Feeders, FixedSizeTextureIsPublishedAndReleasedWithItsCamera) {
  TestWorld w;
  auto* go = w.Create("Portrait");
  Camera* cam = go->AddComponent<Camera>();
  auto* setting = go->AddComponent<RenderToTextureSetting>();
  // Fractional sizes show two different rules: the texture's width and height are cut down to 300
  // and 200, while the camera's aspect keeps the unrounded quotient, about 1.502 instead of 1.5.
  setting->TextureSize = {300.7f, 200.2f};
  w.Step();
  ASSERT_NE(cam->targetTexture(), nullptr);
  EXPECT_EQ(cam->targetTexture()->width(), 300);
  EXPECT_EQ(cam->targetTexture()->height(), 200);
  EXPECT_EQ(cam->targetTexture()->format(), engine::RenderTextureFormat::ARGB1555);
  EXPECT_FLOAT_EQ(cam->aspect(), 300.7f / 200.2f);
  EXPECT_EQ(engine::Shader::GetGlobalTexture("_RenderTexture"), cam->targetTexture());

  // A material showing that camera's picture.
  auto* screen = w.Create("Screen");
  screen->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Quad());
  auto* r = screen->AddComponent<engine::MeshRenderer>();
  r->SetSharedMaterial(std::make_shared<engine::Material>("Velmora/Unlit"));
  screen->AddComponent<SetRenderTexture>()->renderCamera = engine::Ref<Camera>(cam);
  w.Step();
  EXPECT_EQ(r->material()->mainTexture(), cam->targetTexture());

  // A weak pointer watches the texture without owning it, so expired() becomes true once the last
  // shared owner lets go.
  std::weak_ptr<engine::RenderTexture> texture = cam->targetTexture();
  w->Destroy(setting);
  w.Step();
  EXPECT_EQ(cam->targetTexture(), nullptr);
  EXPECT_EQ(engine::Shader::GetGlobalTexture("_RenderTexture"), nullptr);
  // A material that still holds the picture as its main texture would keep it alive, so this
  // possible owner is cleared before the check.
  r->material()->SetMainTexture(nullptr);
  EXPECT_TRUE(texture.expired());
}

TEST_F(Feeders, NoCameraIsReported) {
  TestWorld w;
  engine::LogCapture log;
  w.CreateWith<RenderToTextureSetting>("Portrait");
  w.Step(2);
  // Two steps but a count of one: the message is logged once, not on each frame.
  EXPECT_EQ(log.Count("No Camera!"), 1);
  EXPECT_EQ(engine::Shader::GetGlobalTexture("_RenderTexture"), nullptr);
}

TEST_F(Feeders, SceneImageIsHalfTheMainCameraAndGoesWithItsOwner) {
  TestWorld w{Screen(1920, 1080)};
  MainCamera(w);
  auto* go = w.Create("GodRayCamera");
  auto* feeder = go->AddComponent<RenderSceneImage>();
  // No camera was added by the test and no step has run, so the feeder must create and set up its
  // own camera as soon as it is added.
  Camera* cam = go->GetComponent<Camera>();
  ASSERT_NE(cam, nullptr);
  ASSERT_NE(cam->targetTexture(), nullptr);
  EXPECT_EQ(cam->targetTexture()->width(), 960);
  EXPECT_EQ(cam->targetTexture()->height(), 540);
  EXPECT_NEAR(cam->aspect(), 1.7778f, 1e-4);
  EXPECT_EQ(cam->backgroundColor, engine::Color::Black());
  w.Step();
  EXPECT_EQ(engine::Shader::GetGlobalTexture("_GodRayTex"), cam->targetTexture());
  std::weak_ptr<engine::RenderTexture> texture = cam->targetTexture();
  w->Destroy(feeder);
  w.Step();
  EXPECT_TRUE(texture.expired());
}

TEST_F(Feeders, GrabbedAreaTextureMatchesTheMeshArea) {
  TestWorld w{Screen(200, 100)};
  MainCamera(w);
  auto* glass = MeshCovering(w, 0.2f, 0.8f, 0.1f, 0.5f, 2.0f);
  auto* go = w.Create("GrabCamera");
  go->SetActive(false);  // fields first, as a scene sets them before the object wakes
  auto* grab = go->AddComponent<RenderBackground>();
  grab->m_object = engine::Ref<engine::GameObject>(glass);
  go->SetActive(true);
  Camera* cam = go->GetComponent<Camera>();
  ASSERT_NE(cam, nullptr);
  ASSERT_NE(cam->targetTexture(), nullptr);
  // 200 x 0.8 x 0.5 by 100 x 0.5 x 0.5
  EXPECT_EQ(cam->targetTexture()->width(), 80);
  EXPECT_EQ(cam->targetTexture()->height(), 25);
  EXPECT_EQ(engine::Shader::GetGlobalTexture("_GrabSquare"), cam->targetTexture());
  // Half the screen is 10 world units wide, so moving by -1 shifts the mesh by -0.1 in device x
  // and its right edge goes from 0.8 to 0.7. The step lets the feeder recompute the rectangle.
  glass->transform().SetPosition({-1, 0, 0});
  w.Step();
  EXPECT_NEAR(grab->localRect.xMax(), 0.7f, 1e-4);
  // The offset is relative to the rectangle's size: its middle is 0.35, and 0.35 / 0.7 gives 0.5.
  EXPECT_NEAR(grab->center.x, 0.5f, 1e-4);  // rect starts at the centre
}

TEST_F(Feeders, UiSpriteShowsTheWholeRenderTextureAtTheFrameSize) {
  TestWorld w;
  auto* go = w.Create("Portrait");
  go->AddComponent<engine::MeshFilter>();
  auto* r = go->AddComponent<engine::MeshRenderer>();
  go->AddComponent<VUIMeshSprite>();
  auto* feeder = go->AddComponent<SetRenderTextureToVUIMeshSprite>();
  feeder->FrameSize = {100, 50};
  feeder->material = std::make_shared<engine::Material>("Velmora/Sprite");
  w.Step();
  EXPECT_EQ(r->sharedMaterial(), feeder->material);
  const engine::Mesh* mesh = go->GetComponent<engine::MeshFilter>()->sharedMesh().get();
  ASSERT_NE(mesh, nullptr);
  ASSERT_EQ(mesh->vertices().size(), 4u);
  EXPECT_EQ(mesh->bounds().size(), glm::vec3(100, 50, 0));
  // Top left corner shows the texture's top left, bottom right its bottom right.
  EXPECT_EQ(mesh->uv()[0], glm::vec2(0, 1));
  EXPECT_EQ(mesh->uv()[2], glm::vec2(1, 0));
  // The UV checks alone would also pass on a mirrored mesh; these two comparisons pin vertex 0 to
  // the upper left of vertex 2.
  EXPECT_LT(mesh->vertices()[0].x, mesh->vertices()[2].x);
  EXPECT_GT(mesh->vertices()[0].y, mesh->vertices()[2].y);
}
