#pragma once
// A JSON-shaped value tree. Scene and template files, settings and field reflection all
// speak it, so the JSON library stays inside .cpp files.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class DataNode {
 public:
  using Array = std::vector<DataNode>;
  // Object members keep their file order; lookups are linear (objects are small).
  using Object = std::vector<std::pair<std::string, DataNode>>;

  DataNode() = default;
  DataNode(std::nullptr_t) {}
  DataNode(bool b) : v_(b) {}
  DataNode(int i) : v_(static_cast<int64_t>(i)) {}
  DataNode(int64_t i) : v_(i) {}
  DataNode(uint32_t i) : v_(static_cast<int64_t>(i)) {}
  DataNode(float f) : v_(static_cast<double>(f)) {}
  DataNode(double d) : v_(d) {}
  DataNode(const char* s) : v_(std::string(s)) {}
  DataNode(std::string s) : v_(std::move(s)) {}
  DataNode(Array a) : v_(std::move(a)) {}
  DataNode(Object o) : v_(std::move(o)) {}

  static DataNode MakeObject() { return DataNode(Object{}); }
  static DataNode MakeArray() { return DataNode(Array{}); }

  bool IsNull() const { return std::holds_alternative<std::monostate>(v_); }
  bool IsBool() const { return std::holds_alternative<bool>(v_); }
  bool IsInt() const { return std::holds_alternative<int64_t>(v_); }
  bool IsNumber() const { return IsInt() || std::holds_alternative<double>(v_); }
  bool IsString() const { return std::holds_alternative<std::string>(v_); }
  bool IsArray() const { return std::holds_alternative<Array>(v_); }
  bool IsObject() const { return std::holds_alternative<Object>(v_); }

  bool AsBool(bool fallback = false) const;
  int64_t AsInt(int64_t fallback = 0) const;
  double AsDouble(double fallback = 0.0) const;
  const std::string& AsString() const;  // empty string when not a string
  const Array& AsArray() const;         // empty when not an array
  const Object& AsObject() const;       // empty when not an object
  Array& MutableArray();                // turns the node into an array if needed
  Object& MutableObject();              // turns the node into an object if needed

  // Object member access; Find returns null when absent or when this is not an object.
  const DataNode* Find(std::string_view key) const;
  DataNode& operator[](std::string_view key);  // inserts a null member when absent
  void Push(DataNode n) { MutableArray().push_back(std::move(n)); }
  size_t size() const;

  // Short description of the kind, for error messages ("number", "string", ...).
  const char* KindName() const;

  friend bool operator==(const DataNode& a, const DataNode& b);

  // JSON text (throws nothing: a parse error returns nullopt and fills *error).
  static std::optional<DataNode> ParseJson(std::string_view text, std::string* error = nullptr);
  std::string ToJson(int indent = -1) const;

 private:
  std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> v_;
};

}  // namespace engine
