/*
 * Exercises the two controllers that turn an event name into a sounding instance: VAudioController
 * keeps its instances under an "Audio" child of its own object, VAudioController_KRV under that of
 * its Owner, an object with a listener. The first play of a name makes the instance, and later
 * plays and stops find it again by its path. The tests therefore look under that path and count
 * one-shots, children and log lines. The last two also follow the switches, volumes and playing
 * count of VAudioManager.
 */
#include "audio/VAudioController.h"
#include "audio/VAudioController_KRV.h"
#include "tests/audio/AudioTestKit.h"

namespace {
using namespace audiotest;

// The event templates play through the engine AudioSource on the null device; a play of
// these short clips shows as a one-shot still sounding.
class ControllerTest : public AudioTest {
 protected:
  // Gives null while no instance exists at that path, so a test can ask whether a play made one.
  // Folder names are part of the path, as in "Audio/UI/Click".
  static engine::AudioSource* InstanceSource(engine::GameObject& owner, const std::string& path) {
    engine::Transform* t = owner.transform().Find("Audio/" + path);
    return t ? t->gameObject().GetComponent<engine::AudioSource>() : nullptr;
  }
  // Returns -1 when there is no "Audio" holder, so that 0 can mean a holder without instances.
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
  // No frame is stepped between the plays, so both one-shots are still sounding and the 2 shows
  // two triggers on one instance.
  EXPECT_EQ(InstanceSource(*menu, "Shot")->oneShotCount(), 2);
  menu->SendMessage("StopAudio", std::string("Shot"));
  EXPECT_EQ(InstanceSource(*menu, "Shot")->oneShotCount(), 0);
}

TEST_F(ControllerTest, FolderNamesKeepTheirOwnInstancesAndAStopWithThePlayedNameFindsIt) {
  engine::GameObject* menu = w.Create("Menu");
  auto* c = menu->AddComponent<VAudioController>();
  engine::LogCapture log;
  c->PlayAudio("UI/Click");
  c->PlayAudio("Menu//Click");
  c->PlayAudio("Menu/Click");
  engine::AudioSource* ui = InstanceSource(*menu, "UI/Click");
  engine::AudioSource* other = InstanceSource(*menu, "Menu/Click");
  ASSERT_NE(ui, nullptr);
  ASSERT_NE(other, nullptr);
  EXPECT_NE(ui, other);
  EXPECT_EQ(ui->gameObject().name(), "Click") << "the instance carries the short name, its sample name";
  EXPECT_EQ(ui->oneShotCount(), 1);
  EXPECT_EQ(other->oneShotCount(), 2) << "an empty folder part names the same instance";
  c->PlayAudio("UI/Click");
  EXPECT_EQ(ui->oneShotCount(), 2);

  c->StopAudio("UI/Click");
  EXPECT_EQ(ui->oneShotCount(), 0);
  EXPECT_EQ(other->oneShotCount(), 2) << "the other folder's instance sounds on";
  EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
}

TEST_F(ControllerTest, ACallbackThatReplacesTheNameDecidesWhatIsLoadedNamedAndWarned) {
  engine::GameObject* menu = w.Create("Menu");
  auto* c = menu->AddComponent<VAudioController>();
  std::string seen;
  // The callback gets the name by reference before the template is loaded: "Any" becomes "Shot"
  // and plays, while "Other" becomes "Nothing", which is the name the warning then carries.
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
  // The 1 is left from the play before the switch went off. The play of a missing name logs
  // nothing either, though it would warn with the switch on.
  EXPECT_EQ(InstanceSource(*menu, "Shot")->oneShotCount(), 1);
  EXPECT_TRUE(log.lines().empty());
  c->StopAudio("Shot");
  EXPECT_EQ(InstanceSource(*menu, "Shot")->oneShotCount(), 0);
}

TEST_F(ControllerTest, MissingEventsWarnOnEveryAttemptAndEventlessTemplatesAreSilent) {
  engine::GameObject* menu = w.Create("Menu");
  auto* c = menu->AddComponent<VAudioController>();
  engine::LogCapture log;
  c->PlayAudio("Missing");
  c->PlayAudio("Missing");
  EXPECT_EQ(log.Count("Missing is null"), 2);
  EXPECT_EQ(ChildCount(*menu), 0) << "the holder exists, the instance never";
  // This controller also warns when the name to stop has no instance; VAudioController_KRV stays
  // silent in that case.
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
  camera->AddComponent<engine::AudioListener>();
  engine::GameObject* zone = w.Create("Zone");
  auto* c = zone->AddComponent<VAudioController_KRV>();
  // By the end of this step the controller has taken the listener's object as its Owner, so the
  // plays below build their instances under the camera and not under the zone.
  w.Step();
  EXPECT_EQ(c->Owner.get(), camera);
  zone->SendMessage("PlayAudio", std::string("Shot"));
  engine::AudioSource* shot = InstanceSource(*camera, "Shot");
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->oneShotCount(), 1);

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
  // The first shot is still sounding after the single step above, so the second controller's play
  // raises the same source to 2.
  EXPECT_EQ(shot->oneShotCount(), 2);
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

