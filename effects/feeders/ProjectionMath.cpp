/*
 * Combines and reshapes matrices in glm's column-major layout, so m02 is written [2][0].
 */
#include "effects/feeders/ProjectionMath.h"

#include <sstream>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace projection_math {

glm::mat4 DeviceAdjusted(const glm::mat4& p) {
  glm::mat4 out = p;
  // glm is column-major: element (row r, column c) is out[c][r].
  for (int c = 0; c < 4; ++c) {
    out[c][1] = -p[c][1];
    // For w = 2, z = -2 becomes 0 and z = 2 stays 2.
    out[c][2] = 0.5f * p[c][2] + 0.5f * p[c][3];
  }
  return out;
}

glm::mat4 ModelViewProjection(const engine::Transform& tt, const engine::Camera& cam, bool adjust) {
  glm::mat4 p = cam.projectionMatrix();
  if (adjust) p = DeviceAdjusted(p);
  // Applies right to left: object to world, world to camera, then projection.
  return p * cam.worldToCameraMatrix() * tt.localToWorldMatrix();
}

glm::mat4 Crop(const glm::mat4& q, float s, float aspect, const engine::Rect& rect, glm::vec2& center) {
  // An area with x -0.25 and width 0.5 is centred on the screen and gives 0.
  center = {rect.x / rect.width + 0.5f, rect.y / rect.height + 0.5f};
  glm::mat4 out = q;
  out[0][0] = 2.0f * s / rect.height / aspect;
  // The full height of 2 keeps s; a height of 1 doubles it.
  out[1][1] = 2.0f * s / rect.height;
  out[2][0] = 2.0f * center.x;
  out[2][1] = 2.0f * center.y;
  return out;
}

std::string ToText(const glm::mat4& m) {
  std::ostringstream out;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) out << (c ? "\t" : "") << m[c][r];
    out << "\n";
  }
  return out.str();
}

}  // namespace projection_math
