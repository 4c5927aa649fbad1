#pragma once
// Reading hand-written content sources: every value is checked for type and range, every
// key a reader does not know is an error, and every error names where it is
// ("Common.atlas.json: frame 'Heart': shapes[2].fill: expected a colour").
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace content {

class SourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A view of one JSON value and the path that leads to it.
class Node {
 public:
  Node(const nlohmann::json& value, std::string path);
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  Node(Node&& other) noexcept = default;

  const std::string& path() const { return path_; }
  const nlohmann::json& value() const { return value_; }
  bool IsObject() const { return value_.is_object(); }
  bool IsArray() const { return value_.is_array(); }
  bool IsString() const { return value_.is_string(); }
  bool IsNumber() const { return value_.is_number(); }
  bool Has(const std::string& key) const;

  Node Get(const std::string& key);                  // required member
  std::optional<Node> Find(const std::string& key);  // optional member
  std::vector<Node> Items();                         // array elements
  std::vector<std::string> Keys() const;             // object keys, sorted

  double Number(double min, double max) const;
  int Int(int min, int max) const;
  bool Bool() const;
  std::string String() const;

  // Members with defaults.
  double Number(const std::string& key, double fallback, double min, double max);
  int Int(const std::string& key, int fallback, int min, int max);
  bool Bool(const std::string& key, bool fallback);
  std::string String(const std::string& key, const std::string& fallback);

  [[noreturn]] void Fail(const std::string& what) const;

  // Fails at once on a key outside `keys`, before any value is read, so a misspelt key is
  // reported as such rather than as the value it failed to give.
  void Only(std::initializer_list<const char*> keys) const;

  // Ends the reading of an object: a key nobody asked for is an error, so a misspelt key
  // never passes silently.
  void Done() const;

 private:
  const nlohmann::json& value_;
  std::string path_;
  std::set<std::string> used_;
};

// Parses a source file's text; a syntax error names the file.
nlohmann::json ParseSource(const std::string& text, const std::string& file);

}  // namespace content
