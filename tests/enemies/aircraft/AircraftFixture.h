#pragma once
// A level lane for the helicopters: ground 40 units deep, the player trooper at the
// origin, the AI tables, the shot factory's object (whose sound relay a recorder hears),
// and the game's own helicopter templates placed where a test wants them.
#include <string>
#include <vector>

#include "enemies/aircraft/AIHelicopter.h"
#include "enemies/aircraft/HelicopterContral.h"
#include "tests/enemies/ai/InfantryFixture.h"

namespace aircraft_test {

using Mover = HelicopterContral::STATE_CONTRAL;

// Stands in for an audio controller: records the sound events it is asked to play.
class SoundRecorder : public engine::Component {
 public:
  void PlayAudio(std::string name) { played.push_back(std::move(name)); }
  static void Reflect(engine::TypeInfo<SoundRecorder>& t) { t.Message("PlayAudio", &SoundRecorder::PlayAudio); }
  std::vector<std::string> played;
};

class AircraftTest : public enemy_test::InfantryTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LoadScene("AircraftLane.scene.json"));
    engine::Registry::Instance().Register<SoundRecorder>("AircraftTestSoundRecorder");
    sounds = Any("BulletSystem")->AddComponent<SoundRecorder>();
    hero = Any("Hero");
    w.Step();
  }

  // A helicopter template placed as the mission composer places it (at the lane's depth
  // offset unless told otherwise); returns the template's root.
  engine::GameObject* Place(const std::string& kind, glm::vec3 at) {
    return engine::Instantiate(engine::Resources::Load<engine::Prefab>("Enemy/Aircraft/" + kind), at,
                               glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  }
  static HelicopterContral* MoverOf(engine::GameObject* root) {
    engine::Transform* body = root->transform().Find("Helicopter");
    return body ? body->GetComponent<HelicopterContral>() : nullptr;
  }
  // Steps until the condition holds or the time runs out; the seconds it took, or -1.
  template <class Pred>
  float StepUntil(Pred done, float limitSeconds) {
    float elapsed = 0.0f;
    while (!done()) {
      if (elapsed > limitSeconds) return -1.0f;
      w.Step();
      elapsed += engine::Time::deltaTime();
    }
    return elapsed;
  }
  struct Removal {
    float after = -1.0f;     // seconds until the template's root was gone; -1 when it stays
    glm::vec3 lastAt{0.0f};  // where the helicopter was in its last frame
  };
  Removal StepUntilRemoved(engine::GameObject* root, float limitSeconds) {
    engine::Ref<engine::GameObject> holder(root);
    engine::Ref<engine::GameObject> body(&MoverOf(root)->gameObject());
    Removal removal;
    removal.after = StepUntil(
        [&] {
          if (body) removal.lastAt = body->transform().position();
          return !holder;
        },
        limitSeconds);
    return removal;
  }
  int HeroHp() { return hero->GetComponent<PlayerProperty>()->CurrentHP; }
  int Played(const std::string& name) const {
    return static_cast<int>(std::count(sounds->played.begin(), sounds->played.end(), name));
  }

  SoundRecorder* sounds = nullptr;
  engine::GameObject* hero = nullptr;
};

}  // namespace aircraft_test
