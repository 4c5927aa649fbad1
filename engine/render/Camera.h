#pragma once
// A view into the world: perspective or orthographic, drawn in depth order into the
// screen (or its target texture), only the layers of its culling mask.
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/scene/Registry.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Component {
 public:
  Camera() { isCamera_ = true; }
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the visible height, world units
  float fieldOfView = 60.0f;      // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0.0f;  // lower draws first
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
  int cullingMask = -1;
  Rect rect{0, 0, 1, 1};  // viewport, fractions of the target

  // Width / height of the view; follows the target unless set.
  float aspect() const;
  void SetAspect(float aspect) { aspectOverride_ = aspect; }
  void ResetAspect() { aspectOverride_ = 0.0f; }

  const std::shared_ptr<RenderTexture>& targetTexture() const { return target_; }
  void SetTargetTexture(std::shared_ptr<RenderTexture> t) { target_ = std::move(t); }

  // The viewport in pixels of the target (the screen when there is no target texture).
  Rect pixelRect() const;
  void SetPixelRect(const Rect& pixels);
  int pixelWidth() const;
  int pixelHeight() const;

  // Camera space looks down -z (the GL convention); world space is left-handed, +z ahead.
  glm::mat4 worldToCameraMatrix() const;
  glm::mat4 cameraToWorldMatrix() const;
  // The projection in use: the custom one when set, else built from the fields.
  glm::mat4 projectionMatrix() const;
  void SetProjectionMatrix(const glm::mat4& m) {
    projection_ = m;
    customProjection_ = true;
  }
  void ResetProjectionMatrix() { customProjection_ = false; }

  // Screen points are pixels from the bottom left; z is the distance ahead of the camera.
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
  glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
  glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
  glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
  Ray ScreenPointToRay(const glm::vec3& screen) const;
  Ray ViewportPointToRay(const glm::vec3& viewport) const;

  // The first enabled camera tagged "MainCamera".
  static Camera* main();
  // The camera being drawn right now (inside image effects and render hooks), or null.
  static Camera* current();
  static std::vector<Camera*> allCameras();

  // Draws this camera now, outside the frame's camera pass (into its target).
  void Render();

  static void Reflect(TypeInfo<Camera>& t);

 private:
  float aspectOverride_ = 0.0f;
  std::shared_ptr<RenderTexture> target_;
  glm::mat4 projection_{1.0f};
  bool customProjection_ = false;
};

}  // namespace engine
