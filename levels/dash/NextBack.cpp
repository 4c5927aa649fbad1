/*
 * Leapfrogs the background: a crossing moves the partner, never this segment, so with Length 40 a
 * trigger at x 80 puts the partner at x 120.
 */
#include "levels/dash/NextBack.h"

#include "engine/scene/Transform.h"

void NextBack::OnTriggerEnter(engine::Collider&) {
  if (Friend) Friend->transform().SetPosition(transform().position() + glm::vec3(Length, 0.0f, 0.0f));
}

void NextBack::Reset() { transform().SetPosition(Position); }

void NextBack::Reflect(engine::TypeInfo<NextBack>& t) {
  t.Field("Friend", &NextBack::Friend, "the other segment")
      .Field("Length", &NextBack::Length, "how far ahead of this segment the other one is put")
      .Field("Position", &NextBack::Position, "its own position at start");
}
