// The null device: no GL context, but draw lists, assets and the GUI pass behave.
#include <gtest/gtest.h>

#include "engine/render/GUI.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SystemInfo.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/RenderTestScene.h"

using namespace engine;

namespace {
// Reads the names through the renderers in the draw list, so call it after a step and while the
// drawn objects still exist.
std::vector<std::string> DrawnNames(engine::testing::TestWorld& w) {
  std::vector<std::string> out;
  for (auto& d : w->GetSystem<RenderSystem>()->lastFrameDraws()) out.push_back(d.renderer->gameObject().name());
  return out;
}
}  // namespace

TEST(NullDevice, DrawListFollowsCameraDepthLayersQueuesAndTransparentDepth) {
  engine::testing::TestWorld w;
  ASSERT_FALSE(w->GetSystem<RenderSystem>()->hasDevice());
  // The UI camera is created first but has the higher depth, so creation order alone would give
  // the wrong draw list.
  Camera* ui = render_test::AddCamera(w, "UI", {0, 0, 0}, true, 5);
  ui->cullingMask = 1 << LayerMask::UI;
  // A negative near plane lets this camera at z 0 also see what stands behind it, such as the quad
  // at z -20.
  ui->nearClipPlane = -300;
  Camera* scene = render_test::AddCamera(w, "Scene", {0, 0, -10}, false, 0);
  scene->cullingMask = 1 << LayerMask::Default;
  // The quads are made in another order than they are drawn. Fade comes first here but is the
  // nearest of the UI quads, at z -20 against 0 for Icon and 10 for Panel, so it has to be drawn
  // last.
  render_test::AddQuad(w, "Fade", {0, 0, -20}, {1, 1}, Color::Black(), "Velmora/Sprite", LayerMask::UI);
  render_test::AddQuad(w, "Panel", {0, 0, 10}, {1, 1}, Color::White(), "Velmora/Sprite", LayerMask::UI);
  render_test::AddQuad(w, "Icon", {0, 0, 0}, {1, 1}, Color::White(), "Velmora/Sprite", LayerMask::UI);
  render_test::AddQuad(w, "Smoke", {0, 0, 2}, {1, 1}, Color::White(), "Velmora/Sprite");
  render_test::AddQuad(w, "Wall", {0, 0, 5}, {1, 1}, Color::White(), "Velmora/Lit");
  auto* hidden = render_test::AddQuad(w, "Off", {0, 0, 5}, {1, 1}, Color::White(), "Velmora/Lit");
  // Switched off before the first step, so this renderer has never been drawn when its visibility
  // is checked below.
  hidden->gameObject().SetActive(false);
  w.Step();
  // Scene first (lower depth): opaque before transparent; then the UI far to near.
  EXPECT_EQ(DrawnNames(w), (std::vector<std::string>{"Wall", "Smoke", "Panel", "Icon", "Fade"}));
  EXPECT_TRUE(w->Find("Wall")->GetComponent<MeshRenderer>()->isVisible());
  EXPECT_FALSE(hidden->isVisible());
}

TEST(NullDevice, RendererMaterialIsItsOwnCloneAndSharedMaterialIsNot) {
  engine::testing::TestWorld w;
  auto shared = std::make_shared<Material>("Velmora/Sprite");
  ASSERT_NE(shared->shader(), nullptr);
  // The test sets no queue on the material, yet it already sorts as transparent.
  EXPECT_EQ(shared->renderQueue(), RenderQueue::Transparent);
  shared->SetColor(Color::Red());
  auto* a = render_test::AddQuad(w, "A", {}, {1, 1}, Color::White(), "Velmora/Sprite");
  auto* b = render_test::AddQuad(w, "B", {}, {1, 1}, Color::White(), "Velmora/Sprite");
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);
  // The first call to material() clones the shared material for this renderer. The green and the
  // matrix go into that clone, while the shared one, which b still uses, stays red.
  a->material()->SetColor(Color::Green());
  a->material()->SetMatrix("_ShadowMatrix", glm::mat4(2.0f));
  EXPECT_EQ(shared->color(), Color::Red());
  EXPECT_EQ(b->sharedMaterial()->color(), Color::Red());
  EXPECT_EQ(a->material()->color(), Color::Green());
  // glm::mat4(2.0f) puts 2 on the diagonal, so [1][1] is 2 and not 0.
  EXPECT_EQ(a->material()->GetMatrix("_ShadowMatrix")[1][1], 2.0f);
  EXPECT_EQ(a->material()->shader(), shared->shader());
  EXPECT_EQ(a->material(), a->material());  // copied once only
}

