#pragma once
// Two random helpers of the particle stream's family.
#include <glm/glm.hpp>

class Pelwick_toolbox {
 public:
  // Three draws from -1 to 1, normalised.
  static glm::vec3 randUnitVector();
  // A draw from minmax.x to minmax.y.
  static float randMinMax(glm::vec2 minmax);
};
