/*
 * Checks the small components that connect the game to the audio code: the relay that turns
 * requests into named messages, the level music starter, the listener that follows the player, the
 * test bench and the sound zone. Each test builds a small scene and observes the result through a
 * probe, a counting event or the source that appears under the listener's object. The relay and
 * the current player are held in static state, so tests must clear these to stay independent. A
 * last test reads the shipped scene and template files and checks that each relay there has a
 * player beside it.
 */
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "audio/AudioSystem_KRV.h"
#include "audio/ListenerLocal.h"
#include "audio/PlayBGM.h"
#include "audio/SoundEvent.h"
#include "audio/TestAudio.h"
#include "audio/VAudioController_KRV.h"
#include "data/GameMain.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/audio/AudioTestKit.h"

namespace {
using namespace audiotest;

// Records the messages a relay sends to its own object.
class MessageProbe : public engine::Component {
 public:
  void PlayAudio(std::string name) { played.push_back(std::move(name)); }
  void StopAudio(std::string name) { stopped.push_back(std::move(name)); }
  std::vector<std::string> played;
  std::vector<std::string> stopped;
  // Messages are delivered by name, so the probe must bind the exact strings the relay sends. A
  // method left out here would not be recorded.
  static void Reflect(engine::TypeInfo<MessageProbe>& t) {
    t.Message("PlayAudio", &MessageProbe::PlayAudio).Message("StopAudio", &MessageProbe::StopAudio);
  }
};

class ScriptedEvent : public IVAudioEvent {
 public:
  void Trigger() override { ++triggers; }
  void Stop() override {}
  bool isPlaying() const override { return false; }
  bool isLoop() const override { return false; }
  int triggers = 0;
};

class RelayTest : public AudioTest {
 protected:
  // Runs before each test. The probe type has to be registered for its messages to be found, and
  // the cached relay has to be dropped so that each test performs its own lookup.
  RelayTest() {
    engine::Registry::Instance().Register<MessageProbe>("MessageProbe");
    AudioSystem_KRV::audioSystem.reset();
  }
};

TEST_F(RelayTest, InstanceIsCachedElseFoundElseAddedToBulletSystemElseLogged) {
  {
    engine::LogCapture log;
    EXPECT_EQ(AudioSystem_KRV::Instance(), nullptr);
    EXPECT_EQ(log.Count("No AudioSystem  Sceneling!"), 1);
  }
  engine::GameObject* bullets = w.Create("BulletSystem");
  AudioSystem_KRV* added = AudioSystem_KRV::Instance();
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(&added->gameObject(), bullets);
  // The second call must return the cached relay and not add another to the same object.
  EXPECT_EQ(AudioSystem_KRV::Instance(), added);

  // This leaves the cache pointing at a destroyed object. With BulletSystem gone as well, the only
  // way to succeed is to find the relay placed elsewhere.
  engine::DestroyImmediate(bullets);
  auto* placed = w.Create("Elsewhere")->AddComponent<AudioSystem_KRV>();
  EXPECT_EQ(AudioSystem_KRV::Instance(), placed) << "a stale cache is looked up again";
}

TEST_F(RelayTest, RequestsBecomeNamedMessagesOnTheRelaysObject) {
  engine::GameObject* bullets = w.Create("BulletSystem");
  // The probe must sit on the object that will get the relay, since the relay sends messages to
  // its own object only.
  auto* probe = bullets->AddComponent<MessageProbe>();
  AudioSystem_KRV* relay = AudioSystem_KRV::Instance();
  engine::LogCapture log;
  for (const char* type : {"small", "med", "large"}) relay->ExploreAudio(type);
  // The requested type is just logged: as the list of played names shows, all three sizes lead to
  // the same large explosion.
  EXPECT_EQ(log.Texts(engine::LogLevel::Info), (std::vector<std::string>{"small", "med", "large"}));
  relay->ReflectBulletAudio("Untagged");
  relay->ReflectBulletAudio("Metal");
  // "Untagged" produces neither a log entry nor a message. For "Metal" the name is built by
  // appending the tag, and it is logged at error level although the sound is played.
  EXPECT_EQ(log.Texts(engine::LogLevel::Error), (std::vector<std::string>{"imp_bullet_Metal"}));
  relay->AirBombAudio();
  relay->PlayAudio_KRV("Hud_collect_coin");
  relay->StopAudio_KRV("Boss_laser");
  EXPECT_EQ(probe->played, (std::vector<std::string>{"Weap_explo_large", "Weap_explo_large", "Weap_explo_large",
                                                     "imp_bullet_Metal", "Weap_aerobomb_launch", "Hud_collect_coin"}));
  EXPECT_EQ(probe->stopped, (std::vector<std::string>{"Boss_laser"}));
}

TEST_F(RelayTest, TheRelayPlaysThroughTheGameControllerOnItsObject) {
  engine::GameObject* bullets = w.Create("BulletSystem");
  bullets->AddComponent<VAudioController_KRV>();
  w.Create("Camera")->AddComponent<engine::AudioListener>();
  w.Step();
  AudioSystem_KRV::Instance()->PlayAudio_KRV("Shot");
  // The sound's object is created below the object with the listener, under a child named "Audio",
  // and not below the relay that asked for it.
  engine::Transform* shot = engine::GameObject::Find("Camera")->transform().Find("Audio/Shot");
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->gameObject().GetComponent<engine::AudioSource>()->oneShotCount(), 1);
}

