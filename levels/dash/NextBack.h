#pragma once
// One of two background segments that leapfrog each other: when a body crosses this
// segment's trigger, the other segment is put one length ahead of this one.
#include <glm/glm.hpp>

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"

class NextBack : public engine::Component {
 public:
  void Start() override { Position = transform().position(); }
  void OnTriggerEnter(engine::Collider& other) override;
  // Back to where it started.
  void Reset();

  static void Reflect(engine::TypeInfo<NextBack>& t);

  engine::Ref<NextBack> Friend;
  float Length = 0.0f;
  glm::vec3 Position{0.0f};
};
