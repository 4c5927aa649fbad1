#pragma once
// The mesh holder of a label: uploads the label's glyph lists into its own mesh and keeps
// the bounds of what it uploaded.
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

class VUIDrawSprite : public engine::Component {
 public:
  std::shared_ptr<engine::Material> material;
  engine::Ref<engine::MeshFilter> meshFilter;
  engine::Ref<engine::MeshRenderer> meshRenderer;
  engine::Bounds bounds;
  bool isDirty = true;

  void Draw(const std::vector<glm::vec3>& vertices, const std::vector<int>& triangles,
            const std::vector<glm::vec2>& uv);
  void Draw(const std::vector<glm::vec3>& vertices, const std::vector<int>& triangles, const std::vector<glm::vec2>& uv,
            const std::vector<engine::Color>& colors);
  // The mesh bounds, recalculated first when the mesh changed since.
  const engine::Bounds& Bounds();
  void RecalculateBounds();
  // Finds the mesh component and renderer, gives the mesh component this sprite's own mesh
  // and the renderer `material`.
  void Initialize();

  void OnDestroy() override;

  static void Reflect(engine::TypeInfo<VUIDrawSprite>& t);

 private:
  std::shared_ptr<engine::Mesh> mesh_;
};
