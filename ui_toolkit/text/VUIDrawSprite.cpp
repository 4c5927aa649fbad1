/*
 * Owns one mesh, hooks it into the object's mesh filter and refills it on every Draw. Drawing
 * marks the bounds as stale, and they are worked out again when next asked for, so repeated draws
 * without a query cost no bounds pass.
 */
#include "ui_toolkit/text/VUIDrawSprite.h"

void VUIDrawSprite::Initialize() {
  // Every Draw comes through here, so the mesh is made once, and a filter that was not found is
  // looked for again next time.
  if (!meshFilter) {
    meshFilter = gameObject().GetComponent<engine::MeshFilter>();
    if (meshFilter) {
      mesh_ = std::make_shared<engine::Mesh>();
      meshFilter->SetSharedMesh(mesh_);
    }
  }
  if (!meshRenderer) meshRenderer = gameObject().GetComponent<engine::MeshRenderer>();
  if (meshRenderer && (!meshRenderer->sharedMaterial() || meshRenderer->sharedMaterial() != material))
    meshRenderer->SetSharedMaterial(material);
}

void VUIDrawSprite::Draw(const std::vector<glm::vec3>& vertices, const std::vector<int>& triangles,
                         const std::vector<glm::vec2>& uv) {
  Initialize();
  if (!mesh_) return;  // no mesh component on the object: nothing to draw into
  // Clearing first keeps old triangles from pointing at vertices that a shorter text no longer
  // has.
  mesh_->Clear();
  mesh_->SetVertices(vertices);
  mesh_->SetTriangles(triangles);
  mesh_->SetUV(uv);
  isDirty = true;
}

void VUIDrawSprite::Draw(const std::vector<glm::vec3>& vertices, const std::vector<int>& triangles,
                         const std::vector<glm::vec2>& uv, const std::vector<engine::Color>& colors) {
  // Colours go in after the base Draw, because its Clear comes before the upload.
  Draw(vertices, triangles, uv);
  if (mesh_) mesh_->SetColors(colors);
}

const engine::Bounds& VUIDrawSprite::Bounds() {
  RecalculateBounds();
  return bounds;
}

void VUIDrawSprite::RecalculateBounds() {
  // Without a mesh, or with nothing new drawn, the last bounds stand.
  if (!meshFilter || !mesh_ || !isDirty) return;
  mesh_->RecalculateBounds();
  bounds = mesh_->bounds();
  isDirty = false;
}

void VUIDrawSprite::OnDestroy() {
  // The filter is detached only if it still shows this mesh; one assigned by other code stays.
  if (meshFilter && meshFilter->sharedMesh() == mesh_) meshFilter->SetSharedMesh(nullptr);
  mesh_.reset();
}

void VUIDrawSprite::Reflect(engine::TypeInfo<VUIDrawSprite>& t) {
  t.Field("material", &VUIDrawSprite::material, "the material to draw with; labels set their font's");
}
