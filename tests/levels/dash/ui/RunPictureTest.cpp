// The run as the player sees it, drawn offscreen at the menu, in a run and at the end board.
// Each picture is checked for what must be in it by drawing the same frame again (the game
// held still) with those things taken away: the pixels must change where the camera puts
// the soldier and where each control or board sits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/RenderSystem.h"
#include "tests/levels/dash/ui/RunSceneFixture.h"

namespace {

using run_ui_test::RunSceneTest;

class RunPicture : public RunSceneTest {
 protected:
  RunPicture() : RunSceneTest(engine::GraphicsMode::Offscreen) {}

  void LoadRunUndrawn() {
    LoadRun();
    DrawCameras(false);
  }
  ~RunPicture() override { engine::Time::SetTimeScale(1.0f); }
  void ExpectDrawn(const std::vector<std::string>& controls, bool soldierInView = true) {
    ExpectPlayDrawn(controls, {.soldier = soldierInView});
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
