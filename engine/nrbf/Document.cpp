#include "engine/nrbf/Document.h"

#include <cstdint>

namespace engine::nrbf {

const Value* ClassObject::Find(std::string_view member) const {
  for (size_t i = 0; i < memberNames.size() && i < values.size(); ++i)
    if (memberNames[i] == member) return &values[i];
  return nullptr;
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

const std::string* Document::StringOf(const Value& value) const {
  if (const auto* s = std::get_if<std::string>(&value)) return s;
  const auto* ref = std::get_if<Reference>(&value);
  return ref ? String(ref->id) : nullptr;
}

int32_t Document::NextId() const {
  if (objects.empty() || objects.rbegin()->first < 1) return 1;
  if (objects.rbegin()->first < INT32_MAX) return objects.rbegin()->first + 1;
  // The top id is taken: the first gap above zero (there is one, the map is far smaller).
  int32_t next = 1;
  for (auto it = objects.lower_bound(1); it != objects.end() && it->first == next; ++it) ++next;
  return next;
}

}  // namespace engine::nrbf
