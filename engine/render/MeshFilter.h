#pragma once
// Holds the mesh that the renderer on the same object draws.
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/scene/Registry.h"

namespace engine {

class MeshFilter : public Component {
 public:
  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
  // The mesh, copied on first access when it is shared with other filters (so edits stay local).
  Mesh* mesh();
  void SetMesh(std::shared_ptr<Mesh> mesh) { SetSharedMesh(std::move(mesh)); }

  static void Reflect(TypeInfo<MeshFilter>& t);

 private:
  std::shared_ptr<Mesh> mesh_;
  bool ownsMesh_ = false;
};

}  // namespace engine
