// Renders small scenes into the offscreen context and checks the pixels.
#include <gtest/gtest.h>

#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SystemInfo.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/RenderTestScene.h"

using namespace engine;
using render_test::AddCamera;
using render_test::AddQuad;
using render_test::Near;
using render_test::Pixel;

namespace {
const Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

class OffscreenRender : public ::testing::Test {
 protected:
  engine::testing::TestWorld w{render_test::Offscreen()};
  // A fatal failure here keeps the test body from running, so no test reads pixels without a
  // device.
  void SetUp() override { ASSERT_TRUE(w->GetSystem<RenderSystem>()->hasDevice()) << "no offscreen GL context"; }
};
}  // namespace

TEST_F(OffscreenRender, QuadAppearsWhereEachCameraKindProjectsIt) {
  for (bool ortho : {false, true}) {
    // Each camera kind gets a world of its own, so the quad of the first round cannot show up in
    // the second.
    engine::testing::TestWorld world{render_test::Offscreen()};
    Camera* cam = AddCamera(world, "Cam", {0, 0, -10}, ortho);
    cam->orthographicSize = 4;
    AddQuad(world, "Red", {2.5f, 1, 0}, {1.5f, 1.5f}, Color::Red(), "Velmora/Unlit");
    world.Step();
    glm::vec3 s = cam->WorldToScreenPoint({2.5f, 1, 0});
    EXPECT_TRUE(Near(Pixel(world, int(s.x), int(s.y)), kRed)) << "ortho=" << ortho;
    // The same point mirrored through the middle must be empty. With a flipped axis the quad would
    // not be found where the camera says it is.
    glm::vec3 mirror = cam->WorldToScreenPoint({-2.5f, -1, 0});
    EXPECT_TRUE(Near(Pixel(world, int(mirror.x), int(mirror.y)), kBlack)) << "ortho=" << ortho;
    // 48 and 32 are half of the 96 by 64 screen: a point to the right and above must land in the
    // upper right quarter.
    EXPECT_GT(s.x, 48.0f);
    EXPECT_GT(s.y, 32.0f);
  }
}

TEST_F(OffscreenRender, UiCameraDrawsOnlyItsLayerOverTheScene) {
  Camera* scene = AddCamera(w, "Main Camera", {0, 0, -10}, false, 0);
  // Every layer but UI, the exact complement of the other camera's mask.
  scene->cullingMask = ~(1 << LayerMask::UI);
  Camera* ui = AddCamera(w, "VUICamera", {0, 0, 0}, true, 1);
  // Only the depth is cleared, so the scene's colours stay wherever the UI draws nothing.
  ui->clearFlags = CameraClearFlags::Depth;
  ui->cullingMask = 1 << LayerMask::UI;
  ui->orthographicSize = 32;
  ui->nearClipPlane = -300;
  ui->farClipPlane = 128;
  // Large enough to fill the scene camera's view, so the screen corner shows the ground.
  AddQuad(w, "Ground", {0, 0, 5}, {40, 40}, Color::Green(), "Velmora/Lit");
  AddQuad(w, "Button", {0, 0, 0}, {20, 20}, Color::Blue(), "Velmora/Sprite", LayerMask::UI);
  // On the UI layer but far to the side: the scene camera must not draw it.
  AddQuad(w, "Hidden", {3, 3, 0}, {1, 1}, Color::Red(), "Velmora/Sprite", LayerMask::UI);
  w.Step();
  EXPECT_TRUE(Near(Pixel(w, 48, 32), kBlue));
  Color32 corner = Pixel(w, 2, 2);
  // The ground is lit, which leaves its brightness open: the green is only checked against a lower
  // limit.
  EXPECT_GT(corner.g, 60);
  EXPECT_EQ(corner.r, 0);
  EXPECT_EQ(corner.b, 0);
  glm::vec3 hidden = scene->WorldToScreenPoint({3, 3, 0});
  EXPECT_EQ(Pixel(w, int(hidden.x), int(hidden.y)).r, 0);
}

