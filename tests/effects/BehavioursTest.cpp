// The small visual behaviours, frame by frame.
#include <gtest/gtest.h>

#include <cmath>

#include "app/RegisterAll.h"
#include "effects/behaviours/ChangeAlphaFade.h"
#include "effects/behaviours/ChangeColor.h"
#include "effects/behaviours/LightTwincle.h"
#include "effects/behaviours/ShadowContral.h"
#include "effects/behaviours/ShootEffect.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/testing/TestWorld.h"

using engine::testing::TestWorld;
using engine::testing::TestWorldOptions;

namespace {
// Steps small visual components through a TestWorld and checks what they leave in the material,
// light or transform. Frames sets the fixed time step, so expected values can be worked out by
// hand from the number of steps. Tests that need a drawn object build it with WithRenderer, set
// the component's fields, step the world and read the result back from the same object. Much of
// what is checked is state carried between frames, such as a fade value, a pulse phase or the last
// shadow side.
TestWorldOptions Frames(double dt) {
  TestWorldOptions o;
  o.fixedDeltaTime = dt;
  return o;
}

// The fade and colour tests read their results through the renderer's material(), so the object
// needs a renderer with a material set before the first step.
engine::GameObject* WithRenderer(TestWorld& w) {
  auto* go = w.Create("Effect");
  go->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Quad());
  go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<engine::Material>("Velmora/Unlit"));
  return go;
}

// GoogleTest calls SetUp before each test body, so the types are registered before a world starts
// adding components.
class Behaviours : public ::testing::Test {
 protected:
  void SetUp() override { RegisterAllTypes(); }
};
}  // namespace

TEST_F(Behaviours, AlphaFadeWritesUntilItPassesMinusATenthThenStops) {
  TestWorld w{Frames(0.25)};
  auto* go = WithRenderer(w);
  auto* fade = go->AddComponent<ChangeAlphaFade>();
  fade->_AlphaValue = 1;
  std::vector<float> written;
  for (int i = 0; i < 8; ++i) {
    engine::Material* m = go->GetComponent<engine::Renderer>()->material();
    m->SetFloat("_AlphaValue", 99);  // marks "nothing written this frame"
    w.Step();
    float v = m->GetFloat("_AlphaValue");
    if (v != 99) written.push_back(v);
  }
  // Each step takes 0.25 off, starting from 1. Zero is still above the -0.1 limit, so -0.25 is
  // written as well, and the last three frames leave the marker 99 in place. These values are
  // exact in binary, which is why the vectors can be compared with ==.
  EXPECT_EQ(written, (std::vector<float>{0.75f, 0.5f, 0.25f, 0.0f, -0.25f}));
  // Re-enabling starts the fade again.
  fade->SetEnabled(false);
  fade->SetEnabled(true);
  w.Step();
  EXPECT_FLOAT_EQ(go->GetComponent<engine::Renderer>()->material()->GetFloat("_AlphaValue"), 0.75f);
}

TEST_F(Behaviours, ColourPulseRestartsOnOpenAndRestsAtTheSourceColour) {
  TestWorld w{Frames(0.1)};
  auto* go = WithRenderer(w);
  auto* pulse = go->AddComponent<ChangeColor>();
  pulse->ScourceColor = engine::Color::White();
  pulse->DirectColor = engine::Color::Red();
  w.Step();
  pulse->Open();
  w.Step(2);
  // The phase grows by 2 per second, so two steps of 0.1 s give 0.4.
  EXPECT_NEAR(pulse->currentLerp, 0.4f, 1e-5);
  pulse->Open();
  EXPECT_EQ(pulse->currentLerp, 0.0f);
  w.Step();
  // Weight 0.5 sin(0.2) + 0.5 toward the source colour.
  float weight = 0.5f * std::sin(0.2f) + 0.5f;
  engine::Color c = go->GetComponent<engine::Renderer>()->material()->color();
  // sin(0.2) is about 0.199, which makes the weight about 0.599. Green is 0 in red and 1 in white,
  // so it equals the weight, while the red channel is 1 in both colours.
  EXPECT_NEAR(c.g, weight, 1e-4);
  EXPECT_NEAR(c.r, 1.0f, 1e-4);
  w.Step(3);  // phase 0.8: still pulsing
  EXPECT_TRUE(pulse->IsChange);
  w.Step(2);  // phase 1.2 > Circle 1: back at rest
  EXPECT_FALSE(pulse->IsChange);
  EXPECT_EQ(go->GetComponent<engine::Renderer>()->material()->color(), engine::Color::White());

  // With a circle of 0 the phase of 0.2 after one step is already past the end, so the pulse stops
  // at once.
  pulse->Circle = 0;
  pulse->Open();
  w.Step();
  EXPECT_FALSE(pulse->IsChange);
}

