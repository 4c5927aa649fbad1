#pragma once
// The generic object model of an MS-NRBF stream (the .NET binary serialisation format):
// every object of the stream under its object id, the libraries, and the root id. Values
// refer to other objects by id, so a hostile stream with cycles can never leak or loop.
// What the model holds grows with the bytes read: objects of one class share its layout,
// and runs of nulls in arrays are kept as counts.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine::nrbf {

enum class PrimitiveType : uint8_t {
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
  Null = 17,
  String = 18,
};

enum class BinaryType : uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

// The declared type of a class member or of an array's elements.
struct TypeRef {
  BinaryType type = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::Null;  // Primitive and PrimitiveArray only
  std::string className;                          // SystemClass and Class only
  int32_t libraryId = 0;                          // Class only
  bool operator==(const TypeRef&) const = default;
};

struct Reference {
  int32_t id = 0;
  bool operator==(const Reference&) const = default;
};

// The primitives that have no C++ type of their own.
struct Char {
  char32_t code = 0;  // a Unicode scalar value, written as UTF-8
  bool operator==(const Char&) const = default;
};
struct Decimal {
  std::string text;  // the number as the format writes it, e.g. "-12.50"
  bool operator==(const Decimal&) const = default;
};
struct TimeSpan {
  int64_t ticks = 0;  // 100 ns units
  bool operator==(const TimeSpan&) const = default;
};
struct DateTime {
  uint64_t bits = 0;  // 62 bits of ticks and 2 bits of kind
  bool operator==(const DateTime&) const = default;
};

// A member or element value: null, a primitive, a string, or a reference to an object.
using Value = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, Reference, uint8_t,
                           int8_t, int16_t, uint16_t, uint32_t, uint64_t, Char, Decimal, TimeSpan, DateTime>;

// The primitive type a value is written as; nullopt for nulls, strings and references.
std::optional<PrimitiveType> PrimitiveTypeOf(const Value& value);

// The layout of a class: name, library and members. Every object of the class shares it.
struct ClassLayout {
  std::string name;
  int32_t libraryId = 0;  // 0 for system classes
  bool systemClass = false;
  // False for a class written without member types: each of its values is then a record
  // of its own (a primitive says its type in place).
  bool typed = true;
  std::vector<std::string> memberNames;
  std::vector<TypeRef> memberTypes;  // one per member when typed, else empty
  bool operator==(const ClassLayout&) const = default;
};

// An object of a class: its layout and its member values in stream order.
struct ClassObject {
  std::shared_ptr<const ClassLayout> layout = std::make_shared<ClassLayout>();
  // Written in place where it is used (a value type: struct, enum), not as a separate record.
  bool inlineValue = false;
  std::vector<Value> values;

  ClassObject() = default;
  ClassObject(std::shared_ptr<const ClassLayout> l, std::vector<Value> v, bool inPlace = false)
      : layout(std::move(l)), inlineValue(inPlace), values(std::move(v)) {}

  const std::string& name() const { return layout->name; }
  int32_t libraryId() const { return layout->libraryId; }
  bool systemClass() const { return layout->systemClass; }
  const std::vector<std::string>& memberNames() const { return layout->memberNames; }
  const Value* Find(std::string_view member) const;
  // Layouts compare by content: two streams that spell a class alike hold equal objects.
  bool operator==(const ClassObject& o) const {
    return *layout == *o.layout && inlineValue == o.inlineValue && values == o.values;
  }
};

// A single-dimension array, zero-based. Only the elements that are not null take room.
class ArrayObject {
 public:
  TypeRef element;
  bool inlineValue = false;

  ArrayObject() = default;
  explicit ArrayObject(TypeRef elementType, std::vector<Value> values = {}, bool inPlace = false);

  size_t size() const { return length_; }
  // The element at `i`: null past the end and for every element of a run of nulls.
  const Value& at(size_t i) const;
  // Appends one element; a null only lengthens the array.
  void push_back(Value v);
  void AppendNulls(size_t n) { length_ += n; }
  // The elements that are not null, by ascending index.
  const std::vector<std::pair<size_t, Value>>& setElements() const { return set_; }
  size_t nullCount() const { return length_ - set_.size(); }
  void reserve(size_t n) { set_.reserve(n); }
  bool operator==(const ArrayObject&) const = default;

 private:
  size_t length_ = 0;
  std::vector<std::pair<size_t, Value>> set_;
};

using Object = std::variant<ClassObject, ArrayObject, std::string>;

class Document {
 public:
  int32_t rootId = 0;
  std::map<int32_t, std::string> libraries;
  std::map<int32_t, Object> objects;

  const Object* Get(int32_t id) const;
  const ClassObject* Class(int32_t id) const;
  const ArrayObject* Array(int32_t id) const;
  const std::string* String(int32_t id) const;

  // The object a value names: the referenced one, or null for anything else.
  const ClassObject* ClassOf(const Value& value) const;
  const ArrayObject* ArrayOf(const Value& value) const;
  // A string value, directly or through a reference; null when the value is no string.
  const std::string* StringOf(const Value& value) const;

  // A fresh object id above every id in use.
  int32_t NextId() const;
  bool operator==(const Document&) const = default;
};

}  // namespace engine::nrbf
