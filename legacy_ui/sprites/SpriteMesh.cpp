/*
 * Keeps a flat list of sprites and turns it into one mesh each frame. LateUpdate calls Rebuild,
 * which sorts the sprites into m_SpritesGroup by layer and material, then feeds the groups in that
 * order to a SpriteBatchArrays. Initialize must run first, since it creates the mesh and renderer
 * and sizes the layer table.
 */
#include "legacy_ui/sprites/SpriteMesh.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "legacy_ui/sprites/SpriteBatch.h"
#include "legacy_ui/ui/TransformReset.h"

void SpriteMesh::Initialize(int layer, int max_sprite_layer) {
  legacy_ui::ResetTransform(transform());
  m_Layer = layer;
  gameObject().SetLayer(layer);
  m_MeshFilter = engine::Ref<engine::MeshFilter>(gameObject().AddComponent<engine::MeshFilter>());
  m_MeshFilter->SetSharedMesh(std::make_shared<engine::Mesh>());
  m_MeshRenderer = engine::Ref<engine::MeshRenderer>(legacy_ui::AddBatchRenderer(gameObject()));
  // Sprites added before Initialize are dropped here.
  m_Sprites.clear();
  // A negative count would become a huge size in the cast below, so it is taken as no layers at
  // all.
  m_MaxSpriteLayer = std::max(0, max_sprite_layer);
  m_SpritesGroup.assign(static_cast<size_t>(m_MaxSpriteLayer), {});
}

const std::shared_ptr<engine::Mesh>& SpriteMesh::Mesh() const {
  // Mesh returns a reference, so the empty answer needs an object that outlives the call.
  static const std::shared_ptr<engine::Mesh> kNone;
  return m_MeshFilter ? m_MeshFilter->sharedMesh() : kNone;
}

void SpriteMesh::Add(std::shared_ptr<Sprite> sprite) {
  if (sprite) m_Sprites.push_back(std::move(sprite));
}

void SpriteMesh::Remove(const std::shared_ptr<Sprite>& sprite) {
  auto it = std::find(m_Sprites.begin(), m_Sprites.end(), sprite);
  if (it != m_Sprites.end()) m_Sprites.erase(it);
}

void SpriteMesh::RemoveAll() { m_Sprites.clear(); }

void SpriteMesh::LateUpdate() { Rebuild(); }

void SpriteMesh::Rebuild() {
  const std::shared_ptr<engine::Mesh>& mesh = Mesh();
  if (!mesh || !m_MeshRenderer) return;  // not initialised
  // Cleared before the test for an empty list, so that removing the last sprite also takes its
  // picture away.
  mesh->Clear();
  if (m_Sprites.empty()) return;

  for (std::vector<MaterialGroup>& layer : m_SpritesGroup) layer.clear();
  size_t count = 0;
  for (const std::shared_ptr<Sprite>& sprite : m_Sprites) {
    // Keeps the index into m_SpritesGroup in range: with 16 layers only 0 to 15 are drawn. A
    // skipped sprite stays in m_Sprites and appears once its layer and material allow it.
    if (sprite->Layer() < 0 || sprite->Layer() >= m_MaxSpriteLayer || !sprite->Material()) continue;
    std::vector<MaterialGroup>& layer = m_SpritesGroup[static_cast<size_t>(sprite->Layer())];
    // Materials are compared by pointer, so two equal but separate materials make two sub-meshes.
    auto group =
        std::find_if(layer.begin(), layer.end(), [&](const MaterialGroup& g) { return g.first == sprite->Material(); });
    if (group == layer.end()) group = layer.insert(layer.end(), MaterialGroup{sprite->Material(), {}});
    group->second.push_back(sprite);
    ++count;
  }

  legacy_ui::SpriteBatchArrays batch(count);
  for (const std::vector<MaterialGroup>& layer : m_SpritesGroup)
    for (const MaterialGroup& group : layer) {
      batch.BeginGroup(group.first, group.second.size());
      for (const std::shared_ptr<Sprite>& sprite : group.second) batch.Append(*sprite);
    }
  // Materials come back in sub-mesh order, which pairs each one with the triangles of its own
  // group.
  m_MeshRenderer->SetSharedMaterials(batch.MoveInto(*mesh));
}

void SpriteMesh::Reflect(engine::TypeInfo<SpriteMesh>& t) {
  t.Field("m_Layer", &SpriteMesh::m_Layer, "render layer of the batch object, set by Initialize")
      .Field("m_MaxSpriteLayer", &SpriteMesh::m_MaxSpriteLayer, "sprite layers batched, lowest drawn first");
}
