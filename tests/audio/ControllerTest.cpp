#include "audio/VAudioController.h"
#include "audio/VAudioController_KRV.h"
#include "tests/audio/AudioTestKit.h"

namespace {
using namespace audiotest;

class ControllerTest : public AudioTest {
 protected:
  static FakeSource* InstanceSource(engine::GameObject& owner, const std::string& path) {
    engine::Transform* t = owner.transform().Find("Audio/" + path);
    return t ? t->gameObject().GetComponent<FakeSource>() : nullptr;
  }
  static int ChildCount(engine::GameObject& owner) {
    engine::Transform* holder = owner.transform().Find("Audio");
    return holder ? holder->childCount() : -1;
  }
};

TEST_F(ControllerTest, PlayingANameTwiceTriggersOneInstanceTwiceAndStopReachesIt) {
  engine::GameObject* menu = w.Create("Menu");
  auto* c = menu->AddComponent<VAudioController>();
  c->PlayAudio("Shot");
  menu->SendMessage("PlayAudio", std::string("Shot"));
  ASSERT_EQ(ChildCount(*menu), 1);
  engine::GameObject& shot = menu->transform().Find("Audio/Shot")->gameObject();
  EXPECT_EQ(shot.transform().localPosition(), glm::vec3(0.0f));
  EXPECT_EQ(InstanceSource(*menu, "Shot")->starts(), 2);
  menu->SendMessage("StopAudio", std::string("Shot"));
  EXPECT_GE(InstanceSource(*menu, "Shot")->stops, 1);
}

TEST_F(ControllerTest, FolderNamesKeepTheirOwnInstancesAndAStopWithThePlayedNameFindsIt) {
  engine::GameObject* menu = w.Create("Menu");
  auto* c = menu->AddComponent<VAudioController>();
  engine::LogCapture log;
  c->PlayAudio("UI/Click");
  c->PlayAudio("Menu//Click");
  c->PlayAudio("Menu/Click");
  FakeSource* ui = InstanceSource(*menu, "UI/Click");
  FakeSource* other = InstanceSource(*menu, "Menu/Click");
  ASSERT_NE(ui, nullptr);
  ASSERT_NE(other, nullptr);
  EXPECT_NE(ui, other);
  EXPECT_EQ(ui->gameObject().name(), "Click") << "the instance carries the short name, its sample name";
  EXPECT_EQ(ui->starts(), 1);
  EXPECT_EQ(other->starts(), 2) << "an empty folder part names the same instance";
  c->PlayAudio("UI/Click");
  EXPECT_EQ(ui->starts(), 2);

  ui->playing = true;
  c->StopAudio("UI/Click");
  EXPECT_FALSE(ui->isPlaying());
  EXPECT_EQ(other->stops, 0);
  EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
}

TEST_F(ControllerTest, ACallbackThatReplacesTheNameDecidesWhatIsLoadedNamedAndWarned) {
  engine::GameObject* menu = w.Create("Menu");
  auto* c = menu->AddComponent<VAudioController>();
  std::string seen;
  c->SetAudioEventPlayDelegate([&](std::string& name) {
    seen = name;
    name = name == "Any" ? "Shot" : "Nothing";
  });
  c->PlayAudio("Any");
  EXPECT_EQ(seen, "Any");
  EXPECT_NE(InstanceSource(*menu, "Shot"), nullptr);
  engine::LogCapture log;
  c->PlayAudio("Other");
  EXPECT_EQ(log.Count("Nothing is null"), 1);
}

TEST_F(ControllerTest, SwitchedOffPlaysAreSilentWhileStopsStillAct) {
  engine::GameObject* menu = w.Create("Menu");
  auto* c = menu->AddComponent<VAudioController>();
  c->PlayAudio("Shot");
  c->useAuidoEvent = false;
  engine::LogCapture log;
  c->PlayAudio("Shot");
  c->PlayAudio("Missing");
  EXPECT_EQ(InstanceSource(*menu, "Shot")->starts(), 1);
  EXPECT_TRUE(log.lines().empty());
  c->StopAudio("Shot");
  EXPECT_GE(InstanceSource(*menu, "Shot")->stops, 1);
}

TEST_F(ControllerTest, MissingEventsWarnOnEveryAttemptAndEventlessTemplatesAreSilent) {
  engine::GameObject* menu = w.Create("Menu");
  auto* c = menu->AddComponent<VAudioController>();
  engine::LogCapture log;
  c->PlayAudio("Missing");
  c->PlayAudio("Missing");
  EXPECT_EQ(log.Count("Missing is null"), 2);
  EXPECT_EQ(ChildCount(*menu), 0) << "the holder exists, the instance never";
  c->StopAudio("Nowhere");
  EXPECT_EQ(log.Count("Nowhere is null"), 1);
  log.Clear();
  c->PlayAudio("Bare");
  c->PlayAudio("Bare");
  EXPECT_EQ(ChildCount(*menu), 1);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(ControllerTest, TheGameControllerKeepsItsEventsUnderTheListenerSoTheyOutliveIt) {
  engine::GameObject* camera = w.Create("Camera");
  camera->AddComponent<FakeListener>();
  engine::GameObject* zone = w.Create("Zone");
  auto* c = zone->AddComponent<VAudioController_KRV>();
  w.Step();
  EXPECT_EQ(c->Owner.get(), camera);
  zone->SendMessage("PlayAudio", std::string("Shot"));
  FakeSource* shot = InstanceSource(*camera, "Shot");
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->starts(), 1);

  engine::LogCapture log;
  c->PlayAudio("");
  c->StopAudio("Missing");
  EXPECT_TRUE(log.lines().empty()) << "an empty name and a stop of nothing are silent";

  engine::Destroy(zone);
  w.Step();
  EXPECT_NE(InstanceSource(*camera, "Shot"), nullptr);

  // A second controller finds the same instance.
  auto* other = w.Create("Gun")->AddComponent<VAudioController_KRV>();
  other->PlayAudio("Shot");
  EXPECT_EQ(shot->starts(), 2);
  EXPECT_EQ(ChildCount(*camera), 1);
}

TEST_F(ControllerTest, TheGameControllerFallsBackToTheManagersListenerAndFindsItAgainOnceLost) {
  auto* c = w.Create("Relay")->AddComponent<VAudioController_KRV>();
  w.Step();
  EXPECT_FALSE(c->Owner);
  c->PlayAudio("Shot");
  ASSERT_TRUE(c->Owner);
  EXPECT_EQ(c->Owner.get(), &VAudioManager::instance()->AudioListener()->gameObject());
  EXPECT_NE(InstanceSource(*c->Owner, "Shot"), nullptr);

  engine::GameObject* camera = w.Create("Camera");
  camera->AddComponent<FakeListener>();
  engine::DestroyImmediate(c->Owner.get());
  c->PlayAudio("Shot");
  EXPECT_EQ(c->Owner.get(), camera);
}

}  // namespace
