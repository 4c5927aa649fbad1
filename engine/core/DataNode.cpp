/*
 * Parses JSON text into DataNode trees, reads and edits them, and writes them back as JSON.
 * ParseJson feeds the parser's events to a TreeBuilder, which keeps a stack of open containers and
 * hangs each value on the innermost one; ToJson goes the other way by copying the tree into an
 * ordered_json and dumping that. The const readers answer a wrong kind with a fallback or an empty
 * value, while the Mutable functions replace the node's content with an empty container.
 */
#include "engine/core/DataNode.h"

#include <nlohmann/json.hpp>
#include <string_view>
#include <unordered_map>

namespace engine {

namespace {
// Shared results for the readers that return references and have nothing to refer to.
const std::string kEmptyString;
const DataNode::Array kEmptyArray;
const DataNode::Object kEmptyObject;

// Builds the tree straight from the parser's events: no intermediate JSON document, so each
// array, object and text costs one allocation (the loads of large scenes and templates are
// mostly allocations).
class TreeBuilder : public nlohmann::json_sax<nlohmann::json> {
 public:
  // Most arrays are short (a vector, a colour): room for four spares their regrowth.
  static constexpr size_t kFirstCapacity = 4;

  bool null() override { return Put(DataNode()); }
  bool boolean(bool b) override { return Put(DataNode(b)); }
  bool number_integer(number_integer_t i) override { return Put(DataNode(static_cast<int64_t>(i))); }
  bool number_unsigned(number_unsigned_t u) override { return Put(DataNode(static_cast<int64_t>(u))); }
  bool number_float(number_float_t d, const string_t&) override { return Put(DataNode(d)); }
  bool string(string_t& s) override { return Put(DataNode(std::move(s))); }
  bool binary(binary_t&) override { return Put(DataNode()); }
  bool start_object(std::size_t) override {
    // Put returns the node's place inside the tree, not a local copy, so the pointer can go on the
    // stack.
    DataNode* node = Put(DataNode::MakeObject());
    node->MutableObject().reserve(kFirstCapacity);
    open_.push_back(node);
    return true;
  }
  bool key(string_t& k) override {
    // Adds the member with a null value; the next value event overwrites it through Put.
    open_.back()->MutableObject().emplace_back(std::move(k), DataNode());
    return true;
  }
  bool end_object() override {
    // Done only when the object is complete: while it is open, Put needs the newest key to be the
    // last member, repeated or not.
    KeepLastOfRepeatedKeys(open_.back()->MutableObject());
    open_.pop_back();
    return true;
  }
  bool start_array(std::size_t) override {
    DataNode* node = Put(DataNode::MakeArray());
    node->MutableArray().reserve(kFirstCapacity);
    open_.push_back(node);
    return true;
  }
  bool end_array() override {
    open_.pop_back();
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
    error_ = ex.what();
    return false;
  }

  DataNode& root() { return root_; }
  const std::string& error() const { return error_; }

 private:
  // The value goes into the innermost open array, under the object's last key, or is the root.
  // Only the innermost container grows while it is open, so the pointers to the open ones stay
  // valid.
  DataNode* Put(DataNode value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    DataNode& parent = *open_.back();
    if (parent.IsArray()) {
      parent.MutableArray().push_back(std::move(value));
      return &parent.MutableArray().back();
    }
    DataNode& slot = parent.MutableObject().back().second;
    slot = std::move(value);
    return &slot;
  }

  // A key written twice keeps its first place and its last value, as JSON readers commonly do.
  // Small objects are compared pair by pair, which needs no allocation.
  static void KeepLastOfRepeatedKeys(DataNode::Object& members) {
    constexpr size_t kPairwise = 16;
    if (members.size() < 2) return;
    size_t kept = 0;
    std::unordered_map<std::string_view, size_t> index;
    if (members.size() > kPairwise) index.reserve(members.size());
    for (size_t i = 0; i < members.size(); ++i) {
      // The value of kept doubles as the mark for "not found". With a:1, b:2, a:3 the third pair
      // finds earlier = 0, so two members remain, a:3 and b:2.
      size_t earlier = kept;
      if (members.size() > kPairwise) {
        if (auto it = index.find(members[i].first); it != index.end()) earlier = it->second;
      } else {
        for (size_t j = 0; j < kept; ++j)
          if (members[j].first == members[i].first) earlier = j;
      }
      if (earlier != kept) {
        members[earlier].second = std::move(members[i].second);
        continue;
      }
      if (kept != i) members[kept] = std::move(members[i]);
      // The view must refer to the key in its final slot, as members[i] may have been moved from;
      // the vector doesn't reallocate while the index lives.
      if (members.size() > kPairwise) index.emplace(members[kept].first, kept);
      ++kept;
    }
    members.resize(kept);
  }