TEST(NullDevice, GlobalShaderPropertiesBelongToTheWorld) {
  {
    // This world ends with the inner block, before the second one is made.
    engine::testing::TestWorld w;
    auto tex = std::make_shared<RenderTexture>(8, 8);
    Shader::SetGlobalTexture("_GrabSquare", tex);
    Shader::SetGlobalMatrix("_ShadowMatrix", glm::mat4(3.0f));
    EXPECT_EQ(Shader::GetGlobalTexture("_GrabSquare"), tex);
    EXPECT_EQ(Shader::GetGlobalMatrix("_ShadowMatrix")[2][2], 3.0f);
  }
  // The setters are static and name no world, so this checks that a new world does not inherit a
  // texture set while an earlier one was alive.
  engine::testing::TestWorld fresh;
  EXPECT_EQ(Shader::GetGlobalTexture("_GrabSquare"), nullptr);
}

TEST(NullDevice, MissingShaderIsNullAndLoggedOnce) {
  engine::testing::TestWorld w;
  // The capture has to exist before the first lookup, because that is the one that logs.
  LogCapture log;
  EXPECT_EQ(Shader::Find("KRV/NoSuchShader"), nullptr);
  EXPECT_EQ(Shader::Find("KRV/NoSuchShader"), nullptr);
  int lines = 0;
  // The comparison is a bool, which adds 1 for a line with the name and 0 for others. A total of 1
  // means that the second lookup returned null without logging again.
  for (auto& l : log.lines()) lines += l.text.find("NoSuchShader") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST(NullDevice, MeshSubMeshesBoundsAndCopies) {
  auto m = Mesh::Quad(2, 4);
  EXPECT_EQ(m->bounds().size(), glm::vec3(2, 4, 0));
  // The quad's own six indices stay in sub-mesh 0 and sub-mesh 1 is added empty.
  m->SetSubMeshCount(2);
  m->SetTriangles({0, 1, 2}, 1);
  // The list covers both sub-meshes: 6 indices of the quad and 3 new ones.
  EXPECT_EQ(m->triangles().size(), 9u);
  EXPECT_TRUE(m->IsValid());
  // Index 9 points past the quad's vertices. Setting it is accepted, and only IsValid tells that
  // the mesh cannot be drawn.
  m->SetTriangles({0, 1, 9}, 1);
  EXPECT_FALSE(m->IsValid());
  Mesh copy = *m;
  // The copy has its own lists. Its bounds follow the new vertices, x from 0 to 10 with the middle
  // at 5, while the source keeps its size of 2 by 4.
  copy.SetVertices({{0, 0, 0}, {10, 0, 0}});
  EXPECT_EQ(copy.bounds().center, glm::vec3(5, 0, 0));
  EXPECT_EQ(m->bounds().size(), glm::vec3(2, 4, 0));
  m->Clear();
  // Clearing goes back to one sub-mesh, not to none.
  EXPECT_EQ(m->subMeshCount(), 1);
  EXPECT_TRUE(m->vertices().empty());
}

TEST(NullDevice, AssetsLoadFromContentFiles) {
  engine::testing::TestWorldOptions o;
  // The names and numbers expected below are written in the fixture files of this folder, so a
  // change there needs the same change here.
  o.contentRoot = engine::testing::TestWorld::FixturesDir() / "render";
  engine::testing::TestWorld w(o);
  auto mat = Resources::Load<Material>("Materials/Tinted");
  ASSERT_NE(mat, nullptr);
  ASSERT_NE(mat->shader(), nullptr);
  EXPECT_EQ(mat->shader()->name(), "Test/Sprite");
  EXPECT_EQ(mat->renderQueue(), 3100);
  EXPECT_EQ(mat->color(), Color(1, 0.5f, 0.25f, 1));
  EXPECT_FLOAT_EQ(mat->GetFloat("amplitude"), 0.75f);
  EXPECT_EQ(mat->GetVector("_Offset"), glm::vec4(1, 2, 3, 4));
  auto mesh = Resources::Load<Mesh>("Meshes/TwoParts");
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->subMeshCount(), 2);
  EXPECT_EQ(mesh->GetTriangles(1).size(), 6u);
  EXPECT_EQ(mesh->bounds().max(), glm::vec3(1, 2, 3));
  // The capture starts after the good assets are loaded, just ahead of the load that has to
  // complain.
  LogCapture log;
  auto bad = Resources::Load<Material>("Materials/NoShader");
  // A material whose shader is missing is still returned, so a non-null material does not mean
  // that it has a shader. The level of the message may be either warning or error.
  ASSERT_NE(bad, nullptr);
  EXPECT_EQ(bad->shader(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Test/Missing") || log.Contains(LogLevel::Error, "Test/Missing"));
}

TEST(NullDevice, PngRoundTripKeepsEveryPixelAndTheBottomRowFirst) {
  Texture2D t(3, 2);
  // The marked pixels are placed unevenly, so a picture flipped in either direction would not
  // compare equal.
  t.SetPixel(0, 0, Color(1, 0, 0, 1));
  t.SetPixel(2, 1, Color(0, 0, 1, 0.5f));
  t.SetPixel(1, 1, Color(0.2f, 0.4f, 0.6f, 1));
  auto png = t.EncodeToPNG();
  // A PNG begins with a signature of 8 bytes, and the letters "PNG" start at its second byte.
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
  // The receiver starts without any pixels, so its size can only come from the image data.
  Texture2D back(0, 0);
  ASSERT_TRUE(back.LoadImage(png));
  EXPECT_EQ(back.width(), 3);
  EXPECT_EQ(back.height(), 2);
  // Compared as whole channel values, since the file keeps 8 bits each: an alpha of 0.5 is 127.5
  // of 255 and does not survive exactly as a float.
  EXPECT_EQ(back.GetPixels32(), t.GetPixels32());
  EXPECT_EQ(Color32::From(back.GetPixel(0, 0)), (Color32{255, 0, 0, 255}));
  LogCapture log;
  Texture2D junk(1, 1);
  // Three bytes are no image: the call returns false, logs an error and leaves the old size in
  // place.
  EXPECT_FALSE(junk.LoadImage({1, 2, 3}));
  EXPECT_EQ(junk.width(), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "LoadImage"));
}

TEST(NullDevice, GuiRecordsTheCallsAndTakesClicksFromInjectionOrTheMouse) {
  struct Menu : Component {
    int clicks = 0;
    void OnGUI() override {
      GUI::Label(Rect(5, 5, 100, 20), "Score");
      if (GUI::Button(Rect(5, 30, 90, 30), "ShowTexture")) ++clicks;
    }
  };
  engine::testing::TestWorld w;
  auto* menu = w.Create("Menu")->AddComponent<Menu>();
  w.Step();
  auto& gui = w->GetSystem<RenderSystem>()->gui();
  // One frame records one entry for each GUI call, in the order of OnGUI: the label at 0 and the
  // button at 1.
  ASSERT_EQ(gui.calls().size(), 2u);
  EXPECT_EQ(gui.calls()[1].text, "ShowTexture");
  EXPECT_EQ(menu->clicks, 0);
  // The button spans x 5 to 95 and y 30 to 60, so this point hits it. The click waits for the next
  // GUI pass, which is why a step follows.
  gui.InjectClick({50, 45});
  w.Step();
  EXPECT_EQ(menu->clicks, 1);
  // The record belongs to the latest frame, so entry 1 is the button as it was just drawn and not
  // the one from the first step.
  EXPECT_TRUE(gui.calls()[1].clicked);
  gui.InjectClick({50, 5});  // on the label, not the button
  w.Step();
  EXPECT_EQ(menu->clicks, 1);
  // The mouse in screen pixels from the bottom left: GUI y 45 is 640 - 45.
  w.input().MouseMove({50, 595});
  // Pressing alone is no click, so the count stays at 1 until the button is released over the same
  // spot.
  w.input().MouseButton(0, true);
  w.Step();
  EXPECT_EQ(menu->clicks, 1);
  w.input().MouseButton(0, false);
  w.Step();
  EXPECT_EQ(menu->clicks, 2);
  LogCapture log;
  // No OnGUI is running at this point, so the call is reported as an error.
  GUI::Label(Rect(), "outside");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "outside OnGUI"));
}