TEST_F(OffscreenRender, TransparentSpritesBlendBackToFrontWhateverTheirCreationOrder) {
  Camera* ui = AddCamera(w, "UI", {0, 0, 0}, true);
  ui->orthographicSize = 32;
  ui->nearClipPlane = -300;
  // The nearer sprite (lower z) is created first; it must still be drawn last.
  AddQuad(w, "Mask", {0, 0, -5}, {30, 30}, Color(0, 0, 1, 0.5f), "Velmora/Sprite");
  AddQuad(w, "Face", {0, 0, 0}, {30, 30}, Color::Red(), "Velmora/Sprite");
  w.Step();
  Color32 c = Pixel(w, 48, 32);
  // Half blue over red gives about 128 of each. In creation order the opaque red would cover the
  // blue, leaving 255 and 0.
  EXPECT_NEAR(c.r, 128, 3);
  EXPECT_NEAR(c.b, 128, 3);
  auto& draws = w->GetSystem<RenderSystem>()->lastFrameDraws();
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws.back().renderer->gameObject().name(), "Mask");
}

TEST_F(OffscreenRender, CameraRendersIntoItsTargetTextureAndMaterialsSampleIt) {
  Camera* rtCam = AddCamera(w, "RT", {0, 0, -10}, true);
  rtCam->backgroundColor = Color::Green();
  rtCam->cullingMask = 0;  // draws nothing: the target is just the clear colour
  auto rt = std::make_shared<RenderTexture>(32, 32, 24);
  rtCam->SetTargetTexture(rt);
  // The lower depth makes this camera render before the main one, so the texture is already filled
  // when the quad samples it in the same frame.
  rtCam->depth = -1;
  Camera* cam = AddCamera(w, "Main", {0, 0, -10}, true);
  // Bit 0 stands for layer 0, where AddQuad puts a quad unless told otherwise.
  cam->cullingMask = 1;
  auto* quad = AddQuad(w, "Screen", {0, 0, 0}, {20, 20}, Color::White(), "Velmora/Unlit");
  quad->sharedMaterial()->SetMainTexture(rt);
  w.Step();
  auto px = rt->ReadPixels();
  ASSERT_EQ(px.size(), 32u * 32u);
  // Pixels lie row by row, so this is x 16, y 16, near the middle.
  EXPECT_TRUE(Near(px[16 * 32 + 16], kGreen));
  EXPECT_TRUE(Near(Pixel(w, 48, 32), kGreen));
  // The aspect follows the 32 by 32 target, not the screen, which would give 96 / 64 = 1.5.
  EXPECT_FLOAT_EQ(rtCam->aspect(), 1.0f);
}

namespace {
// Multiplies the frame by a colour through a material, as the game's colour effect does.
class TintEffect : public Component {
 public:
  std::shared_ptr<Material> material = std::make_shared<Material>("Velmora/Sprite");
  int calls = 0;
  void OnRenderImage(RenderTexture* src, RenderTexture* dst) override {
    ++calls;
    material->SetColor(Color(1, 0, 0, 1));
    Graphics::Blit(src, dst, material);
  }
};
// Without an OnRenderImage of its own, it must neither count as an effect nor break the chain.
class NotAnEffect : public Component {};
}  // namespace

TEST_F(OffscreenRender, ImageEffectsOnTheCameraObjectProcessTheFrameInOrder) {
  Camera* cam = AddCamera(w, "Cam", {0, 0, -10}, true);
  // White times the tint is the tint itself, so the result can be compared with plain red.
  cam->backgroundColor = Color::White();
  cam->gameObject().AddComponent<NotAnEffect>();
  auto* tint = cam->gameObject().AddComponent<TintEffect>();
  w.Step(2);
  EXPECT_EQ(tint->calls, 2);
  EXPECT_TRUE(Near(Pixel(w, 10, 10), kRed));
  // A disabled effect is skipped and the frame still has to reach the screen, now untinted.
  tint->SetEnabled(false);
  w.Step();
  Color32 plain = Pixel(w, 10, 10);
  EXPECT_TRUE(Near(plain, Color32{255, 255, 255, 255}));
}

