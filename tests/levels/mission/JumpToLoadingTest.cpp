// The level-end trigger in a level scene, started by each of its callers: the player's
// death, a touch, a wave encounter or the boss; the banner, the delay and the end board.
#include <gtest/gtest.h>

#include "tests/screens/hud/HudFixture.h"

namespace hud_test {
namespace {

enum class By { Death, Touch, Encounter };

struct Ending {
  const char* what;
  By by;
  float lastTime;  // what the caller writes; 0: left as it is
  bool banner;
  int frames;  // from the start to the board at 60 frames a second
};

void PrintTo(const Ending& e, std::ostream* os) { *os << e.what; }

class LevelEndTrigger : public HudTest, public ::testing::WithParamInterface<Ending> {
 protected:
  void Begin(By by, float lastTime) {
    switch (by) {
      case By::Death:
        Player()->LostHp(Player()->CurrentHP);
        w.Step();  // the heart bar hands the death over; the count starts with the next frame
        break;
      case By::Touch:
        // The player steps into the trigger; the count starts in the frame of the contact.
        engine::GameObject::Find("Player")->transform().SetPosition(LevelEnd()->transform().position());
        break;
      case By::Encounter:
        DataCenter::State().GetLevelInfo()->pass = true;
        if (lastTime > 0.0f) LevelEnd()->LastTime = lastTime;
        LevelEnd()->isActive = true;
        break;
    }
  }
};

TEST_P(LevelEndTrigger, OpensTheBoardAfterItsDelay) {
  const Ending& e = GetParam();
  LoadRun();
  Start();
  Begin(e.by, e.lastTime);
  bool bannerSeen = false;
  bool closedWithBanner = false;
  int frames = 0;
  while (!BoardShown() && frames < 400) {
    w.Step();
    ++frames;
    if (frames == 1) {
      bannerSeen = Active("VUIControl/MISSION-COMPLETE");
      closedWithBanner = Level()->InputClose;
      EXPECT_TRUE(Active("VUIControl/Block"));
    }
  }
  EXPECT_EQ(bannerSeen, e.banner);
  EXPECT_EQ(closedWithBanner, e.banner) << "the banner lets go of the controls";
  EXPECT_FALSE(Level()->InputClose) << "the board takes its clicks";
  EXPECT_EQ(DataCenter::State().GetLevelInfo()->pass, e.banner);
  EXPECT_NEAR(frames, e.frames, 1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), UILevel::kEndBoardTimeScale);
  EXPECT_FALSE(LevelEnd()->isActive);
  EXPECT_EQ(LevelEnd()->Current, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Callers, LevelEndTrigger,
                         ::testing::Values(Ending{"the player's death in the run", By::Death, 0, false, 181},
                                           Ending{"touching the trigger", By::Touch, 0, true, 181},
                                           Ending{"the last wave", By::Encounter, 3, true, 181},
                                           Ending{"the boss's death", By::Encounter, 5, true, 301}));

TEST_F(LevelEndTrigger, DeathDuringAPassedLevelsCountdownChangesNothing) {
  LoadRun();
  Start();
  Begin(By::Touch, 0);
  w.Step(60);
  Player()->LostHp(Player()->CurrentHP);
  const int frames = 60 + StepUntilBoard(300);
  EXPECT_NEAR(frames, 181, 1);
  EXPECT_FLOAT_EQ(LevelEnd()->LastTime, 3.0f);
}

TEST_F(LevelEndTrigger, IsIdleAfterTheBoardAndStartsAnewForTheNextRun) {
  LoadRun();
  Start();
  LevelEnd()->isActive = true;
  StepUntilBoard(300);
  Level()->HideEndBroad();
  EXPECT_FALSE(BoardShown());
  w.Step(30);
  EXPECT_FALSE(BoardShown()) << "an idle trigger opens nothing";
  LevelEnd()->isActive = true;
  EXPECT_NEAR(StepUntilBoard(300), 181, 1);
}

TEST_F(LevelEndTrigger, ASceneWithoutItsUINamesTheFault) {
  engine::LogCapture log;
  LoadRun();
  engine::DestroyImmediate(engine::GameObject::Find("VUI"));
  w.Step();
  LevelEnd()->isActive = true;
  w.Step(200);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no UILevel"));
  EXPECT_FALSE(LevelEnd()->isActive) << "it still runs its course";
}

}  // namespace
}  // namespace hud_test
