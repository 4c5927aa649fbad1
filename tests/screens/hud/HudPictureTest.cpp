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
  const screens_test::ScreenPicture pic(w);
  EXPECT_GT(pic.LitShare(), 0.5) << "the sky and the ground fill the frame";

  // Everything that should be drawn goes away for a second picture, which must differ there.
  auto* camera = engine::GameObject::Find("Main Camera")->GetComponent<engine::Camera>();
  engine::GameObject* soldier = engine::GameObject::Find("Player");
  const glm::vec3 chest = camera->WorldToScreenPoint(soldier->transform().position() + glm::vec3(0.0f, 1.5f, 0.0f));
  const std::vector<std::string> drawn{"VUIControl/BloodBar/Hearts/Heart0", "VUIControl/Prompt",
                                       "VUIControl/WeaponsChange/Ammo", "VUIControl/WeaponsChange/Icon",
                                       "VUIControl/Skill"};
  std::vector<glm::vec2> points;
  for (const std::string& path : drawn) points.push_back(ScreenPointOf(path));
  for (const std::string& path : drawn) UI(path)->SetActive(false);
  soldier->transform().Find("Look")->gameObject().SetActive(false);
  w.Step();
  const screens_test::ScreenPicture without(w);
  EXPECT_GT(without.DifferingAround(pic, {chest.x, chest.y}, 6), 60) << "no soldier against the sky";
  for (size_t i = 0; i < drawn.size(); ++i)
    EXPECT_GT(without.DifferingAround(pic, points[i], 6), 40) << drawn[i] << " is not drawn";
}

}  // namespace
}  // namespace hud_test
