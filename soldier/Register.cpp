#include "soldier/Register.h"

#include "engine/scene/Registry.h"
#include "soldier/animation/AnimationBase.h"
#include "soldier/animation/AnimationPlayer.h"
#include "soldier/animation/AnimationPlayerAction.h"
#include "soldier/camera/CameraContral.h"
#include "soldier/core/ContralBase.h"
#include "soldier/core/PropertyBase.h"
#include "soldier/script/WeaponUnitHandle.h"
#include "soldier/weapons/GunSystem.h"

void RegisterSoldierTypes(engine::Registry& registry) {
  using Orient = ContralBase::ORIENT;
  using Contral = ContralBase::STATE_CONTRAL;
  registry.Enum<Orient>({{"NOTHING", Orient::NOTHING},
                         {"RIGHT", Orient::RIGHT},
                         {"MIDDLE", Orient::MIDDLE},
                         {"LEFT", Orient::LEFT},
                         {"FIRE_RIGHT", Orient::FIRE_RIGHT},
                         {"FIRE_LEFT", Orient::FIRE_LEFT},
                         {"RELOAD", Orient::RELOAD},
                         {"KNIFE", Orient::KNIFE}});
  registry.Enum<Contral>({{"NOTHING", Contral::NOTHING},     {"IDLE", Contral::IDLE},     {"RUN", Contral::RUN},
                          {"JUMP", Contral::JUMP},           {"KNEE", Contral::KNEE},     {"DEAD1", Contral::DEAD1},
                          {"DEAD2", Contral::DEAD2},         {"DEAD3", Contral::DEAD3},   {"DEAD4", Contral::DEAD4},
                          {"DITHERING", Contral::DITHERING}, {"SAT", Contral::SAT},       {"SATJUMP", Contral::SATJUMP},
                          {"DODGE", Contral::DODGE},         {"KICK", Contral::KICK},     {"RECEDE", Contral::RECEDE},
                          {"HURT_IDLE", Contral::HURT_IDLE}, {"KNIFE1", Contral::KNIFE1}, {"KNIFE2", Contral::KNIFE2},
                          {"KNIFE3", Contral::KNIFE3},       {"READY", Contral::READY}});

  registry.Register<ContralBase>("ContralBase");
  registry.Register<PropertyBase>("PropertyBase");
  registry.Register<AnimationBase>("AnimationBase");
  registry.Register<AnimationPlayer>("AnimationPlayer");
  registry.Register<AnimationPlayerAction>("AnimationPlayerAction");
  registry.Register<WeaponUnitHandle>("WeaponUnitHandle");
  registry.Register<GunSystem>("GunSystem");
  registry.Register<CameraContral>("CameraContral");
}
