#pragma once
// Keeps the audio listener at the current player, so sounds are heard from the soldier.
#include <glm/glm.hpp>

#include "engine/scene/Registry.h"

class ListenerLocal : public engine::Component {
 public:
  glm::vec3 Offset{0.0f};

  void Update() override;

  static void Reflect(engine::TypeInfo<ListenerLocal>& t) {
    t.Field("Offset", &ListenerLocal::Offset, "from the player's position");
  }
};
