#pragma once
// Binds the game's record classes to MS-NRBF table streams and back. A record class lists
// its members once:
//
//   static constexpr const char* kClassName = "DesignerData+Weapon";
//   template <class V> static void Members(V&& v) { v("Id", &Weapon::Id); ... }
//
// (kValueType = true marks a struct, written in place). Members are strings, Int32, Single,
// arrays of those, arrays of records, records and enums (an enum is an object of its own
// class with the one member "value__"). Only the known record classes bind: any other class,
// a missing member or a member of another type makes the whole table fail.
#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/nrbf/Document.h"
#include "engine/nrbf/Reader.h"
#include "engine/nrbf/Writer.h"

namespace table_codec {

// The library our tables name as the home of their record classes.
inline constexpr const char* kLibraryName =
    "VelmoraStrike.Tables, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr int32_t kLibraryId = 2;

// Stream class name of an enumeration; specialised next to each enum the tables carry.
template <class E>
struct EnumClass;

template <class T>
concept Record = requires {
  T::kClassName;
};

template <class T>
constexpr bool IsValueType() {
  if constexpr (requires { T::kValueType; })
    return T::kValueType;
  else
    return false;
}

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {
  using Element = T;
};

using engine::nrbf::ArrayObject;
using engine::nrbf::BinaryType;
using engine::nrbf::ClassObject;
using engine::nrbf::Document;
using engine::nrbf::PrimitiveType;
using engine::nrbf::Reference;
using engine::nrbf::TypeRef;
using engine::nrbf::Value;

template <class T>
TypeRef TypeOf();

template <class T>
TypeRef ElementTypeOf() {
  if constexpr (std::is_same_v<T, int32_t>)
    return {BinaryType::Primitive, PrimitiveType::Int32};
  else if constexpr (std::is_same_v<T, float>)
    return {BinaryType::Primitive, PrimitiveType::Single};
  else if constexpr (std::is_same_v<T, std::string>)
    return {BinaryType::String};
  else
    return TypeOf<T>();
}

template <class T>
TypeRef TypeOf() {
  if constexpr (std::is_same_v<T, int32_t>)
    return {BinaryType::Primitive, PrimitiveType::Int32};
  else if constexpr (std::is_same_v<T, float>)
    return {BinaryType::Primitive, PrimitiveType::Single};
  else if constexpr (std::is_same_v<T, std::string>)
    return {BinaryType::String};
  else if constexpr (std::is_enum_v<T>)
    return {BinaryType::Class, PrimitiveType::Null, EnumClass<T>::kName, kLibraryId};
  else if constexpr (IsVector<T>::value) {
    using E = typename IsVector<T>::Element;
    if constexpr (std::is_same_v<E, int32_t>)
      return {BinaryType::PrimitiveArray, PrimitiveType::Int32};
    else if constexpr (std::is_same_v<E, float>)
      return {BinaryType::PrimitiveArray, PrimitiveType::Single};
    else if constexpr (std::is_same_v<E, std::string>)
      return {BinaryType::StringArray};
    else
      return {BinaryType::Class, PrimitiveType::Null, std::string(E::kClassName) + "[]", kLibraryId};
  } else {
    static_assert(Record<T>, "a table member must be a string, Int32, Single, enum, record or array of those");
    return {BinaryType::Class, PrimitiveType::Null, T::kClassName, kLibraryId};
  }
}

// ---- writing ----

class Encoder {
 public:
  Encoder() { doc_.libraries[kLibraryId] = kLibraryName; }

  template <Record T>
  Document Table(const std::vector<T>& rows) {
    doc_.rootId = 1;
    next_ = kLibraryId + 1;  // ids are counted with the library's, as the .NET writer does
    ArrayObject root(TypeOf<T>());
    for (const T& row : rows) root.push_back(EncodeRecord(row));
    doc_.objects.emplace(1, std::move(root));
    return std::move(doc_);
  }

