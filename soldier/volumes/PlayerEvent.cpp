/*
 * On contact, switches on the whole tree of m_object, if one is set, then destroys its own object.
 */
#include "soldier/volumes/PlayerEvent.h"

#include "engine/scene/World.h"
#include "soldier/weapons/ActiveTree.h"

void PlayerEvent::OnTriggerEnter(engine::Collider& /*other*/) {
  if (m_object) SetActiveRecursively(*m_object, true);
  engine::Destroy(&gameObject());
}

void PlayerEvent::Reflect(engine::TypeInfo<PlayerEvent>& t) {
  t.Field("m_object", &PlayerEvent::m_object, "the object switched on");
}
