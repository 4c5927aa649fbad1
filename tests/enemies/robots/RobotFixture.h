#pragma once
// Worlds for the robot and support tests: the yard scenes of tests/fixtures/enemies with
// the game's own robot, turret, rocket-soldier and partner templates, a recorder for the
// sounds the relay plays, and helpers to place templates and count what they made.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/robots/AIRobot.h"
#include "enemies/robots/RobotContral.h"
#include "enemies/robots/RobotProperty.h"
#include "enemies/robots/weapons/RobotWeaponBase.h"
#include "tests/enemies/ai/InfantryFixture.h"

namespace enemy_test {

// Stands in for the relay's audio controller: records the sound events it is asked to play.
class SoundRecorder : public engine::Component {
 public:
  void PlayAudio(std::string name) { played.push_back(std::move(name)); }
  int Count(const std::string& name) const {
    int n = 0;
    for (const auto& p : played) n += p == name;
    return n;
  }
  static void Reflect(engine::TypeInfo<SoundRecorder>& t) { t.Message("PlayAudio", &SoundRecorder::PlayAudio); }
  std::vector<std::string> played;
};

class RobotTest : public InfantryTest {
 protected:
  // Loads the scene and gives the relay's object a recorder.
  void Load(const std::string& file) {
    engine::Registry::Instance().Register<SoundRecorder>("EnemyTestSoundRecorder");
    ASSERT_TRUE(LoadScene(file));
    sounds = Find("BulletSystem")->AddComponent<SoundRecorder>();
  }
  // A template of the game placed like the level code does it.
  engine::GameObject* Place(const std::string& templ, const std::string& name, glm::vec3 at) {
    engine::GameObject* go =
        engine::Instantiate(engine::Resources::Load<engine::Prefab>(templ), at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (go) go->SetName(name);
    return go;
  }
  // Live objects of that name in play: effects and shots made from templates are
  // "<template>(Clone)"; the effect spawner's warm-up copies far off screen do not count.
  int Count(const std::string& name) {
    int n = 0;
    for (auto& go : w->objects())
      if (go->alive() && go->activeInHierarchy() && go->name() == name && go->transform().position().x < 1000.0f) ++n;
    return n;
  }
  int HeroHp(const std::string& hero = "Hero") { return On<PlayerProperty>(hero)->CurrentHP; }
  static float X(engine::GameObject* go) { return go->transform().position().x; }

  SoundRecorder* sounds = nullptr;
};

}  // namespace enemy_test
