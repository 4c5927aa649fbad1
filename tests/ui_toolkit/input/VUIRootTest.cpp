// The UI root: its children, the logical screen and UI camera, touches converted to UI units.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/testing/TestWorld.h"
#include "ui_toolkit/controls/VUIButtonSliderCallBack.h"
#include "ui_toolkit/input/VUI.h"
#include "ui_toolkit/input/VUIControlImpl.h"
#include "ui_toolkit/input/VUIInputManager.h"

namespace {

engine::testing::TestWorldOptions ScreenOf(int w, int h) {
  engine::testing::TestWorldOptions o;
  o.screenWidth = w;
  o.screenHeight = h;
  return o;
}

// Consumes touches in its rectangle and reports where and by which finger they landed.
class Pad : public VUIControlImpl {
 public:
  bool HandleInput(VUIInput input) override {
    if (!PtInControl(input.position)) return false;
    PostEvent(this, input.fingerId, input.position.x, input.position.y, nullptr);
    return true;
  }
};

// A screen as the game writes one: finds its root when it starts, offers every touch of the
// frame's snapshot each frame.
class PadScreen : public engine::Component, public VUIHandler {
 public:
  struct Event {
    std::string control;
    int32_t type;
    float x, y;
  };
  std::vector<Event> events;
  VUI* ui = nullptr;
  std::string rootName = "VUI";
  void Start() override {
    ui = VUI::Instance(rootName);
    if (ui) ui->SetHandler(this);
  }
  void Update() override {
    for (const VUIInput& input : VUIInputManager::GetInput()) ui->HandleInput(input);
  }
  void HandleEvent(VUIControl* control, int32_t eventType, float wparam, float lparam, engine::Object*) override {
    events.push_back({control->name(), eventType, wparam, lparam});
  }
};

VUI* MakeRoot(engine::testing::TestWorld& w, bool landscape, int layer = engine::LayerMask::UI, int depth = 3,
              const std::string& name = "VUI", bool modal = false) {
  auto* go = w.Create(name);
  go->SetActive(false);  // fields first, as a scene sets them before the root wakes
  auto* ui = go->AddComponent<VUI>();
  ui->landscape = landscape;
  ui->layer = layer;
  ui->depth = depth;
  ui->modal = modal;
  go->SetActive(true);
  return ui;
}

// A page over the screen, as the ad page is: its own root pumped by itself, closed (its
// object switched off) by a touch on its close pad.
class ClosingPage : public PadScreen {
 public:
  void HandleEvent(VUIControl* control, int32_t eventType, float wparam, float lparam, engine::Object* data) override {
    PadScreen::HandleEvent(control, eventType, wparam, lparam, data);
    gameObject().SetActive(false);
  }
};

Pad* AddPad(VUI* ui, const std::string& name, glm::vec3 position, glm::vec2 size) {
  auto* go = engine::GameObject::Create(name);
  go->transform().SetParent(&ui->vuiControlManager->transform(), false);
  go->transform().SetLocalPosition(position);
  auto* pad = go->AddComponent<Pad>();
  pad->size = size;
  return pad;
}

}  // namespace

TEST(VUICamera, LogicalScreenFollowsTheLargerSide) {
  engine::testing::TestWorld w;
  struct Case {
    int sw, sh;
    int width, height;
    bool hd;
  } cases[] = {
      {640, 1136, 640, 1136, true}, {1136, 640, 640, 1136, true},  {1135, 640, 768, 1024, true},
      {1001, 700, 768, 1024, true}, {2048, 1536, 768, 1024, true}, {1000, 600, 640, 960, true},
      {901, 600, 640, 960, true},   {960, 640, 640, 960, true},    {900, 600, 320, 480, false},
      {480, 320, 320, 480, false},
  };
  for (const Case& c : cases) {
    engine::Screen::SetResolution(c.sw, c.sh);
    int width = 0, height = 0;
    bool hd = false;
    VUICamera::GetScreenInfo(width, height, hd);
    EXPECT_EQ(width, c.width) << c.sw << "x" << c.sh;
    EXPECT_EQ(height, c.height) << c.sw << "x" << c.sh;
    EXPECT_EQ(hd, c.hd) << c.sw << "x" << c.sh;
  }
}