TEST(NullDevice, ParticlesEmitWhilePlayingAndDieAfterTheirLifetime) {
  engine::testing::TestWorld w;
  auto* ps = w.Create("Sparks")->AddComponent<ParticleSystem>();
  ps->emissionRate = 30;
  // The lifetime equals the time run below, so about 30 * 0.5 = 15 particles are alive then. The
  // tolerance of 1 covers a birth or death at the edge of a step.
  ps->startLifetime = 0.5f;
  ps->SetSharedMaterial(std::make_shared<Material>("Velmora/Sprite"));
  render_test::AddCamera(w, "Cam", {0, 0, -10}, false);
  // Nobody called Play: the system starts on its own when it is added.
  EXPECT_TRUE(ps->isPlaying());
  w.Step(30);  // half a second at 30 per second
  EXPECT_NEAR(ps->particleCount(), 15, 1);
  EXPECT_TRUE(ps->isVisible());
  // Stopping ends the steady emission but removes no particle, and Emit still works afterwards: 15
  // + 5 = 20.
  ps->Stop();
  ps->Emit(5);
  EXPECT_NEAR(ps->particleCount(), 20, 1);
  // The five new particles live for 30 steps. One step more makes sure that they are gone too.
  w.Step(31);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->IsAlive());
}

TEST(NullDevice, ParticleQuadsFaceTheCameraAroundEachParticleWhereverTheEmitterIs) {
  engine::testing::TestWorld w;
  auto* holder = w.Create("Holder");
  // The parent moves, stretches and turns the emitter, so quads built carelessly in its local
  // space would come out skewed in the world.
  holder->transform().SetPosition({2, 1, 0});
  holder->transform().SetLocalScale({2, 0.5f, 1});
  holder->transform().SetLocalEulerAngles({0, 40, 10});
  auto* go = w.Create("Sparks");
  go->transform().SetParent(&holder->transform(), false);
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->emissionRate = 60;
  ps->startSize = 0.4f;
  ps->SetSharedMaterial(std::make_shared<Material>("Velmora/Sprite"));
  Camera* cam = render_test::AddCamera(w, "Cam", {0, 0, -10}, false);
  // Turned about two axes, so the camera's right and up differ from the world's x and y.
  cam->transform().SetEulerAngles({0, 20, 5});
  const glm::vec3 right = cam->transform().right(), up = cam->transform().up();
  // At 60 per second about one particle is born per step, so each round checks a mesh with more
  // quads than the last.
  for (int frame = 0; frame < 3; ++frame) {
    w.Step(2);
    const Mesh* mesh = ps->drawMesh();
    ASSERT_NE(mesh, nullptr);
    const auto& particles = ps->particles();
    ASSERT_FALSE(particles.empty());
    ASSERT_EQ(mesh->vertices().size(), particles.size() * 4);
    ASSERT_EQ(mesh->uv().size(), particles.size() * 4);
    ASSERT_EQ(mesh->GetTriangles(0).size(), particles.size() * 6);
    ASSERT_EQ(mesh->colors().size(), particles.size() * 4);
    // The mesh is stored in the emitter's space while particle positions are in world space, so
    // each vertex is taken to the world before comparing.
    const glm::mat4 toWorld = go->transform().localToWorldMatrix();
    // The start size is the full edge, so the corners lie half of it, 0.2, from the centre.
    const glm::vec3 h = 0.5f * ps->startSize * right, v = 0.5f * ps->startSize * up;
    for (size_t i = 0; i < particles.size(); ++i) {
      const glm::vec3 c = particles[i].position;
      // As the camera sees it, the order is bottom left, top left, top right, bottom right.
      const glm::vec3 expected[4] = {c - h - v, c - h + v, c + h + v, c + h - v};
      for (size_t k = 0; k < 4; ++k) {
        const glm::vec3 corner(toWorld * glm::vec4(mesh->vertices()[i * 4 + k], 1.0f));
        EXPECT_LT(glm::length(corner - expected[k]), 1e-4f) << "particle " << i << " corner " << k;
      }
      // The last of a particle's six indices is its fourth corner: for particle 1, entry 11 holds
      // 7.
      EXPECT_EQ(mesh->GetTriangles(0)[i * 6 + 5], static_cast<int>(i * 4 + 3));
    }
  }
}

