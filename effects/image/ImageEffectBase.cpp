/*
 * Switches the effect off when its shader cannot run and builds the material only when asked for.
 */
#include "effects/image/ImageEffectBase.h"

#include "engine/render/SystemInfo.h"

void ImageEffectBase::Start() {
  if (!engine::SystemInfo::supportsImageEffects() || !shader || !shader->isSupported()) SetEnabled(false);
}

engine::Material* ImageEffectBase::material() {
  if (!material_ && shader) material_ = std::make_shared<engine::Material>(shader);
  return material_.get();
}
