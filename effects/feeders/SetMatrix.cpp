/*
 * Finds the camera and switches the shader once in Start, then computes one matrix per frame in
 * LateUpdate and gives it to each material of the renderer.
 */
#include "effects/feeders/SetMatrix.h"

#include "effects/feeders/ProjectionMath.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"

glm::mat4 SetMatrix::getMVP(const engine::Transform& TT, const engine::Camera& m_cam) {
  return projection_math::ModelViewProjection(TT, m_cam, true);
}

void SetMatrix::Start() {
  // A preset m_object skips the whole setup, so the camera and the shader must then come from the
  // scene too.
  if (m_object) return;
  m_object = engine::Ref<engine::Transform>(&transform());
  engine::GameObject* main = engine::GameObject::Find("Main Camera");
  // Takes the child named "Camera", not the "Main Camera" object itself.
  engine::Transform* child = main ? main->transform().Find("Camera") : nullptr;
  if (!child) return;
  m_camera = engine::Ref<engine::Camera>(child->gameObject().GetComponent<engine::Camera>());
  auto* renderer = GetComponent<engine::Renderer>();
  if (!renderer) return;
  auto shader = engine::Shader::Find("KRV/shadowProject");
  for (engine::Material* m : renderer->materials()) m->SetShader(shader);
}

void SetMatrix::LateUpdate() {
  auto* renderer = GetComponent<engine::Renderer>();
  engine::Camera* cam = m_camera.get();
  engine::Transform* object = m_object.get();
  // Invisible objects skip the matrix work and keep their last value.
  if (!renderer || !cam || !object || !renderer->isVisible()) return;
  glm::mat4 mvp = getMVP(*object, *cam);
  for (engine::Material* m : renderer->materials()) m->SetMatrix("_ShadowMatrix", mvp);
}
