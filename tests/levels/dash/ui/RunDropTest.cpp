// Where the player comes down: dropped by the intro helicopter however long the menu waited,
// and put back at the start by the end board's restart, he lands on a roof and runs on it.
#include <gtest/gtest.h>

#include "tests/levels/dash/ui/RunSceneFixture.h"

namespace {

using run_ui_test::RunSceneTest;

class RunDrop : public RunSceneTest {
 protected:
  // Nothing pressed for `seconds`: the soldier must still be alive and running (a gap's kill box
  // would have killed him, a wall would have stopped him).
  void WaitAndExpectHimRunning(float seconds) {
    StepGame(seconds);
    EXPECT_FALSE(Property()->IsDead()) << "died at x " << PlayerX();
    EXPECT_EQ(Contral()->CurrentState, ContralBase::STATE_CONTRAL::RUN);
    EXPECT_FALSE(BoardShown("EndBroad"));
  }
};

TEST_F(RunDrop, APlayerWhoPressesPlayAndWaitsLandsOnARoof) {
  // The helicopter flies on while the menu waits: the drop point moves with the wait.
  for (float menuSeconds : {0.0f, 12.0f}) {
    SCOPED_TRACE(menuSeconds);
    LoadRun();
    ToMenu();
    StepGame(menuSeconds);
    Play();
    WaitAndExpectHimRunning(8.0f);
  }
}

TEST_F(RunDrop, TheRestartPutsHimBackOnARoof) {
  LoadRun();
  ToMenu();
  Play();
  WaitAndExpectHimRunning(3.0f);
  Die();
  Click("VUIControl/EndBroad/PlayAgain");
  ASSERT_FALSE(BoardShown("EndBroad"));
  WaitAndExpectHimRunning(4.0f);
}

}  // namespace
