/*
 * Turns C++ fields into DataNode values and back, choosing the conversion by the field's type at
 * compile time. A field list pairs each name with two closures that call the matching FieldTraits,
 * and ReadFieldObject and WriteFieldObject walk that list, going down into nested structs the same
 * way. Read returns false when the node does not suit the type; the object reader reports this and
 * carries on with the next field. References to objects take two phases: Read only queues a fixup,
 * which must be run after all objects exist and while the fields and the context are still at the
 * same address.
 */
#pragma once
// How a field of each C++ type is read from and written to the scene format (DataNode).
// Specialise FieldTraits<T> for a new kind of field; structs with a static
// `Reflect(engine::StructInfo<S>&)` are handled as nested objects.
#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/DataNode.h"
#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace engine {

class GameObject;
class Component;

// State shared by the reads of one file: where we are (for messages), references to
// resolve once every object exists, assets held by a clone in progress.
struct ReadContext {
  std::string file;
  std::string where;
  // Each closure keeps the address of a field and of this context, so neither may move or be freed
  // before the fixups have run.
  std::vector<std::function<void()>> fixups;
  // If this is not set, every non-null reference ends up null with an error.
  std::function<GameObject*(const DataNode&)> resolveObject;
  // Must be the list the writer filled, in the same order, because assets are found in it by
  // index.
  const std::vector<std::shared_ptr<void>>* heldAssets = nullptr;
  void Error(const std::string& message) const;
};

struct WriteContext {
  // Maps an object to its reference node; set by the writer (paths or clone ids).
  std::function<DataNode(const GameObject*)> objectRef;
  // When set, assets with no resource path are kept here and written by index.
  std::vector<std::shared_ptr<void>>* heldAssets = nullptr;
};

namespace detail {
// Resource path of a loaded asset, or empty. Defined by Resources.
std::string AssetPathOf(const void* asset);
// The result is cast back to the asked-for type without a check, so it must really point to an
// asset of that type.
std::shared_ptr<void> LoadAssetErased(std::type_index type, const std::string& path);
// The value in out is used only when this returns true.
bool EnumFromName(std::type_index type, const std::string& name, int64_t& out);
std::string EnumToName(std::type_index type, int64_t value);
GameObject* ObjectOf(Object* o);
// Only declared here, so that this header can do without the full definition of GameObject.
template <class T>
T* ComponentOn(GameObject* go);
}  // namespace detail

template <class T, class Enable = void>
struct FieldTraits;  // undefined: a field of an unsupported type does not compile

template <class S>
class StructInfo;

// Satisfied when the call S::Reflect(info) compiles; this is what selects the nested-object
// specialisation at the end of the file.
template <class S>
concept ReflectedStruct = requires(StructInfo<S>& info) {
  S::Reflect(info);
};

// ---- scalars ----
template <>
struct FieldTraits<bool> {
  static bool Read(const DataNode& n, bool& v, ReadContext&) {
    // Integers are accepted as well, so a flag may be given as 0 or 1.
    if (!n.IsBool() && !n.IsInt()) return false;
    v = n.AsBool();
    return true;
  }
  static DataNode Write(const bool& v, WriteContext&) { return DataNode(v); }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static bool Read(const DataNode& n, T& v, ReadContext&) {
    if (!n.IsNumber()) return false;
    // The cast narrows to the field's type: the integer 300 becomes 44 in a uint8_t field.
    v = static_cast<T>(n.AsInt());
    return true;
  }
  static DataNode Write(const T& v, WriteContext&) { return DataNode(static_cast<int64_t>(v)); }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static bool Read(const DataNode& n, T& v, ReadContext&) {
    if (!n.IsNumber()) return false;
    v = static_cast<T>(n.AsDouble());
    return true;
  }
  static DataNode Write(const T& v, WriteContext&) { return DataNode(static_cast<double>(v)); }
};

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
  // Takes a number as it is, or a name looked up for this enum type. An unknown name returns false
  // and leaves the field unchanged.
  static bool Read(const DataNode& n, E& v, ReadContext&) {
    if (n.IsNumber()) {
      v = static_cast<E>(n.AsInt());
      return true;
    }
    int64_t value = 0;
    if (n.IsString() && detail::EnumFromName(typeid(E), n.AsString(), value)) {
      v = static_cast<E>(value);
      return true;
    }
    return false;
  }
  // Written as a number, so writing works for enums whose names were not registered.
  static DataNode Write(const E& v, WriteContext&) { return DataNode(static_cast<int64_t>(v)); }
};

