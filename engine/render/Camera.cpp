/*
 * Converts points between world, viewport (0 to 1) and screen pixels, and finds the cameras of the
 * current world. The conversions rest on two matrices, worldToCameraMatrix and projectionMatrix,
 * and on pixelRect, which scales the viewport fractions by the target's size. Screen functions go
 * through viewport space, so there is one projection path in each direction. Matrices are rebuilt
 * on each call, so changes to the fields or the transform show at once.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/resources/Application.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
glm::vec2 TargetSize(const Camera& c) {
  if (auto& t = c.targetTexture()) return {static_cast<float>(t->width()), static_cast<float>(t->height())};
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}
}  // namespace

float Camera::aspect() const {
  // Zero or a negative override means follow the viewport. A rect half as wide as a 960x640 target
  // gives 480 / 640 = 0.75.
  if (aspectOverride_ > 0.0f) return aspectOverride_;
  Rect px = pixelRect();
  return px.height > 0.0f ? px.width / px.height : 1.0f;
}

Rect Camera::pixelRect() const {
  glm::vec2 s = TargetSize(*this);
  return {rect.x * s.x, rect.y * s.y, rect.width * s.x, rect.height * s.y};
}

void Camera::SetPixelRect(const Rect& p) {
  glm::vec2 s = TargetSize(*this);
  // A target without area would divide by zero, so the old rect stays.
  if (s.x <= 0 || s.y <= 0) return;
  rect = {p.x / s.x, p.y / s.y, p.width / s.x, p.height / s.y};
}

int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height); }

glm::mat4 Camera::cameraToWorldMatrix() const {
  // Position and rotation only: the camera's scale does not change what it sees.
  glm::mat4 m = glm::translate(glm::mat4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation());
  // The flip is the rightmost factor, so it applies first: (0, 0, -5) in camera space becomes (0,
  // 0, 5), then is rotated and moved into the world.
  return m * glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1));
}

glm::mat4 Camera::worldToCameraMatrix() const { return glm::inverse(cameraToWorldMatrix()); }

glm::mat4 Camera::projectionMatrix() const {
  // A custom matrix replaces the fields entirely, including aspect and the clip planes.
  if (customProjection_) return projection_;
  float a = aspect();
  // With size 5 and aspect 1.5 the view spans -7.5 to 7.5 across and -5 to 5 up.
  if (orthographic)
    return glm::ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize, orthographicSize, nearClipPlane,
                      farClipPlane);
  return glm::perspective(glm::radians(fieldOfView), a, nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
  glm::vec4 view = worldToCameraMatrix() * glm::vec4(world, 1.0f);
  glm::vec4 clip = projectionMatrix() * view;
  float w = clip.w != 0.0f ? clip.w : 1e-6f;
  // Maps -1..1 to 0..1, so the centre is 0.5. z is negative for points behind the camera.
  return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, -view.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& v) const {
  Rect px = pixelRect();
  return {px.x + v.x * px.width, px.y + v.y * px.height, v.z};
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& s) const {
  Rect px = pixelRect();
  return {px.width != 0 ? (s.x - px.x) / px.width : 0.0f, px.height != 0 ? (s.y - px.y) / px.height : 0.0f, s.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Ray Camera::ViewportPointToRay(const glm::vec3& v) const {
  // Unprojecting a near and a far point through the inverse serves perspective, orthographic and
  // custom projections alike. The ray starts on the near plane, not at the camera.
  glm::mat4 inv = glm::inverse(projectionMatrix() * worldToCameraMatrix());
  glm::vec2 ndc(v.x * 2.0f - 1.0f, v.y * 2.0f - 1.0f);
  glm::vec4 a = inv * glm::vec4(ndc, -1.0f, 1.0f);
  glm::vec4 b = inv * glm::vec4(ndc, 1.0f, 1.0f);
  glm::vec3 pa = glm::vec3(a) / a.w, pb = glm::vec3(b) / b.w;
  return {pa, glm::normalize(pb - pa)};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& v) const {
  // The point on the view ray through v whose distance ahead of the camera is v.z.
  Ray ray = ViewportPointToRay(v);
  glm::vec3 fwd = transform().forward();
  glm::vec3 eye = transform().position();
  float along = glm::dot(ray.direction, fwd);
  // A ray at right angles to forward never reaches the wanted depth.
  if (std::fabs(along) < 1e-8f) return ray.origin;
  // Looking straight ahead with near 0.3 and v.z 10, the origin is already 0.3 ahead, so t is 9.7.
  float t = (v.z - glm::dot(ray.origin - eye, fwd)) / along;
  return ray.GetPoint(t);
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& s) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(s));
}

Ray Camera::ScreenPointToRay(const glm::vec3& s) const { return ViewportPointToRay(ScreenToViewportPoint(s)); }

namespace {
// The cameras of active objects, enabled or not, in object order, as FindObjectsOfType
// gives them.
std::vector<Camera*> ActiveCameras(World& world) {
  auto& all = world.cameraComponents();
  // Drops references to destroyed cameras from the world's own list, so even a lookup changes that
  // list.
  std::erase_if(all, [](const Ref<Component>& c) { return !c; });
  std::vector<Camera*> out;
  for (const auto& c : all)
    if (c->gameObject().activeInHierarchy()) out.push_back(static_cast<Camera*>(c.get()));
  std::sort(out.begin(), out.end(), World::InPassOrder);
  return out;
}
}  // namespace

Camera* Camera::main() {
  World* world = World::TryCurrent();
  if (!world) return nullptr;
  for (Camera* c : ActiveCameras(*world))
    if (c->enabled() && c->CompareTag("MainCamera")) return c;
  return nullptr;
}

Camera* Camera::current() {
  RenderSystem* rs = RenderSystem::Current();
  return rs ? rs->currentCamera() : nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  World* world = World::TryCurrent();
  if (!world) return out;
  // The helper also returns disabled cameras, so they are filtered here.
  for (Camera* c : ActiveCameras(*world))
    if (c->enabled()) out.push_back(c);
  return out;
}

void Camera::Render() {
  if (RenderSystem* rs = RenderSystem::Current()) rs->RenderCamera(*this);
}

void Camera::Reflect(TypeInfo<Camera>& t) {
  t.Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize, "half the visible height in world units")
      .Field("fieldOfView", &Camera::fieldOfView, "vertical, degrees")
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("depth", &Camera::depth, "drawing order: lower first")
      .Field("clearFlags", &Camera::clearFlags)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("cullingMask", &Camera::cullingMask, "bit per layer")
      .Field("rect", &Camera::rect, "viewport in fractions of the target")
      .Field("aspect", &Camera::aspectOverride_, "0: follow the target")
      .Field("targetTexture", &Camera::target_);
}

}  // namespace engine