TEST(NullDevice, ParticlesPlayAgainFromTheStartEachTimeTheirObjectIsSwitchedOn) {
  // A pooled hit effect is switched off when its life ends and on again at the next hit.
  engine::testing::TestWorld w;
  auto* go = w.Create("Puff");
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->loop = false;
  // Emission ends after about 6 steps, so 12 steps go well past it. The particles live 5 seconds,
  // so those of the first burst are still there when the object is switched off.
  ps->duration = 0.1f;
  ps->emissionRate = 100;
  ps->startLifetime = 5;
  w.Step(12);
  EXPECT_FALSE(ps->isPlaying());
  const int firstBurst = ps->particleCount();
  EXPECT_GT(firstBurst, 0);
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 0);  // the old burst does not hang on where the new one starts
  w.Step(12);
  // The second run has the same settings and length, so it must give the same number again.
  EXPECT_NEAR(ps->particleCount(), firstBurst, 1);

  // This flag also governs switching on again, not just the first start.
  ps->playOnAwake = false;
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_FALSE(ps->isPlaying());
}

TEST(NullDevice, ImageEffectsStillRunAndBlitsAreCounted) {
  struct Copy : Component {
    int calls = 0;
    void OnRenderImage(RenderTexture* s, RenderTexture* d) override {
      ++calls;
      // The effect itself has to pass the frame on to its target, and this is one of the two blits
      // counted below.
      Graphics::Blit(s, d);
    }
  };
  engine::testing::TestWorld w;
  Camera* cam = render_test::AddCamera(w, "Cam", {}, false);
  auto* fx = cam->gameObject().AddComponent<Copy>();
  w.Step();
  EXPECT_EQ(fx->calls, 1);
  EXPECT_EQ(w->GetSystem<RenderSystem>()->blitCount(), 2);  // the effect's and the copy to the screen
}