template <>
struct FieldTraits<std::string> {
  static bool Read(const DataNode& n, std::string& v, ReadContext&) {
    if (!n.IsString()) return false;
    v = n.AsString();
    return true;
  }
  static DataNode Write(const std::string& v, WriteContext&) { return DataNode(v); }
};

// ---- fixed-size float tuples: vectors, quaternions (x, y, z, w or Euler degrees), colours, rects ----
namespace detail {
// Accepts from minCount to N numbers and leaves the remaining slots at the caller's defaults. On
// failure out may be half filled, which is why callers read into a temporary and copy it only on
// success.
template <size_t N>
bool ReadFloats(const DataNode& n, std::array<float, N>& out, size_t minCount = N) {
  if (!n.IsArray() || n.size() < minCount || n.size() > N) return false;
  for (size_t i = 0; i < n.size(); ++i) {
    if (!n.AsArray()[i].IsNumber()) return false;
    out[i] = static_cast<float>(n.AsArray()[i].AsDouble());
  }
  return true;
}
template <class... F>
DataNode WriteFloats(F... f) {
  DataNode::Array a{DataNode(static_cast<double>(f))...};
  return DataNode(std::move(a));
}
}  // namespace detail

template <>
struct FieldTraits<glm::vec2> {
  static bool Read(const DataNode& n, glm::vec2& v, ReadContext&) {
    std::array<float, 2> f{};
    if (!detail::ReadFloats(n, f)) return false;
    v = {f[0], f[1]};
    return true;
  }
  static DataNode Write(const glm::vec2& v, WriteContext&) { return detail::WriteFloats(v.x, v.y); }
};
template <>
struct FieldTraits<glm::vec3> {
  static bool Read(const DataNode& n, glm::vec3& v, ReadContext&) {
    std::array<float, 3> f{};
    // Two numbers are enough: [1, 2] reads as (1, 2, 0).
    if (!detail::ReadFloats(n, f, 2)) return false;
    v = {f[0], f[1], n.size() > 2 ? f[2] : 0.0f};
    return true;
  }
  static DataNode Write(const glm::vec3& v, WriteContext&) { return detail::WriteFloats(v.x, v.y, v.z); }
};
template <>
struct FieldTraits<glm::vec4> {
  static bool Read(const DataNode& n, glm::vec4& v, ReadContext&) {
    std::array<float, 4> f{};
    if (!detail::ReadFloats(n, f)) return false;
    v = {f[0], f[1], f[2], f[3]};
    return true;
  }
  static DataNode Write(const glm::vec4& v, WriteContext&) { return detail::WriteFloats(v.x, v.y, v.z, v.w); }
};
template <>
struct FieldTraits<glm::quat> {
  // Three numbers are Euler angles in degrees; four are x, y, z, w.
  static bool Read(const DataNode& n, glm::quat& v, ReadContext&) {
    std::array<float, 4> f{};
    if (!detail::ReadFloats(n, f, 3)) return false;
    // The count decides the meaning. In the four-number case glm's constructor takes w first,
    // hence f[3] in front, and normalising makes up for rounded or hand-typed values that are not
    // of unit length.
    if (n.size() == 3)
      v = Quaternion::Euler(f[0], f[1], f[2]);
    else
      v = glm::normalize(glm::quat(f[3], f[0], f[1], f[2]));
    return true;
  }
  static DataNode Write(const glm::quat& v, WriteContext&) { return detail::WriteFloats(v.x, v.y, v.z, v.w); }
};
template <>
struct FieldTraits<Color> {
  // [r, g, b] or [r, g, b, a] in 0..1.
  static bool Read(const DataNode& n, Color& v, ReadContext&) {
    // Alpha starts at 1, so [1, 0, 0] reads as opaque red.
    std::array<float, 4> f{0, 0, 0, 1};
    if (!detail::ReadFloats(n, f, 3)) return false;
    v = {f[0], f[1], f[2], f[3]};
    return true;
  }
  static DataNode Write(const Color& v, WriteContext&) { return detail::WriteFloats(v.r, v.g, v.b, v.a); }
};
template <>
struct FieldTraits<Rect> {
  static bool Read(const DataNode& n, Rect& v, ReadContext&) {
    std::array<float, 4> f{};
    if (!detail::ReadFloats(n, f)) return false;
    v = {f[0], f[1], f[2], f[3]};
    return true;
  }
  static DataNode Write(const Rect& v, WriteContext&) { return detail::WriteFloats(v.x, v.y, v.width, v.height); }
};