TEST_F(Behaviours, LightFlickersLitOneFrameDarkTwoThenResetsEveryFourFrames) {
  TestWorld w{Frames(0.125)};
  auto* go = w.Create("Light");
  auto* light = go->AddComponent<engine::Light>();
  go->AddComponent<LightTwincle>()->frequency = 4;
  std::vector<float> seen;
  for (int i = 0; i < 8; ++i) {
    w.Step();
    seen.push_back(light->intensity);
  }
  // A cycle is four steps long: intensity 1 after the first and 0 after the other three. Eight
  // steps show it repeat.
  EXPECT_EQ(seen, (std::vector<float>{1, 0, 0, 0, 1, 0, 0, 0}));
}

TEST_F(Behaviours, ShadowSideFollowsTheFiringSideAndKeepsItOtherwise) {
  TestWorld w;
  auto* shadow = w.CreateWith<ShadowContral>("Soldier");
  shadow->ShadowMaterial = std::make_shared<engine::Material>("Velmora/Unlit");
  shadow->Scale = 2;
  shadow->GroundY = -0.5f;
  struct Case {
    int orient;
    float direction;
  };
  // NOTHING 0, RIGHT 1, MIDDLE 2, LEFT 3, FIRE_RIGHT 4, FIRE_LEFT 5, RELOAD 6, KNIFE 7.
  for (Case c : {Case{1, -2}, Case{2, -2}, Case{3, 2}, Case{0, 2}, Case{4, -2}, Case{6, -2}, Case{7, -2}, Case{5, 2}}) {
    shadow->SetOrinet(c.orient);
    // The cases share one component, so their order matters: 2 keeps the -2 set by 1, 0 keeps the
    // 2 set by 3, and 6 and 7 keep the -2 set by 4. The magnitude is Scale.
    EXPECT_EQ(shadow->ShadowMaterial->GetFloat("_Direction"), c.direction) << c.orient;
  }
  // GroundY is subtracted from the height: 1.25 - (-0.5) = 1.75.
  shadow->SetGroundHight(1.25f);
  EXPECT_FLOAT_EQ(shadow->ShadowMaterial->GetFloat("_GroundHigh"), 1.75f);
}

TEST_F(Behaviours, SwingUsesOnlyTheSecondRangeValueAndReplacesThePose) {
  TestWorld w{Frames(0.05)};
  auto* go = w.Create("Gun");
  go->transform().SetLocalPosition({4, 4, 4});
  auto* swing = go->AddComponent<ShootEffect>();
  swing->type = ShootEffect::EffectType::Distance;
  swing->distanceRange = {-7.0f, 0.2f};
  swing->frequency = 3;
  // Both start outside the swing of 0.2, so the first sample replaces them.
  float lo = 1, hi = -1;
  for (int i = 0; i < 200; ++i) {
    w.Step();
    glm::vec3 p = go->transform().localPosition();
    EXPECT_EQ(p.x, 0.0f);
    EXPECT_NEAR(p.y, 0.2f * std::sin(3 * engine::Time::time()), 1e-5);
    lo = std::min(lo, p.y);
    hi = std::max(hi, p.y);
  }
  // Samples lie 3 * 0.05 = 0.15 rad apart, so one falls within 0.075 rad of a peak and misses 0.2
  // by less than 0.0006.
  EXPECT_NEAR(lo, -0.2f, 1e-3);
  EXPECT_NEAR(hi, 0.2f, 1e-3);

  swing->type = ShootEffect::EffectType::Angle;
  swing->angleRange = {-50, 5};
  swing->frequency = 1;
  w.Step();
  glm::vec3 e = engine::Quaternion::ToEuler(go->transform().localRotation());
  // Folds angles above 180 back to negative ones, so 357 becomes -3 and can be compared with the
  // sine.
  float z = e.z > 180 ? e.z - 360 : e.z;
  EXPECT_NEAR(z, 5 * std::sin(engine::Time::time()), 1e-3);
}

TEST_F(Behaviours, ShadowFollowsTheBodyOnItsObject) {
  TestWorld w;
  auto* soldier = w.Create("Soldier");
  auto* body = soldier->AddComponent<ContralBase>();
  auto* shadow = soldier->AddComponent<ShadowContral>();
  shadow->ShadowMaterial = std::make_shared<engine::Material>("Velmora/Unlit");
  soldier->transform().SetPosition({0, 2, 0});
  body->SetFireOrient(ContralBase::ORIENT::FIRE_LEFT);
  w.Step();
  EXPECT_EQ(shadow->ShadowMaterial->GetFloat("_Direction"), 1.0f);
  EXPECT_FLOAT_EQ(shadow->ShadowMaterial->GetFloat("_GroundHigh"), 2.0f);
  // MIDDLE is no firing side, so the direction stays at 1 while the ground height still follows
  // the object down to 0.5.
  body->SetFireOrient(ContralBase::ORIENT::MIDDLE);
  soldier->transform().SetPosition({0, 0.5f, 0});
  w.Step();
  EXPECT_EQ(shadow->ShadowMaterial->GetFloat("_Direction"), 1.0f);
  EXPECT_FLOAT_EQ(shadow->ShadowMaterial->GetFloat("_GroundHigh"), 0.5f);
}
