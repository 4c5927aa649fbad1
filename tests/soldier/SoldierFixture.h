#pragma once
// The soldier test model (tests/fixtures/soldier): a biped with every clip the soldier's
// animation asks for, and a recorder on the body that receives the relayed clip events.
#include <memory>
#include <string>
#include <vector>

#include "app/RegisterAll.h"
#include "engine/Engine.h"
#include "engine/testing/TestWorld.h"
#include "soldier/animation/AnimationPlayer.h"
#include "soldier/animation/AnimationPlayerAction.h"

namespace soldier_test {

// Stands in for the soldier controller: records the clip-event messages it is sent.
class EventRecorder : public engine::Component {
 public:
  void BeginJumpUp() { calls.push_back("BeginJumpUp"); }
  void BeginDodgeMove() { calls.push_back("BeginDodgeMove"); }
  void DodgeStop() { calls.push_back("DodgeStop"); }
  void Knife() { calls.push_back("Knife"); }

  static void Reflect(engine::TypeInfo<EventRecorder>& t) {
    t.Message("BeginJumpUp", &EventRecorder::BeginJumpUp)
        .Message("BeginDodgeMove", &EventRecorder::BeginDodgeMove)
        .Message("DodgeStop", &EventRecorder::DodgeStop)
        .Message("Knife", &EventRecorder::Knife);
  }

  std::vector<std::string> calls;
};

inline engine::testing::TestWorldOptions FixtureOptions(double dt = 1.0 / 60.0) {
  engine::testing::TestWorldOptions o;
  o.contentRoot = engine::testing::TestWorld::FixturesDir();
  o.fixedDeltaTime = dt;
  return o;
}

struct Soldier {
  engine::GameObject* body = nullptr;
  AnimationPlayer* player = nullptr;
  engine::Animation* anim = nullptr;
  EventRecorder* recorder = nullptr;
};

// Registers the types, then spawns one soldier from the template; `inverse` and
// `runPlayer` are the template switches, set before the model wakes.
inline Soldier SpawnSoldier(bool inverse = false, bool runPlayer = false) {
  RegisterAllTypes();
  engine::Registry::Instance().Register<EventRecorder>("SoldierTestEventRecorder");
  auto prefab = engine::Resources::Load<engine::Prefab>("soldier/Soldier");
  Soldier s;
  if (!prefab) return s;
  if (inverse || runPlayer) {
    engine::DataNode root = prefab->root();
    engine::DataNode& model = root["children"].MutableArray()[0];
    engine::DataNode& fields = model["components"].MutableArray()[1]["fields"];
    fields["InversWeapon"] = inverse;
    fields["IsRunPlayer"] = runPlayer;
    prefab = std::make_shared<engine::Prefab>("soldier/Soldier", root);
  }
  s.body = engine::Instantiate(prefab);
  if (!s.body) return s;
  s.recorder = s.body->AddComponent<EventRecorder>();
  engine::Transform* model = s.body->transform().Find("Model");
  if (!model) return s;
  s.player = model->GetComponent<AnimationPlayer>();
  s.anim = model->GetComponent<engine::Animation>();
  return s;
}

}  // namespace soldier_test
