#pragma once
// The scene's 2D sprite layer: when its object wakes it builds the batch ("SpriteMesh") and a
// pixel camera ("SpriteCamera") that draws only the batch's layer. The code that owns the
// sprites adds them here, advances them itself and sets the viewport.
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "legacy_ui/sprites/Sprite2D.h"
#include "legacy_ui/sprites/SpriteMesh.h"
#include "soldier/camera/SpriteCamera.h"

class Sprite2DManager : public engine::Component {
 public:
  void Awake() override;

  void Add(std::shared_ptr<Sprite2D> sprite);
  void Remove(const std::shared_ptr<Sprite2D>& sprite);
  void RemoveAll();

  SpriteMesh* GetSpriteMesh() const { return m_SpriteMesh.get(); }
  SpriteCamera* GetSpriteCamera() const { return m_SpriteCamera.get(); }

  void SetViewport(const engine::Rect& range);
  // The rectangle of that size centred on `position`.
  void SetViewport(glm::vec2 position, glm::vec2 size);
  glm::vec2 ScreenToWorld(glm::vec2 point) const;

  static void Reflect(engine::TypeInfo<Sprite2DManager>& t);

  int LAYER = 0;
  int MAX_SPRITE_LAYER = 16;

 private:
  engine::Ref<SpriteMesh> m_SpriteMesh;
  engine::Ref<SpriteCamera> m_SpriteCamera;
};
