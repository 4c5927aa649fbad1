#pragma once
// A mesh sprite that shows only the part of its frame inside a rectangle region: bars fill
// by widening the clip rectangle.
#include "engine/Engine.h"
#include "ui_toolkit/sprites/VUIMeshSprite.h"
#include "ui_toolkit/sprites/VUIRect.h"

class VUIMeshSpriteClip : public VUIMeshSprite {
 public:
  engine::Ref<VUIRect> clip;

  using VUIMeshSprite::UpdateMesh;
  void UpdateMesh() override;

  static void Reflect(engine::TypeInfo<VUIMeshSpriteClip>& t);
};
