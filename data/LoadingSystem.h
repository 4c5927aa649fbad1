#pragma once
// Adds another scene (named in the scene) to the current one when its own scene starts.
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class LoadingSystem : public engine::Component {
 public:
  void Start() override;

  static void Reflect(engine::TypeInfo<LoadingSystem>& t) {
    t.Field("Level", &LoadingSystem::Level);  // the scene added to this one
  }

  std::string Level;

 private:
  engine::Routine LoadLevel();
};