  // The camera joins only now, so the first play had no listener in the scene to find and took the
  // manager's. Once that Owner is destroyed, the next play searches again and settles on the
  // camera.
  engine::GameObject* camera = w.Create("Camera");
  camera->AddComponent<engine::AudioListener>();
  engine::DestroyImmediate(c->Owner.get());
  c->PlayAudio("Shot");
  EXPECT_EQ(c->Owner.get(), camera);
}

TEST_F(ControllerTest, MenuMusicLoopsOnTheNullDeviceAndFollowsTheMusicSwitchAndVolume) {
  engine::GameObject* menu = w.Create("Menu");
  auto* c = menu->AddComponent<VAudioController>();
  VAudioManager* manager = VAudioManager::instance();
  manager->SetMusicVolume(0.5f);
  c->PlayAudio("Theme");
  engine::AudioSource* theme = InstanceSource(*menu, "Theme");
  ASSERT_NE(theme, nullptr);
  ASSERT_NE(theme->clip, nullptr);
  EXPECT_FLOAT_EQ(theme->clip->length(), 1.0f);
  EXPECT_TRUE(theme->loop);
  EXPECT_FLOAT_EQ(theme->volume, 0.25f) << "the template's 0.5 times the music volume";
  // Game time stands still from here while the clip runs on: 150 steps of 1/60 s make 2.5 s, which
  // is two full passes of the 1.0 s clip and 0.5 s into the third.
  engine::Time::SetTimeScale(0.0f);
  w.Step(150);
  EXPECT_TRUE(theme->isPlaying()) << "a looping clip plays on past its length, on real time";
  EXPECT_NEAR(theme->time(), 0.5f, 0.02f);

  // Music ignores the sound volume: 0.5 * 0.5 = 0.25 stays as it is, and switching the music off
  // and on again brings back the same product.
  manager->SetSoundVolume(0.1f);
  EXPECT_FLOAT_EQ(theme->volume, 0.25f);
  manager->SetIsMusicOn(false);
  EXPECT_FALSE(theme->isPlaying());
  manager->SetIsMusicOn(true);
  EXPECT_TRUE(theme->isPlaying());
  EXPECT_FLOAT_EQ(theme->volume, 0.25f);

  c->StopAudio("Theme");
  EXPECT_FALSE(theme->isPlaying());
  // The playing count is read a step after the stop, by which time the manager has dropped the
  // event.
  w.Step();
  EXPECT_EQ(manager->playingCount(), 0u);
}

TEST_F(ControllerTest, AOneShotEventIsForgottenByTheManagerOnceItsClipHasPlayed) {
  engine::GameObject* menu = w.Create("Menu");
  menu->AddComponent<VAudioController>()->PlayAudio("Shot");
  VAudioManager* manager = VAudioManager::instance();
  EXPECT_EQ(manager->playingCount(), 1u);
  // Ten steps of 1/60 s reach about 0.17 s, still inside the clip, so the manager must hold the
  // event; twenty reach about 0.33 s and it must be gone.
  w.Step(10);
  EXPECT_EQ(manager->playingCount(), 1u);
  w.Step(10);  // past the 0.25 s clip
  EXPECT_EQ(manager->playingCount(), 0u);
  EXPECT_EQ(InstanceSource(*menu, "Shot")->oneShotCount(), 0);
}

}  // namespace
