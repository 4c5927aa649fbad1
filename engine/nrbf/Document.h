#pragma once
// The generic object model of an MS-NRBF stream (the .NET binary serialisation format):
// every object of the stream under its object id, the libraries, and the root id. Values
// refer to other objects by id, so a hostile stream with cycles can never leak or loop.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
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

// A member or element value: null, a primitive, a string, or a reference to an object.
using Value = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, Reference>;

// An object of a class: its name, its members in stream order and their values.
struct ClassObject {
  std::string name;
  int32_t libraryId = 0;  // 0 for system classes
  bool systemClass = false;
  // Written in place where it is used (a value type: struct, enum), not as a separate record.
  bool inlineValue = false;
  std::vector<std::string> memberNames;
  std::vector<TypeRef> memberTypes;
  std::vector<Value> values;

  const Value* Find(std::string_view member) const;
  bool operator==(const ClassObject&) const = default;
};

// A single-dimension array, zero-based.
struct ArrayObject {
  TypeRef element;
  bool inlineValue = false;
  std::vector<Value> values;
  bool operator==(const ArrayObject&) const = default;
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
