#pragma once
// Scene singleton that loads each resource path once and hands out the cached asset
// afterwards; a missing resource is remembered as none and not looked up again. What a
// path holds is loaded whatever type the first caller wanted, so every later caller gets
// the same asset or none when it is not of the type asked for.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class PrefabCache : public engine::Component {
 public:
  void Awake() override { m_instance = this; }

  // The asset of `path` from the current cache as a T; none when it is missing, is not a T,
  // or no cache exists.
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    PrefabCache* cache = m_instance.get();
    if (!cache) {
      engine::Log::Error("PrefabCache.Load: no PrefabCache in the scene for '" + path + "'");
      return nullptr;
    }
    return cache->DoLoad(path).As<T>();
  }

  // The asset of `path`: the cached entry when there is one, else loaded and cached.
  engine::AnyAsset DoLoad(const std::string& path) {
    if (auto it = m_prefabCache.find(path); it != m_prefabCache.end()) return it->second;
    engine::AnyAsset asset = engine::Resources::LoadAny(path);
    m_prefabCache.emplace(path, asset);
    engine::Log::Info("Resources.Load " + path);
    return asset;
  }

  inline static engine::Ref<PrefabCache> m_instance;  // the most recently created cache

 private:
  std::map<std::string, engine::AnyAsset> m_prefabCache;  // none for a missing resource
};