TEST(VUI, IsRetinaFromNineSixtyByFourForty) {
  engine::testing::TestWorld w;
  struct Case {
    int sw, sh;
    bool retina;
  } cases[] = {{640, 960, true}, {960, 640, true}, {639, 960, false}, {960, 639, false}, {2048, 1536, true}};
  for (const Case& c : cases) {
    engine::Screen::SetResolution(c.sw, c.sh);
    EXPECT_EQ(VUI::IsRetina(), c.retina) << c.sw << "x" << c.sh;
  }
}

TEST(VUI, WakingBuildsMissingChildrenAndSnapsTheRootToWholeUnits) {
  engine::testing::TestWorld w;
  auto* go = w.Create("VUI");
  go->transform().SetPosition({10.7f, -3.2f, 5.9f});
  go->transform().SetLocalEulerAngles({0, 0, 30});
  go->transform().SetLocalScale({2, 2, 2});
  auto* existing = w.Create("VUICamera");
  existing->transform().SetParent(&go->transform());
  auto* ui = go->AddComponent<VUI>();

  EXPECT_EQ(go->transform().position(), glm::vec3(10, -3, 5));
  EXPECT_EQ(go->transform().localScale(), glm::vec3(1));
  EXPECT_FLOAT_EQ(go->transform().rotation().w, 1.0f);
  ASSERT_TRUE(ui->vuiCamera);
  EXPECT_EQ(&ui->vuiCamera->gameObject(), existing) << "an existing child is reused";
  EXPECT_NE(existing->GetComponent<engine::Camera>(), nullptr);
  ASSERT_TRUE(ui->vuiControlManager);
  ASSERT_TRUE(ui->vuiMeshManager);
  EXPECT_EQ(&ui->vuiControlManager->gameObject(), &ui->vuiMeshManager->gameObject());
  EXPECT_EQ(ui->vuiControlManager->gameObject().name(), "VUIControl");
  EXPECT_EQ(go->transform().childCount(), 2);
  EXPECT_EQ(VUI::Instance("VUI"), ui);
  EXPECT_EQ(VUI::Instance("Nothing"), nullptr);
}

TEST(VUI, UiCameraShowsTheLogicalScreenWithItsOwnAspect) {
  // A 16:9 device whose larger side selects the 768 x 1024 screen, turned to landscape.
  engine::testing::TestWorld w(ScreenOf(1280, 720));
  VUI* ui = MakeRoot(w, true, engine::LayerMask::UI, 3);
  w.Step();
  engine::Camera* cam = ui->vuiCamera->camera();
  ASSERT_NE(cam, nullptr);
  EXPECT_TRUE(cam->orthographic);
  EXPECT_FLOAT_EQ(cam->orthographicSize, 192.0f);    // 384 units high
  EXPECT_FLOAT_EQ(cam->aspect(), 1024.0f / 768.0f);  // 512 units wide, stretched over the device
  EXPECT_EQ(cam->cullingMask, 1 << engine::LayerMask::UI);
  EXPECT_EQ(cam->clearFlags, engine::CameraClearFlags::Depth);
  EXPECT_FLOAT_EQ(cam->nearClipPlane, -300.0f);
  EXPECT_FLOAT_EQ(cam->farClipPlane, 128.0f);
  EXPECT_FLOAT_EQ(cam->depth, 3.0f);
  EXPECT_EQ(ui->vuiCamera->transform().localPosition(), glm::vec3(0.25f, -0.25f, 0));

  // The device's corners are the UI area's corners, whatever the device's own shape.
  glm::vec3 topRight = cam->ScreenToWorldPoint({1280, 720, cam->nearClipPlane});
  EXPECT_NEAR(topRight.x, 256.25f, 1e-3);
  EXPECT_NEAR(topRight.y, 191.75f, 1e-3);

  engine::Screen::SetResolution(480, 320);
  ui->vuiCamera->Initialize(false, 31, 0);
  EXPECT_FLOAT_EQ(cam->orthographicSize, 240.0f);
  EXPECT_EQ(ui->vuiCamera->transform().localPosition(), glm::vec3(0.5f, -0.5f, 0));
  EXPECT_EQ(static_cast<uint32_t>(cam->cullingMask), 1u << 31);
}

