// The run as the player sees it, drawn offscreen at the menu, in a run and at the end board.
// Each picture is checked for what must be in it by drawing the same frame again (the game
// held still) with those things taken away: the pixels must change where the camera puts
// the soldier and where each control or board sits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "tests/levels/dash/ui/RunSceneFixture.h"

namespace {

using run_ui_test::RunSceneTest;

class RunPicture : public RunSceneTest {
 protected:
  RunPicture() : RunSceneTest(engine::GraphicsMode::Offscreen) {}

  // The frames in between are not looked at: drawing the run's world in software under the
  // sanitizers costs about half a second a frame, so the cameras draw only the pictures.
  void LoadRunUndrawn() {
    LoadRun();
    Draw(false);
  }
  static void Draw(bool on) {
    for (engine::Camera* camera : engine::FindObjectsOfType<engine::Camera>()) camera->SetEnabled(on);
  }
  ~RunPicture() override { engine::Time::SetTimeScale(1.0f); }

  // Where the camera puts the soldier's chest on the screen.
  glm::vec2 SoldierOnScreen() const {
    auto* camera = engine::GameObject::Find("Main Camera")->GetComponent<engine::Camera>();
    const glm::vec3 chest = GameMain::CurrentPlayer->transform().position() + glm::vec3(0.0f, 1.1f, 0.0f);
    const glm::vec3 p = camera->WorldToScreenPoint(chest);
    return {p.x, p.y};
  }
  void ShowSoldier(bool on) {
    for (engine::Renderer* r : GameMain::CurrentPlayer->GetComponentsInChildren<engine::Renderer>()) r->SetEnabled(on);
  }

  // Holds the game still, draws the frame, takes away the soldier and `controls`, draws it
  // again, and checks that the soldier and each control were in the first picture; then puts
  // everything back.
  void ExpectDrawn(const std::vector<std::string>& controls, bool soldierInView = true) {
    engine::Time::SetTimeScale(0.0f);
    Draw(true);
    w.Step();
    const screens_test::ScreenPicture with(w);
    EXPECT_GT(with.LitShare(), 0.4) << "the world fills the frame";
    const glm::vec2 soldier = SoldierOnScreen();
    if (soldierInView) {
      EXPECT_GT(soldier.x, 0.0f);
      EXPECT_LT(soldier.x, 960.0f);
      EXPECT_GT(soldier.y, 0.0f);
      EXPECT_LT(soldier.y, 640.0f);
    }
    std::vector<glm::vec2> points;
    for (const std::string& path : controls) {
      ASSERT_TRUE(Active(path)) << path << " is not shown";
      points.push_back(ScreenPointOf(path));
      UI(path)->SetActive(false);
    }
    ShowSoldier(false);
    w.Step();
    const screens_test::ScreenPicture without(w);
    if (soldierInView) {
      EXPECT_GT(without.DifferingAround(with, soldier, 6), 40) << "no soldier where the camera puts him";
    }
    for (size_t i = 0; i < controls.size(); ++i)
      EXPECT_GT(without.DifferingAround(with, points[i], 6), 30) << controls[i] << " is not drawn";
    for (const std::string& path : controls) UI(path)->SetActive(true);
    ShowSoldier(true);
    Draw(false);
    engine::Time::SetTimeScale(1.0f);
  }
};

TEST_F(RunPicture, TheMenuTheRunAndTheEndBoardShowWhatTheyMust) {
  ASSERT_TRUE(w->GetSystem<engine::RenderSystem>()->hasDevice());
  LoadRunUndrawn();
  ToMenu();
  StepGame(0.8f);  // the menu's panel has come down
  {
    SCOPED_TRACE("menu");
    ExpectDrawn({"VUIControl/Menu/Play", "VUIControl/Menu/Shop", "VUIControl/Menu/Bank", "VUIControl/Menu/Option"});
  }

  Play();
  Land();
  StepGame(1.0f);
  {
    SCOPED_TRACE("run");
    ExpectDrawn({"VUIControl/JoystickA", "VUIControl/JoystickB", "VUIControl/Jump", "VUIControl/Dodge",
                 "VUIControl/BloodBar/Hearts/Heart0", "VUIControl/Prompt", "VUIControl/WeaponsChange/Ammo"});
  }

  Die();
  w.Step(3);
  {
    SCOPED_TRACE("end board");
    // The camera stopped where he fell: he may be out of view.
    ExpectDrawn({"VUIControl/EndBroad/PlayAgain", "VUIControl/EndBroad/Menu", "VUIControl/EndBroad/DistanceLabel",
                 "VUIControl/EndBroad/CoinLabel"},
                false);
  }
}

}  // namespace
