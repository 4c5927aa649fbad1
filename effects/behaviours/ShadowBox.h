#pragma once
// A trigger volume that shades whatever walks into it: the skinned meshes of the entering
// object turn gray inside and white again on the way out.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class ShadowBox : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  static void Reflect(engine::TypeInfo<ShadowBox>&) {}
};
