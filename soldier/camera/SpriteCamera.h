#pragma once
// An orthographic camera measured in pixels for flat sprite and legacy UI layers; it draws
// one layer over what is already there.
#include <glm/glm.hpp>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Transform.h"

class SpriteCamera : public engine::Component {
 public:
  void Initialize(int layer);
  // Fits the camera to a pixel rectangle and keeps it for ScreenToWorld.
  void SetViewport(const engine::Rect& range);
  glm::vec2 ScreenToWorld(glm::vec2 point) const;
  void SetClear(bool clear);
  void SetDepth(float depth);

  static void Reflect(engine::TypeInfo<SpriteCamera>& t);

  int m_Layer = 0;
  engine::Ref<engine::Transform> m_Transform;
  engine::Ref<engine::Camera> m_Camera;
  engine::Rect m_Range{-1.0f, -1.0f, 1.0f, 1.0f};
};
