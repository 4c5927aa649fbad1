#include "soldier/streams/Pelwick_toolbox.h"

#include "engine/core/Random.h"

glm::vec3 Pelwick_toolbox::randUnitVector() {
  const glm::vec3 v(engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                    engine::Random::Range(-1.0f, 1.0f));
  // Three zero draws have no direction; up stands in for them.
  const float length = glm::length(v);
  return length > 0.0f ? v / length : glm::vec3(0.0f, 1.0f, 0.0f);
}

float Pelwick_toolbox::randMinMax(glm::vec2 minmax) { return engine::Random::Range(minmax.x, minmax.y); }
