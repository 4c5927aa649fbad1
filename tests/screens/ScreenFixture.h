#pragma once
// A screen as a player meets it: its real scene file loaded into a test world of the desktop
// window's size (960 x 640, landscape HD), touches put on the device at the screen point of a
// named control and taken by the screen through the frame's snapshot, the sounds the screen
// asks for on the menu audio object recorded, and the picture read back when the world draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/RegisterAll.h"
#include "audio/VAudioController.h"
#include "data/DataCenter.h"
#include "data/GameMain.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TestWorld.h"
#include "screens/frame/UIScreenFrame.h"
#include "screens/frame/UtilUIUpdateAttribute.h"
#include "screens/medals/UtilMedalPrompt.h"
#include "ui_toolkit/controls/VUIFade.h"
#include "ui_toolkit/input/VUI.h"

namespace screens_test {

inline engine::testing::TestWorldOptions DesktopWindow(engine::GraphicsMode graphics = engine::GraphicsMode::Null) {
  engine::testing::TestWorldOptions o;
  o.screenWidth = 960;
  o.screenHeight = 640;
  o.graphics = graphics;
  return o;
}

// How many captured lines hold `fragment`.
inline int LinesContaining(const engine::LogCapture& log, std::string_view fragment) {
  return static_cast<int>(std::count_if(log.lines().begin(), log.lines().end(), [&](const engine::LogLine& l) {
    return l.text.find(fragment) != std::string::npos;
  }));
}

// The drawn screen of an offscreen world.
class ScreenPicture {
 public:
  explicit ScreenPicture(engine::testing::TestWorld& w)
      : width_(w->app().screenWidth),
        height_(w->app().screenHeight),
        pixels_(w->GetSystem<engine::RenderSystem>()->ReadScreen()) {}

  // The share of pixels brighter than the darkest background a screen uses.
  double LitShare() const {
    size_t lit = 0;
    for (const engine::Color32& p : pixels_)
      if (p.r + p.g + p.b > 90) ++lit;
    return pixels_.empty() ? 0.0 : static_cast<double>(lit) / static_cast<double>(pixels_.size());
  }
  // How many pixels in a square of `radius` around a point differ from `other`'s.
  int DifferingAround(const ScreenPicture& other, glm::vec2 point, int radius) const {
    int differing = 0;
    for (int y = static_cast<int>(point.y) - radius; y <= static_cast<int>(point.y) + radius; ++y)
      for (int x = static_cast<int>(point.x) - radius; x <= static_cast<int>(point.x) + radius; ++x) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) continue;
        const size_t i = static_cast<size_t>(y * width_ + x);
        const engine::Color32 &a = pixels_[i], &b = other.pixels_[i];
        differing += a.r != b.r || a.g != b.g || a.b != b.b;
      }
    return differing;
  }

 private:
  int width_, height_;
  std::vector<engine::Color32> pixels_;
};

class ScreenTest : public ::testing::Test {
 protected:
  explicit ScreenTest(engine::testing::TestWorldOptions options = DesktopWindow()) : w(std::move(options)) {
    RegisterAllTypes();
    DataCenter::Reset();
    UtilUIUpdateAttribute::ResetNavigation();
    UtilMedalPrompt::ResetQueue();
  }
  ~ScreenTest() override {
    DataCenter::Reset();
    UtilUIUpdateAttribute::ResetNavigation();
    UtilMedalPrompt::ResetQueue();
  }

  // The game's scene of that name, from content/scenes, loaded now; its Start runs at the next step.
  bool Load(const std::string& scene) { return w.LoadScene(scene); }
  // A scene file of tests/fixtures/screens.
  bool LoadFixture(const std::string& file, const std::string& name) {
    return w.LoadSceneFile(engine::testing::TestWorld::FixturesDir() / "screens" / file, name);
  }
  // Names scenes the build will hold once they are made, so that a fade toward one runs and
  // the load request reaches the engine (which then finds no file and keeps the scene).
  void AddToBuildList(const std::vector<std::string>& names) {
    std::vector<std::string> list = w->buildList();
    for (const std::string& n : names)
      if (std::find(list.begin(), list.end(), n) == list.end()) list.push_back(n);
    w->SetBuildList(std::move(list));
  }
  // Takes scenes out of this world's build list, to stand for a target the build lacks.
  void RemoveFromBuildList(const std::vector<std::string>& names) {
    std::vector<std::string> list = w->buildList();
    for (const std::string& n : names) list.erase(std::remove(list.begin(), list.end(), n), list.end());
    w->SetBuildList(std::move(list));
  }

  // Runs the screen's start and lets its fade-in end, so touches reach the controls.
  void Open() {
    w.Step();
    sounds.clear();
    RecordSounds();
    w.StepSeconds(VUIFade().fadeInTime + 0.05f);
  }

  // The object at `path` below the root "VUI", active or not.
  engine::GameObject* UI(const std::string& path) const {
    engine::GameObject* root = engine::GameObject::Find("VUI");
    engine::Transform* t = root ? root->transform().Find(path) : nullptr;
    return t ? &t->gameObject() : nullptr;
  }
  template <class T>
  T* UIComponent(const std::string& path) const {
    engine::GameObject* go = UI(path);
    return go ? go->GetComponent<T>() : nullptr;
  }
  ::VUIFade& VUIFade() const {
    ::VUIFade* fade = UIComponent<::VUIFade>("VUIControl/Fade");
    EXPECT_NE(fade, nullptr) << "the scene has no VUIControl/Fade";
    return *fade;
  }

