/*
 * Manages a renderer's material slots and works out its world bounds. A slot is shared until
 * material() or materials() replaces it by a private copy; ownCopy_ marks such slots, so later
 * calls return the same object. Assigning a shared material clears the mark. Reflect exposes
 * materials_ without ownCopy_, so the accessors size ownCopy_ to match before indexing it.
 */
#include "engine/render/Renderer.h"

#include "engine/render/MeshFilter.h"

namespace engine {

const std::shared_ptr<Material>& Renderer::sharedMaterial() const {
  // The function returns a reference, so the empty case needs a null pointer that outlives the
  // call.
  static const std::shared_ptr<Material> kNone;
  return materials_.empty() ? kNone : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
  if (materials_.empty()) materials_.resize(1);
  materials_[0] = std::move(m);
  ownCopy_.resize(materials_.size(), false);
  ownCopy_[0] = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> m) {
  materials_ = std::move(m);
  ownCopy_.assign(materials_.size(), false);
}

Material* Renderer::material() {
  if (materials_.empty() || !materials_[0]) return nullptr;
  ownCopy_.resize(materials_.size(), false);
  if (!ownCopy_[0]) {
    materials_[0] = std::make_shared<Material>(*materials_[0]);
    ownCopy_[0] = true;
  }
  return materials_[0].get();
}

std::vector<Material*> Renderer::materials() {
  std::vector<Material*> out;
  ownCopy_.resize(materials_.size(), false);
  for (size_t i = 0; i < materials_.size(); ++i) {
    if (materials_[i] && !ownCopy_[i]) {
      materials_[i] = std::make_shared<Material>(*materials_[i]);
      ownCopy_[i] = true;
    }
    // Empty slots give null entries, so indexes still match the sub-meshes.
    out.push_back(materials_[i].get());
  }
  return out;
}

Bounds Renderer::bounds() const {
  const Mesh* m = drawMesh();
  Bounds b(transform().position(), glm::vec3(0.0f));
  if (!m || m->vertices().empty()) return b;
  glm::vec3 mn = m->bounds().min(), mx = m->bounds().max();
  bool first = true;
  // The bits of i pick the corner: i = 5 (binary 101) takes max x, min y, max z. All eight are
  // needed, since a rotation can make any of them the outermost.
  for (int i = 0; i < 8; ++i) {
    glm::vec3 corner((i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z);
    glm::vec3 w = transform().TransformPoint(corner);
    // The first corner replaces the starting box; otherwise the transform's position would always
    // be included.
    if (first)
      b = Bounds(w, glm::vec3(0.0f)), first = false;
    else
      b.Encapsulate(w);
  }
  return b;
}

void Renderer::Reflect(TypeInfo<Renderer>& t) {
  t.Field("materials", &Renderer::materials_, "one per sub-mesh; resource paths of .mat.json files")
      .Field("sortingOrder", &Renderer::sortingOrder);
}

const Mesh* MeshRenderer::drawMesh() const {
  auto* f = GetComponent<MeshFilter>();
  return f ? f->sharedMesh().get() : nullptr;
}

void SkinnedMeshRenderer::Reflect(TypeInfo<SkinnedMeshRenderer>& t) {
  t.Base<Renderer>().Field("mesh", &SkinnedMeshRenderer::mesh_);
}

}  // namespace engine