// ---- containers ----
template <class U>
struct FieldTraits<std::vector<U>> {
  // Replaces the old contents. An element that cannot be read keeps its default while the others
  // are still read: [1, "x", 3] into a vector of int gives 1, 0, 3 and returns false.
  static bool Read(const DataNode& n, std::vector<U>& v, ReadContext& ctx) {
    if (!n.IsArray()) return false;
    // Size first: element references resolved later point into this storage.
    v.assign(n.size(), U{});
    bool ok = true;
    for (size_t i = 0; i < n.size(); ++i) {
      // std::vector<bool> packs its elements and has no bool& to hand out, so each one goes
      // through a local variable.
      if constexpr (std::is_same_v<U, bool>) {
        bool b = false;
        if (FieldTraits<bool>::Read(n.AsArray()[i], b, ctx))
          v[i] = b;
        else
          ok = false;
      } else {
        if (!FieldTraits<U>::Read(n.AsArray()[i], v[i], ctx)) ok = false;
      }
    }
    return ok;
  }
  static DataNode Write(const std::vector<U>& v, WriteContext& ctx) {
    DataNode::Array a;
    a.reserve(v.size());
    for (const auto& e : v) {
      if constexpr (std::is_same_v<U, bool>)
        a.push_back(DataNode(static_cast<bool>(e)));
      else
        a.push_back(FieldTraits<U>::Write(e, ctx));
    }
    return DataNode(std::move(a));
  }
};

template <class U, size_t N>
struct FieldTraits<std::array<U, N>> {
  static bool Read(const DataNode& n, std::array<U, N>& v, ReadContext& ctx) {
    // Too long an input is refused before anything is written. A shorter one is accepted and
    // leaves the tail as it was: two values for an array of four change only the first two.
    if (!n.IsArray() || n.size() > N) return false;
    bool ok = true;
    for (size_t i = 0; i < n.size(); ++i)
      if (!FieldTraits<U>::Read(n.AsArray()[i], v[i], ctx)) ok = false;
    return ok;
  }
  static DataNode Write(const std::array<U, N>& v, WriteContext& ctx) {
    DataNode::Array a;
    for (const auto& e : v) a.push_back(FieldTraits<U>::Write(e, ctx));
    return DataNode(std::move(a));
  }
};

// ---- references to objects and components: a path, {"ref": path}, or null ----
template <class T>
struct FieldTraits<Ref<T>> {
  // A null node clears the field at once; a path or an object is resolved later, because its
  // target may not have been created yet. True therefore means only that the node has a usable
  // kind, and a target that is not found is reported by the fixup.
  static bool Read(const DataNode& n, Ref<T>& v, ReadContext& ctx) {
    if (n.IsNull()) {
      v.reset();
      return true;
    }
    if (!n.IsString() && !n.IsObject()) return false;
    ReadContext* c = &ctx;
    // The node is copied, so it may be gone when the closure runs, but the field is captured by
    // reference and must stay in place.
    ctx.fixups.push_back([&v, n, c] {
      GameObject* go = c->resolveObject ? c->resolveObject(n) : nullptr;
      if (!go) {
        c->Error("reference " + n.ToJson() + " names no object");
        v.reset();
        return;
      }
      if constexpr (std::is_same_v<T, GameObject> || std::is_same_v<T, Object>) {
        v = Ref<T>(go);
      } else {
        T* comp = detail::ComponentOn<T>(go);
        // The field still becomes null below, so no earlier value survives a failed lookup.
        if (!comp) c->Error("reference " + n.ToJson() + " has no component of the field's type");
        v = Ref<T>(comp);
      }
    });
    return true;
  }
  // Records only the object, even for a component reference; the field's type picks the component
  // again on reading. An empty reference is written as null, and so is any reference when no
  // objectRef is set.
  static DataNode Write(const Ref<T>& v, WriteContext& ctx) {
    T* p = v.get();
    if (!p || !ctx.objectRef) return DataNode();
    return ctx.objectRef(detail::ObjectOf(p));
  }
};

