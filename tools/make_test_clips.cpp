// Writes the short sine-tone WAV clips the audio tests play: 16-bit mono PCM at 8 kHz,
// each a known length, so clip-length arithmetic in the tests is exact.
//   make_test_clips <output folder>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kSampleRate = 8000;

struct Clip {
  const char* name;
  double seconds;
  double frequency;
};

void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xff));
  out.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xffff);
  Put16(out, v >> 16);
}
void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

std::vector<uint8_t> MakeWav(const Clip& clip) {
  const uint32_t frames = static_cast<uint32_t>(std::lround(clip.seconds * kSampleRate));
  const uint32_t dataBytes = frames * 2;
  std::vector<uint8_t> out;
  PutTag(out, "RIFF");
  Put32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, kSampleRate);
  Put32(out, kSampleRate * 2);
  Put16(out, 2);
  Put16(out, 16);
  PutTag(out, "data");
  Put32(out, dataBytes);
  for (uint32_t i = 0; i < frames; ++i) {
    // A soft sine with a short linear fade at both ends, so the clips do not click.
    const double t = static_cast<double>(i) / kSampleRate;
    const double edge = std::min({1.0, t / 0.01, (clip.seconds - t) / 0.01});
    const double s = 0.3 * edge * std::sin(2.0 * std::numbers::pi * clip.frequency * t);
    Put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(s * 32767.0))));
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_test_clips <output folder>\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const Clip clips[] = {
      {"tone_a", 0.25, 440.0},   {"tone_b", 0.25, 554.37}, {"tone_c", 0.25, 659.25},
      {"beep_0_5s", 0.5, 880.0}, {"beep_1s", 1.0, 660.0},  {"beep_2s", 2.0, 330.0},
  };
  for (const Clip& clip : clips) {
    const auto bytes = MakeWav(clip);
    const auto file = folder / (std::string(clip.name) + ".wav");
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::fprintf(stderr, "cannot write %s\n", file.string().c_str());
      return 1;
    }
  }
  return 0;
}
