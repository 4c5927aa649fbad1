#pragma once
// A level scene in miniature for the weapons: the shot factory on "BulletSystem" with the
// bullet and rocket templates of tests/fixtures/weapons, a player, and helpers for targets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/RegisterAll.h"
#include "data/GameMain.h"
#include "effects/spawner/EffectSystem.h"
#include "engine/Engine.h"
#include "engine/testing/TestWorld.h"
#include "soldier/core/PropertyBase.h"
#include "soldier/weapons/BulletSystem.h"

namespace weapons_test {

// Stands in for an audio controller: records the sound events it is asked to play.
class AudioRecorder : public engine::Component {
 public:
  void PlayAudio(std::string name) { played.push_back(std::move(name)); }
  static void Reflect(engine::TypeInfo<AudioRecorder>& t) { t.Message("PlayAudio", &AudioRecorder::PlayAudio); }
  std::vector<std::string> played;
};

inline engine::testing::TestWorldOptions FixtureOptions(double frameTime) {
  engine::testing::TestWorldOptions o;
  o.contentRoot = engine::testing::TestWorld::FixturesDir();
  o.fixedDeltaTime = frameTime;
  return o;
}

class WeaponsTest : public ::testing::Test {
 protected:
  explicit WeaponsTest(double frameTime = 1.0 / 60.0) : w(FixtureOptions(frameTime)) {}

  void SetUp() override {
    RegisterAllTypes();
    engine::Registry::Instance().Register<AudioRecorder>("WeaponsTestAudioRecorder");
    engine::GameObject* host = w.Create("BulletSystem");
    factory = host->AddComponent<BulletSystem>();
    // The sound relay joins this object when first asked; the recorder hears what it relays.
    relayed = host->AddComponent<AudioRecorder>();
    factory->prefabBullet = engine::Resources::Load<engine::Prefab>("weapons/Bullet");
    factory->prefabRPG = engine::Resources::Load<engine::Prefab>("weapons/Rocket");
    effects = w.Create("EffectSystem")->AddComponent<EffectSystem>();
    effects->prefabBlood = engine::Resources::Load<engine::Prefab>("weapons/Blood");
    effects->prefabDust = engine::Resources::Load<engine::Prefab>("weapons/Dust");
    effects->prefabMetal = engine::Resources::Load<engine::Prefab>("weapons/Metal");
    effects->SmallRobotExplore = engine::Resources::Load<engine::Prefab>("weapons/SmallExplosion");
    player = w.Create("Player");
    player->SetLayer(engine::LayerMask::Player);
    GameMain::CurrentPlayer = engine::Ref<engine::GameObject>(player);
  }
  void TearDown() override { GameMain::CurrentPlayer = nullptr; }

  // A static box with hit points on the given layer, centred at `at`.
  PropertyBase* Target(const std::string& name, glm::vec3 at, int layer, int hp = 100, bool trigger = false) {
    engine::GameObject* go = w.Create(name);
    go->SetLayer(layer);
    go->transform().SetPosition(at);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(trigger);
    auto* property = go->AddComponent<PropertyBase>();
    property->MaxHP = property->CurrentHP = hp;
    return property;
  }

  // A static box without hit points.
  engine::GameObject* Wall(const std::string& name, glm::vec3 at, int layer, bool trigger = false) {
    engine::GameObject* go = w.Create(name);
    go->SetLayer(layer);
    go->transform().SetPosition(at);
    go->AddComponent<engine::BoxCollider>()->SetIsTrigger(trigger);
    return go;
  }

  engine::testing::TestWorld w;
  // Live objects of that name: effects made from the templates are "<template>(Clone)".
  static int Count(const std::string& name) {
    int n = 0;
    for (auto& go : engine::World::Current().objects())
      if (go->alive() && go->name() == name) ++n;
    return n;
  }

  BulletSystem* factory = nullptr;
  EffectSystem* effects = nullptr;
  AudioRecorder* relayed = nullptr;
  engine::GameObject* player = nullptr;
};

}  // namespace weapons_test
