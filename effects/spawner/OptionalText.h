#pragma once
// Scene field reading for a text that may be absent: JSON null (or no entry) leaves it
// empty, which is not the same as an empty string.
#include <optional>
#include <string>

#include "engine/scene/Fields.h"

namespace engine {
template <>
struct FieldTraits<std::optional<std::string>> {
  static bool Read(const DataNode& n, std::optional<std::string>& v, ReadContext&) {
    if (n.IsNull()) {
      v.reset();
      return true;
    }
    if (!n.IsString()) return false;
    v = n.AsString();
    return true;
  }
  static DataNode Write(const std::optional<std::string>& v, WriteContext&) { return v ? DataNode(*v) : DataNode(); }
};
}  // namespace engine
