#pragma once
// Puts the object's materials on the projected-shadow shader and feeds them the object's
// model-view-projection for the scene camera every frame ("_ShadowMatrix").
#include <glm/glm.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Transform.h"

class SetMatrix : public engine::Component {
 public:
  engine::Ref<engine::Camera> m_camera;
  engine::Ref<engine::Transform> m_object;

  void Start() override;
  void LateUpdate() override;

  // Always device-adjusted, whatever the graphics device.
  static glm::mat4 getMVP(const engine::Transform& TT, const engine::Camera& m_cam);

  static void Reflect(engine::TypeInfo<SetMatrix>& t) {
    t.Field("m_camera", &SetMatrix::m_camera).Field("m_object", &SetMatrix::m_object);
  }
};
