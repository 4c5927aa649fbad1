/*
 * Registers the component types of the levels with the engine's registry, each under its class
 * name, and then the named values of the tutorial's step type.
 */
#include "levels/Register.h"

#include "engine/scene/Registry.h"
#include "levels/campaign/TuitionContral.h"
#include "levels/dash/BoardScript.h"
#include "levels/dash/BuildingGroupBox.h"
#include "levels/dash/DashBack.h"
#include "levels/dash/DashBuilding.h"
#include "levels/dash/DashLevelSystem.h"
#include "levels/dash/DashResourse.h"
#include "levels/dash/NextBack.h"
#include "levels/dash/ui/UILevel.h"
#include "levels/dash/ui/UILevelFSM.h"
#include "levels/mission/JumpToLoading.h"
#include "levels/mission/LevelSystem.h"

void RegisterLevelsTypes(engine::Registry& registry) {
  registry.Register<DashLevelSystem>("DashLevelSystem");
  registry.Register<DashResourse>("DashResourse");
  registry.Register<BuildingGroupBox>("BuildingGroupBox");
  registry.Register<DashBuilding>("DashBuilding");
  registry.Register<BoardScript>("BoardScript");
  registry.Register<DashBack>("DashBack");
  registry.Register<NextBack>("NextBack");
  registry.Register<UILevelFSM>("UILevelFSM");
  registry.Register<UILevel>("UILevel");
  registry.Register<JumpToLoading>("JumpToLoading");
  registry.Register<LevelSystem>("LevelSystem");

  registry.Register<TuitionContral>("TuitionContral");
  using Tuition = TuitionContral::TuitionType;
  // These names belong to the type of the tuitionType field that TuitionContral::ContralObject
  // reflects. TuitionContral::TestOf handles the same five values, so a new one needs an entry
  // here and a case there; without the case its step would never complete.
  registry.Enum<Tuition>({{"JumpDouble", Tuition::JumpDouble},
                          {"EnemyDead", Tuition::EnemyDead},
                          {"Action", Tuition::Action},
                          {"Reload", Tuition::Reload},
                          {"Skill", Tuition::Skill}});
}
