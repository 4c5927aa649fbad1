/*
 * Binds component classes to string names in the registry the caller passes in, then names the
 * values of WeaponType. The strings are plain literals that the compiler does not check against
 * the classes, so renaming a class leaves its registered name unchanged.
 */
#include "data/Register.h"

#include "data/ExecutionOrderBehaviour.h"
#include "data/ExecutionOrderController.h"
#include "data/GameMain.h"
#include "data/LoadingSystem.h"
#include "data/MissionMgr.h"
#include "data/PrefabCache.h"
#include "data/ShowFPS.h"
#include "data/TestAnimation.h"
#include "data/conf/WeaponType.h"
#include "engine/scene/Registry.h"

void RegisterDataTypes(engine::Registry& registry) {
  registry.Register<GameMain>("GameMain");
  registry.Register<ExecutionOrderBehaviour>("ExecutionOrderBehaviour");
  registry.Register<ExecutionOrderController>("ExecutionOrderController");
  registry.Register<LoadingSystem>("LoadingSystem");
  registry.Register<PrefabCache>("PrefabCache");
  registry.Register<ShowFPS>("ShowFPS");
  registry.Register<TestAnimation>("TestAnimation");
  registry.Register<MissionMgr>("MissionMgr");
  // Each pair holds a text and its enumerator; a value added to WeaponType has no name in the
  // registry until it gets a pair here.
  registry.Enum<WeaponType>({{"Knife", WeaponType::Knife},
                             {"Handgun", WeaponType::Handgun},
                             {"AssaultRifle", WeaponType::AssaultRifle},
                             {"MachineGun", WeaponType::MachineGun},
                             {"SubmachineGun", WeaponType::SubmachineGun},
                             {"Shotgun", WeaponType::Shotgun},
                             {"SniperRifle", WeaponType::SniperRifle},
                             {"RPG", WeaponType::RPG}});
}
