#pragma once
// Matrix helpers shared by the render feeders.
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace projection_math {
// Flips the y row and maps clip z from -w..w to 0..w, the depth range of devices that
// draw with a top-left origin.
glm::mat4 DeviceAdjusted(const glm::mat4& projection);
// Projection x view x model of a transform seen by a camera.
glm::mat4 ModelViewProjection(const engine::Transform& tt, const engine::Camera& cam, bool adjust);
// The crop of a projection to the screen area `rect` (normalised device coordinates):
// the whole projection but m00, m11, m02 and m12. Also returns the area's centre.
glm::mat4 Crop(const glm::mat4& q, float s, float aspect, const engine::Rect& rect, glm::vec2& center);
// Four rows of "m00 m01 m02 m03" for the log.
std::string ToText(const glm::mat4& m);
}  // namespace projection_math
