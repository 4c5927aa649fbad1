#pragma once
// Base of everything the world owns (objects and components) and the weak handle to it.
#include <cstdint>
#include <memory>
#include <type_traits>

namespace engine {

class Object;

namespace detail {
// Shared between an object and every handle to it; cleared when the object is destroyed.
struct Anchor {
  Object* object = nullptr;
};
}  // namespace detail

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  uint64_t GetInstanceID() const { return id_; }
  // False once Destroy has taken effect (the memory may still be held for a while).
  bool alive() const { return alive_; }
  // Made with the first handle: most objects of a level (bones, meshes) never get one, and a
  // level makes tens of thousands of objects.
  const std::shared_ptr<detail::Anchor>& anchor() const;
  // How many handles (Ref) to this object exist: above 0, something keeps it. The engine
  // holds none across frames, so this counts what game code keeps.
  long handleCount() const { return anchor_ ? anchor_.use_count() - 1 : 0; }

 protected:
  friend class World;
  void MarkDestroyed();

 private:
  mutable std::shared_ptr<detail::Anchor> anchor_;
  uint64_t id_;
  bool alive_ = true;
};

// Weak handle: reads as null once its object or component has been destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : anchor_(p ? p->anchor() : nullptr), ptr_(p) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}

  T* get() const { return (anchor_ && anchor_->object) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() {
    anchor_.reset();
    ptr_ = nullptr;
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  std::shared_ptr<detail::Anchor> anchor_;
  T* ptr_ = nullptr;
};

}  // namespace engine
