#pragma once
// A mesh sprite with the part inside a rectangle region cut out, drawn as up to four
// strips around the hole.
#include "engine/Engine.h"
#include "ui_toolkit/sprites/VUIMeshSprite.h"
#include "ui_toolkit/sprites/VUIRect.h"

class VUIMeshSpriteCull : public VUIMeshSprite {
 public:
  engine::Ref<VUIRect> cull;

  using VUIMeshSprite::UpdateMesh;
  void UpdateMesh() override;

  static void Reflect(engine::TypeInfo<VUIMeshSpriteCull>& t);
};
