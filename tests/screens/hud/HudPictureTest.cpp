// The HUD drawn over a run frame: the soldier on the ground under the sky, and the hearts,
// the prompt, the ammunition counter and the skill button drawn on top.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "tests/screens/hud/HudFixture.h"

namespace hud_test {
namespace {

class HudPicture : public HudTest {
 protected:
  HudPicture() : HudTest(engine::GraphicsMode::Offscreen) {}
};

TEST_F(HudPicture, HudDrawsOverTheRunFrame) {
  ASSERT_TRUE(w->GetSystem<engine::RenderSystem>()->hasDevice());
  LoadRun();
  Player()->MaxHP = 5;
  Player()->CurrentHP = 5;
  // The picture is the run, not the fade-in: the fade ends in the next frame.
  w.Step();
  VUIFade().fadeInTime = 0.0f;
  w.Step(2);
  screens_test::ScreenPicture pic(w);
  EXPECT_GT(pic.LitShare(), 0.5) << "the sky and the ground fill the frame";

  // The soldier stands out of the sky around his chest.
  auto* camera = engine::GameObject::Find("Main Camera")->GetComponent<engine::Camera>();
  const glm::vec3 chest = camera->WorldToScreenPoint(engine::GameObject::Find("Player")->transform().position() +
                                                     glm::vec3(0.0f, 1.5f, 0.0f));
  EXPECT_GE(pic.ColoursAround({chest.x + 20.0f, chest.y}, 24), 2u) << "no soldier against the sky";

  for (const char* drawn : {"VUIControl/BloodBar/Hearts/Heart0", "VUIControl/Prompt", "VUIControl/WeaponsChange/Ammo",
                            "VUIControl/Skill", "VUIControl/WeaponsChange/Icon"})
    EXPECT_GE(pic.ColoursAround(ScreenPointOf(drawn), 10), 4u) << drawn << " is not drawn";
}

}  // namespace
}  // namespace hud_test
