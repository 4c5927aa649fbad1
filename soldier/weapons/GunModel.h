#pragma once
// The gun models a soldier carries: the template of a weapon's model, and the switch that
// hides the model a soldier template has built in, so that another can take its place.
#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"

// "Prefabs/Weapon/" and the weapon's designer model name with every "Weapon" taken out.
std::string GunModelPath(std::string_view model);

// Switches off every renderer of type R (skinned meshes, particles) on or below `gun`, the
// inactive parts included.
template <class R>
void DisableRenderers(engine::GameObject& gun) {
  for (R* renderer : gun.GetComponentsInChildren<R>(true)) renderer->SetEnabled(false);
}