TEST_F(RelayTest, LevelMusicStartsOnlyWhenTheFirstEventIsSet) {
  const struct {
    bool first;
    bool second;
    int firstTriggers;
    int secondTriggers;
  } cases[] = {{true, true, 1, 1}, {true, false, 1, 0}, {false, true, 0, 0}};
  for (auto c : cases) {
    auto* a = w.Create("Bgm")->AddComponent<ScriptedEvent>();
    auto* b = w.Create("Bgm2")->AddComponent<ScriptedEvent>();
    auto* bgm = w.Create("Music")->AddComponent<PlayBGM>();
    if (c.first) bgm->bgm = a;
    if (c.second) bgm->bgm2 = b;
    // The events are assigned before the first frame, in time for the component's start. The
    // second frame would reveal a repeated trigger.
    w.Step(2);
    EXPECT_EQ(a->triggers, c.firstTriggers);
    EXPECT_EQ(b->triggers, c.secondTriggers);
  }
}

TEST_F(RelayTest, TheListenerFollowsThePlayerWithItsOffset) {
  auto* follow = w.Create("Listener")->AddComponent<ListenerLocal>();
  follow->Offset = glm::vec3(0.0f, 1.0f, -5.0f);
  w.Step();
  // Without a player even the offset is not applied, so the position stays at the origin and not
  // at (0, 1, -5).
  EXPECT_EQ(follow->transform().position(), glm::vec3(0.0f)) << "no player: the listener stays";
  engine::GameObject* player = w.Create("Player");
  player->transform().SetPosition(glm::vec3(3.0f, 2.0f, 0.0f));
  GameMain::CurrentPlayer = player;
  w.Step();
  // The offset is added component by component: (3, 2, 0) plus (0, 1, -5) gives (3, 3, -5).
  EXPECT_EQ(follow->transform().position(), glm::vec3(3.0f, 3.0f, -5.0f));
  // The player reference is static and would otherwise carry over into later tests.
  GameMain::CurrentPlayer.reset();
}

TEST_F(RelayTest, TheTestBenchTriggersEveryInstanceOnAMouseRelease) {
  auto* bench = w.Create("Bench")->AddComponent<TestAudio>();
  bench->testObjs = {engine::Resources::Load<engine::Prefab>("SoundEvent/Shot"),
                     engine::Resources::Load<engine::Prefab>("SoundEvent/Bare")};
  // The bench creates one child per prefab during this frame, in list order, so child 0 is the
  // Shot instance.
  w.Step();
  ASSERT_EQ(bench->transform().childCount(), 2);
  auto* shot = bench->transform().GetChild(0)->gameObject().GetComponent<engine::AudioSource>();
  // The press gets a frame of its own, to show that it does nothing and that the release is what
  // counts.
  w.input().MouseButton(0, true);
  w.Step();
  EXPECT_EQ(shot->oneShotCount(), 0);
  w.input().MouseButton(0, false);
  w.Step();
  EXPECT_EQ(shot->oneShotCount(), 1);
}

