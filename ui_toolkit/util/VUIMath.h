#pragma once
// Small maths of the UI toolkit: hexadecimal digits, colour packing, pixel and texture
// rectangles, spring smoothing and angles. Rounding goes to the nearest integer with exact
// halves to the even one.
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Math.h"

class VUIMath {
 public:
  VUIMath() = delete;

  // The angle in degrees brought into -180..180. Not-a-number and infinite angles are logged
  // and give 0.
  static float WrapAngle(float angle);
  // '0'-'9', 'A'-'F', 'a'-'f' give 0-15; any other character gives 15.
  static int HexToDecimal(char ch);
  // RRGGBBAA in one integer, each channel times 255 and rounded, not clamped.
  static int32_t ColorToInt(const engine::Color& c);
  static engine::Color IntToColor(int32_t value);
  static engine::Color HexToColor(uint32_t value);

  // Pixel rows are counted from the top, texture coordinates from the bottom.
  static engine::Rect ConvertToTexCoords(const engine::Rect& pixels, int width, int height);
  static engine::Rect ConvertToPixels(const engine::Rect& texCoords, int width, int height, bool round);
  static engine::Rect MakePixelPerfect(const engine::Rect& rect);
  static engine::Rect MakePixelPerfect(const engine::Rect& texCoords, int width, int height);
  // Direct3D-style half-pixel shift, only on the Windows player.
  static glm::vec3 ApplyHalfPixelOffset(const glm::vec3& position);
  static glm::vec3 ApplyHalfPixelOffset(const glm::vec3& position, const glm::vec3& scale);

  // The offset that moves the rectangle [minRect, maxRect] back inside [minArea, maxArea].
  static glm::vec2 ConstrainRect(glm::vec2 minRect, glm::vec2 maxRect, glm::vec2 minArea, glm::vec2 maxArea);
  // Integrates a decaying velocity in 1 ms steps; returns the distance moved and updates velocity.
  static glm::vec3 SpringDampen(glm::vec3& velocity, float strength, float deltaTime);
  // Moves `from` toward `to` in 1 ms steps.
  static float SpringLerp(float from, float to, float strength, float deltaTime);
  static glm::vec2 SpringLerp(glm::vec2 from, glm::vec2 to, float strength, float deltaTime);
  static glm::vec3 SpringLerp(glm::vec3 from, glm::vec3 to, float strength, float deltaTime);
  static glm::quat SpringLerp(glm::quat from, glm::quat to, float strength, float deltaTime);
  // Turns `from` toward `to` by at most maxAngle degrees, the short way round.
  static float RotateTowards(float from, float to, float maxAngle);
};
