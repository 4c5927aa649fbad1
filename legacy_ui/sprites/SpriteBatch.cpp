/*
 * Gathers the quads of many sprites into one shared set of vertex arrays, with a separate index
 * list for each material. A caller opens a group with BeginGroup, appends that group's sprites,
 * repeats this for further groups and finishes with MoveInto. MoveInto empties the arrays into the
 * mesh, so an object serves for one build.
 */
#include "legacy_ui/sprites/SpriteBatch.h"

#include <utility>

namespace legacy_ui {

SpriteBatchArrays::SpriteBatchArrays(size_t sprites) {
  m_Vertices.reserve(4 * sprites);
  m_UV.reserve(4 * sprites);
  m_Colors.reserve(4 * sprites);
}

void SpriteBatchArrays::BeginGroup(std::shared_ptr<engine::Material> material, size_t sprites) {
  m_Indices.emplace_back().reserve(6 * sprites);
  m_Materials.push_back(std::move(material));
}

void SpriteBatchArrays::Append(Sprite& sprite) {
  for (const glm::vec3& v : sprite.Vertices()) m_Vertices.push_back(v);
  for (const glm::vec3& t : sprite.UV()) m_UV.emplace_back(t.x, t.y);
  m_Colors.insert(m_Colors.end(), 4, sprite.Color());
  // Indices count from the start of the shared vertex arrays, not of the group: the third sprite
  // overall adds 8 to its indices. back() needs an open group, so BeginGroup must come before the
  // first Append.
  for (int index : Sprite::Triangles()) m_Indices.back().push_back(4 * m_Quads + index);
  ++m_Quads;
}

std::vector<std::shared_ptr<engine::Material>> SpriteBatchArrays::MoveInto(engine::Mesh& mesh) {
  const int groups = Groups();
  mesh.SetSubMeshCount(groups);
  mesh.SetVertices(std::move(m_Vertices));
  mesh.SetUV(std::move(m_UV));
  mesh.SetColors(std::move(m_Colors));
  for (int g = 0; g < groups; ++g) mesh.SetTriangles(std::move(m_Indices[static_cast<size_t>(g)]), g);
  return std::move(m_Materials);
}

engine::MeshRenderer* AddBatchRenderer(engine::GameObject& object) {
  auto* renderer = object.AddComponent<engine::MeshRenderer>();
  renderer->castShadows = false;
  renderer->receiveShadows = false;
  return renderer;
}

}  // namespace legacy_ui
