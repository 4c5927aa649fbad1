#pragma once
// Scene singleton that loads each resource path once and hands out the cached asset
// afterwards; a missing resource is remembered as none and not looked up again.
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class PrefabCache : public engine::Component {
 public:
  void Awake() override { m_instance = this; }

  // The asset of `path` from the current cache as a T; none when it is missing, was
  // cached as another type, or no cache exists.
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    PrefabCache* cache = m_instance.get();
    if (!cache) {
      engine::Log::Error("PrefabCache.Load: no PrefabCache in the scene for '" + path + "'");
      return nullptr;
    }
    return cache->DoLoad<T>(path);
  }

  // The asset of `path`: the cached entry when there is one, else loaded as a T and cached.
  template <class T>
  std::shared_ptr<T> DoLoad(const std::string& path) {
    if (auto it = m_prefabCache.find(path); it != m_prefabCache.end()) {
      const Entry& e = it->second;
      return e.type == typeid(T) ? std::static_pointer_cast<T>(e.asset) : nullptr;
    }
    std::shared_ptr<T> asset = engine::Resources::Load<T>(path);
    m_prefabCache.emplace(path, Entry{typeid(T), asset});
    engine::Log::Info("Resources.Load " + path);
    return asset;
  }

  inline static engine::Ref<PrefabCache> m_instance;  // the most recently created cache

 private:
  struct Entry {
    std::type_index type;
    std::shared_ptr<void> asset;  // none for a missing resource
  };
  std::map<std::string, Entry> m_prefabCache;
};
