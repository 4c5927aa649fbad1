/*
 * Gives callers a mesh they may edit: a new empty one when none is set, or a private copy of one
 * not yet owned.
 */
#include "engine/render/MeshFilter.h"

namespace engine {

Mesh* MeshFilter::mesh() {
  if (!mesh_) {
    mesh_ = std::make_shared<Mesh>();
    ownsMesh_ = true;
  } else if (!ownsMesh_) {
    mesh_ = std::make_shared<Mesh>(*mesh_);
    ownsMesh_ = true;
  }
  return mesh_.get();
}

void MeshFilter::Reflect(TypeInfo<MeshFilter>& t) {
  t.Field("mesh", &MeshFilter::mesh_, "resource path of a .mesh.json");
}

}  // namespace engine
