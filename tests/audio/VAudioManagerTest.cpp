/*
 * Checks the audio manager, which starts and stops sources for music and sound, scales their
 * volumes, asks rules for permission and keeps an entry for each source it has played. The tests
 * pass fake sources straight to the manager and read back the source's state, the entry and the
 * stored settings. Scripted events and rules stand beside the sources so that a test decides when
 * a play ends or is refused. There is one current manager at a time, created on first use, and it
 * reads its on/off settings as it starts, so settings must be written before it exists.
 */
#include "audio/IVAudioRule.h"
#include "audio/VAudioManager.h"
#include "engine/audio/AudioListener.h"
#include "tests/audio/AudioTestKit.h"

namespace {
using namespace audiotest;

// A source with an event that reports whatever the test says.
class ScriptedEvent : public IVAudioEvent {
 public:
  void Trigger() override { ++triggers; }
  void Stop() override {}
  bool isPlaying() const override { return playing; }
  bool isLoop() const override { return false; }
  int triggers = 0;
  // True from the start, because the manager drops the entry of an event that reports it is not
  // playing. Tests set it to false to end a play.
  bool playing = true;
};

// Gives a fixed answer and counts the calls, so a test can tell which rules were asked and which
// were told of a stop.
class CountingRule : public IVAudioRule {
 public:
  bool Try(const std::string&, engine::GameObject*, float) override {
    ++asked;
    return answer;
  }
  void Stop(engine::GameObject*) override { ++stopped; }
  bool answer = true;
  int asked = 0;
  int stopped = 0;
};

class VAudioManagerTest : public AudioTest {
 protected:
  FakeSource* Source(const std::string& name, float volume = 1.0f) {
    auto* s = w.Create(name)->AddComponent<FakeSource>();
    s->volume_ = volume;
    return s;
  }
};

TEST_F(VAudioManagerTest, SwitchesStartFromTheSettingsWhereAnyNonzeroValueMeansOff) {
  struct Case {
    bool hasMusic;
    int music;
    bool hasSound;
    int sound;
    bool musicOn;
    bool soundOn;
  };
  // The keys store "off", so a missing key and 0 both mean on, while 1, 2 and -1 all mean off.
  const Case cases[] = {
      {false, 0, false, 0, true, true},
      {true, 1, true, 0, false, true},
      {true, 0, true, 2, true, false},
      {true, -1, true, 1, false, false},
  };
  for (const Case& c : cases) {
    // Removes what the previous case wrote, so that a case without a key really runs with the key
    // missing.
    engine::Settings::DeleteAll();
    if (c.hasMusic) engine::Settings::SetInt("MusicOff", c.music);
    if (c.hasSound) engine::Settings::SetInt("SoundOff", c.sound);
    VAudioManager* m = w.Create("M")->AddComponent<VAudioManager>();
    EXPECT_EQ(m->isMusicOn(), c.musicOn) << "MusicOff " << c.music;
    EXPECT_EQ(m->isSoundOn(), c.soundOn) << "SoundOff " << c.sound;
  }
}

TEST_F(VAudioManagerTest, MusicOffAtStartSetsUpSilentlyAndSwitchingOnRestartsTheLoopsAndWritesTheSetting) {
  // Written before the first call to instance(), because the manager takes its switches from the
  // settings when it is created.
  engine::Settings::SetInt("MusicOff", 1);
  VAudioManager* m = VAudioManager::instance();
  FakeSource* loop = Source("Loop");
  auto* loopEvt = loop->gameObject().AddComponent<ScriptedEvent>();
  FakeSource* once = Source("Once");
  once->gameObject().AddComponent<ScriptedEvent>();
  auto clip = Clip(1.0f);
  m->PlayMusic(loop, clip, true);
  // The last argument asks for a cutoff play, which puts the clip on the source. That makes the
  // set-up visible although nothing sounds.
  m->PlayMusic(once, clip, false, true);
  EXPECT_TRUE(loop->loop());
  EXPECT_EQ(loop->clip(), clip);
  EXPECT_EQ(once->clip(), clip);
  EXPECT_EQ(loop->starts() + once->starts(), 0) << "nothing sounds while music is off";

  m->SetIsMusicOn(true);
  EXPECT_EQ(loopEvt->triggers, 1) << "only the looping entry is triggered again";
  EXPECT_EQ(once->gameObject().GetComponent<ScriptedEvent>()->triggers, 0);
  // The default of -1 tells a written 0 apart from a key that was never stored. The value is
  // inverted: switching music on stores 0.
  EXPECT_EQ(engine::Settings::GetInt("MusicOff", -1), 0);

  m->SetIsMusicOn(false);
  EXPECT_EQ(loop->stops, 1);
  // The entries have to survive so that the loops can be found and triggered when music is
  // switched on again.
  EXPECT_NE(m->InfoOf(loop), nullptr) << "switching off keeps the entries";
  EXPECT_EQ(engine::Settings::GetInt("MusicOff", -1), 1);
}

TEST_F(VAudioManagerTest, VolumesClampAndRescaleOnlyTheirOwnCategoryFromTheBaseVolume) {
  VAudioManager* m = VAudioManager::instance();
  FakeSource* music = Source("Music", 0.5f);
  FakeSource* sfx = Source("Sfx", 0.8f);
  m->PlayMusic(music, Clip(1.0f), true);
  m->PlaySound(sfx, Clip(1.0f), false);
  const struct {
    float set;
    float stored;
  } cases[] = {{1.5f, 1.0f}, {-0.2f, 0.0f}, {0.4f, 0.4f}};
  // The order matters: after the volume has been 0, setting 0.4 must give 0.5 * 0.4 = 0.2. Scaling
  // from the current volume instead of the base would leave the source stuck at 0.
  for (auto c : cases) {
    m->SetMusicVolume(c.set);
    EXPECT_FLOAT_EQ(m->musicVolume(), c.stored) << c.set;
    EXPECT_FLOAT_EQ(music->volume(), 0.5f * c.stored) << c.set;
    EXPECT_FLOAT_EQ(sfx->volume(), 0.8f) << "sound sources are not touched";
  }
  m->SetSoundVolume(0.5f);
  EXPECT_FLOAT_EQ(sfx->volume(), 0.4f);
  EXPECT_FLOAT_EQ(music->volume(), 0.2f);
}

TEST_F(VAudioManagerTest, LoopingPlaysLoopTheClipAndOneShotsWithoutCutoffOverlap) {
  VAudioManager* m = VAudioManager::instance();
  FakeSource* s = Source("S");
  auto a = Clip(1.0f);
  auto b = Clip(1.0f);
  m->PlaySound(s, a, true);
  EXPECT_TRUE(s->loop());
  EXPECT_EQ(s->clip(), a);
  EXPECT_EQ(s->plays, 1);

  FakeSource* t = Source("T");
  m->PlaySound(t, a, false);
  m->PlaySound(t, b, false);
  EXPECT_FALSE(t->loop());
  EXPECT_EQ(t->plays, 0) << "no restart: both clips sound on top of each other";
  ASSERT_EQ(t->oneShots.size(), 2u);
  EXPECT_EQ(t->oneShots[1], b);
  // One-shots leave the source's own clip unset. Looping and cutoff plays do set it, since they
  // restart the source itself.
  EXPECT_EQ(t->clip(), nullptr);

  m->PlaySound(t, b, false, true);
  EXPECT_EQ(t->clip(), b);
  EXPECT_EQ(t->plays, 1) << "cutoff restarts the source";
}

TEST_F(VAudioManagerTest, ARefusedPlayChangesNothingAndTheFirstRefusalEndsTheAsking) {
  VAudioManager* m = VAudioManager::instance();
  FakeSource* s = Source("Gun(Clone)", 0.7f);
  auto* first = w.Create("R1")->AddComponent<CountingRule>();
  auto* second = w.Create("R2")->AddComponent<CountingRule>();
  m->RegistRule("Gun", first);
  m->RegistRule("Gun", second);
  m->SetSoundVolume(0.5f);

  // The first rule refuses, so the second must not even be asked. Rules are consulted in the order
  // they were registered.
  first->answer = false;
  m->PlaySound(s, Clip(1.0f), true);
  EXPECT_EQ(first->asked, 1) << "the sample name is cut before \"(Clone)\"";
  EXPECT_EQ(second->asked, 0);
  // The volume would read 0.35 had the manager scaled it before asking the rules. Loop flag, clip
  // and entry are checked for the same reason.
  EXPECT_FLOAT_EQ(s->volume(), 0.7f);
  EXPECT_FALSE(s->loop());
  EXPECT_EQ(s->clip(), nullptr);
  EXPECT_EQ(m->InfoOf(s), nullptr);

  first->answer = true;
  m->PlaySound(s, Clip(1.0f), true);
  EXPECT_EQ(second->asked, 1);
  EXPECT_FLOAT_EQ(s->volume(), 0.35f);
  m->StopSound(s);
  // A stop reaches both rules. The count of one also shows that the refused play did not report a
  // stop.
  EXPECT_EQ(first->stopped, 1);
  EXPECT_EQ(second->stopped, 1);
  EXPECT_EQ(m->InfoOf(s), nullptr);
}

TEST_F(VAudioManagerTest, AFinishedEventIsForgottenInTheNextFrameAndNoLongerRescaled) {
  VAudioManager* m = VAudioManager::instance();
  FakeSource* s = Source("S", 0.6f);
  auto* evt = s->gameObject().AddComponent<ScriptedEvent>();
  FakeSource* bare = Source("Bare", 0.6f);
  m->PlaySound(s, Clip(1.0f), false);
  m->PlaySound(bare, Clip(1.0f), false);
  w.Step();
  // The first frame shows that an entry survives while its event is still playing. Only then is
  // the event ended.
  ASSERT_NE(m->InfoOf(s), nullptr);
  evt->playing = false;
  w.Step();
  EXPECT_EQ(m->InfoOf(s), nullptr);
  EXPECT_NE(m->InfoOf(bare), nullptr) << "an entry without an event stays until stopped";
  m->SetSoundVolume(0.5f);
  // With its entry gone the source keeps 0.6, while the source that is still known drops to 0.6 *
  // 0.5 = 0.3.
  EXPECT_FLOAT_EQ(s->volume(), 0.6f);
  EXPECT_FLOAT_EQ(bare->volume(), 0.3f);
}

TEST_F(VAudioManagerTest, ANewManagerDestroysThePreviousOneAndKeepsTheSceneListener) {
  engine::GameObject* cam = w.Create("Camera");
  cam->AddComponent<engine::AudioListener>();
  VAudioManager* first = VAudioManager::instance();
  EXPECT_EQ(first->gameObject().name(), "VAudioManager");
  EXPECT_EQ(first->gameObject().scene(), &w->persistentScene());
  EXPECT_EQ(&first->AudioListener()->gameObject(), cam);
  EXPECT_EQ(VAudioManager::instance(), first);

  // Taken before the second manager appears, because the first one's pointer cannot be used once
  // its object is gone.
  engine::Ref<engine::GameObject> firstObject = &first->gameObject();
  VAudioManager* second = w.Create("Other")->AddComponent<VAudioManager>();
  // The newer manager takes over as soon as it is added, while the old object is checked for
  // removal only after the next frame.
  EXPECT_EQ(VAudioManager::instance(), second);
  w.Step();
  EXPECT_FALSE(firstObject);
  EXPECT_TRUE(VAudioManager::checkInstance());
  engine::DestroyImmediate(&second->gameObject());
  // checkInstance reports whether a manager exists without creating one. Calling instance() here
  // would bring up a new manager and hide the result.
  EXPECT_FALSE(VAudioManager::checkInstance());
}

TEST_F(VAudioManagerTest, WithoutASceneListenerTheManagerBringsAPersistentOne) {
  // Has to come before instance(), which adds a listener of its own when the scene has none.
  EXPECT_EQ(engine::FindObjectOfType<engine::AudioListener>(), nullptr);
  VAudioManager* m = VAudioManager::instance();
  ASSERT_NE(m->AudioListener(), nullptr);
  EXPECT_EQ(m->AudioListener()->gameObject().name(), "AudioListener");
  EXPECT_EQ(m->AudioListener()->gameObject().scene(), &w->persistentScene());
  EXPECT_EQ(engine::FindObjectOfType<engine::AudioListener>(), m->AudioListener());
}

}  // namespace
