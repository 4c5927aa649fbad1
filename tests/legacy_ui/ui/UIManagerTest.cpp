// The legacy UI manager: its batch and pixel camera, the dispatch of the frame's touches to
// every enabled control, and the late pass that draws the visible ones in the order added.
#include <gtest/gtest.h>

#include "app/RegisterAll.h"
#include "engine/render/RenderSystem.h"
#include "legacy_ui/ui/UIBlock.h"
#include "legacy_ui/ui/UIImage.h"
#include "legacy_ui/ui/UIManager.h"
#include "legacy_ui/ui/buttons/UIClickButton.h"
#include "tests/legacy_ui/LegacyUiFixture.h"
#include "tests/legacy_ui/SpriteTestKit.h"

using legacy_test::Event;
using legacy_test::LegacyUiTest;

namespace {

using Materials = std::vector<std::shared_ptr<engine::Material>>;

// Counts the late pass's calls.
class CountingControl : public UIControl {
 public:
  // Counted apart from draws because the late pass updates hidden controls too but draws the
  // visible ones alone.
  int updates = 0;
  int draws = 0;
  void Update() override { ++updates; }
  void Draw() override { ++draws; }
};

class UIManagerTest : public LegacyUiTest {
 protected:
  // A button with one material per state, so the mesh shows which image was drawn.
  std::shared_ptr<UIClickButton> Button(int id, const engine::Rect& rect) {
    // The three materials are distinct objects, one for each state value 0..2, so comparing
    // pointers is enough to tell which state's image reached the mesh.
    auto button = Add<UIClickButton>(id, rect);
    for (int s = 0; s < 3; ++s)
      button->SetTexture(static_cast<UIButtonBase::State>(s), state[static_cast<size_t>(s)], {0, 0, 16, 16});
    return button;
  }
  // Gives one material per run, not per control: neighbours with the same material collapse into
  // one entry. Tests that need the number of images also ask QuadsDrawn, which divides the
  // vertices by the four corners of a quad.
  Materials Drawn() const { return manager->Mesh()->Renderer()->sharedMaterials(); }
  size_t QuadsDrawn() const { return manager->Mesh()->Mesh()->vertices().size() / 4; }

