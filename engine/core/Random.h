#pragma once
// Seedable random numbers with the game's two range conventions.
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  // Integers: lower end included, upper end excluded; returns a when b <= a.
  static int Range(int a, int b);
  // Floats: both ends included.
  static float Range(float a, float b);
  // In [0, 1], both ends included.
  static float value();
  static void InitState(uint32_t seed);

  // The mappings from one raw 32-bit draw, exposed so their ends can be checked.
  static int MapInt(uint32_t raw, int a, int b);
  static float MapFloat(uint32_t raw, float a, float b);

 private:
  static std::mt19937& engine();
};

}  // namespace engine
