#include "enemies/Register.h"

#include "enemies/ai/AIAppear.h"
#include "enemies/ai/AIConfig.h"
#include "enemies/ai/AIEnemy.h"
#include "enemies/ai/AIEvent.h"
#include "enemies/ai/AIInitial.h"
#include "enemies/ai/AIScript.h"
#include "enemies/ai/AISystem.h"
#include "enemies/ai/EnemySystem.h"
#include "engine/scene/Registry.h"

namespace {

void RegisterAIEnums(engine::Registry& registry) {
  using Up = AIScript::AIActionUp;
  registry.Enum<Up>(
      {{"Fire", Up::Fire}, {"Throw", Up::Throw}, {"IDLE", Up::IDLE}, {"KNIFE", Up::KNIFE}, {"None", Up::None}});
  using Down = AIScript::AIActionDown;
  registry.Enum<Down>({{"RUN", Down::RUN},
                       {"WALK", Down::WALK},
                       {"IDLE", Down::IDLE},
                       {"KNELL", Down::KNELL},
                       {"JUMP", Down::JUMP},
                       {"SAT", Down::SAT},
                       {"SATJUMP", Down::SATJUMP},
                       {"DODGE", Down::DODGE},
                       {"KICK", Down::KICK},
                       {"EXPLORE", Down::EXPLORE},
                       {"None", Down::None}});
  using Queue = AIScript::QueueIdex;
  registry.Enum<Queue>({{"ObjectEven", Queue::ObjectEven}, {"AIAction", Queue::AIAction}, {"Count", Queue::Count}});
  using EnemyState = AIScript::EnemyState;
  registry.Enum<EnemyState>({{"IDLE", EnemyState::IDLE}, {"FIGHT", EnemyState::FIGHT}});
  using Weapon = AIScript::AIEnemyWeapon;
  registry.Enum<Weapon>({{"WEAPON1", Weapon::WEAPON1}, {"WEAPON2", Weapon::WEAPON2}, {"WEAPON3", Weapon::WEAPON3}});
  using EventType = ObjectEvent::EventType;
  registry.Enum<EventType>({{"TIME", EventType::TIME}, {"POSTION", EventType::POSTION}});
  using Condition = AICondition::CondtionType;
  registry.Enum<Condition>({{"DISTANCE", Condition::DISTANCE}, {"TIME", Condition::TIME}});
}

}  // namespace

void RegisterEnemiesTypes(engine::Registry& registry) {
  RegisterAIEnums(registry);
  registry.Register<AIScript>("AIScript");
  registry.Register<AIEnemy>("AIEnemy");
  registry.Register<AISystem>("AISystem");
  registry.Register<AIInitial>("AIInitial");
  registry.Register<EnemySystem>("EnemySystem");
  registry.Register<AIAppear>("AIAppear");
  registry.Register<AIEvent>("AIEvent");
  registry.Register<AIConfig>("AIConfig");
}
