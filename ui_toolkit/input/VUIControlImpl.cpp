/*
 * Hit test in world units: width 10 at scale 2, centred on 0, accepts x from -10 to just under 10.
 */
#include "ui_toolkit/input/VUIControlImpl.h"

#include "engine/scene/Transform.h"

bool VUIControlImpl::PtInControl(glm::vec2 point) {
  const glm::vec3 scale = transform().lossyScale();
  const float hx = scale.x * size.x * 0.5f;
  const float hy = scale.y * size.y * 0.5f;
  const glm::vec3 c = transform().position();
  return c.x - hx <= point.x && point.x < c.x + hx && c.y - hy <= point.y && point.y < c.y + hy;
}