 private:
  template <class T>
  Value Encode(const T& v) {
    if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, float> || std::is_same_v<T, std::string>) {
      return v;
    } else if constexpr (std::is_enum_v<T>) {
      static const auto layout = std::make_shared<const engine::nrbf::ClassLayout>(engine::nrbf::ClassLayout{
          EnumClass<T>::kName, kLibraryId, false, true, {"value__"}, {{BinaryType::Primitive, PrimitiveType::Int32}}});
      return Add(ClassObject(layout, {static_cast<int32_t>(v)}, true));
    } else if constexpr (IsVector<T>::value) {
      using E = typename IsVector<T>::Element;
      ArrayObject a(ElementTypeOf<E>());
      for (const E& e : v) a.push_back(Encode(e));
      return Add(std::move(a));
    } else {
      return EncodeRecord(v);
    }
  }

  // One layout per record class, shared by all its rows.
  template <Record T>
  static std::shared_ptr<const engine::nrbf::ClassLayout> LayoutOf() {
    static const auto layout = [] {
      auto l = std::make_shared<engine::nrbf::ClassLayout>();
      l->name = T::kClassName;
      l->libraryId = kLibraryId;
      T::Members([&](const char* name, auto member) {
        using M = std::remove_cvref_t<decltype(std::declval<T&>().*member)>;
        l->memberNames.emplace_back(name);
        l->memberTypes.push_back(TypeOf<M>());
      });
      return std::shared_ptr<const engine::nrbf::ClassLayout>(std::move(l));
    }();
    return layout;
  }

  template <Record T>
  Value EncodeRecord(const T& row) {
    ClassObject c(LayoutOf<T>(), {}, IsValueType<T>());
    // The record's id is taken before its members', as the stream numbers them.
    int32_t id = next_++;
    T::Members([&](const char*, auto member) { c.values.push_back(Encode(row.*member)); });
    doc_.objects.emplace(id, std::move(c));
    return Reference{id};
  }

  Value Add(engine::nrbf::Object o) {
    int32_t id = next_++;
    doc_.objects.emplace(id, std::move(o));
    return Reference{id};
  }

  Document doc_;
  int32_t next_ = 1;
};

template <Record T>
std::vector<uint8_t> EncodeTable(const std::vector<T>& rows) {
  return engine::nrbf::Writer::Write(Encoder().Table(rows));
}

// ---- reading ----

// Binds a document to record classes. What it builds is bounded in proportion to the
// stream: one object referenced by many rows is copied for each of them, and a run of
// nulls costs the stream nothing, so a small stream could otherwise decode to gigabytes.
class Decoder {
 public:
  // Room for tables whose members are mostly null (each such member is a record of one byte
  // but an empty string or array once bound) and for a few shared strings.
  static constexpr size_t kBytesPerStreamByte = 64;
  static constexpr size_t kBaseBudget = 4u << 20;
  // Deepest nesting of records in records.
  static constexpr int kMaxDepth = 64;

  Decoder(const Document& doc, std::string what, size_t streamBytes)
      : doc_(doc), what_(std::move(what)), budget_(kBaseBudget + kBytesPerStreamByte * streamBytes) {}

  template <Record T>
  std::optional<std::vector<T>> Table() {
    const ArrayObject* root = doc_.Array(doc_.rootId);
    TypeRef want = TypeOf<T>();
    if (!root || root->element.type != BinaryType::Class || root->element.className != want.className) {
      return Fail<std::vector<T>>("the root is not an array of " + want.className);
    }
    if (!Charge(root->size(), sizeof(T))) return Fail<std::vector<T>>(error_);
    std::vector<T> rows;
    rows.reserve(root->size());
    for (size_t i = 0; i < root->size(); ++i) {
      rows.emplace_back();
      if (!DecodeRecord(root->at(i), rows.back())) {
        return Fail<std::vector<T>>("row " + std::to_string(i) + ": " + error_);
      }
    }
    return rows;
  }

 private:
  template <class R>
  std::optional<R> Fail(const std::string& message) {
    engine::Log::Error("table " + what_ + ": " + message);
    return std::nullopt;
  }

