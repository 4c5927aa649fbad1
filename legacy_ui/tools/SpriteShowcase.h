#pragma once
// The developer scene of the 2D sprite layer: it owns a few sprites on the scene's sprite
// manager and advances them each frame, as game code on that layer would: drifting sprites
// that bounce off the screen's edges, a spinning sprite carrying two mounted ones, and one
// playing a frame animation. Frames are 64 x 64 cells of one texture, left to right.
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "legacy_ui/sprites/Sprite2DAnimated.h"
#include "legacy_ui/sprites/Sprite2DManager.h"

class SpriteShowcase : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  static void Reflect(engine::TypeInfo<SpriteShowcase>& t);

  engine::Ref<Sprite2DManager> m_Manager;
  std::shared_ptr<engine::Material> m_Material;
  int m_Drifters = 24;
  // What the sprite camera clears to.
  engine::Color m_Background{0.169f, 0.227f, 0.404f, 1.0f};

 private:
  Sprite2DStatic::Frame Cell(int index) const;

  std::vector<std::shared_ptr<Sprite2D>> m_Sprites;
};
