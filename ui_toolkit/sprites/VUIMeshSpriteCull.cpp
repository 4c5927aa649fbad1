/*
 * Rebuilds the sprite's quad with the cull region left out; without a region the whole quad is
 * drawn.
 */
#include "ui_toolkit/sprites/VUIMeshSpriteCull.h"

#include "ui_toolkit/sprites/VUISpriteGeometry.h"

void VUIMeshSpriteCull::UpdateMesh() { UpdateMeshCut(cull.get(), &VUISpriteGeometry::Holed); }

void VUIMeshSpriteCull::Reflect(engine::TypeInfo<VUIMeshSpriteCull>& t) {
  t.Base<VUIMeshSprite>().Field("cull", &VUIMeshSpriteCull::cull, "the hole cut out of the sprite");
}
