/*
 * Registers a light's fields by name for reflection, with the spot angle marked as degrees.
 */
#include "engine/render/Light.h"

namespace engine {

void Light::Reflect(TypeInfo<Light>& t) {
  t.Field("type", &Light::type)
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("range", &Light::range)
      .Field("spotAngle", &Light::spotAngle, "degrees");
}

}  // namespace engine
