/*
 * Looks up the SpriteCamera beside it once at start and logs an error when there is none.
 */
#include "soldier/camera/newCamera.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "soldier/camera/SpriteCamera.h"

void newCamera::Start() {
  if (SpriteCamera* sprite = gameObject().GetComponent<SpriteCamera>())
    sprite->Initialize(0);
  else
    engine::Log::Error(gameObject().name() + ": newCamera has no SpriteCamera on its object");
}
