/*
 * Awake builds two child objects under a reset transform, one for the batch and one for the
 * camera, and gives both the same LAYER so that the camera sees what the batch draws. The other
 * methods forward to these two. Each checks its reference first, so before Awake has run, adding,
 * removing and setting the viewport do nothing.
 */
#include "legacy_ui/sprites/Sprite2DManager.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "legacy_ui/ui/TransformReset.h"

void Sprite2DManager::Awake() {
  engine::Transform& t = transform();
  legacy_ui::ResetTransform(t);
  m_SpriteMesh = engine::Ref<SpriteMesh>(legacy_ui::CreateChild(t, "SpriteMesh")->AddComponent<SpriteMesh>());
  // LAYER and MAX_SPRITE_LAYER are read here, so changing them later does not alter a batch and
  // camera already built.
  m_SpriteMesh->Initialize(LAYER, MAX_SPRITE_LAYER);
  m_SpriteCamera = engine::Ref<SpriteCamera>(legacy_ui::CreateChild(t, "SpriteCamera")->AddComponent<SpriteCamera>());
  m_SpriteCamera->Initialize(LAYER);
  m_SpriteCamera->SetClear(true);
  m_SpriteCamera->SetDepth(0.0f);
}

void Sprite2DManager::Add(std::shared_ptr<Sprite2D> sprite) {
  if (m_SpriteMesh) m_SpriteMesh->Add(std::move(sprite));
}

void Sprite2DManager::Remove(const std::shared_ptr<Sprite2D>& sprite) {
  if (m_SpriteMesh) m_SpriteMesh->Remove(sprite);
}

void Sprite2DManager::RemoveAll() {
  if (m_SpriteMesh) m_SpriteMesh->RemoveAll();
}

void Sprite2DManager::SetViewport(const engine::Rect& range) {
  if (m_SpriteCamera) m_SpriteCamera->SetViewport(range);
}

void Sprite2DManager::SetViewport(glm::vec2 position, glm::vec2 size) {
  // Turns the centre into the lower corner: position (480, 320) with size (960, 640) gives the
  // rectangle (0, 0, 960, 640).
  SetViewport(engine::Rect(position.x - size.x * 0.5f, position.y - size.y * 0.5f, size.x, size.y));
}

glm::vec2 Sprite2DManager::ScreenToWorld(glm::vec2 point) const {
  // Without a camera the point comes back unconverted.
  return m_SpriteCamera ? m_SpriteCamera->ScreenToWorld(point) : point;
}

void Sprite2DManager::Reflect(engine::TypeInfo<Sprite2DManager>& t) {
  t.Field("LAYER", &Sprite2DManager::LAYER, "render layer of the sprite batch and the only layer its camera draws")
      .Field("MAX_SPRITE_LAYER", &Sprite2DManager::MAX_SPRITE_LAYER, "sprite layers the batch draws, lowest first");
}
