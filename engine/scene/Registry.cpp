/*
 * Keeps the known component types under both their name and their C++ type, and uses that table to
 * fill components from data nodes and to write them back. Add creates the entry that Register then
 * fills in. A component is looked up by its dynamic type, and from there messages and fields
 * follow the baseType links upward. The flattened field lists are cached, and each new type
 * discards them.
 */
#include "engine/scene/Registry.h"

namespace engine {

Registry& Registry::Instance() {
  static Registry r;
  return r;
}

// The C++ type is checked first: a second registration of it gets the old entry back, even under
// another name, and Register then stops before reflecting again.
TypeInfoBase& Registry::Add(const std::string& name, std::type_index type, bool& existed) {
  if (auto it = byType_.find(type); it != byType_.end()) {
    existed = true;
    return *it->second;
  }
  if (auto it = byName_.find(name); it != byName_.end()) {
    Log::Error("Registry: the type name '" + name + "' is registered twice for different types");
  }
  {
    // A list made while a base was still unregistered ends early and lacks that base's fields.
    // References handed out by FieldsOf do not outlive this clear.
    std::lock_guard<std::mutex> lock(fieldListsMutex_);
    fieldLists_.clear();
  }
  auto info = std::make_unique<TypeInfoBase>();
  info->name = name;
  info->type = type;
  TypeInfoBase* raw = info.get();
  byName_[name] = std::move(info);
  byType_[type] = raw;
  existed = false;
  return *raw;
}

const TypeInfoBase* Registry::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfoBase* Registry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

const TypeInfoBase* Registry::InfoOf(const Component& c) const { return Find(std::type_index(typeid(c))); }

// The walk starts at the dynamic type, so a derived handler hides a base handler of the same name.
const MessageFn* Registry::FindMessage(const Component& c, std::string_view name) const {
  std::string key(name);
  for (const TypeInfoBase* info = InfoOf(c); info; info = Find(info->baseType)) {
    auto it = info->messages.find(key);
    if (it != info->messages.end()) return &it->second;
    if (info->baseType == typeid(void)) break;
  }
  return nullptr;
}

const std::vector<const FieldEntry<Component>*>& Registry::FieldsOf(const TypeInfoBase& info) const {
  std::lock_guard<std::mutex> lock(fieldListsMutex_);
  if (auto it = fieldLists_.find(&info); it != fieldLists_.end()) return it->second;
  std::vector<const TypeInfoBase*> chain;
  for (const TypeInfoBase* i = &info; i; i = i->baseType == typeid(void) ? nullptr : Find(i->baseType))
    chain.push_back(i);
  std::vector<const FieldEntry<Component>*> out;
  // The chain runs from derived to base: for Sword over Weapon over Item it is Sword, Weapon,
  // Item, and reading it backwards puts Item's fields first.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    for (auto& f : (*it)->ownFields) out.push_back(&f);
  return fieldLists_.emplace(&info, std::move(out)).first->second;
}

std::vector<const TypeInfoBase*> Registry::All() const {
  std::vector<const TypeInfoBase*> out;
  for (auto& [n, i] : byName_) out.push_back(i.get());
  return out;
}

void Registry::ReadFields(Component& c, const DataNode& fields, ReadContext& ctx) const {
  const TypeInfoBase* info = InfoOf(c);
  if (!info) {
    ctx.Error("component type is not registered; its fields are skipped");
    return;
  }
  if (!fields.IsObject()) {
    if (!fields.IsNull()) ctx.Error("\"fields\" of '" + info->name + "' is not an object (skipped)");
    return;
  }
  const auto& list = FieldsOf(*info);
  for (auto& [key, value] : fields.AsObject()) {
    const FieldEntry<Component>* entry = nullptr;
    // No early exit: base fields come first, so when a derived type repeats a field name the last
    // match, its own, wins.
    for (auto* f : list)
      if (f->name == key) entry = f;
    if (!entry) {
      ctx.Error("unknown field '" + key + "' of '" + info->name + "' (skipped)");
      continue;
    }
    if (!entry->read(c, value, ctx))
      ctx.Error("field '" + key + "' of '" + info->name + "' cannot be read from a " + value.KindName() + " (skipped)");
  }
}

DataNode Registry::WriteFields(const Component& c, WriteContext& ctx) const {
  DataNode o = DataNode::MakeObject();
  const TypeInfoBase* info = InfoOf(c);
  if (!info) return o;
  for (auto* f : FieldsOf(*info)) o[f->name] = f->write(c, ctx);
  return o;
}

bool Registry::EnumFromName(std::type_index type, const std::string& name, int64_t& out) const {
  auto it = enums_.find(type);
  if (it == enums_.end()) return false;
  for (auto& [n, v] : it->second)
    if (n == name) {
      out = v;
      return true;
    }
  return false;
}

// When two names share a value the first one listed is returned; a value without a name gives an
// empty string.
std::string Registry::EnumToName(std::type_index type, int64_t value) const {
  auto it = enums_.find(type);
  if (it != enums_.end())
    for (auto& [n, v] : it->second)
      if (v == value) return n;
  return {};
}

void ReadContext::Error(const std::string& message) const {
  Log::Error(file + (where.empty() ? "" : ": " + where) + ": " + message);
}

namespace detail {
bool EnumFromName(std::type_index type, const std::string& name, int64_t& out) {
  return Registry::Instance().EnumFromName(type, name, out);
}
std::string EnumToName(std::type_index type, int64_t value) { return Registry::Instance().EnumToName(type, value); }
}  // namespace detail

}  // namespace engine
