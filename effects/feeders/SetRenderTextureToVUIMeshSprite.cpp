/*
 * Fills a texture frame by hand and passes it to the sprite once, in Start; without a sprite
 * nothing happens.
 */
#include "effects/feeders/SetRenderTextureToVUIMeshSprite.h"

void SetRenderTextureToVUIMeshSprite::Start() {
  sprite = engine::Ref<VUIMeshSprite>(GetComponent<VUIMeshSprite>());
  VUIMeshSprite* s = sprite.get();
  if (!s) return;
  VUITextureManager::Frame frame;
  frame.material = material;
  frame.size = FrameSize;
  frame.uv = {0.0f, 0.0f, 1.0f, 1.0f};  // the whole texture
  s->UpdateMesh(frame);
}
