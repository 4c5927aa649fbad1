#include "audio/SoundEvent.h"

#include "engine/scene/World.h"

void SoundEvent::OnTriggerEnter(engine::Collider&) {
  // Destruction waits for the end of the frame; later contacts of this step must not act.
  if (m_fired) return;
  m_fired = true;
  if (Owner && !CloseName.empty())
    if (engine::Transform* closing = Owner->transform().Find(CloseName)) engine::Destroy(&closing->gameObject());
  // A VAudioController_KRV here keeps the sound alive after this object is gone.
  gameObject().SendMessage("PlayAudio", OpenName);
  engine::Destroy(&gameObject());
}
