/*
 * Draws raw 32-bit numbers from one shared Mersenne Twister and maps each onto a range; until
 * InitState reseeds it, the fixed seed repeats the same sequence each run.
 */
#include "engine/core/Random.h"

namespace engine {

std::mt19937& Random::engine() {
  static std::mt19937 e(12345u);
  return e;
}

void Random::InitState(uint32_t seed) { engine().seed(seed); }

int Random::MapInt(uint32_t raw, int a, int b) {
  if (b <= a) return a;
  // Widened to 64 bits so b - a cannot overflow; raw 0x80000000 over 0..10 gives 5.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  return static_cast<int>(a + static_cast<int64_t>((static_cast<uint64_t>(raw) * span) >> 32));
}

float Random::MapFloat(uint32_t raw, float a, float b) {
  double t = static_cast<double>(raw) / 4294967295.0;
  return static_cast<float>(a + (static_cast<double>(b) - a) * t);
}

int Random::Range(int a, int b) { return MapInt(static_cast<uint32_t>(engine()()), a, b); }
float Random::Range(float a, float b) { return MapFloat(static_cast<uint32_t>(engine()()), a, b); }
float Random::value() { return MapFloat(static_cast<uint32_t>(engine()()), 0.0f, 1.0f); }

}  // namespace engine
