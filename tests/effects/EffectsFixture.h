#pragma once
// A world whose content is the effect templates of tests/fixtures/effects, with a
// spawner whose every template is set.
#include <gtest/gtest.h>

#include "app/RegisterAll.h"
#include "audio/AudioSystem_KRV.h"
#include "effects/spawner/EffectSystem.h"
#include "engine/testing/TestWorld.h"

namespace effects_test {

inline engine::testing::TestWorldOptions FixtureContent() {
  engine::testing::TestWorldOptions o;
  o.contentRoot = engine::testing::TestWorld::FixturesDir() / "effects";
  return o;
}

inline std::shared_ptr<engine::Prefab> Template(const std::string& name) {
  return engine::Resources::Load<engine::Prefab>("Effects/" + name);
}

// Every one-shot template is the half-second "Flash"; the auras have their own.
inline EffectSystem* AddSpawner(engine::testing::TestWorld& w) {
  auto* s = w.CreateWith<EffectSystem>("EffectSystem");
  s->prefabBlood = Template("Blood");
  s->prefabMetal = Template("Metal");
  s->prefabDust = Template("Dust");
  auto flash = Template("Flash");
  for (auto* t : {&s->prefabBloodDead,
                  &s->RPGFire,
                  &s->BossFootDust,
                  &s->BossBodyDust,
                  &s->BossLaserHit,
                  &s->MissileAim,
                  &s->MissileAim2,
                  &s->SmallLaserBallLight,
                  &s->BigLaserBallLight,
                  &s->SmallLaserBallBomb,
                  &s->BigLaserBallBomb,
                  &s->SmallRobotExplore,
                  &s->BigRobotExplore,
                  &s->ManExplore,
                  &s->BoardExplore,
                  &s->Effect_Energy,
                  &s->Money,
                  &s->Exp,
                  &s->Hp,
                  &s->Money_Effect,
                  &s->Exp_Effect,
                  &s->Hp_Effect,
                  &s->Arrow})
    *t = flash;
  s->BuffLevel1 = Template("Buff1");
  s->BuffLevel2 = Template("Buff2");
  s->BuffLevel3 = Template("Buff3");
  return s;
}

// Stands in for the audio controller on the sound relay's object: records every request.
class HeardSounds : public engine::Component {
 public:
  std::vector<std::string> names;
  void PlayAudio(std::string name) { names.push_back(std::move(name)); }
  static void Reflect(engine::TypeInfo<HeardSounds>& t) { t.Message("PlayAudio", &HeardSounds::PlayAudio); }
};

// Live objects of the world with this name.
inline std::vector<engine::GameObject*> Named(engine::testing::TestWorld& w, const std::string& name) {
  std::vector<engine::GameObject*> out;
  for (const auto& go : w->objects())
    if (go->alive() && go->name() == name) out.push_back(go.get());
  return out;
}

class EffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAllTypes();
    engine::Registry::Instance().Register<HeardSounds>("HeardSounds");
    EffectSystem::effectSystem = {};
  }
};

}  // namespace effects_test