TEST(VUI, TouchesReachControlsInUiUnitsAndTheHandlerInsideTheSameCall) {
  // 960 x 640 landscape: HD, two device pixels per UI unit, a 480 x 320 unit screen.
  engine::testing::TestWorld w(ScreenOf(960, 640));
  VUI* ui = MakeRoot(w, true);
  AddPad(ui, "Fire", {100, 50, 0}, {20, 20});
  AddPad(ui, "Cover", {105, 55, -1}, {4, 4});
  auto* screen = w.CreateWith<PadScreen>("Screen");
  w.Step();

  w.input().PointerDown(2, {680, 420});  // (100.25, 49.75) in UI units
  w.input().PointerDown(5, {200, 100});  // far from both pads
  w.Step();
  ASSERT_EQ(screen->events.size(), 1u);
  EXPECT_EQ(screen->events[0].control, "Fire");
  EXPECT_EQ(screen->events[0].type, 2);
  EXPECT_NEAR(screen->events[0].x, 100.25f, 1e-3);
  EXPECT_NEAR(screen->events[0].y, 49.75f, 1e-3);

  w.input().PointerMove(2, {700, 400});  // (110.25, 39.75): just past the right and bottom edges
  w.input().PointerUp(5, {200, 100});
  w.Step();
  EXPECT_EQ(screen->events.size(), 1u);
  // Where the pads overlap, the nearer one takes the touch.
  w.input().PointerDown(3, {690, 430});  // (105.25, 54.75)
  w.Step();
  ASSERT_EQ(screen->events.size(), 2u);
  EXPECT_EQ(screen->events[1].control, "Cover");
}

TEST(VUI, ACancelledDragEndsWhereTheFingerWasInUiUnits) {
  engine::testing::TestWorld w(ScreenOf(960, 640));
  VUI* ui = MakeRoot(w, true);
  auto* go = engine::GameObject::Create("Knob");
  go->transform().SetParent(&ui->vuiControlManager->transform(), false);
  go->transform().SetLocalPosition({100, 50, 0});
  auto* knob = go->AddComponent<VUIButtonSliderCallBack>();
  knob->size = {20, 20};
  std::vector<VUIInput> ends;
  knob->end_delegate = [&](VUIInput in) { ends.push_back(in); };
  w.CreateWith<PadScreen>("Screen");
  w.Step();

  w.input().PointerDown(2, {680, 420});  // (100.25, 49.75) in UI units
  w.Step();
  w.input().PointerMove(2, {700, 400});  // (110.25, 39.75)
  w.Step();
  w.input().PointerCancel(2);
  w.Step();
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].fingerId, 2);
  EXPECT_EQ(ends[0].inputType, VUIInputType::Ended);
  EXPECT_NEAR(ends[0].position.x, 110.25f, 1e-3);
  EXPECT_NEAR(ends[0].position.y, 39.75f, 1e-3);
  EXPECT_FALSE(knob->pressed);
  EXPECT_EQ(knob->fingerId, -1);
}

