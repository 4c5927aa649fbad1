#pragma once
// The 32 physics layers. The project's layers sit at fixed indices so that physics,
// weapons, enemies and content agree (ray impacts pick effects by raw index).
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
 public:
  static constexpr int Default = 0;
  static constexpr int UI = 5;
  static constexpr int Player = 8;
  static constexpr int Bullet = 9;
  static constexpr int Enemybullet = 10;
  static constexpr int Ground = 11;
  static constexpr int Enemybody = 12;
  static constexpr int Robot = 13;
  static constexpr int Protect = 14;
  static constexpr int DeadEnemy = 15;
  static constexpr int PlayerEvent = 16;
  static constexpr int Robotbody = 17;

  // -1 for an unknown name.
  static int NameToLayer(std::string_view name);
  // Empty for an unnamed index.
  static std::string LayerToName(int layer);
  // Bit mask of the named layers; unknown names are ignored.
  static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
