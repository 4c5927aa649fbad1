// Audio sources on the null device (and on OpenAL's null backend): the play clock.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {
// A one-second mono clip at 1000 Hz.
std::shared_ptr<AudioClip> OneSecond() { return AudioClip::Create("beep", 1000, 1, 1000); }

// A source that doesn't start by itself. It is built on an inactive object because playOnAwake is
// on by default and takes effect when the object becomes active.
AudioSource* Source(engine::testing::TestWorld& w, std::shared_ptr<AudioClip> clip, bool loop = false) {
  auto* go = w.Create("Speaker");
  go->SetActive(false);  // set the fields before it wakes
  auto* s = go->AddComponent<AudioSource>();
  s->clip = std::move(clip);
  s->loop = loop;
  s->playOnAwake = false;
  go->SetActive(true);
  return s;
}
}  // namespace

TEST(AudioSource, TimeAdvancesInRealTimeAndStopsAtTheEnd) {
  engine::testing::TestWorld w;
  auto* s = Source(w, OneSecond());
  EXPECT_FALSE(s->isPlaying());
  s->Play();
  Time::SetTimeScale(0.0f);  // a paused game still plays its sounds
  // 30 frames of 1/60 s make 0.5 s, whatever the time scale.
  w.Step(30);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.5f, 1e-4f);
  // 61 frames in all, one more than the clip needs, so rounding at exactly 1.0 s can't decide the
  // result.
  w.Step(31);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->time(), 0.0f);
}

TEST(AudioSource, LoopWrapsAroundTheClipLength) {
  engine::testing::TestWorld w;
  auto* s = Source(w, OneSecond(), true);
  s->Play();
  // 70 frames run 10 past the end of the 60-frame clip, and the clock keeps that remainder instead
  // of restarting at 0.
  w.Step(70);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 10.0f / 60.0f, 1e-3f);
}

TEST(AudioSource, PitchPauseAndSetTimeMoveTheClock) {
  engine::testing::TestWorld w;
  auto* s = Source(w, OneSecond());
  s->pitch = 2.0f;
  s->Play();
  // At pitch 2 the clock runs twice as fast: 15 * 2 / 60 = 0.5.
  w.Step(15);
  EXPECT_NEAR(s->time(), 0.5f, 1e-4f);
  // Pausing keeps the position, unlike stopping, which sets it back to 0.
  s->Pause();
  w.Step(10);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.5f, 1e-4f);
  s->UnPause();
  s->SetTime(0.9f);
  w.Step(3);
  EXPECT_FALSE(s->isPlaying());  // 0.9 + 3 * 2 / 60 passes the end
}

TEST(AudioSource, OneShotsLastTheirClipAndStopEndsThem) {
  engine::testing::TestWorld w;
  // One-shots need no clip on the source and don't make it count as playing.
  auto* s = Source(w, nullptr);
  auto shot = AudioClip::Create("shot", 250, 1, 1000);  // a quarter second
  s->PlayOneShot(shot, 0.5f);
  s->PlayOneShot(shot);
  EXPECT_EQ(s->oneShotCount(), 2);
  EXPECT_FALSE(s->isPlaying());
  // A quarter second is 15 frames. Checking after 14 and after 16 leaves a frame of room on either
  // side.
  w.Step(14);
  EXPECT_EQ(s->oneShotCount(), 2);
  w.Step(2);
  EXPECT_EQ(s->oneShotCount(), 0);
  s->PlayOneShot(shot);
  // Stop ends one-shots as well as the source's main sound.
  s->Stop();
  EXPECT_EQ(s->oneShotCount(), 0);
  s->PlayOneShot(nullptr);
  EXPECT_EQ(s->oneShotCount(), 0);
}

TEST(AudioSource, PlayOnAwakeAndDisablingStops) {
  engine::testing::TestWorld w;
  auto* go = w.Create("Music");
  // Kept inactive until the clip is set. playOnAwake is left at its default, so activating the
  // object starts the music before any frame has run.
  go->SetActive(false);
  auto* s = go->AddComponent<AudioSource>();
  s->clip = OneSecond();
  s->loop = true;
  go->SetActive(true);
  EXPECT_TRUE(s->isPlaying());
  w.Step(6);
  go->SetActive(false);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->time(), 0.0f);
}

TEST(AudioSource, ListenerVolumeScalesAndPauseHoldsEveryClock) {
  engine::testing::TestWorld w;
  auto* s = Source(w, OneSecond());
  s->volume = 0.8f;
  AudioListener::SetVolume(0.5f);
  auto* sys = w->GetSystem<AudioSystem>();
  // The source's volume times the listener's: 0.8 * 0.5 = 0.4. Mute then forces the gain to 0.
  EXPECT_FLOAT_EQ(sys->GainOf(*s), 0.4f);
  s->mute = true;
  EXPECT_FLOAT_EQ(sys->GainOf(*s), 0.0f);
  // The source is still muted from here on, which shows that mute silences a sound without holding
  // its clock. Only the listener's pause does that: 20 paused frames add nothing, and the 6 after
  // them add 0.1 s.
  s->Play();
  AudioListener::SetPause(true);
  w.Step(20);
  EXPECT_EQ(s->time(), 0.0f);
  AudioListener::SetPause(false);
  w.Step(6);
  EXPECT_NEAR(s->time(), 0.1f, 1e-4f);
}

TEST(AudioSource, OpenAlDeviceKeepsTheSameClock) {
  engine::testing::TestWorldOptions o;
  o.audioDevice = true;
  engine::testing::TestWorld w(o);
  auto* s = Source(w, OneSecond(), true);
  s->Play();
  // 90 frames are 1.5 s, one full loop and a half, just as on the null device: the clock follows
  // the frames stepped.
  w.Step(90);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.5f, 1e-3f);
  s->Stop();
}
