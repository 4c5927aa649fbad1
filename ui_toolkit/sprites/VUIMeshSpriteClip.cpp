#include "ui_toolkit/sprites/VUIMeshSpriteClip.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "ui_toolkit/sprites/VUISpriteGeometry.h"

void VUIMeshSpriteClip::UpdateMesh() {
  if (!clip) {
    VUIMeshSprite::UpdateMesh();
    return;
  }
  if (!meshFilter || !meshRender || !meshFilter->sharedMesh()) return;
  const VUITextureManager::Frame frame = VUITextureManager::Instance().GetFrame(frameName);
  VUISpriteGeometry::ApplyMaterial(*meshRender, materialClone, frame);
  VUIGeometry g;
  VUISpriteGeometry::Clipped(g, frame.size.x, frame.size.y, VUISpriteGeometry::TextureCorners(frame.uv, flipX, flipY),
                             VUISpriteGeometry::SnapOffset(transform().position(), frame.size.x, frame.size.y), color,
                             clip->GetRectLocal(transform()));
  VUISpriteGeometry::Upload(g, *meshFilter->sharedMesh());
}

void VUIMeshSpriteClip::Reflect(engine::TypeInfo<VUIMeshSpriteClip>& t) {
  t.Base<VUIMeshSprite>().Field("clip", &VUIMeshSpriteClip::clip, "the region outside which nothing is drawn");
}