TEST_F(RelayTest, ASoundZoneSwapsTheSoundsOnceAndRemovesItselfWithoutCuttingTheNewOne) {
  engine::GameObject* camera = w.Create("Camera");
  camera->AddComponent<engine::AudioListener>();
  w.Step();
  // The old sound is started by a separate controller, so the zone has to stop something it did
  // not start itself.
  VAudioController_KRV* music = w.Create("Music")->AddComponent<VAudioController_KRV>();
  music->PlayAudio("Shot");
  ASSERT_NE(camera->transform().Find("Audio/Shot"), nullptr);

  engine::GameObject* zone = w.Create("Zone");
  zone->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
  zone->AddComponent<VAudioController_KRV>();
  auto* swap = zone->AddComponent<SoundEvent>();
  swap->OpenName = "Blip";
  // The name to close is a path below Owner, hence the "Audio/" prefix, whereas the name to open
  // is a plain event name.
  swap->CloseName = "Audio/Shot";
  swap->Owner = camera;
  // Both walkers are created at the zone's position, so both enter it. Being kinematic, they are
  // not pulled away by gravity during the steps.
  for (int i = 0; i < 2; ++i) {
    engine::GameObject* walker = w.Create("Walker");
    walker->AddComponent<engine::BoxCollider>();
    auto* body = walker->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
  }
  engine::Ref<engine::GameObject> zoneRef = zone;
  w.Step(4);
  EXPECT_FALSE(zoneRef);
  EXPECT_EQ(camera->transform().Find("Audio/Shot"), nullptr);
  // The new sound lives under the camera and not under the zone, which is how it outlasts the
  // zone's removal.
  engine::Transform* blip = camera->transform().Find("Audio/Blip");
  ASSERT_NE(blip, nullptr);
  EXPECT_EQ(blip->gameObject().GetComponent<engine::AudioSource>()->oneShotCount(), 1) << "two walkers, one swap";
}

}  // namespace

namespace {

// Every object of a scene or template file (the objects of "objects" / "children" arrays, the
// template root itself) that carries a component of type `relay`, and whether the same object
// carries `player` too.
void FindRelays(const nlohmann::json& j, const std::string& where, std::vector<std::pair<std::string, bool>>& out) {
  if (j.is_object()) {
    if (j.contains("components") && j["components"].is_array()) {
      bool relay = false, player = false;
      for (const nlohmann::json& c : j["components"]) {
        // value() throws on anything but an object, so other entries are treated as having an
        // empty type.
        const std::string type = c.is_object() ? c.value("type", "") : "";
        // Both flags gather over the whole list before anything is reported, so the order of the
        // components does not matter.
        relay = relay || type == "AudioSystem_KRV";
        player = player || type == "VAudioController_KRV";
      }
      if (relay) out.emplace_back(where + ": " + j.value("name", std::string("?")), player);
    }
    // Descends into every value and not just known keys, so objects at any depth are found. The
    // result of a parent is not passed down: a player on the parent does not count for a relay on
    // its child.
    for (const auto& [key, value] : j.items()) FindRelays(value, where, out);
  } else if (j.is_array()) {
    for (const nlohmann::json& value : j) FindRelays(value, where, out);
  }
}

// The relay hands its sounds to its own object ("PlayAudio"); without the player of sound events
// beside it every gun, pick-up and blast of the level is silent while the music plays on.
TEST(AudioRelayContent, EveryRelayInTheScenesAndTemplatesHasItsPlayerOnTheSameObject) {
  const std::filesystem::path content = engine::testing::TestWorld::ContentDir();
  std::vector<std::pair<std::string, bool>> relays;
  for (const auto& e : std::filesystem::recursive_directory_iterator(content)) {
    const std::string name = e.path().filename().string();
    if (!name.ends_with(".scene.json") && !name.ends_with(".prefab.json")) continue;
    std::ifstream in(e.path());
    // With exceptions turned off, a parse failure gives a discarded value. An empty or unreadable
    // stream ends the same way, and the assertion then names the file.
    const auto j = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << e.path();
    FindRelays(j, std::filesystem::relative(e.path(), content).generic_string(), relays);
  }
  // Without this check, a wrong content folder or a renamed component would leave the list empty
  // and the test would pass having checked nothing.
  ASSERT_FALSE(relays.empty()) << "the run and the levels relay their sounds";
  for (const auto& [where, hasPlayer] : relays) EXPECT_TRUE(hasPlayer) << where << " relays sounds to nothing";
}

}  // namespace
