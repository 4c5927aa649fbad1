/*
 * Value types and inline functions for colours, areas, boxes, scalars and vectors, none of which
 * share state. Functions that take a blend factor clamp it to 0..1 unless their name says
 * otherwise, and those that divide by a length or a difference check for zero first. Angles are
 * given in degrees and converted inside.
 */
#pragma once
// Small math helpers over glm: colours, rectangles, bounds and the scalar functions the
// game's rules are written in.
#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// No operator clamps the components, so sums may pass 1. Alpha defaults to 1 and takes part in all
// the arithmetic: Red() * 0.5f has alpha 0.5.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  glm::vec4 ToVec4() const { return {r, g, b, a}; }
  static Color FromVec4(const glm::vec4& v) { return {v.x, v.y, v.z, v.w}; }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }
  static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
  static Color Lerp(const Color& a, const Color& b, float t);
  friend bool operator==(const Color&, const Color&) = default;
  Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
};

// A rectangle with its origin at (x, y) and its size (width, height).
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // The minimum edges count as inside, the maximum edges don't, so a point on the border between
  // two adjoining rectangles belongs to only one.
  bool Contains(const glm::vec2& p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  bool Overlaps(const Rect& o) const {
    // Strict comparisons: rectangles that only touch, such as x 0..10 and x 10..15, don't overlap.
    return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// Axis-aligned box by centre and half-size.
struct Bounds {
  glm::vec3 center{0.0f};
  glm::vec3 extents{0.0f};
  Bounds() = default;
  // Takes the full size and stores half: size 4 gives extents 2.
  Bounds(const glm::vec3& c, const glm::vec3& size) : center(c), extents(size * 0.5f) {}
  glm::vec3 size() const { return extents * 2.0f; }
  glm::vec3 min() const { return center - extents; }
  glm::vec3 max() const { return center + extents; }
  void SetMinMax(const glm::vec3& mn, const glm::vec3& mx) {
    center = (mn + mx) * 0.5f;
    extents = (mx - mn) * 0.5f;
  }
  // A default Bounds is a point at the origin, so growing it keeps the origin inside; start from
  // the first point to fit a set tightly.
  void Encapsulate(const glm::vec3& p) { SetMinMax(glm::min(min(), p), glm::max(max(), p)); }
  bool Contains(const glm::vec3& p) const {
    auto mn = min(), mx = max();
    // Unlike in Rect, points on the maximum faces count as inside.
    return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
  }
};

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1.401298e-45f;

inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Works for falling ranges too: (20, 10, 15) gives -5 / -10 = 0.5. Equal ends give 0 instead of a
// division by zero.
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}
// t wrapped into [0, length).
inline float Repeat(float t, float length) {
  if (length == 0.0f) return 0.0f;
  // floor makes negative input wrap upwards: Repeat(-1, 4) is -1 + 4 = 3. The clamp catches
  // rounding at the ends.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
inline float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  // Rises to length and falls again over a period of twice that: PingPong(3, 2) is 2 - |3 - 2| =
  // 1.
  return length - std::fabs(t - length);
}
inline bool Approximately(float a, float b) {
  // The tolerance grows with the larger value: near 1000 it is 0.001. The Epsilon term keeps it
  // above zero when both are 0, where 0 < 0 would fail.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
// In the default rounding mode halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
}  // namespace Mathf

namespace Vector3 {
inline glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
inline glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta) {
  glm::vec3 d = target - current;
  float len = glm::length(d);
  // The zero test guards the division when maxDelta is negative and the first test fails.
  if (len <= maxDelta || len == 0.0f) return target;
  return current + d / len * maxDelta;
}
inline float Distance(const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b); }
inline glm::vec3 Normalized(const glm::vec3& v) {
  float len = glm::length(v);
  // A vector too short to have a usable direction becomes zero, so callers can't count on unit
  // length.
  return len > 1e-5f ? v / len : glm::vec3(0.0f);
}
inline constexpr glm::vec3 zero{0, 0, 0};
inline constexpr glm::vec3 one{1, 1, 1};
inline constexpr glm::vec3 up{0, 1, 0};
inline constexpr glm::vec3 down{0, -1, 0};
inline constexpr glm::vec3 right{1, 0, 0};
inline constexpr glm::vec3 left{-1, 0, 0};
inline constexpr glm::vec3 forward{0, 0, 1};
inline constexpr glm::vec3 back{0, 0, -1};
}  // namespace Vector3

namespace Quaternion {
// Rotation from Euler angles in degrees, applied z first, then x, then y.
glm::quat Euler(const glm::vec3& degrees);
inline glm::quat Euler(float x, float y, float z) { return Euler(glm::vec3(x, y, z)); }
// The inverse of Euler: angles in degrees, each in [0, 360).
glm::vec3 ToEuler(const glm::quat& q);
glm::quat AngleAxis(float degrees, const glm::vec3& axis);
// Rotation whose forward (+z) looks along `forward` with `up` as the up hint.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = {0, 1, 0});
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);
// glm's constructor takes w first.
inline glm::quat identity() { return glm::quat(1, 0, 0, 0); }
}  // namespace Quaternion

}  // namespace engine
