#pragma once
// Worlds for the enemy AI tests: the game's content and tables (the real infantry
// templates and AI scripts) behind the test fixtures (the player trooper and the scenes).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/RegisterAll.h"
#include "data/DataCenter.h"
#include "data/GameMain.h"
#include "data/MissionMgr.h"
#include "enemies/ai/AIEnemy.h"
#include "enemies/ai/AIInitial.h"
#include "enemies/ai/AISystem.h"
#include "engine/Engine.h"
#include "engine/testing/TestWorld.h"
#include "soldier/controller/PlayerContral.h"
#include "soldier/controller/PlayerProperty.h"
#include "soldier/weapons/ActiveTree.h"

namespace enemy_test {

using State = ContralBase::STATE_CONTRAL;
using Orient = ContralBase::ORIENT;
using Up = AIScript::AIActionUp;
using Down = AIScript::AIActionDown;

// withTables false leaves the built tables out, as if they were missing from the package.
inline engine::testing::TestWorldOptions Options(bool withTables = true) {
  engine::testing::TestWorldOptions o;
  o.contentRoot = engine::testing::TestWorld::FixturesDir();
  std::vector<std::filesystem::path> roots{engine::testing::TestWorld::ContentDir()};
  if (withTables)
    for (const auto& root : engine::DefaultExtraContentRoots()) roots.push_back(root);
  o.extraContentRoots = roots;
  return o;
}

class InfantryTest : public ::testing::Test {
 protected:
  explicit InfantryTest(engine::testing::TestWorldOptions options = Options()) : w(options) {
    RegisterAllTypes();
    DataCenter::Reset();
  }
  ~InfantryTest() override {
    GameMain::CurrentPlayer = nullptr;
    GameMain::cameraContral = nullptr;
  }

  bool LoadScene(const std::string& file) {
    return w.LoadSceneFile(engine::testing::TestWorld::FixturesDir() / "enemies" / file);
  }
  static engine::GameObject* Find(const std::string& name) { return engine::GameObject::Find(name); }
  // Finds inactive objects too, which Find does not.
  engine::GameObject* Any(const std::string& name) {
    for (auto& go : w->objects())
      if (go->alive() && go->name() == name) return go.get();
    return nullptr;
  }
  template <class T>
  T* On(const std::string& name) {
    engine::GameObject* go = Any(name);
    return go ? go->GetComponent<T>() : nullptr;
  }
  void Teleport(const std::string& name, glm::vec3 at) { Any(name)->transform().SetPosition(at); }

  engine::testing::TestWorld w;
};

}  // namespace enemy_test
