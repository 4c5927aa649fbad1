#include "legacy_ui/ui/UIMesh.h"

#include <algorithm>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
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
  if (m_MeshRenderer) engine::DestroyImmediate(m_MeshRenderer.get());
  auto* renderer = gameObject().AddComponent<engine::MeshRenderer>();
  renderer->castShadows = false;
  renderer->receiveShadows = false;
  m_MeshRenderer = engine::Ref<engine::MeshRenderer>(renderer);
}

void UIMesh::DoLateUpdate() {
  const std::shared_ptr<engine::Mesh>& mesh = Mesh();
  if (!mesh) return;  // not initialised
  mesh->Clear();
  if (m_Sprites.empty()) return;

  m_DrawGroups.clear();
  size_t count = 0;
  for (const std::shared_ptr<Sprite>& sprite : m_Sprites) {
    if (!sprite || !sprite->Material()) continue;
    if (m_DrawGroups.empty() || m_DrawGroups.back().front()->Material() != sprite->Material())
      m_DrawGroups.emplace_back();
    m_DrawGroups.back().push_back(sprite);
    ++count;
  }

  std::vector<glm::vec3> vertices;
  std::vector<glm::vec2> uv;
  std::vector<engine::Color> colors;
  vertices.reserve(4 * count);
  uv.reserve(4 * count);
  colors.reserve(4 * count);
  std::vector<std::vector<int>> indices(m_DrawGroups.size());
  std::vector<std::shared_ptr<engine::Material>> materials;
  materials.reserve(m_DrawGroups.size());
  int k = 0;
  for (size_t g = 0; g < m_DrawGroups.size(); ++g) {
    indices[g].reserve(6 * m_DrawGroups[g].size());
    for (const std::shared_ptr<Sprite>& sprite : m_DrawGroups[g]) {
      for (const glm::vec3& v : sprite->Vertices()) vertices.push_back(v);
      for (const glm::vec3& t : sprite->UV()) uv.emplace_back(t.x, t.y);
      colors.insert(colors.end(), 4, sprite->Color());
      for (int index : Sprite::Triangles()) indices[g].push_back(4 * k + index);
      ++k;
    }
    materials.push_back(m_DrawGroups[g].front()->Material());
  }

  const int groups = static_cast<int>(m_DrawGroups.size());
  if (groups != m_SubMeshCount) {
    m_SubMeshCount = groups;
    ReplaceRenderer();
  }
  mesh->SetSubMeshCount(groups);
  mesh->SetVertices(std::move(vertices));
  mesh->SetUV(std::move(uv));
  mesh->SetColors(std::move(colors));
  for (int g = 0; g < groups; ++g) mesh->SetTriangles(std::move(indices[static_cast<size_t>(g)]), g);
  m_MeshRenderer->SetSharedMaterials(std::move(materials));
}

void UIMesh::Reflect(engine::TypeInfo<UIMesh>& t) {
  t.Field("m_Layer", &UIMesh::m_Layer, "render layer of the batch object, set when the manager starts it");
}