  DataNode root_;
  std::vector<DataNode*> open_;
  std::string error_;
};

nlohmann::ordered_json ToJsonValue(const DataNode& n) {
  if (n.IsNull()) return nullptr;
  if (n.IsBool()) return n.AsBool();
  // Tested before IsNumber, which is true for integers too; otherwise 1 would be written as 1.0.
  if (n.IsInt()) return n.AsInt();
  if (n.IsNumber()) return n.AsDouble();
  if (n.IsString()) return n.AsString();
  if (n.IsArray()) {
    auto a = nlohmann::ordered_json::array();
    for (auto& e : n.AsArray()) a.push_back(ToJsonValue(e));
    return a;
  }
  auto o = nlohmann::ordered_json::object();
  for (auto& [k, v] : n.AsObject()) o[k] = ToJsonValue(v);
  return o;
}
}  // namespace

// Integers count as booleans, doubles don't: 1 gives true, 1.0 gives the fallback.
bool DataNode::AsBool(bool fallback) const {
  if (auto* b = std::get_if<bool>(&v_)) return *b;
  if (auto* i = std::get_if<int64_t>(&v_)) return *i != 0;
  return fallback;
}

int64_t DataNode::AsInt(int64_t fallback) const {
  if (auto* i = std::get_if<int64_t>(&v_)) return *i;
  // Cuts off the fraction towards zero: 2.9 gives 2, -2.9 gives -2.
  if (auto* d = std::get_if<double>(&v_)) return static_cast<int64_t>(*d);
  if (auto* b = std::get_if<bool>(&v_)) return *b ? 1 : 0;
  return fallback;
}

double DataNode::AsDouble(double fallback) const {
  if (auto* d = std::get_if<double>(&v_)) return *d;
  if (auto* i = std::get_if<int64_t>(&v_)) return static_cast<double>(*i);
  return fallback;
}

const std::string& DataNode::AsString() const {
  if (auto* s = std::get_if<std::string>(&v_)) return *s;
  return kEmptyString;
}

const DataNode::Array& DataNode::AsArray() const {
  if (auto* a = std::get_if<Array>(&v_)) return *a;
  return kEmptyArray;
}

const DataNode::Object& DataNode::AsObject() const {
  if (auto* o = std::get_if<Object>(&v_)) return *o;
  return kEmptyObject;
}

DataNode::Array& DataNode::MutableArray() {
  if (!IsArray()) v_ = Array{};
  return std::get<Array>(v_);
}

DataNode::Object& DataNode::MutableObject() {
  if (!IsObject()) v_ = Object{};
  return std::get<Object>(v_);
}

const DataNode* DataNode::Find(std::string_view key) const {
  if (auto* o = std::get_if<Object>(&v_))
    for (auto& [k, v] : *o)
      if (k == key) return &v;
  return nullptr;
}

// A node that isn't an object loses its value here and becomes one. The returned reference lasts
// only until another member is added, as the vector may move its elements.
DataNode& DataNode::operator[](std::string_view key) {
  Object& o = MutableObject();
  for (auto& [k, v] : o)
    if (k == key) return v;
  o.emplace_back(std::string(key), DataNode());
  return o.back().second;
}

size_t DataNode::size() const {
  if (auto* a = std::get_if<Array>(&v_)) return a->size();
  if (auto* o = std::get_if<Object>(&v_)) return o->size();
  return 0;
}

const char* DataNode::KindName() const {
  // In the order of the variant's alternatives, since the index picks the name.
  static const char* const kNames[] = {"null", "boolean", "integer", "number", "string", "array", "object"};
  return kNames[v_.index()];
}

bool operator==(const DataNode& a, const DataNode& b) {
  if (a.IsNumber() && b.IsNumber()) {
    // Integers are compared as integers because a double can't tell 2^53 from 2^53 + 1. Mixed
    // kinds compare as doubles, so 1 equals 1.0.
    if (a.IsInt() && b.IsInt()) return a.AsInt() == b.AsInt();
    return a.AsDouble() == b.AsDouble();
  }
  // Containers compare element by element through this same operator; members in another order
  // make objects unequal.
  return a.v_ == b.v_;
}

std::optional<DataNode> DataNode::ParseJson(std::string_view text, std::string* error) {
  TreeBuilder builder;
  // The two flags make anything after the value an error and let comments pass.
  if (!nlohmann::json::sax_parse(text.begin(), text.end(), &builder, nlohmann::json::input_format_t::json, true,
                                 true)) {
    if (error) *error = builder.error();
    return std::nullopt;
  }
  return std::move(builder.root());
}

std::string DataNode::ToJson(int indent) const { return ToJsonValue(*this).dump(indent); }

}  // namespace engine
