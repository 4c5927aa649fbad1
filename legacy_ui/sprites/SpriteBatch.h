#pragma once
// What the legacy batches share: the mesh arrays of many sprite quads grouped into
// sub-meshes, one material each, and the batch object's renderer.
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "legacy_ui/sprites/Sprite.h"

namespace legacy_ui {

class SpriteBatchArrays {
 public:
  explicit SpriteBatchArrays(size_t sprites);
  // Opens the next sub-mesh, drawn with `material`.
  void BeginGroup(std::shared_ptr<engine::Material> material, size_t sprites);
  // The sprite's corners, texture coordinates and colour, indexed into the open sub-mesh.
  void Append(Sprite& sprite);
  int Groups() const { return static_cast<int>(m_Indices.size()); }
  // Moves the arrays into the mesh (sub-mesh count included) and hands back the materials
  // in sub-mesh order.
  std::vector<std::shared_ptr<engine::Material>> MoveInto(engine::Mesh& mesh);

 private:
  std::vector<glm::vec3> m_Vertices;
  std::vector<glm::vec2> m_UV;
  std::vector<engine::Color> m_Colors;
  std::vector<std::vector<int>> m_Indices;
  std::vector<std::shared_ptr<engine::Material>> m_Materials;
  int m_Quads = 0;
};

// A mesh renderer for a flat batch: it neither casts nor receives shadows.
engine::MeshRenderer* AddBatchRenderer(engine::GameObject& object);

}  // namespace legacy_ui
