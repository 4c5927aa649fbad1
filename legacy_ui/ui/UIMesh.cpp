/*
 * Groups the queued sprites into runs by material and writes them into one mesh, with one material
 * per run on the renderer. Initialize has to come first, since it creates the mesh holder and the
 * renderer that DoLateUpdate fills. Add, Remove and RemoveAll only edit the queue, and a rebuild
 * does not empty it, so a sprite is drawn again until it is taken out.
 */
#include "legacy_ui/ui/UIMesh.h"

#include <algorithm>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "legacy_ui/sprites/SpriteBatch.h"
#include "legacy_ui/ui/TransformReset.h"

void UIMesh::Initialize(int layer) {
  legacy_ui::ResetTransform(transform());
  m_Layer = layer;
  gameObject().SetLayer(layer);
  m_MeshFilter = engine::Ref<engine::MeshFilter>(gameObject().AddComponent<engine::MeshFilter>());
  m_MeshFilter->SetSharedMesh(std::make_shared<engine::Mesh>());
  ReplaceRenderer();
  m_Sprites.clear();
  m_DrawGroups.clear();
}

const std::shared_ptr<engine::Mesh>& UIMesh::Mesh() const {
  static const std::shared_ptr<engine::Mesh> kNone;
  return m_MeshFilter ? m_MeshFilter->sharedMesh() : kNone;
}

void UIMesh::Add(std::shared_ptr<Sprite> sprite) { m_Sprites.push_back(std::move(sprite)); }

void UIMesh::Remove(const std::shared_ptr<Sprite>& sprite) {
  auto it = std::find(m_Sprites.begin(), m_Sprites.end(), sprite);
  if (it != m_Sprites.end()) m_Sprites.erase(it);
}

void UIMesh::RemoveAll() { m_Sprites.clear(); }

void UIMesh::ReplaceRenderer() {
  // The old renderer is destroyed before the new one is added.
  if (m_MeshRenderer) engine::DestroyImmediate(m_MeshRenderer.get());
  m_MeshRenderer = engine::Ref<engine::MeshRenderer>(legacy_ui::AddBatchRenderer(gameObject()));
}

void UIMesh::DoLateUpdate() {
  const std::shared_ptr<engine::Mesh>& mesh = Mesh();
  if (!mesh) return;  // not initialised
  mesh->Clear();
  if (m_Sprites.empty()) return;

  m_DrawGroups.clear();
  size_t count = 0;
  for (const std::shared_ptr<Sprite>& sprite : m_Sprites) {
    // Skipped sprites are not counted, so count equals the number of Append calls the batch is
    // sized for.
    if (!sprite || !sprite->Material()) continue;
    // Only the last group is compared: materials A, A, B, A give three groups. Joining both A runs
    // would draw the last sprite before B.
    if (m_DrawGroups.empty() || m_DrawGroups.back().front()->Material() != sprite->Material())
      m_DrawGroups.emplace_back();
    m_DrawGroups.back().push_back(sprite);
    ++count;
  }

  legacy_ui::SpriteBatchArrays batch(count);
  for (const std::vector<std::shared_ptr<Sprite>>& group : m_DrawGroups) {
    batch.BeginGroup(group.front()->Material(), group.size());
    for (const std::shared_ptr<Sprite>& sprite : group) batch.Append(*sprite);
  }

  const int groups = batch.Groups();
  // The initial -1 matches no real count, so the first rebuild with queued sprites replaces the
  // renderer.
  if (groups != m_SubMeshCount) {
    m_SubMeshCount = groups;
    ReplaceRenderer();
  }
  m_MeshRenderer->SetSharedMaterials(batch.MoveInto(*mesh));
}

void UIMesh::Reflect(engine::TypeInfo<UIMesh>& t) {
  t.Field("m_Layer", &UIMesh::m_Layer, "render layer of the batch object, set when the manager starts it");
}