  // Device pixels (from the bottom left) of a point in UI world units.
  glm::vec2 ScreenPoint(glm::vec3 uiWorld) const {
    engine::GameObject* cam = UI("VUICamera");
    EXPECT_NE(cam, nullptr);
    glm::vec3 p = cam->GetComponent<engine::Camera>()->WorldToScreenPoint(uiWorld);
    return {p.x, p.y};
  }
  glm::vec2 ScreenPointOf(const std::string& path) const {
    engine::GameObject* go = UI(path);
    EXPECT_NE(go, nullptr) << path;
    return go ? ScreenPoint(go->transform().position()) : glm::vec2(0.0f);
  }

  // A tap on the named control: finger down for one frame, up the next.
  void Click(const std::string& path, int finger = 1) {
    const glm::vec2 p = ScreenPointOf(path);
    w.input().PointerDown(finger, p);
    w.Step();
    w.input().PointerUp(finger, p);
    w.Step();
  }
  // Presses the named control, moves the finger by `uiUnits` (UI units) in `steps` moves, releases.
  void Drag(const std::string& path, glm::vec2 uiUnits, int steps = 4, int finger = 1) {
    const glm::vec2 from = ScreenPointOf(path);
    const glm::vec2 to = ScreenPoint(UI(path)->transform().position() + glm::vec3(uiUnits, 0.0f));
    w.input().PointerDown(finger, from);
    w.Step();
    for (int i = 1; i <= steps; ++i) {
      w.input().PointerMove(finger, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
      w.Step();
    }
    w.input().PointerUp(finger, to);
    w.Step();
  }

  // Records every sound the screens ask the menu audio object for from now on (the object
  // the screen's start made or found).
  void RecordSounds() {
    if (VAudioController* audio = UIScreenFrame::MenuAudio())
      audio->SetAudioEventPlayDelegate([this](std::string& name) { sounds.push_back(name); });
  }

  // The loaded scene that is not the persistent one.
  std::string ActiveScene() const { return engine::SceneManager::GetActiveScene().name(); }

  // Steps past a fade-out so that its load is processed.
  void FinishFadeOut() { w.StepSeconds(VUIFade().fadeOutTime + 0.1f); }

  // ---- pictures of a level in play ----
  // The scene's cameras on or off: tests of a 3D level draw only the frames they look at, since
  // the world drawn in software under the sanitizers costs about half a second a frame.
  static void DrawCameras(bool on) {
    for (engine::Camera* camera : engine::FindObjectsOfType<engine::Camera>()) camera->SetEnabled(on);
  }
  // Where the world's camera puts the soldier's chest on the screen.
  static glm::vec2 SoldierOnScreen() {
    auto* camera = engine::GameObject::Find("Main Camera")->GetComponent<engine::Camera>();
    const glm::vec3 p =
        camera->WorldToScreenPoint(GameMain::CurrentPlayer->transform().position() + glm::vec3(0.0f, 1.1f, 0.0f));
    return {p.x, p.y};
  }
  static void ShowSoldier(bool on) {
    for (engine::Renderer* r : GameMain::CurrentPlayer->GetComponentsInChildren<engine::Renderer>()) r->SetEnabled(on);
  }
  struct PlayPictureCheck {
    bool soldier = true;     // false where the camera may have lost him (a frozen end board)
    int radius = 6;          // of the square looked at around each point, in pixels
    int soldierPixels = 40;  // more than this many must change where the soldier is taken away
    int controlPixels = 30;  // likewise for each control
  };
  // Holds the game still and draws the frame, then draws it again without the soldier (when
  // checked) and `controls`: each must have been in the first picture where the camera or the
  // touch path puts it. Everything is put back afterwards and the cameras are off again.
  void ExpectPlayDrawn(const std::vector<std::string>& controls, const PlayPictureCheck& check) {
    const float scale = engine::Time::timeScale();
    engine::Time::SetTimeScale(0.0f);
    DrawCameras(true);
    w.Step();
    const ScreenPicture with(w);
    EXPECT_GT(with.LitShare(), 0.4) << "the world fills the frame";
    const glm::vec2 chest = SoldierOnScreen();
    if (check.soldier) {
      EXPECT_GT(chest.x, 0.0f);
      EXPECT_LT(chest.x, static_cast<float>(w->app().screenWidth));
      EXPECT_GT(chest.y, 0.0f);
      EXPECT_LT(chest.y, static_cast<float>(w->app().screenHeight));
    }
    std::vector<glm::vec2> points;
    for (const std::string& path : controls) {
      ASSERT_TRUE(UI(path) && UI(path)->activeInHierarchy()) << path << " is not shown";
      points.push_back(ScreenPointOf(path));
      UI(path)->SetActive(false);
    }
    if (check.soldier) ShowSoldier(false);
    w.Step();
    const ScreenPicture without(w);
    if (check.soldier) {
      EXPECT_GT(without.DifferingAround(with, chest, check.radius), check.soldierPixels)
          << "no soldier where the camera puts him";
    }
    for (size_t i = 0; i < controls.size(); ++i)
      EXPECT_GT(without.DifferingAround(with, points[i], check.radius), check.controlPixels)
          << controls[i] << " is not drawn";
    for (const std::string& path : controls) UI(path)->SetActive(true);
    ShowSoldier(true);
    DrawCameras(false);
    engine::Time::SetTimeScale(scale);
  }

  engine::testing::TestWorld w;
  std::vector<std::string> sounds;
};

}  // namespace screens_test
