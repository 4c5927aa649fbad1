#pragma once
// The run's real world (content/scenes/dash1.scene.json) in a test world: the current
// player, the run controller, its pools and building stream, and a bot that drives the
// player's controller to the right. The sounds the relay is asked for are recorded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/RegisterAll.h"
#include "audio/VAudioController_KRV.h"
#include "data/DataCenter.h"
#include "data/GameMain.h"
#include "enemies/aircraft/NewHelicopterContral.h"
#include "engine/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "levels/dash/BuildingGroupBox.h"
#include "levels/dash/DashBuilding.h"
#include "levels/dash/DashLevelSystem.h"
#include "levels/dash/DashResourse.h"
#include "soldier/camera/CameraContral.h"
#include "soldier/controller/PlayerContral.h"
#include "soldier/controller/PlayerProperty.h"
#include "soldier/weapons/ActiveTree.h"

namespace run_test {

// Stands in for the relay's audio controller: the names it is asked to play, in order.
class RelayRecorder : public engine::Component {
 public:
  void PlayAudio(std::string name) { played.push_back(std::move(name)); }
  static void Reflect(engine::TypeInfo<RelayRecorder>& t) { t.Message("PlayAudio", &RelayRecorder::PlayAudio); }
  int Count(const std::string& name) const { return static_cast<int>(std::count(played.begin(), played.end(), name)); }
  std::vector<std::string> played;
};

inline engine::testing::TestWorldOptions RunOptions(double frameTime) {
  engine::testing::TestWorldOptions o;
  o.fixedDeltaTime = frameTime;
  return o;
}

class RunWorldTest : public ::testing::Test {
 public:
  explicit RunWorldTest(double frameTime = 1.0 / 30.0) : w((Prepare(), RunOptions(frameTime))) {
    engine::Registry::Instance().Register<RelayRecorder>("RunTestRelayRecorder");
  }
  ~RunWorldTest() override {
    GameMain::CurrentPlayer = nullptr;
    DataCenter::Reset();
  }

  // Loads dash1 and runs its first frame: the menu streams its groups, the player sits in
  // the intro helicopter. `enemyCopies` other than the scene's, for the rules that need
  // none of the enemies, keeps the world small.
  void Load(int enemyCopies = -1) {
    ASSERT_TRUE(w.LoadScene("dash1"));
    if (enemyCopies >= 0) Pools()->cloneNumber[static_cast<size_t>(DashResourse::CloneNumber::Enemy)] = enemyCopies;
    // Nothing here looks at the picture: the camera draws nothing, and measures all the same.
    engine::Camera::main()->cullingMask = 0;
    // The recorder stands in for the scene's player of sound events, whose random variants
    // would draw from the random numbers the stream's tests seed.
    engine::GameObject* sounds = engine::GameObject::Find("BulletSystem");
    if (auto* player = sounds->GetComponent<VAudioController_KRV>()) player->useAuidoEvent = false;
    relay = sounds->AddComponent<RelayRecorder>();
    w.Step();
    ASSERT_NE(Player(), nullptr);
    ASSERT_NE(Run(), nullptr);
    ASSERT_NE(Pools(), nullptr);
  }

  engine::GameObject* Player() const { return GameMain::CurrentPlayer.get(); }
  PlayerContral* Contral() const { return Player()->GetComponent<PlayerContral>(); }
  PlayerProperty* Property() const { return Player()->GetComponent<PlayerProperty>(); }
  engine::Rigidbody* Body() const { return Player()->GetComponent<engine::Rigidbody>(); }
  DashLevelSystem* Run() const { return DashLevelSystem::Instance(); }
  DashResourse* Pools() const { return DashResourse::Instance(); }
  BuildingMaker& Stream() const { return *Run()->buildingMaker; }
  NewHelicopterContral* Helicopter() const { return engine::FindObjectOfType<NewHelicopterContral>(); }
  float PlayerX() const { return Player()->transform().position().x; }

  // What the run UI does on "Play" and on the camera's throw: the run starts counting and
  // the player drops from the helicopter.
  void Play() {
    Run()->StartLevel();
    Helicopter()->ThrowPlayer();
  }
  // What the run UI does for "PlayAgain": the controller's restart, then the pools' reset.
  void PlayAgain() {
    Run()->Reset();
    Pools()->Reset();
  }

  // One frame of the bot: run right (its only request), then the frame.
  void RunRight(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      Contral()->SetStateContral(ContralBase::STATE_CONTRAL::RUN);
      Contral()->SetPlayerOrient(ContralBase::ORIENT::RIGHT);
      w.Step();
    }
  }
  // The player runs high above the roofs, out of reach of the enemies' proxies, so that the
  // stream, the stage triggers and the background are tested over long distances without
  // gaps, walls or fights in between.
  void FlyAbove(float height) {
    Body()->SetUseGravity(false);
    glm::vec3 at = Player()->transform().position();
    at.y = height;
    Player()->transform().SetPosition(at);
    Body()->SetVelocity(glm::vec3(0.0f));
  }

  // The bot hurries right at `speed` (the stage triggers set the speed back, the bot sets
  // it again each frame) until the player is past `x`.
  void HurryTo(float x, float speed = 120.0f) {
    while (PlayerX() < x) {
      Contral()->Velocity.x = speed;
      RunRight();
    }
  }

  // The half width the scene camera sees at the player's depth.
  float ViewHalfWidth() const { return GameMain::cameraContral->ScreenWidth; }

  static engine::GameObject* GroupTriggerAt(glm::vec3 at) {
    for (BuildingGroupBox* box : engine::FindObjectsOfType<BuildingGroupBox>())
      if (glm::distance(box->transform().position(), at) < 1e-3f) return &box->gameObject();
    return nullptr;
  }

  engine::testing::TestWorld w;
  RelayRecorder* relay = nullptr;

 private:
  static void Prepare() {
    RegisterAllTypes();
    DataCenter::Reset();
  }
};

}  // namespace run_test