// ---- shared assets: a resource path, or an index into a clone's held assets ----
template <class A>
struct FieldTraits<std::shared_ptr<A>> {
  static bool Read(const DataNode& n, std::shared_ptr<A>& v, ReadContext& ctx) {
    if (n.IsNull()) {
      v.reset();
      return true;
    }
    if (n.IsString()) {
      v = std::static_pointer_cast<A>(detail::LoadAssetErased(typeid(A), n.AsString()));
      // Returns true in spite of the failure: the error is reported here, and false would make the
      // caller report it a second time.
      if (!v) ctx.Error("asset '" + n.AsString() + "' could not be loaded");
      return true;
    }
    if (const DataNode* held = n.Find("held"); held && ctx.heldAssets) {
      // A value that is not an index gives -1, which becomes the largest size_t and fails the
      // range check below.
      size_t i = static_cast<size_t>(held->AsInt(-1));
      if (i < ctx.heldAssets->size()) {
        v = std::static_pointer_cast<A>((*ctx.heldAssets)[i]);
        return true;
      }
    }
    return false;
  }
  // A resource path is preferred, as it still has meaning outside this clone. Without a path the
  // asset goes into the held list, and with no such list it is written as null.
  static DataNode Write(const std::shared_ptr<A>& v, WriteContext& ctx) {
    if (!v) return DataNode();
    std::string path = detail::AssetPathOf(v.get());
    if (!path.empty()) return DataNode(path);
    if (ctx.heldAssets) {
      ctx.heldAssets->push_back(v);
      DataNode o = DataNode::MakeObject();
      // The index is that of the entry just added: the third asset kept is written as {"held": 2}.
      o["held"] = DataNode(static_cast<int64_t>(ctx.heldAssets->size() - 1));
      return o;
    }
    return DataNode();
  }
};

// ---- field lists: shared by components (TypeInfo) and nested structs (StructInfo) ----
template <class Owner>
struct FieldEntry {
  std::string name;
  std::string description;
  // Returns false if the node does not suit the field.
  std::function<bool(Owner&, const DataNode&, ReadContext&)> read;
  std::function<DataNode(const Owner&, WriteContext&)> write;
};

// Owner: what the entries are called on; Concrete: the class whose members they are.
template <class Owner, class Self, class Concrete = Owner>
class FieldListBuilder {
 public:
  // C is deduced from the member pointer and may be a base of Concrete, so inherited members can
  // be listed too. Returns Self so that calls can be chained.
  template <class C, class F>
  requires std::is_base_of_v<C, Concrete> Self& Field(std::string name, F C::*member, std::string description = {}) {
    FieldEntry<Owner> e;
    e.name = std::move(name);
    e.description = std::move(description);
    e.read = [member](Owner& o, const DataNode& n, ReadContext& ctx) {
      // The downcast from Owner to Concrete is unchecked, so an entry may be used only on objects
      // that really are a Concrete.
      return FieldTraits<F>::Read(n, static_cast<C&>(static_cast<Concrete&>(o)).*member, ctx);
    };
    e.write = [member](const Owner& o, WriteContext& ctx) {
      return FieldTraits<F>::Write(static_cast<const C&>(static_cast<const Concrete&>(o)).*member, ctx);
    };
    fields_.push_back(std::move(e));
    return static_cast<Self&>(*this);
  }
  const std::vector<FieldEntry<Owner>>& fields() const { return fields_; }

 protected:
  std::vector<FieldEntry<Owner>> fields_;
};

template <class S>
class StructInfo : public FieldListBuilder<S, StructInfo<S>> {
 public:
  static const StructInfo& Get() {
    // Reflect runs once, on first use, and every later read or write of S shares the list.
    static const StructInfo info = [] {
      StructInfo i;
      S::Reflect(i);
      return i;
    }();
    return info;
  }
};

// Reads the members of an object node into fields by name; unknown names are reported.
template <class Owner>
bool ReadFieldObject(const std::vector<FieldEntry<Owner>>& fields, Owner& owner, const DataNode& n, ReadContext& ctx) {
  // Fields the node does not mention keep their present values. The result is false only when the
  // node is not an object; problems with single fields are reported and do not stop the rest.
  if (!n.IsObject()) return false;
  for (auto& [key, value] : n.AsObject()) {
    const FieldEntry<Owner>* entry = nullptr;
    // No early exit, so if two entries share a name the one added last is used, which is also the
    // one whose value remains after WriteFieldObject.
    for (auto& f : fields)
      if (f.name == key) entry = &f;
    if (!entry) {
      ctx.Error("unknown field '" + key + "' (skipped)");
      continue;
    }
    if (!entry->read(owner, value, ctx))
      ctx.Error("field '" + key + "' cannot be read from a " + value.KindName() + " (skipped)");
  }
  return true;
}

template <class Owner>
DataNode WriteFieldObject(const std::vector<FieldEntry<Owner>>& fields, const Owner& owner, WriteContext& ctx) {
  DataNode o = DataNode::MakeObject();
  for (auto& f : fields) o[f.name] = f.write(owner, ctx);
  return o;
}

template <ReflectedStruct S>
struct FieldTraits<S> {
  static bool Read(const DataNode& n, S& v, ReadContext& ctx) {
    return ReadFieldObject(StructInfo<S>::Get().fields(), v, n, ctx);
  }
  static DataNode Write(const S& v, WriteContext& ctx) {
    return WriteFieldObject(StructInfo<S>::Get().fields(), v, ctx);
  }
};

}  // namespace engine
