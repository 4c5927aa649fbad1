/*
 * Finds and adds the listener purely by its registered type name, so this code needs no listener
 * header.
 */
#include "audio/AudioListenerPort.h"

#include "engine/scene/Registry.h"
#include "engine/scene/World.h"

namespace {
constexpr const char* kListenerType = "AudioListener";
}

engine::Component* AudioListenerPort::Find() {
  const engine::Registry& registry = engine::Registry::Instance();
  // Objects are scanned in world order and the first live match wins; dead components and inactive
  // objects are passed over.
  for (auto& go : engine::World::Current().objects()) {
    if (!go->alive() || !go->activeInHierarchy()) continue;
    for (auto& c : go->components()) {
      if (!c->alive()) continue;
      const engine::TypeInfoBase* info = registry.InfoOf(*c);
      if (info && info->name == kListenerType) return c.get();
    }
  }
  return nullptr;
}

engine::Component* AudioListenerPort::AddTo(engine::GameObject& go) { return go.AddComponent(kListenerType); }
