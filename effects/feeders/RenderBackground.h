#pragma once
// A second camera that renders exactly the screen area a mesh covers into "_GrabSquare",
// and gives that mesh texture coordinates (its second set) into the grabbed image.
#include <glm/glm.hpp>
#include <memory>

#include "effects/feeders/OwnedTarget.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"

class RenderBackground : public engine::Component {
 public:
  glm::vec2 center{0.0f, 0.0f};
  engine::Ref<engine::GameObject> m_object;
  engine::Rect localRect{-1.0f, -1.0f, 1.0f, 1.0f};

  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override { target_.Release(); }

  // Device-adjusted only on Direct3D devices.
  static glm::mat4 getMVP(const engine::Transform& TT, const engine::Camera& m_cam);
  glm::mat4 getMVP(const engine::Transform& TT) const;
  // The mesh's area in normalised device coordinates, grown from the screen centre; also
  // rewrites the mesh's second texture coordinates to places inside that area.
  static engine::Rect GetScreenRect(engine::GameObject& meshObject);
  std::shared_ptr<engine::RenderTexture> CreateTextureFor(const engine::Camera& cam, engine::Camera& refcamera) const;
  // Narrows the own camera's projection to `localRect`.
  void ApplyCrop(const glm::mat4& q, float s, float aspect);

  static void Reflect(engine::TypeInfo<RenderBackground>& t) {
    t.Field("center", &RenderBackground::center)
        .Field("m_object", &RenderBackground::m_object)
        .Field("localRect", &RenderBackground::localRect);
  }

 private:
  OwnedTarget target_;
};