TEST(NullDevice, SystemInfoNamesTheDevice) {
  engine::testing::TestWorld w;
  EXPECT_EQ(SystemInfo::graphicsDeviceVersion(), "Null Device");
  EXPECT_TRUE(SystemInfo::supportsImageEffects());
}

TEST(NullDevice, GridOfImmediateQuadsIsCountedWithoutAGpu) {
  struct Grid : Component {
    void OnRenderImage(RenderTexture*, RenderTexture* dst) override {
      // The quads go into the effect's target, so it must be active before they are drawn.
      RenderTexture::SetActive(dst);
      GL::PushMatrix();
      GL::LoadOrtho();
      GL::Begin(GL::QUADS);
      for (int i = 0; i < 30; ++i)
        for (int j = 0; j < 25; ++j) {
          // One cell of a 30 by 25 grid over the unit square. Cell (0, 0) has a = 1/30 on the
          // right, b = 0 on the left, c = 0 below and d = 1/25 above.
          float a = (i + 1) / 30.0f, b = i / 30.0f, c = j / 25.0f, d = (j + 1) / 25.0f;
          for (glm::vec2 p : {glm::vec2(a, c), glm::vec2(b, c), glm::vec2(b, d), glm::vec2(a, d)}) {
            // The texture coordinate comes first because a vertex takes the values current when it
            // is issued.
            GL::MultiTexCoord2(0, p.x, p.y);
            GL::Vertex3(p.x, p.y, -1);
          }
        }
      GL::End();
      GL::PopMatrix();
    }
  };
  engine::testing::TestWorld w;
  render_test::AddCamera(w, "Cam", {}, false)->gameObject().AddComponent<Grid>();
  w.Step();
  // Each of the 30 * 25 = 750 quads is split into two triangles, so 4 issued corners count as 6
  // vertices, 4500 in all.
  EXPECT_EQ(GL::vertexCount(), 750 * 6);
}
