#include "ui_toolkit/sprites/VUIMeshSpriteCull.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "ui_toolkit/sprites/VUISpriteGeometry.h"

void VUIMeshSpriteCull::UpdateMesh() {
  if (!cull) {
    VUIMeshSprite::UpdateMesh();
    return;
  }
  if (!meshFilter || !meshRender || !meshFilter->sharedMesh()) return;
  const VUITextureManager::Frame frame = VUITextureManager::Instance().GetFrame(frameName);
  VUISpriteGeometry::ApplyMaterial(*meshRender, materialClone, frame);
  VUIGeometry g;
  VUISpriteGeometry::Holed(g, frame.size.x, frame.size.y, VUISpriteGeometry::TextureCorners(frame.uv, flipX, flipY),
                           VUISpriteGeometry::SnapOffset(transform().position(), frame.size.x, frame.size.y), color,
                           cull->GetRectLocal(transform()));
  VUISpriteGeometry::Upload(g, *meshFilter->sharedMesh());
}

void VUIMeshSpriteCull::Reflect(engine::TypeInfo<VUIMeshSpriteCull>& t) {
  t.Base<VUIMeshSprite>().Field("cull", &VUIMeshSpriteCull::cull, "the hole cut out of the sprite");
}
