/*
 * Resets the object's local transform and stamps the UI layer on the renderers at and below it.
 */
#include "ui_toolkit/input/VUIMeshManager.h"

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void VUIMeshManager::Initialize(int32_t uiLayer) {
  transform().SetLocalPosition(glm::vec3(0.0f));
  transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  transform().SetLocalScale(glm::vec3(1.0f));
  // Set before UpdateLayer, which reads the field.
  layer = uiLayer;
  UpdateLayer();
}

void VUIMeshManager::UpdateLayer() {
  for (engine::Renderer* r : gameObject().GetComponentsInChildren<engine::Renderer>(false))
    r->gameObject().SetLayer(layer);
}
