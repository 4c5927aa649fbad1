#pragma once
// A scripted level scene for the soldier controller: ground, the shot factory and one
// soldier from tests/fixtures/soldier/Trooper (controller, hit points, feet and kick
// volumes, one ray gun with a three-round magazine), made the current player.
#include <gtest/gtest.h>

#include "app/RegisterAll.h"
#include "data/DataCenter.h"
#include "data/GameMain.h"
#include "effects/spawner/EffectSystem.h"
#include "engine/Engine.h"
#include "engine/testing/TestWorld.h"
#include "soldier/controller/PlayerContral.h"
#include "soldier/controller/PlayerProperty.h"
#include "soldier/weapons/BulletSystem.h"

namespace trooper_test {

using State = ContralBase::STATE_CONTRAL;
using Orient = ContralBase::ORIENT;
using Anim = AnimationBase::AnimationState;

inline engine::testing::TestWorldOptions Options() {
  engine::testing::TestWorldOptions o;
  o.contentRoot = engine::testing::TestWorld::FixturesDir();
  o.fixedDeltaTime = 1.0 / 60.0;
  // The game's tables, for the data hub the guns and pick-ups reach.
  std::vector<std::filesystem::path> roots{engine::testing::TestWorld::ContentDir()};
  for (const auto& root : engine::DefaultExtraContentRoots()) roots.push_back(root);
  o.extraContentRoots = roots;
  return o;
}

struct Trooper {
  engine::GameObject* body = nullptr;
  PlayerContral* contral = nullptr;
  PlayerProperty* property = nullptr;
  engine::Rigidbody* rb = nullptr;
  AnimationPlayer* anim = nullptr;
  BulletEmitter* gun = nullptr;
};

class TrooperTest : public ::testing::Test {
 protected:
  TrooperTest() : w(Options()) {}

  void SetUp() override {
    RegisterAllTypes();
    DataCenter::Reset();
    w.Create("BulletSystem")->AddComponent<BulletSystem>();
    engine::GameObject* ground = w.Create("Ground");
    ground->SetLayer(engine::LayerMask::NameToLayer("Ground"));
    ground->transform().SetPosition({0.0f, -0.5f, 0.0f});
    ground->AddComponent<engine::BoxCollider>()->SetSize({400.0f, 1.0f, 4.0f});
    hero = Spawn("Hero", {0.0f, 0.0f, 0.0f});
    GameMain::CurrentPlayer = engine::Ref<engine::GameObject>(hero.body);
  }
  void TearDown() override { GameMain::CurrentPlayer = nullptr; }

  // The effect spawner with the test blood template for spurts, death bursts and the
  // pick-up sparkles.
  EffectSystem* Effects() {
    auto* effects = w.Create("EffectSystem")->AddComponent<EffectSystem>();
    auto blood = engine::Resources::Load<engine::Prefab>("effects/Effects/Blood");
    effects->prefabBlood = effects->prefabBloodDead = effects->Hp_Effect = effects->Money_Effect = effects->Exp_Effect =
        blood;
    return effects;
  }
  // The effects from the blood template attached under `parent`.
  static std::vector<engine::GameObject*> EffectsUnder(const engine::Transform& parent) {
    std::vector<engine::GameObject*> found;
    for (engine::Transform* child : parent.children())
      if (child->gameObject().name() == "Blood(Clone)") found.push_back(&child->gameObject());
    return found;
  }

  Trooper Spawn(const std::string& name, glm::vec3 at) {
    Trooper t;
    auto prefab = engine::Resources::Load<engine::Prefab>("soldier/Trooper");
    if (!prefab) return t;
    t.body = engine::Instantiate(prefab, at, glm::quat(1, 0, 0, 0));
    t.body->SetName(name);
    t.contral = t.body->GetComponent<PlayerContral>();
    t.property = t.body->GetComponent<PlayerProperty>();
    t.rb = t.body->GetComponent<engine::Rigidbody>();
    t.anim = t.contral ? t.contral->animationPlayer.get() : nullptr;
    t.gun = t.contral ? t.contral->bulletEmitter.get() : nullptr;
    return t;
  }

  // Writes a request the way input does, then runs frames.
  void Request(const Trooper& t, State s, Orient move, Orient fire, int frames = 1) {
    t.contral->SetStateContral(s);
    t.contral->SetPlayerOrient(move);
    t.contral->SetFireOrient(fire);
    w.Step(frames);
  }

  engine::testing::TestWorld w;
  Trooper hero;
};

}  // namespace trooper_test
