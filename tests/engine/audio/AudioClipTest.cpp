// Decoding clips from WAV bytes and refusing what is not audio.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {
// Appends the value's bytes in the machine's own order. WAV fields are little-endian, so the files
// come out right on a little-endian machine.
template <class T>
void Put(std::vector<uint8_t>& b, T v) {
  uint8_t raw[sizeof(T)];
  std::memcpy(raw, &v, sizeof(T));
  b.insert(b.end(), raw, raw + sizeof(T));
}

// Builds a plain PCM WAV in memory: RIFF header, a 16-byte format chunk, then the samples,
// interleaved by channel.
std::vector<uint8_t> Wav(int channels, int rate, int bits, int frames) {
  int bytesPerSample = bits / 8;
  uint32_t dataSize = static_cast<uint32_t>(frames * channels * bytesPerSample);
  std::vector<uint8_t> b;
  for (char c : std::string("RIFF")) b.push_back(static_cast<uint8_t>(c));
  // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
  // for the data header make 36.
  Put<uint32_t>(b, 36 + dataSize);
  for (char c : std::string("WAVEfmt ")) b.push_back(static_cast<uint8_t>(c));
  Put<uint32_t>(b, 16);
  Put<uint16_t>(b, 1);
  Put<uint16_t>(b, static_cast<uint16_t>(channels));
  Put<uint32_t>(b, static_cast<uint32_t>(rate));
  Put<uint32_t>(b, static_cast<uint32_t>(rate * channels * bytesPerSample));
  Put<uint16_t>(b, static_cast<uint16_t>(channels * bytesPerSample));
  Put<uint16_t>(b, static_cast<uint16_t>(bits));
  for (char c : std::string("data")) b.push_back(static_cast<uint8_t>(c));
  Put<uint32_t>(b, dataSize);
  for (int i = 0; i < frames * channels; ++i) {
    // In WAV, 16-bit samples are signed, but 8-bit ones are unsigned with silence at 128.
    if (bits == 16)
      Put<int16_t>(b, static_cast<int16_t>(i * 10));
    else
      b.push_back(static_cast<uint8_t>(128 + (i % 64)));
  }
  return b;
}
}  // namespace

TEST(AudioClip, WavFilesOfEitherSampleSizeBecomeSixteenBitClips) {
  struct Case {
    int channels, rate, bits, frames;
  } cases[] = {{1, 22050, 16, 11025}, {2, 44100, 16, 4410}, {1, 8000, 8, 4000}};
  for (auto& c : cases) {
    auto clip = AudioClip::FromWav("t", Wav(c.channels, c.rate, c.bits, c.frames));
    ASSERT_NE(clip, nullptr) << c.bits << " bits";
    EXPECT_EQ(clip->channels(), c.channels);
    EXPECT_EQ(clip->frequency(), c.rate);
    // Counts frames, not single values: the stereo case holds 8820 values but reports 4410.
    EXPECT_EQ(clip->samples(), c.frames);
    EXPECT_NEAR(clip->length(), float(c.frames) / float(c.rate), 1e-5f);
  }
  auto clip = AudioClip::FromWav("t", Wav(1, 1000, 16, 4));
  // The fourth sample was written as 3 * 10, and 16-bit data comes through unscaled.
  EXPECT_EQ(clip->data()[3], 30);
}

TEST(AudioClip, BytesThatAreNotAudioGiveNullAndAnError) {
  LogCapture log;
  // Begins with the marker of a real Ogg page, so the marker alone must not pass for a clip.
  std::vector<uint8_t> junk = {'O', 'g', 'g', 'S', 1, 2, 3};
  EXPECT_EQ(AudioClip::FromOgg("bad", junk), nullptr);
  EXPECT_EQ(AudioClip::FromWav("bad", junk), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "'bad' is not a readable OGG"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "'bad' is not a readable WAV"));
  // Three channels are refused.
  EXPECT_EQ(AudioClip::Create("x", 10, 3, 1000), nullptr);
}
