#pragma once
// The developer launcher: text buttons that pick a character number (the "Player" setting,
// which no game code reads) and load the test scenes "LaunchA" to "LaunchD".
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class BeginGUI : public engine::Component {
 public:
  void OnGUI() override;

  static void Reflect(engine::TypeInfo<BeginGUI>&) {}
};
