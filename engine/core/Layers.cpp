/*
 * Translates between layer names and layer numbers through one fixed table and builds bit masks
 * from names. A name's position in the table is its layer number, and that number is also the bit
 * GetMask sets. Lookups compare whole names with exact case and report failure by value: -1 for a
 * name, an empty string for an index.
 */
#include "engine/core/Layers.h"

#include <array>

namespace engine {

namespace {
// Positions must agree with the constants in LayerMask: Ground is entry 11 here and 11 there.
// Inserting or removing an entry would shift the layers after it.
constexpr std::array<std::string_view, 32> kNames = {"Default",
                                                     "TransparentFX",
                                                     "Ignore Raycast",
                                                     "",
                                                     "Water",
                                                     "UI",
                                                     "",
                                                     "",
                                                     "Player",
                                                     "Bullet",
                                                     "Enemybullet",
                                                     "Ground",
                                                     "Enemybody",
                                                     "Robot",
                                                     "Protect",
                                                     "DeadEnemy",
                                                     "PlayerEvent",
                                                     "Robotbody",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     ""};
}

int LayerMask::NameToLayer(std::string_view name) {
  // Turned away before the search, so an empty name can't match an entry that has none.
  if (name.empty()) return -1;
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<int>(i);
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= 32) return {};
  return std::string(kNames[static_cast<size_t>(layer)]);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (auto n : names) {
    int l = NameToLayer(n);
    // -1 must not reach the shift, whose count may not be negative. Player and Ground give 256 |
    // 2048 = 2304; with no known name the mask is 0.
    if (l >= 0) mask |= 1 << l;
  }
  return mask;
}

}  // namespace engine