  bool Error(std::string message) {
    if (error_.empty()) error_ = std::move(message);
    return false;
  }

  // Counts what binding is about to build against the budget.
  bool Charge(size_t count, size_t size) {
    if (count > budget_ / size) return Error("it holds more than a table of its size can (over the decode budget)");
    budget_ -= count * size;
    return true;
  }

  template <class T>
  bool Decode(const Value& v, T& out) {
    if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, float>) {
      const T* p = std::get_if<T>(&v);
      if (!p) return Error(std::is_same_v<T, int32_t> ? "expected an Int32" : "expected a Single");
      out = *p;
      return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (std::holds_alternative<std::monostate>(v)) {
        out.clear();
        return true;
      }
      const std::string* s = doc_.StringOf(v);
      if (!s) return Error("expected a string");
      if (!Charge(s->size(), 1)) return false;
      out = *s;
      return true;
    } else if constexpr (std::is_enum_v<T>) {
      const ClassObject* c = doc_.ClassOf(v);
      if (!c || c->name() != EnumClass<T>::kName) return Error(std::string("expected a ") + EnumClass<T>::kName);
      const Value* raw = c->Find("value__");
      if (!raw || !std::holds_alternative<int32_t>(*raw)) return Error("enum without an Int32 value__");
      out = static_cast<T>(std::get<int32_t>(*raw));
      return true;
    } else if constexpr (IsVector<T>::value) {
      using E = typename IsVector<T>::Element;
      out.clear();
      if (std::holds_alternative<std::monostate>(v)) return true;
      const ArrayObject* a = doc_.ArrayOf(v);
      TypeRef want = ElementTypeOf<E>();
      if (!a || a->element.type != want.type || a->element.primitive != want.primitive ||
          a->element.className != want.className)
        return Error("expected an array of " + DescribeElement(want));
      // A null string element is an empty string; any other element must be there.
      if (!std::is_same_v<E, std::string> && a->nullCount() > 0) return Error("an array element is null");
      if (!Charge(a->size(), sizeof(E))) return false;
      out.resize(a->size());
      for (const auto& [index, element] : a->setElements())
        if (!Decode(element, out[index])) return false;
      return true;
    } else {
      return DecodeRecord(v, out);
    }
  }

  template <Record T>
  bool DecodeRecord(const Value& v, T& out) {
    const ClassObject* c = doc_.ClassOf(v);
    if (!c) return Error(std::string("expected an object of ") + T::kClassName);
    if (c->name() != T::kClassName) return Error("an object of " + c->name() + " where " + T::kClassName + " belongs");
    if (depth_ >= kMaxDepth) return Error("records nested too deeply");
    ++depth_;
    bool ok = true;
    T::Members([&](const char* name, auto member) {
      if (!ok) return;
      const Value* value = c->Find(name);
      if (!value) {
        ok = Error(std::string("member ") + name + " is missing");
        return;
      }
      if (!Decode(*value, out.*member)) {
        error_ = std::string("member ") + name + ": " + error_;
        ok = false;
      }
    });
    --depth_;
    return ok;
  }

  static std::string DescribeElement(const TypeRef& t) {
    if (t.type == BinaryType::String) return "String";
    if (t.type == BinaryType::Primitive) return t.primitive == PrimitiveType::Int32 ? "Int32" : "Single";
    return t.className;
  }

  const Document& doc_;
  std::string what_;
  std::string error_;
  size_t budget_;
  int depth_ = 0;
};

// The table in `bytes`, or nothing (one error logged) when the stream is damaged, holds
// another class or would not fit in memory.
template <Record T>
std::optional<std::vector<T>> DecodeTable(std::span<const uint8_t> bytes, const std::string& what) {
  try {
    auto doc = engine::nrbf::Reader::Read(bytes, what);
    if (!doc) return std::nullopt;
    return Decoder(*doc, what, bytes.size()).Table<T>();
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {
  }
  engine::Log::Error("table " + what + ": out of memory");
  return std::nullopt;
}

}  // namespace table_codec
