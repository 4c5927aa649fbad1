#include "engine/core/DataNode.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {
const std::string kEmptyString;
const DataNode::Array kEmptyArray;
const DataNode::Object kEmptyObject;

DataNode FromJson(const nlohmann::ordered_json& j) {
  switch (j.type()) {
    case nlohmann::ordered_json::value_t::null:
      return {};
    case nlohmann::ordered_json::value_t::boolean:
      return DataNode(j.get<bool>());
    case nlohmann::ordered_json::value_t::number_integer:
      return DataNode(j.get<int64_t>());
    case nlohmann::ordered_json::value_t::number_unsigned:
      return DataNode(static_cast<int64_t>(j.get<uint64_t>()));
    case nlohmann::ordered_json::value_t::number_float:
      return DataNode(j.get<double>());
    case nlohmann::ordered_json::value_t::string:
      return DataNode(j.get<std::string>());
    case nlohmann::ordered_json::value_t::array: {
      DataNode::Array a;
      a.reserve(j.size());
      for (auto& e : j) a.push_back(FromJson(e));
      return DataNode(std::move(a));
    }
    case nlohmann::ordered_json::value_t::object: {
      DataNode::Object o;
      o.reserve(j.size());
      for (auto it = j.begin(); it != j.end(); ++it) o.emplace_back(it.key(), FromJson(it.value()));
      return DataNode(std::move(o));
    }
    default:
      return {};
  }
}

nlohmann::ordered_json ToJsonValue(const DataNode& n) {
  if (n.IsNull()) return nullptr;
  if (n.IsBool()) return n.AsBool();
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

bool DataNode::AsBool(bool fallback) const {
  if (auto* b = std::get_if<bool>(&v_)) return *b;
  if (auto* i = std::get_if<int64_t>(&v_)) return *i != 0;
  return fallback;
}

int64_t DataNode::AsInt(int64_t fallback) const {
  if (auto* i = std::get_if<int64_t>(&v_)) return *i;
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
  static const char* const kNames[] = {"null", "boolean", "integer", "number", "string", "array", "object"};
  return kNames[v_.index()];
}

bool operator==(const DataNode& a, const DataNode& b) {
  if (a.IsNumber() && b.IsNumber()) {
    if (a.IsInt() && b.IsInt()) return a.AsInt() == b.AsInt();
    return a.AsDouble() == b.AsDouble();
  }
  return a.v_ == b.v_;
}

std::optional<DataNode> DataNode::ParseJson(std::string_view text, std::string* error) {
  try {
    auto j = nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, true, true);
    return FromJson(j);
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

std::string DataNode::ToJson(int indent) const { return ToJsonValue(*this).dump(indent); }

}  // namespace engine
