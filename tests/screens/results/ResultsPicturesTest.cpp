// The results and statistics screens as drawn offscreen: the character's model reaches the
// UI through the preview stage's picture, and the panels are on screen.
#include <gtest/gtest.h>

#include "engine/render/RenderSystem.h"
#include "screens/results/UIMissionEnd.h"
#include "screens/results/UIScore.h"
#include "tests/screens/ScreenFixture.h"

namespace {

using screens_test::ScreenPicture;
using screens_test::ScreenTest;

class ResultsPictures : public ScreenTest {
 protected:
  // Software drawing makes every frame dear: long frames, so the fade and the slides take a few.
  ResultsPictures() : ScreenTest(screens_test::DesktopWindow(engine::GraphicsMode::Offscreen)) {
    w->SetFixedDeltaTime(0.1);
  }

  // How much of the picture around the preview the model makes: the screen drawn with and
  // without it.
  int ModelPixels(engine::GameObject& model, const std::string& preview) {
    w.Step();
    ScreenPicture with(w);
    model.SetActive(false);
    w.Step(2);  // the stage's picture reaches the UI a frame later
    ScreenPicture without(w);
    return with.DifferingAround(without, ScreenPointOf(preview), 24);
  }
};

TEST_F(ResultsPictures, TheResultsShowTheCharacterAndTheResults) {
  ASSERT_TRUE(w->GetSystem<engine::RenderSystem>()->hasDevice());
  ASSERT_TRUE(Load("MissionEnd"));
  Open();
  UIMissionEnd* screen = engine::FindObjectOfType<UIMissionEnd>();
  ASSERT_NE(screen->m_player.get(), nullptr);
  w.Step();
  ScreenPicture pic(w);
  EXPECT_GT(pic.LitShare(), 0.3);
  EXPECT_GT(ModelPixels(screen->m_player->gameObject(), "VUIControl/Character/Preview"), 200);
}

TEST_F(ResultsPictures, TheStatisticsShowTheCharacterOnceThePanelIsIn) {
  ASSERT_TRUE(w->GetSystem<engine::RenderSystem>()->hasDevice());
  ASSERT_TRUE(Load("Score"));
  Open();
  w.StepSeconds(0.6f);
  UIScore* screen = engine::FindObjectOfType<UIScore>();
  ASSERT_NE(screen->m_player.get(), nullptr);
  EXPECT_GT(ModelPixels(screen->m_player->gameObject(), "VUIControl/CharacterDetails/Preview"), 200);
}

}  // namespace
