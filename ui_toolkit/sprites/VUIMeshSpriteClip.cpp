/*
 * Rebuilds the sprite's quad trimmed to the clip region; without a region UpdateMeshCut draws the
 * whole quad.
 */
#include "ui_toolkit/sprites/VUIMeshSpriteClip.h"

#include "ui_toolkit/sprites/VUISpriteGeometry.h"

void VUIMeshSpriteClip::UpdateMesh() { UpdateMeshCut(clip.get(), &VUISpriteGeometry::Clipped); }

void VUIMeshSpriteClip::Reflect(engine::TypeInfo<VUIMeshSpriteClip>& t) {
  t.Base<VUIMeshSprite>().Field("clip", &VUIMeshSpriteClip::clip, "the region outside which nothing is drawn");
}
