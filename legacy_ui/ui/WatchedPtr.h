#pragma once
// A pointer to an interface (a control's parent, the manager's handler) that reads as null
// once the engine object behind it is destroyed; an implementation that is not an engine
// object is the caller's to keep alive.
#include "engine/scene/Object.h"

template <class I>
class WatchedPtr {
 public:
  WatchedPtr() = default;
  explicit WatchedPtr(I* p) : m_Ptr(p), m_Owner(dynamic_cast<engine::Object*>(p)), m_Watched(m_Owner != nullptr) {}

  I* get() const { return m_Watched && !m_Owner ? nullptr : m_Ptr; }
  I* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  I* m_Ptr = nullptr;
  engine::Ref<engine::Object> m_Owner;
  bool m_Watched = false;
};