TEST_F(OffscreenRender, ImmediateQuadsDrawWithTheLastPassMaterial) {
  auto mat = std::make_shared<Material>("Velmora/Sprite");
  struct Drawer : Component {
    std::shared_ptr<Material> m;
    void OnRenderImage(RenderTexture* src, RenderTexture* dst) override {
      // The frame is copied first. Done after the quad, the copy would paint over it.
      Graphics::Blit(src, dst);
      GL::PushMatrix();
      GL::LoadOrtho();
      // The pass picks the material for the immediate drawing that follows, so it comes before
      // Begin.
      m->SetPass(0);
      GL::Begin(GL::QUADS);
      GL::Color(Color::Blue());
      // In the unit square this covers the left half, pixels 0 to 47 of 96: x 10 is inside and x
      // 80 outside.
      GL::Vertex3(0, 0, -1);
      GL::Vertex3(0.5f, 0, -1);
      GL::Vertex3(0.5f, 1, -1);
      GL::Vertex3(0, 1, -1);
      GL::End();
      GL::PopMatrix();
    }
  };
  Camera* cam = AddCamera(w, "Cam", {0, 0, -10}, true);
  cam->gameObject().AddComponent<Drawer>()->m = mat;
  w.Step();
  EXPECT_TRUE(Near(Pixel(w, 10, 32), kBlue));
  EXPECT_TRUE(Near(Pixel(w, 80, 32), kBlack));
  EXPECT_EQ(GL::vertexCount(), 6);
}

TEST_F(OffscreenRender, ScreenshotIsWrittenAfterTheFrameAsPng) {
  Camera* cam = AddCamera(w, "Cam", {0, 0, -10}, true);
  cam->backgroundColor = Color::Blue();
  // The test does not create the "shots" folder, so writing the picture has to.
  auto file = w.dataDir() / "shots" / "frame.png";
  // This only asks for the picture. The file can be read after the step, once the frame is drawn.
  ScreenCapture::CaptureScreenshot(file);
  w.Step();
  auto tex = Texture2D::LoadFile(file);
  ASSERT_NE(tex, nullptr);
  EXPECT_EQ(tex->width(), 96);
  EXPECT_EQ(tex->height(), 64);
  EXPECT_TRUE(Near(Color32::From(tex->GetPixel(5, 60)), kBlue));
}

TEST_F(OffscreenRender, GuiButtonIsDrawnOverTheCameras) {
  struct Menu : Component {
    void OnGUI() override { GUI::Button(Rect(0, 0, 40, 20), "Go"); }
  };
  AddCamera(w, "Cam", {0, 0, -10}, true)->backgroundColor = Color::White();
  w.Create("Menu")->AddComponent<Menu>();
  w.Step();
  // The button's dark box covers the top-left corner (GUI y runs down).
  Color32 c = Pixel(w, 1, 62);
  // Row 62 from the bottom is row 1 from the top of the 64, inside the button. The limit leaves
  // the exact shade of the box open.
  EXPECT_LT(c.r, 128);
  EXPECT_TRUE(Near(Pixel(w, 90, 5), Color32{255, 255, 255, 255}));
}

TEST_F(OffscreenRender, SystemInfoNamesTheOpenGlDevice) {
  // Searching backwards from position 0 can only match at the start, so 0 means that the text
  // begins with this prefix.
  EXPECT_EQ(SystemInfo::graphicsDeviceVersion().rfind("OpenGL ", 0), 0u);
  EXPECT_EQ(SystemInfo::graphicsDeviceVersion().find("Direct3D"), std::string::npos);
}
