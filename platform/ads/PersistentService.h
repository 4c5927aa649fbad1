#pragma once
// The component of a service the ads keep across scene loads (the main-loop queue, the
// simulated SDK, the web view): the cached one, else one found in the world, else a new one
// on its own persistent object.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

template <class T>
T* PersistentService(engine::Ref<T>& cache, const std::string& objectName) {
  if (cache) return cache.get();
  if (T* found = engine::FindObjectOfType<T>()) return (cache = found).get();
  engine::GameObject* host = engine::GameObject::Create(objectName);
  engine::DontDestroyOnLoad(host);
  cache = host->AddComponent<T>();
  return cache.get();
}
