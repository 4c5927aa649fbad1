/*
 * Draws one atlas frame as a quad and keeps its mesh and material up to date. Awake must run
 * before an update can do anything, since it finds the filter and renderer; Start then builds once
 * and Update rebuilds live sprites. Each rebuild applies a material first and then fills the mesh,
 * through BuildQuad for the plain picture or through UpdateMeshCut when a derived sprite shapes it
 * by a region.
 */
#include "ui_toolkit/sprites/VUIMeshSprite.h"

#include <cmath>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "ui_toolkit/sprites/VUIRect.h"
#include "ui_toolkit/sprites/VUISpriteGeometry.h"

void VUIMeshSprite::Reflect(engine::TypeInfo<VUIMeshSprite>& t) {
  t.Field("Static", &VUIMeshSprite::Static, "build the mesh on start and on request only (else every frame)")
      .Field("material", &VUIMeshSprite::material, "template material; the sprite draws with its own copy")
      .Field("frameName", &VUIMeshSprite::frameName, "the atlas frame to show")
      .Field("color", &VUIMeshSprite::color, "colour of all four corners")
      .Field("flipX", &VUIMeshSprite::flipX, "mirror the frame horizontally")
      .Field("flipY", &VUIMeshSprite::flipY, "mirror the frame vertically");
}

void VUIMeshSprite::Awake() {
  // The copy lets this sprite set its own texture without changing the template.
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

void VUIMeshSprite::Start() { UpdateMesh(); }

void VUIMeshSprite::Update() {
  // The call is virtual, so derived sprites rebuild with their cut here and in Start.
  if (!Static) UpdateMesh();
}

void VUIMeshSprite::OnDestroy() {
  // A mesh that someone else put on the filter is left in place.
  if (meshFilter && meshFilter->sharedMesh() == mesh_) meshFilter->SetSharedMesh(nullptr);
  mesh_.reset();
  materialClone.reset();
}

void VUIMeshSprite::UpdateMesh() {
  if (!meshFilter || !meshRender) return;
  VUITextureManager::Frame frame = VUITextureManager::Instance().GetFrame(frameName);
  if (materialClone) {
    materialClone->SetMainTexture(frame.texture);
    meshRender->SetSharedMaterial(materialClone);
  } else if (frame.material) {
    meshRender->SetSharedMaterial(frame.material);
  }
  BuildQuad(frame);
}

// Leaves materialClone alone and does not store the frame: a live sprite goes back to the frame
// named frameName at its next Update, a static one at its next UpdateMesh without arguments.
void VUIMeshSprite::UpdateMesh(const VUITextureManager::Frame& frame) {
  if (!meshFilter || !meshRender) return;
  if (frame.material) meshRender->SetSharedMaterial(frame.material);
  BuildQuad(frame);
}

void VUIMeshSprite::UpdateMeshCut(VUIRect* region, RegionCut cut) {
  if (!region) {
    // The qualified name bypasses virtual dispatch. A plain call would reach the derived override,
    // which calls this method again without end.
    VUIMeshSprite::UpdateMesh();
    return;
  }
  // Unlike BuildQuad, this creates no mesh when the filter has none; the update is then skipped.
  if (!meshFilter || !meshRender || !meshFilter->sharedMesh()) return;
  const VUITextureManager::Frame frame = VUITextureManager::Instance().GetFrame(frameName);
  VUISpriteGeometry::ApplyMaterial(*meshRender, materialClone, frame);
  VUIGeometry g;
  // The region is converted into this sprite's local space, where the quad's corners are measured.
  // The cut function fills g with positions, texture coordinates, colours and triangles.
  cut(g, frame.size.x, frame.size.y, VUISpriteGeometry::TextureCorners(frame.Corners(), flipX, flipY),
      VUISpriteGeometry::SnapOffset(transform().position(), frame.size.x, frame.size.y), color,
      region->GetRectLocal(transform()));
  VUISpriteGeometry::Upload(g, *meshFilter->sharedMesh());
}

void VUIMeshSprite::BuildQuad(const VUITextureManager::Frame& frame) {
  std::shared_ptr<engine::Mesh> mesh = meshFilter->sharedMesh();
  if (!mesh) {
    mesh = mesh_ = std::make_shared<engine::Mesh>();
    meshFilter->SetSharedMesh(mesh);
  }
  const float w = frame.size.x, h = frame.size.y;
  const glm::vec4 corners = frame.Corners();
  const float uvLeft = corners.x, uvTop = corners.y, uvRight = corners.z, uvBottom = corners.w;
  // Flipping swaps texture coordinates rather than vertices, so the winding of the triangles stays
  // the same.
  const float uL = flipX ? uvRight : uvLeft;
  const float uR = flipX ? uvLeft : uvRight;
  const float vT = flipY ? uvBottom : uvTop;
  const float vB = flipY ? uvTop : uvBottom;

  // The fraction beyond whole units, plus half a unit for odd sizes, brings every edge onto
  // a whole world unit (for an unscaled, unrotated sprite); odd frames move left and down.
  const glm::vec3 p = transform().position();
  // At x = 10.25 with w = 101 the offset is 0.25 + 0.5 = 0.75. The local edges -51.25 and 49.75
  // then land on -41 and 60 in the world. VUISpriteGeometry::SnapOffset uses the same formula and
  // must stay equal, or cut and plain sprites would not line up.
  const glm::vec3 o((p.x - std::trunc(p.x)) + std::fmod(w, 2.0f) * 0.5f,
                    (p.y - std::trunc(p.y)) + std::fmod(h, 2.0f) * 0.5f, 0.0f);

  // The old contents go first and the triangles come last, once the vertices they index are in
  // place.
  mesh->Clear();
  mesh->SetVertices({glm::vec3(-w / 2, h / 2, 0) - o, glm::vec3(w / 2, h / 2, 0) - o, glm::vec3(w / 2, -h / 2, 0) - o,
                     glm::vec3(-w / 2, -h / 2, 0) - o});
  mesh->SetUV({{uL, vT}, {uR, vT}, {uR, vB}, {uL, vB}});
  mesh->SetColors(std::vector<engine::Color>(4, color));
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
}
