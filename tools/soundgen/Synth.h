#pragma once
// Turns recipes into samples. Everything is drawn from a seeded generator of our own, so a
// recipe gives the same clip on every run and every machine with the same compiler.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/soundgen/Recipe.h"

namespace soundgen {

// A small, fast generator (SplitMix64) with draws that do not depend on the standard
// library's distributions, which differ between implementations.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}
  uint64_t Next();
  double Uniform();                                  // [0, 1)
  double Signed() { return Uniform() * 2.0 - 1.0; }  // [-1, 1)

 private:
  uint64_t state_;
};

uint64_t Seed(const std::string& name, int variant);

// Mixes one layer into `out` (samples at kSampleRate) from `offset` seconds on. `pitch` is
// the played note for instrument layers (their freq is a ratio), 0 for plain sounds.
// `gate` is how long the layer sounds (its envelope ends there).
void RenderLayer(const Layer& layer, double offset, double gate, double pitch, double gain, Random& random,
                 std::vector<float>& out);

// The clips of a sound, one per variant, scaled to the recipe's peak. Throws
// content::SourceError when a variant renders silence.
std::vector<std::vector<float>> RenderSound(const Sound& sound, const std::string& where);

// The whole song as a seamless loop: tails that run past the end sound at the start.
std::vector<float> RenderMusic(const Music& music, const std::string& where);

// 16-bit PCM, rounded; values beyond full scale are clamped (the renderers never make them).
std::vector<int16_t> ToPcm(const std::vector<float>& samples);

}  // namespace soundgen