  Materials state{legacy_test::TexturedMaterial(16, 16), legacy_test::TexturedMaterial(16, 16),
                  legacy_test::TexturedMaterial(16, 16)};
};

TEST_F(UIManagerTest, StartingBuildsTheBatchAndAPixelCameraAwayFromTheOrigin) {
  // A position other than the one the manager takes at its start, so the check for (100, 0, 0)
  // below proves that starting moves it.
  manager->transform().SetPosition({5, 6, 7});
  EXPECT_EQ(manager->transform().childCount(), 0) << "nothing happens when it wakes";
  w.Step();

  engine::Transform* meshTransform = manager->transform().Find("UIMesh");
  engine::Transform* cameraTransform = manager->transform().Find("SpriteCamera");
  ASSERT_NE(meshTransform, nullptr);
  ASSERT_NE(cameraTransform, nullptr);
  EXPECT_EQ(manager->transform().position(), glm::vec3(100, 0, 0));
  EXPECT_EQ(meshTransform->position(), glm::vec3(100, 0, 0));
  EXPECT_EQ(meshTransform->gameObject().GetComponent<UIMesh>(), manager->Mesh().get());
  // The camera shows pixels 0..960 x 0..640 of the mesh (its own half-pixel centre included).
  EXPECT_EQ(cameraTransform->position(), glm::vec3(100 + 480.5f, 319.5f, 0));
  engine::Camera& camera = *manager->Camera()->m_Camera;
  // The orthographic size is half the visible height, 640 / 2 = 320, and the aspect is 960 / 640 =
  // 1.5. Together they make one unit of the mesh one screen pixel.
  EXPECT_FLOAT_EQ(camera.orthographicSize, 320.0f);
  EXPECT_FLOAT_EQ(camera.aspect(), 1.5f);
  EXPECT_EQ(camera.cullingMask, 1);
  EXPECT_EQ(camera.clearFlags, engine::CameraClearFlags::Nothing);
  EXPECT_FLOAT_EQ(camera.depth, 0.0f);

  // Layer 12 would turn the mask into 1 << 12 and the flag would turn on clearing. Both stay as
  // they were after a further frame, so callers must set parameters before the first step.
  manager->SetParameter(12, 3, true);
  w.Step();
  EXPECT_EQ(camera.cullingMask, 1) << "read only when the manager starts";
  EXPECT_EQ(camera.clearFlags, engine::CameraClearFlags::Nothing);
}

// No fixture and no SetParameter call here: layer 12, depth 3 and the solid clear can come from
// nowhere but the loaded scene. The mask is derived from the layer as 1 << 12.
TEST(UIManagerSceneTest, LayerDepthAndClearComeFromTheSceneObject) {
  RegisterAllTypes();
  engine::testing::TestWorld w;
  ASSERT_TRUE(w.LoadSceneFile(engine::testing::TestWorld::FixturesDir() / "legacy_ui/LegacyUi.scene.json"));
  w.Step();
  auto* manager = engine::GameObject::Find("UIManager")->GetComponent<UIManager>();
  ASSERT_NE(manager, nullptr);
  ASSERT_TRUE(manager->Mesh());
  EXPECT_EQ(manager->Mesh()->gameObject().layer(), 12);
  engine::Camera& camera = *manager->Camera()->m_Camera;
  EXPECT_EQ(camera.cullingMask, 1 << 12);
  EXPECT_FLOAT_EQ(camera.depth, 3.0f);
  EXPECT_EQ(camera.clearFlags, engine::CameraClearFlags::SolidColor);
  EXPECT_EQ(manager->transform().position(), glm::vec3(100, 0, 0));
}

TEST_F(UIManagerTest, SetParameterBeforeTheStartDecidesLayerDepthAndClearing) {
  // Called before the first step, while the parameters still count. The image is needed so that
  // the batch has something for the camera to draw.
  manager->SetParameter(6, 2, true);
  auto image = Add<UIImage>(1, {0, 0, 16, 16});
  image->SetTexture(state[0], {0, 0, 16, 16});
  w.Step();
  EXPECT_EQ(manager->Mesh()->gameObject().layer(), 6);
  EXPECT_EQ(manager->Camera()->m_Camera->cullingMask, 1 << 6);
  EXPECT_EQ(manager->Camera()->m_Camera->clearFlags, engine::CameraClearFlags::SolidColor);
  w.Step();
  // The UI camera draws the batch, and only it.
  bool drawn = false;
  // Records of other cameras are passed over, so the loop alone would succeed even if the UI
  // camera drew nothing. The drawn flag rules that out.
  for (const engine::DrawRecord& d : w->GetSystem<engine::RenderSystem>()->lastFrameDraws()) {
    if (d.camera != manager->Camera()->m_Camera.get()) continue;
    EXPECT_EQ(d.renderer, manager->Mesh()->Renderer().get());
    drawn = true;
  }
  EXPECT_TRUE(drawn);
}

TEST_F(UIManagerTest, OverlappingControlsBothTakeATouchThatBeginsInTheOverlap) {
  Button(1, {0, 0, 100, 100});
  Button(2, {50, 50, 100, 100});
  // The buttons share x and y 50..100, and (75, 75) lies in both. Each takes the press for itself,
  // so the lift makes two clicks, button 2 before button 1.
  Down(0, {75, 75});
  Up(0, {75, 75});
  EXPECT_EQ(screen->events, (std::vector<Event>{{2, UIClickButton::Click, 0, 0}, {1, UIClickButton::Click, 0, 0}}))
      << "the last added is asked first, and no control stops the walk";
}

TEST_F(UIManagerTest, EnableDecidesTouchesAndVisibleDecidesDrawing) {
  auto off = Button(1, {0, 0, 50, 50});
  off->SetEnable(false);
  auto hidden = Button(2, {100, 0, 50, 50});
  hidden->SetVisible(false);
  auto counted = std::make_shared<CountingControl>();
  counted->SetVisible(false);
  manager->Add(counted);

  // Each of the four touch calls runs one frame, which is where the count of 4 updates below comes
  // from.
  Down(0, {25, 25});
  Up(0, {25, 25});
  Down(1, {125, 25});
  Up(1, {125, 25});
  EXPECT_EQ(screen->events, (std::vector<Event>{{2, UIClickButton::Click, 0, 0}}))
      << "disabled: no touches; hidden: still touched";
  EXPECT_EQ(Drawn(), (Materials{state[UIButtonBase::Disabled]})) << "only the disabled button is drawn, as Disabled";
  EXPECT_EQ(counted->updates, 4) << "hidden controls are still updated";
  EXPECT_EQ(counted->draws, 0);

  // An enabled button whose state is Disabled draws nothing.
  off->SetEnable(true);
  // The state is written directly, bypassing SetEnable, to get an enabled button in the Disabled
  // state. The other button is visible again and at rest, so a single quad with the Normal
  // material remains.
  off->m_State = UIButtonBase::Disabled;
  hidden->SetVisible(true);
  w.Step();
  EXPECT_EQ(Drawn(), (Materials{state[UIButtonBase::Normal]}));
  EXPECT_EQ(QuadsDrawn(), 1u);
}

TEST_F(UIManagerTest, MinimumEdgesHitAndMaximumEdgesMissThroughTheClipToo) {
  // The block covers x 10..40 and y 20..60. A point on 10 or 20 hits and one on 40 or 60 misses,
  // so controls placed edge to edge never both claim a point on their shared edge.
  auto block = Add<UIBlock>(1, {10, 20, 30, 40});
  struct Case {
    glm::vec2 point;
    bool hit;
  };
  const Case cases[] = {{{10, 20}, true},  {{39.9f, 59.9f}, true}, {{40, 30}, false},
                        {{20, 60}, false}, {{9.9f, 30}, false},    {{20, 19.9f}, false}};
  for (const Case& c : cases) EXPECT_EQ(block->PtInRect(c.point), c.hit) << c.point.x << ", " << c.point.y;
  // The clip leaves x 10..20 and y 20..30 of the block. (20, 25) is inside the block itself but on
  // the clip's far edge, and it hits again once the clip is cleared.
  block->SetClip({0, 0, 20, 30});
  EXPECT_TRUE(block->PtInRect({19.9f, 29.9f}));
  EXPECT_FALSE(block->PtInRect({20, 25})) << "the clip's maximum edge misses";
  block->ClearClip();
  EXPECT_TRUE(block->PtInRect({20, 25}));
}

TEST_F(UIManagerTest, BlocksAndImagesAnswerEveryPhaseInsideAndRaiseNothing) {
  Down(0, {20, 20});
  EXPECT_FALSE(Answer(0)) << "an empty manager takes nothing";
  Up(0, {20, 20});

  Add<UIBlock>(1, {0, 0, 50, 50});
  Add<UIImage>(2, {200, 0, 50, 50});
  // The first point lies in the block and the second in the image, so both kinds go through the
  // same phases.
  for (glm::vec2 p : {glm::vec2(20, 20), glm::vec2(220, 20)}) {
    SCOPED_TRACE(p.x);
    std::vector<bool> answers;
    Down(1, p);
    answers.push_back(Answer(1));
    Hold();  // Stationary
    answers.push_back(Answer(1));
    Move(1, p + glm::vec2(1, 1));
    answers.push_back(Answer(1));
    Up(1, p);
    answers.push_back(Answer(1));
    // Finger 1 has already ended, so cancelling needs a fresh press. Its answer is the fifth,
    // after those for Began, Stationary, Moved and Ended.
    Down(2, p);
    Cancel(2);
    answers.push_back(Answer(2));
    EXPECT_EQ(answers, std::vector<bool>(5, true));
  }
  Down(3, {100, 100});
  EXPECT_FALSE(Answer(3));
  EXPECT_TRUE(screen->events.empty());
}

TEST_F(UIManagerTest, ControlsDrawInTheOrderAddedIntoOneBatch) {
  auto a = legacy_test::TexturedMaterial(16, 16);
  auto b = legacy_test::TexturedMaterial(16, 16);
  const std::shared_ptr<engine::Material> order[] = {a, a, b, a};
  std::vector<std::shared_ptr<UIImage>> images;
  for (int i = 0; i < 4; ++i) {
    images.push_back(Add<UIImage>(i, {20.0f * static_cast<float>(i), 0, 16, 16}));
    images.back()->SetTexture(order[i], {0, 0, 16, 16});
  }
  // The list now reads 0, 1, 2, 3, 0 with materials a, a, b, a, a. That makes three runs, a, b, a,
  // but five quads.
  manager->Add(images[0]);  // twice in the list: drawn twice
  w.Step();
  EXPECT_EQ(Drawn(), (Materials{a, b, a}));
  EXPECT_EQ(QuadsDrawn(), 5u);
  EXPECT_EQ(manager->Mesh()->Mesh()->vertices()[4].x, 20.0f) << "second image's top-left";

  // Leaves 1, 2, 3, 0. The batch now begins with image 1 at x 20, which shows that the front entry
  // went and the one at the end stayed.
  manager->Remove(images[0]);  // the first occurrence
  w.Step();
  EXPECT_EQ(Drawn(), (Materials{a, b, a}));
  EXPECT_EQ(manager->Mesh()->Mesh()->vertices()[0].x, 20.0f);
  manager->RemoveAll();
  w.Step();
  EXPECT_TRUE(manager->Mesh()->Mesh()->vertices().empty());
}

// A screen that takes a control away while it reacts to that control's event.
class RemovingScreen : public legacy_test::RecordingScreen {
 public:
  std::shared_ptr<UIControl> victim;
  // Records first, then removes, so the event is kept even when the victim is the control
  // reporting it. Later events ask to remove the same control again, which must do no harm once it
  // is out of the list.
  void HandleEvent(UIControl& control, int command, float wparam, float lparam) override {
    RecordingScreen::HandleEvent(control, command, wparam, lparam);
    if (victim) manager->Remove(victim);
  }
};

TEST_F(UIManagerTest, AHandlerMayRemoveControlsWhileTheyReport) {
  auto* remover = w.CreateWith<RemovingScreen>("Remover");
  // The fixture's screen lets go of the manager so that the remover alone hands on the touches.
  screen->manager = nullptr;
  remover->manager = engine::Ref<UIManager>(manager);
  manager->SetUIHandler(remover);
  auto first = Button(1, {0, 0, 50, 50});
  Button(2, {0, 0, 50, 50});
  remover->victim = first;
  Down(0, {10, 10});
  // Button 2 is asked first and its click removes button 1 in the middle of the walk. Button 1
  // still clicks, making two events. The second tap reaches button 2 alone, making three.
  Up(0, {10, 10});
  EXPECT_EQ(remover->events.size(), 2u) << "the walk goes on over the controls it started with";
  Down(0, {10, 10});
  Up(0, {10, 10});
  EXPECT_EQ(remover->events.size(), 3u);
}

TEST_F(UIManagerTest, EventsWithoutAHandlerAreDropped) {
  Button(1, {0, 0, 50, 50});
  // Destroys the handler while the manager still refers to it. The click that follows must neither
  // crash nor find its way to the pump, which becomes the handler only further down.
  engine::DestroyImmediate(screen);
  auto* pump = w.CreateWith<legacy_test::RecordingScreen>("Pump");
  pump->manager = engine::Ref<UIManager>(manager);  // hands on touches but is not the handler
  Down(0, {10, 10});
  Up(0, {10, 10});
  EXPECT_TRUE(pump->events.empty());
  manager->SetUIHandler(pump);
  Down(0, {10, 10});
  Up(0, {10, 10});
  EXPECT_EQ(pump->events.size(), 1u);
}

}  // namespace
