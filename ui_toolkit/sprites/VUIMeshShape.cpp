/*
 * Holds the component side of the procedural shapes: Awake sets up the material copy, the
 * components and an own mesh, and OnDestroy lets go of them. A derived UpdateMesh calls
 * BeginUpdate, builds its lists and passes them to Upload.
 */
#include "ui_toolkit/sprites/VUIMeshShape.h"

#include "ui_toolkit/sprites/VUISpriteGeometry.h"

void VUIMeshShape::Awake() {
  // A copy, because each update sets the frame's texture on it, which would otherwise change the
  // template for its other users.
  materialClone = material ? std::make_shared<engine::Material>(*material) : nullptr;
  meshFilter = GetComponent<engine::MeshFilter>();
  meshRender = GetComponent<engine::MeshRenderer>();
  mesh_ = std::make_shared<engine::Mesh>();
  if (meshFilter) meshFilter->SetSharedMesh(mesh_);
  if (meshRender) {
    meshRender->castShadows = false;
    meshRender->receiveShadows = false;
  }
}

void VUIMeshShape::OnDestroy() {
  // Detaches the mesh only if the filter still holds this one; a mesh set by someone else stays.
  if (meshFilter && meshFilter->sharedMesh() == mesh_) meshFilter->SetSharedMesh(nullptr);
  mesh_.reset();
  materialClone.reset();
}

bool VUIMeshShape::BeginUpdate(VUITextureManager::Frame& frame) {
  if (!meshFilter || !meshRender) return false;
  frame = VUITextureManager::Instance().GetFrame(frameName);
  VUISpriteGeometry::ApplyMaterial(*meshRender, materialClone, frame);
  return true;
}

// Uses meshFilter unchecked, so call it only after BeginUpdate returned true. It writes into
// whatever mesh the filter holds now.
void VUIMeshShape::Upload(const VUIGeometry& geometry) {
  if (!meshFilter->sharedMesh()) {
    mesh_ = std::make_shared<engine::Mesh>();
    meshFilter->SetSharedMesh(mesh_);
  }
  VUISpriteGeometry::Upload(geometry, *meshFilter->sharedMesh());
}

void VUIMeshShape::Reflect(engine::TypeInfo<VUIMeshShape>& t) {
  t.Field("Static", &VUIMeshShape::Static, "false: rebuilt every frame")
      .Field("material", &VUIMeshShape::material, "template material; the shape draws with its own copy")
      .Field("frameName", &VUIMeshShape::frameName, "the atlas frame the shape is cut from")
      .Field("color", &VUIMeshShape::color);
}
