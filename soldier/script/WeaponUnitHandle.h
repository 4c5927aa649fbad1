#pragma once
// A scene component that plays its own list of timed steps each frame and logs each step
// it fires; base of the homing projectiles. A subclass with its own Update calls this one.
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "soldier/script/MonoMoveScript.h"

class WeaponUnitHandle : public engine::Component {
 public:
  void Start() override;
  void Update() override;
  void OnDestroy() override { ClearActionScript(); }

  // Plays the same steps again from the first.
  void StartScript();
  void ClearActionScript() { actionList.clear(); }

  std::vector<MonoMoveScript> actionList;
  float actionTime = 0.0f;
  int actionIndex = 0;

 private:
  // Bumped by StartScript, so a step that restarts the list from its callback is not
  // followed by a skip of the first step.
  uint32_t m_restartCount = 0;
};
