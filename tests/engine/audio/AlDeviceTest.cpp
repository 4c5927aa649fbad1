// The OpenAL device itself: what it mixes is heard, and a voice handed on to another sound
// is out of reach of the sound that had it. Every device of this test program plays
// through OpenAL Soft's wave-file backend, which writes what it mixed to a file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/AlDevice.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/testing/TestWorld.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Points OpenAL at the wave backend before any test opens a device (OpenAL reads its
// configuration once, on the first device of the process).
class WaveBackend : public ::testing::Environment {
 public:
  static fs::path Folder() { return fs::temp_directory_path() / ("vs-al-wave-" + std::to_string(::getpid())); }
  static fs::path Output() { return Folder() / "mixed.wav"; }

  void SetUp() override {
    fs::create_directories(Folder());
    const fs::path conf = Folder() / "alsoft.conf";
    std::ofstream(conf) << "[general]\nsample-type = int16\nchannels = stereo\nfrequency = 22050\n"
                        << "[wave]\nfile = " << Output().string() << "\n";
    setenv("ALSOFT_CONF", conf.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
  }
  void TearDown() override { fs::remove_all(Folder()); }
};
const auto* const kWave = ::testing::AddGlobalTestEnvironment(new WaveBackend);

void WaitReal(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// A tone of the given length at 22050 Hz, loud enough to stand out of any noise.
std::shared_ptr<AudioClip> Tone(float seconds) {
  const int n = static_cast<int>(seconds * 22050);
  std::vector<int16_t> samples(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) samples[static_cast<size_t>(i)] = static_cast<int16_t>(12000 * std::sin(i * 0.125));
  return std::make_shared<AudioClip>("tone", 1, 22050, std::move(samples));
}

// The loudest 16-bit sample of a wave file's data, or -1 when it is no such file.
int Peak(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto u16 = [&](size_t at) { return static_cast<uint32_t>(b[at] | (b[at + 1] << 8)); };
  auto u32 = [&](size_t at) { return u16(at) | (u16(at + 2) << 16); };
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) return -1;
  int bits = 0;
  for (size_t at = 12; at + 8 <= b.size();) {
    const uint32_t size = u32(at + 4);
    const size_t body = at + 8;
    if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && body + 16 <= b.size()) {
      bits = static_cast<int>(u16(body + 14));
    } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
      if (bits != 16) return -1;
      // A file whose writer was cut short still holds its samples up to the end.
      const size_t end = std::min(b.size(), size == 0 ? b.size() : body + size);
      int peak = 0;
      for (size_t i = body; i + 1 < end; i += 2)
        peak = std::max(peak, std::abs(static_cast<int>(static_cast<int16_t>(u16(i)))));
      return peak;
    }
    at = body + size + (size & 1);
  }
  return -1;
}

}  // namespace

TEST(AlDevice, APlayedClipIsHeardInWhatTheDeviceMixes) {
  {
    engine::testing::TestWorldOptions o;
    o.audioDevice = true;
    engine::testing::TestWorld w(o);
    auto* speaker = w.Create("Speaker")->AddComponent<AudioSource>();
    ASSERT_TRUE(w->GetSystem<AudioSystem>()->device()) << "no OpenAL device";
    speaker->clip = Tone(0.5f);
    speaker->Play();
    for (int i = 0; i < 20; ++i) {  // the backend mixes in real time
      w.Step();
      WaitReal(0.02);
    }
  }  // the device closes and finishes its file
  EXPECT_GT(Peak(WaveBackend::Output()), 3000) << WaveBackend::Output();

  // Silence is silence: the same device with nothing played writes no sound.
  {
    engine::testing::TestWorldOptions o;
    o.audioDevice = true;
    engine::testing::TestWorld w(o);
    w.Step();
    WaitReal(0.2);
  }
  EXPECT_LT(Peak(WaveBackend::Output()), 100);
  EXPECT_GE(Peak(WaveBackend::Output()), 0);
}

TEST(AlDevice, AVoiceHandedOnIsOutOfReachOfTheSoundThatHadIt) {
  auto device = AlDevice::Open();
  ASSERT_TRUE(device);
  auto blip = Tone(0.02f);
  auto hum = Tone(3.0f);
  const AlDevice::Voice first = device->Play(*blip, 0.0f, false, 1.0f, 1.0f);
  ASSERT_NE(first, 0u);
  for (int i = 0; i < 100 && device->Playing(first); ++i) WaitReal(0.01);
  ASSERT_FALSE(device->Playing(first)) << "the blip did not end";
  // The next sound gets the voice the blip left; the blip's owner still thinks it plays.
  const AlDevice::Voice second = device->Play(*hum, 0.0f, false, 1.0f, 1.0f);
  ASSERT_TRUE(device->Playing(second));
  EXPECT_NE(second, first);
  device->Update(first, 0.0f, 2.0f, true);
  device->Pause(first);
  EXPECT_TRUE(device->Playing(second)) << "paused through a voice that was handed on";
  device->Stop(first);
  EXPECT_TRUE(device->Playing(second)) << "stopped through a voice that was handed on";
  device->Stop(second);
  EXPECT_FALSE(device->Playing(second));
}

TEST(AlDevice, AMachineWithoutSoundSaysSoOnceAndIsNoError) {
  LogCapture log;
  EXPECT_FALSE(AlDevice::Open("no such device"));
  EXPECT_FALSE(AlDevice::Open("no such device"));
  EXPECT_EQ(log.Texts(LogLevel::Warning), std::vector<std::string>{"Audio: no sound device; playing silently"});
  EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}
