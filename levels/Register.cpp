#include "levels/Register.h"

#include "engine/scene/Registry.h"
#include "levels/campaign/TuitionContral.h"
#include "levels/dash/ui/UILevel.h"
#include "levels/dash/ui/UILevelFSM.h"
#include "levels/mission/JumpToLoading.h"
#include "levels/mission/LevelSystem.h"

void RegisterLevelsTypes(engine::Registry& registry) {
  registry.Register<UILevelFSM>("UILevelFSM");
  registry.Register<UILevel>("UILevel");
  registry.Register<JumpToLoading>("JumpToLoading");
  registry.Register<LevelSystem>("LevelSystem");

  registry.Register<TuitionContral>("TuitionContral");
  using Tuition = TuitionContral::TuitionType;
  registry.Enum<Tuition>({{"JumpDouble", Tuition::JumpDouble},
                          {"EnemyDead", Tuition::EnemyDead},
                          {"Action", Tuition::Action},
                          {"Reload", Tuition::Reload},
                          {"Skill", Tuition::Skill}});
}