TEST(VUI, KeyboardPseudoTouchUsesTheKeyCodeAsFinger) {
  engine::testing::TestWorld w(ScreenOf(960, 640));
  VUI* ui = MakeRoot(w, true);
  AddPad(ui, "Pad", {0, 0, 0}, {40, 40});
  auto* screen = w.CreateWith<PadScreen>("Screen");
  w.Step();
  EXPECT_FALSE(ui->HandleKeyboard(engine::KeyCode::Space, 480, 320));  // not pressed this frame
  w.input().KeyDown(engine::KeyCode::Space);
  w.Step();
  EXPECT_TRUE(ui->HandleKeyboard(engine::KeyCode::Space, 480, 320));
  w.Step();
  EXPECT_FALSE(ui->HandleKeyboard(engine::KeyCode::Space, 480, 320));  // held, neither down nor up
  ASSERT_EQ(screen->events.size(), 1u);
  EXPECT_EQ(screen->events[0].type, static_cast<int32_t>(engine::KeyCode::Space));
}

TEST(VUIMeshManager, ActiveRenderersMoveToTheUiLayerWhenTheRootStarts) {
  engine::testing::TestWorld w;
  VUI* ui = MakeRoot(w, false, 7);
  auto under = [&](const std::string& name, engine::Transform* parent) {
    auto* go = engine::GameObject::Create(name);
    go->transform().SetParent(parent, false);
    go->AddComponent<engine::MeshFilter>();
    go->AddComponent<engine::MeshRenderer>();
    return go;
  };
  engine::Transform* top = &ui->vuiControlManager->transform();
  auto* shown = under("Shown", top);
  auto* deep = under("Deep", &shown->transform());
  auto* hiddenParent = engine::GameObject::Create("Hidden");
  hiddenParent->transform().SetParent(top, false);
  auto* hidden = under("InHidden", &hiddenParent->transform());
  hiddenParent->SetActive(false);
  w.Step();
  EXPECT_EQ(shown->layer(), 7);
  EXPECT_EQ(deep->layer(), 7);
  EXPECT_EQ(hidden->layer(), 0);
  auto* later = under("Later", top);
  w.Step();
  EXPECT_EQ(later->layer(), 0);
}

TEST(VUI, AModalRootTakesTheTouchesOfEveryFrameItShowsIn) {
  for (const bool pageFirst : {true, false}) {
    SCOPED_TRACE(pageFirst ? "the page takes the snapshot first" : "the screen takes it first");
    engine::testing::TestWorld w(ScreenOf(960, 640));
    PadScreen* screen = nullptr;
    ClosingPage* page = nullptr;
    auto makeScreen = [&] {
      AddPad(MakeRoot(w, true), "Button", {0, 0, 0}, {40, 40});
      screen = w.CreateWith<PadScreen>("Screen");
    };
    auto makePage = [&] {
      VUI* root = MakeRoot(w, true, engine::LayerMask::UI, 100, "Page", true);
      AddPad(root, "Close", {100, 0, 0}, {40, 40});
      page = root->gameObject().AddComponent<ClosingPage>();
      page->rootName = "Page";
    };
    // Objects update in the order they were made.
    if (pageFirst) makePage();
    makeScreen();
    if (!pageFirst) makePage();
    w.Step();

    w.input().PointerDown(1, {480, 320});  // on the screen's button, under the page
    w.Step();
    w.input().PointerUp(1, {480, 320});
    w.Step();
    EXPECT_TRUE(screen->events.empty());

    // One finger closes the page while another lands on the button in the same frame.
    w.input().PointerDown(2, {680, 320});
    w.input().PointerDown(3, {480, 320});
    w.Step();
    ASSERT_EQ(page->events.size(), 1u);
    EXPECT_FALSE(page->gameObject().activeSelf());
    EXPECT_TRUE(screen->events.empty()) << "the frame the page closed in is still its own";

    w.Step();  // the finger rests on the button: the screen has its touches back
    ASSERT_EQ(screen->events.size(), 1u);
    EXPECT_EQ(screen->events[0].control, "Button");
  }
}
