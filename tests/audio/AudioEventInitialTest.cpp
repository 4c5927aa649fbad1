/*
 * Checks how the records of AudioEventInitial become events on an animation clip and, once the
 * clip plays, sounds made by the object's VAudioController. Soldier() builds the object and the
 * next Step attaches its records, so a test may still add records in between. The clip and the
 * static NameMap are shared by the objects, which is why the tests count events on the clip
 * itself.
 */
#include "audio/AudioEventInitial.h"
#include "audio/VAudioController.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "tests/audio/AudioTestKit.h"

namespace {
using namespace audiotest;

class AudioEventInitialTest : public AudioTest {
 protected:
  // A name left in the static map by one test would keep the next test's "Soldier" from attaching
  // anything.
  AudioEventInitialTest() { AudioEventInitial::NameMap.clear(); }
  ~AudioEventInitialTest() override { AudioEventInitial::NameMap.clear(); }

  engine::GameObject* Soldier(const std::string& state = "Fire") {
    engine::GameObject* go = w.Create("Soldier");
    go->AddComponent<engine::Animation>()->AddClip(Fire());
    go->AddComponent<VAudioController>();
    go->AddComponent<AudioEventInitial>()->audioEvents.push_back({state, "PlayAudio", "Shot", 0.1f});
    return go;
  }
  static std::shared_ptr<engine::AnimationClip> Fire() {
    return engine::Resources::Load<engine::AnimationClip>("Anim/Fire");
  }
};

TEST_F(AudioEventInitialTest, OnlyTheFirstObjectOfANameAddsItsEventsUntilTheCacheIsCleared) {
  Soldier();
  Soldier();
  w.Step();
  EXPECT_EQ(Fire()->events().size(), 1u) << "copies share the clip and must not multiply its events";
  AudioEventInitial::NameMap.clear();
  Soldier();
  w.Step();
  EXPECT_EQ(Fire()->events().size(), 2u);
}

TEST_F(AudioEventInitialTest, TheClipEventPlaysTheSoundThroughTheObjectsController) {
  engine::GameObject* soldier = Soldier();
  w.Step();
  ASSERT_TRUE(soldier->GetComponent<engine::Animation>()->Play("Fire"));
  // The event sits at 0.1 s: with steps of 1/60 s, three frames reach 0.05 s and nine reach 0.15
  // s.
  w.Step(3);
  EXPECT_EQ(soldier->transform().Find("Audio/Shot"), nullptr);
  w.Step(6);
  engine::Transform* shot = soldier->transform().Find("Audio/Shot");
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->gameObject().GetComponent<engine::AudioSource>()->oneShotCount(), 1);
}

TEST_F(AudioEventInitialTest, AMissingClipStateIsReportedAndTheOtherRecordsStillAttach) {
  engine::GameObject* soldier = Soldier("Reload");
  soldier->GetComponent<AudioEventInitial>()->audioEvents.push_back({"Fire", "PlayAudio", "Shot", 0.2f});
  engine::LogCapture log;
  w.Step();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Reload"));
  EXPECT_EQ(Fire()->events().size(), 1u);
}

}  // namespace
