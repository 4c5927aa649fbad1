/*
 * Provides stateless conversions and smoothing steps for the toolkit. The rectangle functions work
 * on edges and build the size from them last, so rounding applies to where an edge lies and not to
 * a width. The spring functions cut the frame time into whole milliseconds and repeat one small
 * step for each, which keeps the movement nearly independent of the frame rate. RotateTowards
 * relies on WrapAngle to find the short way round.
 */
#include "ui_toolkit/util/VUIMath.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/resources/Application.h"

namespace {

// Nearest integer, exact halves to the even one (the default floating-point rounding mode).
float RoundEven(float v) { return std::nearbyint(v); }

// Rounded value as an int32, saturated so that absurd channel values cannot overflow.
int32_t RoundToInt32(float v) {
  // Works in double because the largest int32 has no exact float form; a float comparison would
  // round the limit up to 2147483648 and let that value through to the cast.
  double r = std::nearbyint(static_cast<double>(v));
  // Written as a negated comparison so that not-a-number, which fails every comparison, also ends
  // here. As a step count the result is negative, so the spring loops do nothing.
  if (!(r >= std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  if (r > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(r);
}

// Number of 1 ms steps in a frame time; saturated like RoundToInt32.
int Milliseconds(float deltaTime) { return RoundToInt32(deltaTime * 1000.0f); }

engine::Rect FromEdges(float xMin, float yMin, float xMax, float yMax) {
  return engine::Rect(xMin, yMin, xMax - xMin, yMax - yMin);
}

bool OnWindowsPlayer() { return engine::Application::platform() == engine::RuntimePlatform::WindowsPlayer; }

}  // namespace

float VUIMath::WrapAngle(float angle) {
  if (!std::isfinite(angle)) {
    engine::Log::Error("VUIMath::WrapAngle: angle is not a finite number");
    return 0.0f;
  }
  // One remainder gives exactly what repeated steps of 360 give, and also ends for angles so
  // large that subtracting 360 no longer changes them.
  if (angle > 180.0f) {
    // fmod keeps the sign of the angle. 190 stays 190 and becomes -170, 370 becomes 10, and 540
    // becomes 180, which is left alone because both ends of the range are allowed.
    angle = std::fmod(angle, 360.0f);
    if (angle > 180.0f) angle -= 360.0f;
  }
  if (angle < -180.0f) {
    angle = std::fmod(angle, 360.0f);
    if (angle < -180.0f) angle += 360.0f;
  }
  return angle;
}

int VUIMath::HexToDecimal(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  return 15;
}

int32_t VUIMath::ColorToInt(const engine::Color& c) {
  // Unsigned arithmetic: unclamped channels spill into their neighbours as two's complement
  // integers would, without undefined shifts.
  uint32_t r = static_cast<uint32_t>(RoundToInt32(c.r * 255.0f));
  uint32_t g = static_cast<uint32_t>(RoundToInt32(c.g * 255.0f));
  uint32_t b = static_cast<uint32_t>(RoundToInt32(c.b * 255.0f));
  uint32_t a = static_cast<uint32_t>(RoundToInt32(c.a * 255.0f));
  // Red takes the highest byte, so a red of 0.5 or more gives a negative integer; opaque white is
  // -1.
  return static_cast<int32_t>((r << 24) | (g << 16) | (b << 8) | a);
}

engine::Color VUIMath::IntToColor(int32_t value) {
  // Unsigned, so that shifting a negative value does not drag its sign bit into the red channel.
  uint32_t bits = static_cast<uint32_t>(value);
  constexpr float kInv255 = 0.003921569f;
  return engine::Color(static_cast<float>((bits >> 24) & 0xFFu) * kInv255,
                       static_cast<float>((bits >> 16) & 0xFFu) * kInv255,
                       static_cast<float>((bits >> 8) & 0xFFu) * kInv255, static_cast<float>(bits & 0xFFu) * kInv255);
}

engine::Color VUIMath::HexToColor(uint32_t value) { return IntToColor(static_cast<int32_t>(value)); }

engine::Rect VUIMath::ConvertToTexCoords(const engine::Rect& pixels, int width, int height) {
  // Avoids a division by zero; the rectangle then comes back still in pixels.
  if (width == 0 || height == 0) return pixels;
  float w = static_cast<float>(width), h = static_cast<float>(height);
  // Flipping the rows swaps the edges: the bottom pixel edge gives the lower coordinate. Rows
  // 0..32 of a texture 64 high become 0.5..1.
  return FromEdges(pixels.xMin() / w, 1.0f - pixels.yMax() / h, pixels.xMax() / w, 1.0f - pixels.yMin() / h);
}

engine::Rect VUIMath::ConvertToPixels(const engine::Rect& texCoords, int width, int height, bool round) {
  float w = static_cast<float>(width), h = static_cast<float>(height);
  float xMin = w * texCoords.xMin(), xMax = w * texCoords.xMax();
  float yMin = h * (1.0f - texCoords.yMax()), yMax = h * (1.0f - texCoords.yMin());
  // Rounding each edge by itself keeps rectangles that share an edge joined after rounding.
  if (round) {
    xMin = RoundEven(xMin);
    yMin = RoundEven(yMin);
    xMax = RoundEven(xMax);
    yMax = RoundEven(yMax);
  }
  return FromEdges(xMin, yMin, xMax, yMax);
}

engine::Rect VUIMath::MakePixelPerfect(const engine::Rect& rect) {
  return FromEdges(RoundEven(rect.xMin()), RoundEven(rect.yMin()), RoundEven(rect.xMax()), RoundEven(rect.yMax()));
}

engine::Rect VUIMath::MakePixelPerfect(const engine::Rect& texCoords, int width, int height) {
  // Goes through whole pixels and back: an edge at 0.1 of a width of 64 lies at 6.4, rounds to 6
  // and returns as 0.09375.
  engine::Rect pixels = MakePixelPerfect(ConvertToPixels(texCoords, width, height, true));
  return ConvertToTexCoords(pixels, width, height);
}

glm::vec3 VUIMath::ApplyHalfPixelOffset(const glm::vec3& position) {
  if (!OnWindowsPlayer()) return position;
  return {position.x - 0.5f, position.y + 0.5f, position.z};
}

glm::vec3 VUIMath::ApplyHalfPixelOffset(const glm::vec3& position, const glm::vec3& scale) {
  if (!OnWindowsPlayer()) return position;
  glm::vec3 p = position;
  // The shift is decided for each axis from the rounded size: 15 by 20 leaves x alone and raises y
  // by 0.5.
  if (RoundToInt32(scale.x) % 2 == 0) p.x -= 0.5f;
  if (RoundToInt32(scale.y) % 2 == 0) p.y += 0.5f;
  return p;
}

glm::vec2 VUIMath::ConstrainRect(glm::vec2 minRect, glm::vec2 maxRect, glm::vec2 minArea, glm::vec2 maxArea) {
  glm::vec2 offset(0.0f);
  for (int axis = 0; axis < 2; ++axis) {
    float contentSize = maxRect[axis] - minRect[axis];
    float areaSize = maxArea[axis] - minArea[axis];
    // Content larger than the area is held to cover it. For content 120 wide and an area of
    // 0..100, the area grows to -20..120: content at 30..150 moves to 0..120, and content at
    // -50..70 moves to -20..100.
    if (contentSize > areaSize) {
      float diff = contentSize - areaSize;
      minArea[axis] -= diff;
      maxArea[axis] += diff;
    }
    if (minRect[axis] < minArea[axis]) offset[axis] += minArea[axis] - minRect[axis];
    if (maxRect[axis] > maxArea[axis]) offset[axis] -= maxRect[axis] - maxArea[axis];
  }
  return offset;
}

glm::vec3 VUIMath::SpringDampen(glm::vec3& velocity, float strength, float deltaTime) {
  glm::vec3 offset(0.0f);
  const float decay = 1.0f - strength * 0.001f;
  // The step count is the rounded frame time, so 0.016 s runs 16 steps and a frame under half a
  // millisecond moves nothing and leaves the velocity as it was.
  for (int i = 0, n = Milliseconds(deltaTime); i < n; ++i) {
    offset += velocity * 0.06f;
    velocity *= decay;
  }
  return offset;
}

namespace {
// Share of the remaining distance covered in one step: strength 400 gives 0.6 / 60 = 0.01, and
// strength 1000 gives 0.
float SpringFactor(float strength) { return (1.0f - strength * 0.001f) / 60.0f; }
}  // namespace

float VUIMath::SpringLerp(float from, float to, float strength, float deltaTime) {
  const float t = SpringFactor(strength);
  // Each step takes its share of what is left, so the approach slows down near the target. At 0.01
  // a step, 16 steps cover about 15 percent of the distance.
  for (int i = 0, n = Milliseconds(deltaTime); i < n; ++i) from = engine::Mathf::Lerp(from, to, t);
  return from;
}

glm::vec2 VUIMath::SpringLerp(glm::vec2 from, glm::vec2 to, float strength, float deltaTime) {
  // The blend is written out below, so the factor is limited to 0..1 here to keep a step from
  // passing the target or moving away from it.
  const float t = engine::Mathf::Clamp01(SpringFactor(strength));
  for (int i = 0, n = Milliseconds(deltaTime); i < n; ++i) from = from + (to - from) * t;
  return from;
}

glm::vec3 VUIMath::SpringLerp(glm::vec3 from, glm::vec3 to, float strength, float deltaTime) {
  const float t = SpringFactor(strength);
  for (int i = 0, n = Milliseconds(deltaTime); i < n; ++i) from = engine::Vector3::Lerp(from, to, t);
  return from;
}

glm::quat VUIMath::SpringLerp(glm::quat from, glm::quat to, float strength, float deltaTime) {
  const float t = SpringFactor(strength);
  for (int i = 0, n = Milliseconds(deltaTime); i < n; ++i) from = engine::Quaternion::Slerp(from, to, t);
  return from;
}

float VUIMath::RotateTowards(float from, float to, float maxAngle) {
  // From 170 to -170 the difference of -340 wraps to 20, so a maxAngle of 5 gives 175. maxAngle
  // must not be negative, or the turn goes the other way. The sum is not wrapped again: 178 plus 5
  // gives 183.
  float d = WrapAngle(to - from);
  if (std::fabs(d) > maxAngle) d = d < 0.0f ? -maxAngle : maxAngle;
  return from + d;
}
