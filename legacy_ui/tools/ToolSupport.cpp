/*
 * Formats floats for display and guards the screens against material lists that are too short.
 */
#include "legacy_ui/tools/ToolSupport.h"

#include <array>
#include <charconv>

#include "engine/core/Log.h"

namespace legacy_ui {

std::string FloatText(float value) {
  std::array<char, 32> text{};
  const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
  // to_chars writes no terminating zero, so result.ptr marks the end; 32 characters hold the
  // shortest form of any float.
  return std::string(text.data(), result.ptr);
}

std::shared_ptr<engine::Material> MaterialAt(const std::vector<std::shared_ptr<engine::Material>>& materials,
                                             size_t index) {
  return index < materials.size() ? materials[index] : nullptr;
}

void CheckMaterialCount(const std::string& screen, const std::vector<std::shared_ptr<engine::Material>>& materials,
                        size_t needed) {
  // Only reports: given one material of two, the screen carries on and MaterialAt returns null for
  // index 1.
  if (materials.size() < needed)
    engine::Log::Error(screen + ": m_Material holds " + std::to_string(materials.size()) + " materials, " +
                       std::to_string(needed) + " are needed; controls without one are not drawn");
}

}  // namespace legacy_ui
