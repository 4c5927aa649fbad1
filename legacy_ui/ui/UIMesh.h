#pragma once
// The legacy UI's one batched mesh: each frame it is rebuilt from the sprites the controls
// queued, one sub-mesh per run of consecutive sprites sharing a material, so the UI keeps its
// drawing order with as few material switches as that order allows.
#include <memory>
#include <vector>

#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "legacy_ui/sprites/Sprite.h"

class UIMesh : public engine::Component {
 public:
  // Puts the object on `layer` at the origin and gives it the mesh holder and renderer.
  void Initialize(int layer);
  void Add(std::shared_ptr<Sprite> sprite);
  void Remove(const std::shared_ptr<Sprite>& sprite);
  void RemoveAll();
  // Rebuilds the mesh from this frame's sprites; the manager calls it at the end of its late pass.
  void DoLateUpdate();

  const engine::Ref<engine::MeshRenderer>& Renderer() const { return m_MeshRenderer; }
  const std::shared_ptr<engine::Mesh>& Mesh() const;

  static void Reflect(engine::TypeInfo<UIMesh>& t);

  int m_Layer = 0;

 private:
  void ReplaceRenderer();

  engine::Ref<engine::MeshFilter> m_MeshFilter;
  engine::Ref<engine::MeshRenderer> m_MeshRenderer;
  std::vector<std::shared_ptr<Sprite>> m_Sprites;
  std::vector<std::vector<std::shared_ptr<Sprite>>> m_DrawGroups;
  int m_SubMeshCount = -1;
};
