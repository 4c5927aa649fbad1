#pragma once
// The type registry: every component type, by name, with its scene-settable fields and
// the named messages (and clip-event methods) it answers.
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Value.h"

namespace engine {

using MessageFn = std::function<void(Component&, const Value&)>;

namespace detail {
template <class A>
A ValueCast(const Value& v) {
  using D = std::decay_t<A>;
  if constexpr (std::is_same_v<D, Value>)
    return v;
  else if constexpr (std::is_same_v<D, bool>)
    return v.AsBool();
  else if constexpr (std::is_enum_v<D>)
    return static_cast<D>(v.AsInt());
  else if constexpr (std::is_integral_v<D>)
    return static_cast<D>(v.AsInt());
  else if constexpr (std::is_floating_point_v<D>)
    return static_cast<D>(v.AsFloat());
  else if constexpr (std::is_same_v<D, std::string>)
    return v.AsString();
  else if constexpr (std::is_same_v<D, glm::vec3>)
    return v.AsVec3();
  else if constexpr (std::is_same_v<D, GameObject*>)
    return ObjectOf(v.AsObject());
  else if constexpr (std::is_pointer_v<D>)
    return dynamic_cast<D>(v.AsObject());
  else
    static_assert(sizeof(D) == 0, "unsupported message parameter type");
}

template <class T>
T* ComponentOn(GameObject* go) {
  return go ? go->GetComponent<T>() : nullptr;
}
}  // namespace detail

struct TypeInfoBase {
  std::string name;
  std::type_index type = typeid(void);
  std::type_index baseType = typeid(void);
  std::function<std::unique_ptr<Component>()> create;  // empty for abstract types
  std::vector<FieldEntry<Component>> ownFields;
  std::unordered_map<std::string, MessageFn> messages;
};

template <class T>
class TypeInfo : public FieldListBuilder<Component, TypeInfo<T>, T> {
 public:
  explicit TypeInfo(TypeInfoBase& info) : info_(info) {}
  ~TypeInfo() { info_.ownFields = std::move(this->fields_); }

  // Registers a method (of T or a base of T) under a message name.
  template <class C, class R>
  requires std::is_base_of_v<C, T> TypeInfo& Message(const std::string& name, R (C::*method)()) {
    info_.messages[name] = [method](Component& c, const Value&) { (static_cast<C&>(static_cast<T&>(c)).*method)(); };
    return *this;
  }
  template <class C, class R, class A>
  requires std::is_base_of_v<C, T> TypeInfo& Message(const std::string& name, R (C::*method)(A)) {
    info_.messages[name] = [method](Component& c, const Value& v) {
      (static_cast<C&>(static_cast<T&>(c)).*method)(detail::ValueCast<A>(v));
    };
    return *this;
  }
  template <class C, class R>
  requires std::is_base_of_v<C, T> TypeInfo& Message(const std::string& name, R (C::*method)() const) {
    info_.messages[name] = [method](Component& c, const Value&) {
      (static_cast<const C&>(static_cast<T&>(c)).*method)();
    };
    return *this;
  }
  // Inherit the fields and messages of a registered base type.
  template <class B>
  requires std::is_base_of_v<B, T> TypeInfo& Base() {
    info_.baseType = typeid(B);
    return *this;
  }

 private:
  TypeInfoBase& info_;
};

class Registry {
 public:
  static Registry& Instance();

  // Registers T under `name`; T::Reflect(TypeInfo<T>&) is called when T has one.
  // Registering a type a second time is ignored.
  template <class T>
  Registry& Register(const std::string& name);

  // Names for an enum's values, so scene files may write them by name.
  template <class E>
  Registry& Enum(std::initializer_list<std::pair<const char*, E>> values);

  const TypeInfoBase* Find(std::string_view name) const;
  const TypeInfoBase* Find(std::type_index type) const;
  // The registered info of a live component's dynamic type, or null.
  const TypeInfoBase* InfoOf(const Component& c) const;
  // The message handler for a component, searched through its registered bases.
  const MessageFn* FindMessage(const Component& c, std::string_view name) const;
  // Every field of a type, base fields first. Worked out once per type: every component read
  // from a scene or template asks for it.
  const std::vector<const FieldEntry<Component>*>& FieldsOf(const TypeInfoBase& info) const;
  std::vector<const TypeInfoBase*> All() const;

  // Sets fields from an object node (unknown fields are reported through ctx).
  void ReadFields(Component& c, const DataNode& fields, ReadContext& ctx) const;
  DataNode WriteFields(const Component& c, WriteContext& ctx) const;

  bool EnumFromName(std::type_index type, const std::string& name, int64_t& out) const;
  std::string EnumToName(std::type_index type, int64_t value) const;

 private:
  Registry() = default;
  TypeInfoBase& Add(const std::string& name, std::type_index type, bool& existed);

  std::map<std::string, std::unique_ptr<TypeInfoBase>, std::less<>> byName_;
  std::unordered_map<std::type_index, TypeInfoBase*> byType_;
  std::unordered_map<std::type_index, std::vector<std::pair<std::string, int64_t>>> enums_;
  // FieldsOf's lists; a newly registered type may be a base of a listed one, so Add empties it.
  mutable std::mutex fieldListsMutex_;
  mutable std::unordered_map<const TypeInfoBase*, std::vector<const FieldEntry<Component>*>> fieldLists_;
};

template <class T>
Registry& Registry::Register(const std::string& name) {
  static_assert(std::is_base_of_v<Component, T>);
  bool existed = false;
  TypeInfoBase& info = Add(name, typeid(T), existed);
  if (existed) return *this;
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
    info.create = [] { return std::unique_ptr<Component>(Component::Make<T>()); };
  if constexpr (requires(TypeInfo<T> & t) { T::Reflect(t); }) {
    TypeInfo<T> t(info);
    T::Reflect(t);
  }
  return *this;
}

template <class E>
Registry& Registry::Enum(std::initializer_list<std::pair<const char*, E>> values) {
  auto& list = enums_[typeid(E)];
  list.clear();
  for (auto& [n, v] : values) list.emplace_back(n, static_cast<int64_t>(v));
  return *this;
}

}  // namespace engine
