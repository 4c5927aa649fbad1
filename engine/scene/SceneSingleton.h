#pragma once
// The lookup behind the game's scene singletons (`Instance()`): the cached component, else
// the first active one in the scene, else one added to the scene object named `host`.
// Without that object there is none: `missing` is logged (at `level`) and null returned.
#include <string_view>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {

template <class T>
T* FindOrAddSceneSingleton(Ref<T>& cache, std::string_view host, std::string_view missing,
                           LogLevel level = LogLevel::Info) {
  if (T* cached = cache.get()) return cached;
  T* found = FindObjectOfType<T>();
  if (!found) {
    GameObject* holder = GameObject::Find(host);
    if (!holder) {
      Log::Write(level, missing);
      return nullptr;
    }
    found = holder->AddComponent<T>();
  }
  cache = Ref<T>(found);
  return found;
}

}  // namespace engine
