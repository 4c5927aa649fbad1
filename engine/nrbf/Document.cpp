/*
 * Gives lookup over a graph of objects stored by id, where values hold plain data or a Reference
 * to another object. Callers start from an id or a Value, and the Document methods resolve it to a
 * class, array or string, answering null when the id is missing or the object is of another kind.
 * Arrays are stored sparsely, with nulls counted but not kept.
 */
#include "engine/nrbf/Document.h"

#include <algorithm>
#include <cstdint>

namespace engine::nrbf {

// Null, strings and references have no primitive type. Each number type has its own exact
// overload, so an int8_t is reported as SByte and not promoted to a wider integer.
std::optional<PrimitiveType> PrimitiveTypeOf(const Value& value) {
  struct Visit {
    std::optional<PrimitiveType> operator()(std::monostate) const { return std::nullopt; }
    std::optional<PrimitiveType> operator()(const std::string&) const { return std::nullopt; }
    std::optional<PrimitiveType> operator()(Reference) const { return std::nullopt; }
    std::optional<PrimitiveType> operator()(bool) const { return PrimitiveType::Boolean; }
    std::optional<PrimitiveType> operator()(uint8_t) const { return PrimitiveType::Byte; }
    std::optional<PrimitiveType> operator()(Char) const { return PrimitiveType::Char; }
    std::optional<PrimitiveType> operator()(const Decimal&) const { return PrimitiveType::Decimal; }
    std::optional<PrimitiveType> operator()(double) const { return PrimitiveType::Double; }
    std::optional<PrimitiveType> operator()(int16_t) const { return PrimitiveType::Int16; }
    std::optional<PrimitiveType> operator()(int32_t) const { return PrimitiveType::Int32; }
    std::optional<PrimitiveType> operator()(int64_t) const { return PrimitiveType::Int64; }
    std::optional<PrimitiveType> operator()(int8_t) const { return PrimitiveType::SByte; }
    std::optional<PrimitiveType> operator()(float) const { return PrimitiveType::Single; }
    std::optional<PrimitiveType> operator()(TimeSpan) const { return PrimitiveType::TimeSpan; }
    std::optional<PrimitiveType> operator()(DateTime) const { return PrimitiveType::DateTime; }
    std::optional<PrimitiveType> operator()(uint16_t) const { return PrimitiveType::UInt16; }
    std::optional<PrimitiveType> operator()(uint32_t) const { return PrimitiveType::UInt32; }
    std::optional<PrimitiveType> operator()(uint64_t) const { return PrimitiveType::UInt64; }
  };
  return std::visit(Visit{}, value);
}

const Value* ClassObject::Find(std::string_view member) const {
  const auto& names = layout->memberNames;
  // Names and values are matched by position, and the loop stops at the shorter list. With
  // duplicate names the first one wins.
  for (size_t i = 0; i < names.size() && i < values.size(); ++i)
    if (names[i] == member) return &values[i];
  return nullptr;
}

ArrayObject::ArrayObject(TypeRef elementType, std::vector<Value> values, bool inPlace)
    : element(std::move(elementType)), inlineValue(inPlace) {
  for (Value& v : values) push_back(std::move(v));
}

// Binary search over the stored entries, which push_back keeps sorted by index. For [5, null, 7]
// the entries are (0, 5) and (2, 7), so at(1) lands on index 2, sees the mismatch and returns the
// shared null. An index past the end also reads as null.
const Value& ArrayObject::at(size_t i) const {
  static const Value kNull;
  auto it = std::lower_bound(set_.begin(), set_.end(), i, [](const auto& e, size_t index) { return e.first < index; });
  return it != set_.end() && it->first == i ? it->second : kNull;
}

void ArrayObject::push_back(Value v) {
  if (!std::holds_alternative<std::monostate>(v)) set_.emplace_back(length_, std::move(v));
  // Counts nulls too, so later elements keep their true index.
  ++length_;
}

const Object* Document::Get(int32_t id) const {
  auto it = objects.find(id);
  return it == objects.end() ? nullptr : &it->second;
}

const ClassObject* Document::Class(int32_t id) const {
  const Object* o = Get(id);
  return o ? std::get_if<ClassObject>(o) : nullptr;
}

const ArrayObject* Document::Array(int32_t id) const {
  const Object* o = Get(id);
  return o ? std::get_if<ArrayObject>(o) : nullptr;
}

const std::string* Document::String(int32_t id) const {
  const Object* o = Get(id);
  return o ? std::get_if<std::string>(o) : nullptr;
}

const ClassObject* Document::ClassOf(const Value& value) const {
  const auto* ref = std::get_if<Reference>(&value);
  return ref ? Class(ref->id) : nullptr;
}

const ArrayObject* Document::ArrayOf(const Value& value) const {
  const auto* ref = std::get_if<Reference>(&value);
  return ref ? Array(ref->id) : nullptr;
}

// A string may sit directly in the value or be a separate object behind a reference; both are
// accepted.
const std::string* Document::StringOf(const Value& value) const {
  if (const auto* s = std::get_if<std::string>(&value)) return s;
  const auto* ref = std::get_if<Reference>(&value);
  return ref ? String(ref->id) : nullptr;
}

// Nothing is reserved: calling it twice without adding an object returns the same id. Ids 3 and 8
// give 9, and a map with no positive id gives 1.
int32_t Document::NextId() const {
  if (objects.empty() || objects.rbegin()->first < 1) return 1;
  // Adding 1 to INT32_MAX would overflow, hence the gap search: ids 1, 2 and INT32_MAX give 3.
  if (objects.rbegin()->first < INT32_MAX) return objects.rbegin()->first + 1;
  // The top id is taken: the first gap above zero (there is one, the map is far smaller).
  int32_t next = 1;
  for (auto it = objects.lower_bound(1); it != objects.end() && it->first == next; ++it) ++next;
  return next;
}

}  // namespace engine::nrbf
