/*
 * Implements the colour blend and the rotation helpers, with degrees outside and radians inside.
 * Euler and ToEuler share one order, y * x * z, and must be changed together. AngleAxis and
 * LookRotation return the identity for a direction too short to normalise.
 */
#include "engine/core/Math.h"

namespace engine {

Color Color::Lerp(const Color& a, const Color& b, float t) {
  t = Mathf::Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

namespace Quaternion {

glm::quat Euler(const glm::vec3& d) {
  glm::quat qx = glm::angleAxis(d.x * Mathf::Deg2Rad, glm::vec3(1, 0, 0));
  glm::quat qy = glm::angleAxis(d.y * Mathf::Deg2Rad, glm::vec3(0, 1, 0));
  glm::quat qz = glm::angleAxis(d.z * Mathf::Deg2Rad, glm::vec3(0, 0, 1));
  return qy * qx * qz;
}

static float Wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0.0f) r += 360.0f;
  // Adding 360 to a tiny negative angle can round up to 360 itself, which has to become 0.
  if (r >= 360.0f) r -= 360.0f;
  return r;
}

glm::vec3 ToEuler(const glm::quat& q) {
  // Rotation matrix R = Ry * Rx * Rz; glm is column-major (m[col][row]).
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // This element is -sin(x) in that product, so the asin below gives x.
  float m12 = m[2][1];
  float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::fabs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: fold the whole turn into y.
    y = std::atan2(-m[0][2], m[0][0]);
    // y and z turn about the same axis here: Euler(90, 30, 10) comes back as about (90, 20, 0).
    z = 0.0f;
  }
  return {Wrap360(x * Mathf::Rad2Deg), Wrap360(y * Mathf::Rad2Deg), Wrap360(z * Mathf::Rad2Deg)};
}

glm::quat AngleAxis(float degrees, const glm::vec3& axis) {
  float len = glm::length(axis);
  if (len < 1e-6f) return identity();
  return glm::angleAxis(degrees * Mathf::Deg2Rad, axis / len);
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
  float len = glm::length(forward);
  if (len < 1e-6f) return identity();
  glm::vec3 f = forward / len;
  glm::vec3 r = glm::cross(up, f);
  // An up parallel to forward gives no right axis; the x axis stands in, then z if forward lies
  // along x.
  if (glm::length(r) < 1e-6f) r = glm::cross(glm::vec3(1, 0, 0), f);
  if (glm::length(r) < 1e-6f) r = glm::cross(glm::vec3(0, 0, 1), f);
  r = glm::normalize(r);
  glm::vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);  // columns: the rotated x, y and z axes
  return glm::normalize(glm::quat_cast(m));
}

glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) { return glm::slerp(a, b, Mathf::Clamp01(t)); }

}  // namespace Quaternion
}  // namespace engine
