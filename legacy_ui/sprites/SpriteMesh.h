#pragma once
// The sprite layer's batch: every sprite added is drawn in one mesh, grouped by sprite layer
// (lower first) and within a layer by material, one sub-mesh per group. Rebuilt once a frame
// after all per-frame work.
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "legacy_ui/sprites/Sprite.h"

class SpriteMesh : public engine::Component {
 public:
  // The sprites of one material on one layer, in the order they were added.
  using MaterialGroup = std::pair<std::shared_ptr<engine::Material>, std::vector<std::shared_ptr<Sprite>>>;

  // Puts the object on `layer` at the origin, gives it the mesh holder and renderer and room
  // for `max_sprite_layer` sprite layers.
  void Initialize(int layer, int max_sprite_layer);
  // Sprites stay until removed; the same sprite added twice is drawn twice.
  void Add(std::shared_ptr<Sprite> sprite);
  // The first occurrence.
  void Remove(const std::shared_ptr<Sprite>& sprite);
  void RemoveAll();
  void LateUpdate() override;

  const std::shared_ptr<engine::Mesh>& Mesh() const;
  const engine::Ref<engine::MeshRenderer>& Renderer() const { return m_MeshRenderer; }
  const std::vector<std::shared_ptr<Sprite>>& Sprites() const { return m_Sprites; }

  static void Reflect(engine::TypeInfo<SpriteMesh>& t);

  int m_Layer = 0;
  engine::Ref<engine::MeshFilter> m_MeshFilter;
  engine::Ref<engine::MeshRenderer> m_MeshRenderer;
  std::vector<std::shared_ptr<Sprite>> m_Sprites;
  int m_MaxSpriteLayer = 0;
  // Per sprite layer, its material groups in the order their materials first appear.
  std::vector<std::vector<MaterialGroup>> m_SpritesGroup;

 private:
  void Rebuild();
};
