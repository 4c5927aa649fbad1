#pragma once
// A trigger zone that swaps sounds: on its first contact it removes one event instance,
// starts another by name and destroys itself.
#include <string>

#include "engine/scene/Registry.h"

class SoundEvent : public engine::Component {
 public:
  std::string OpenName;
  std::string CloseName;
  engine::Ref<engine::GameObject> Owner;

  void OnTriggerEnter(engine::Collider& other) override;

  static void Reflect(engine::TypeInfo<SoundEvent>& t) {
    t.Field("OpenName", &SoundEvent::OpenName, "event played on contact")
        .Field("CloseName", &SoundEvent::CloseName, "path below Owner of the object removed on contact")
        .Field("Owner", &SoundEvent::Owner, "where CloseName is looked up");
  }

 private:
  bool m_fired = false;
};
