/*
 * Reads JSON strictly, turning each wrong type, value out of range or unknown key into a
 * SourceError that begins with the path to the place. ParseSource makes the JSON value, and a Node
 * wraps one value with its path; Get, Find and Items hand out child nodes with longer paths, such
 * as ".name" or "[2]". Get and Find also note the keys they were asked for, which Done later
 * compares with the keys present.
 */
#include "tools/common/StrictJson.h"

#include <cmath>
#include <sstream>

namespace content {

Node::Node(const nlohmann::json& value, std::string path) : value_(value), path_(std::move(path)) {}

// Checks against a fixed list, whatever has been read so far. A value that is not an object
// passes.
void Node::Only(std::initializer_list<const char*> keys) const {
  if (!value_.is_object()) return;
  for (const auto& [key, unused] : value_.items()) {
    bool known = false;
    for (const char* k : keys) known = known || key == k;
    if (!known) Fail("unknown key '" + key + "'");
  }
}

// Call this after the last Get or Find, since a key not yet read counts as unknown. Has does not
// mark a key as read.
void Node::Done() const {
  if (!value_.is_object()) return;
  for (const auto& [key, unused] : value_.items())
    if (!used_.count(key)) Fail("unknown key '" + key + "'");
}

void Node::Fail(const std::string& what) const { throw SourceError(path_ + ": " + what); }

bool Node::Has(const std::string& key) const { return value_.is_object() && value_.contains(key); }

Node Node::Get(const std::string& key) {
  if (!value_.is_object()) Fail("expected an object");
  auto it = value_.find(key);
  if (it == value_.end()) Fail("missing '" + key + "'");
  used_.insert(key);
  return Node(*it, path_ + "." + key);
}

std::optional<Node> Node::Find(const std::string& key) {
  if (!value_.is_object()) Fail("expected an object");
  auto it = value_.find(key);
  if (it == value_.end()) return std::nullopt;
  used_.insert(key);
  return Node(*it, path_ + "." + key);
}

std::vector<Node> Node::Items() {
  if (!value_.is_array()) Fail("expected a list");
  std::vector<Node> out;
  out.reserve(value_.size());
  for (size_t i = 0; i < value_.size(); ++i) out.emplace_back(value_[i], path_ + "[" + std::to_string(i) + "]");
  return out;
}

std::vector<std::string> Node::Keys() const {
  std::vector<std::string> keys;
  if (value_.is_object())
    for (const auto& [key, unused] : value_.items()) keys.push_back(key);
  return keys;
}

namespace {
std::string Bounds(double min, double max) {
  std::ostringstream s;
  s << "expected a number from " << min << " to " << max;
  return s.str();
}
}  // namespace

double Node::Number(double min, double max) const {
  if (!value_.is_number()) Fail(Bounds(min, max));
  const double v = value_.get<double>();
  // NaN would pass both comparisons, so finiteness is tested first.
  if (!std::isfinite(v) || v < min || v > max) Fail(Bounds(min, max));
  return v;
}

int Node::Int(int min, int max) const {
  // Judged by how the number is written: 3.0 is a floating-point value in JSON and is refused.
  if (!value_.is_number_integer())
    Fail("expected a whole number from " + std::to_string(min) + " to " + std::to_string(max));
  // Read wide and range-checked before narrowing, so 3000000000 is refused instead of wrapping to
  // a negative int.
  const long long v = value_.get<long long>();
  if (v < min || v > max) Fail("expected a whole number from " + std::to_string(min) + " to " + std::to_string(max));
  return static_cast<int>(v);
}

bool Node::Bool() const {
  if (!value_.is_boolean()) Fail("expected true or false");
  return value_.get<bool>();
}

std::string Node::String() const {
  if (!value_.is_string()) Fail("expected a text");
  return value_.get<std::string>();
}

// The fallback serves only for an absent key and is not range-checked. A key that is present with
// a null or another wrong type still fails.
double Node::Number(const std::string& key, double fallback, double min, double max) {
  auto n = Find(key);
  return n ? n->Number(min, max) : fallback;
}

int Node::Int(const std::string& key, int fallback, int min, int max) {
  auto n = Find(key);
  return n ? n->Int(min, max) : fallback;
}

bool Node::Bool(const std::string& key, bool fallback) {
  auto n = Find(key);
  return n ? n->Bool() : fallback;
}

std::string Node::String(const std::string& key, const std::string& fallback) {
  auto n = Find(key);
  return n ? n->String() : fallback;
}

nlohmann::json ParseSource(const std::string& text, const std::string& file) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    // Rethrown as SourceError so that callers have one kind of error to catch for a bad source.
    throw SourceError(file + ": not valid JSON (" + e.what() + ")");
  }
}

}  // namespace content
