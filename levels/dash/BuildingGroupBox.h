#pragma once
// The stage trigger laid where a building group begins: when the player reaches it, it
// sets his run speed, shows the stage's banner and, at the first counted stage of a run,
// starts the distance count there.
#include <cstdint>

#include "engine/physics/Collider.h"
#include "engine/scene/Registry.h"

class BuildingGroupBox : public engine::Component {
 public:
  enum class Banner { None, Mines, Baddies, Bots };

  // Only the current player's own body sets a stage off: other soldiers and his trigger
  // volumes also reach the trigger's layer.
  void OnTriggerEnter(engine::Collider& other) override;

  // The banner of a stage level: mines up to 0 and from 4 to 6, baddies from 1 to 3, bots
  // from 7 to 9, none from 10 on.
  static Banner BannerOf(int32_t level);

  static void Reflect(engine::TypeInfo<BuildingGroupBox>& t);

  int32_t LevelID = 0;
  float Speed = 10.0f;
};
