/*
 * Enters the soldier components and the enums they use into the engine's registry under text
 * names. It is one straight run of calls with no branches and no state of its own: Enum pairs each
 * value of an enum with a text, and Register ties a component class to a name. Each registered
 * name is spelled exactly like its C++ class, and each enum text like its enumerator. These texts
 * are separate literals, so renaming a class or value in C++ does not change them. A new component
 * needs both its include above and a Register call below.
 */
#include "soldier/Register.h"

#include "engine/scene/Registry.h"
#include "soldier/animation/AnimationBase.h"
#include "soldier/animation/AnimationPlayer.h"
#include "soldier/animation/AnimationPlayerAction.h"
#include "soldier/camera/CameraContral.h"
#include "soldier/camera/PlayerPause.h"
#include "soldier/camera/SpriteCamera.h"
#include "soldier/camera/newCamera.h"
#include "soldier/controller/PlayerContral.h"
#include "soldier/controller/PlayerProperty.h"
#include "soldier/core/ContralBase.h"
#include "soldier/core/PropertyBase.h"
#include "soldier/projectiles/Bomb.h"
#include "soldier/projectiles/BombPoint.h"
#include "soldier/projectiles/BoxTrap.h"
#include "soldier/projectiles/BulletCollider.h"
#include "soldier/projectiles/BulletContral.h"
#include "soldier/projectiles/LandMine.h"
#include "soldier/script/WeaponUnitHandle.h"
#include "soldier/shields/ProtectBall.h"
#include "soldier/shields/ProtectCloth.h"
#include "soldier/shields/ProtectEffect.h"
#include "soldier/shields/ProtectProperty.h"
#include "soldier/skills/AttackBuf.h"
#include "soldier/skills/BufBase.h"
#include "soldier/skills/DoubleBulletBuf.h"
#include "soldier/skills/GetHPBuf.h"
#include "soldier/skills/InfiniteBulletBuf.h"
#include "soldier/skills/MoveSpeedBuf.h"
#include "soldier/skills/ProtectBallBuf.h"
#include "soldier/skills/ProtectBuf.h"
#include "soldier/skills/ProtectClothBuf.h"
#include "soldier/skills/ShootSpeedBuf.h"
#include "soldier/skills/WeaponAttackBuf.h"
#include "soldier/streams/BulletFly.h"
#include "soldier/streams/BulletFlyEffect.h"
#include "soldier/streams/GunQuadStream.h"
#include "soldier/streams/Pelwick_PaperFly.h"
#include "soldier/volumes/AutoAim.h"
#include "soldier/volumes/DemageCollider.h"
#include "soldier/volumes/FallTodead.h"
#include "soldier/volumes/JumpCollider.h"
#include "soldier/volumes/KickCollider.h"
#include "soldier/volumes/PlayerEvent.h"
#include "soldier/volumes/PlayerSupply.h"
#include "soldier/weapons/BulletEmitter.h"
#include "soldier/weapons/BulletSystem.h"
#include "soldier/weapons/GunBase.h"
#include "soldier/weapons/GunSystem.h"
#include "soldier/weapons/RPGGun.h"

// The aliases inside are local shorthands for nested enums. Naming a nested enum requires the full
// class definition, so forward declarations would not be enough for those classes.
void RegisterSoldierTypes(engine::Registry& registry) {
  using Orient = ContralBase::ORIENT;
  using Contral = ContralBase::STATE_CONTRAL;
  // The eight ORIENT values. "NOTHING" and "RELOAD" return in the emitter states further down, so
  // a text identifies a value only together with its enum type.
  registry.Enum<Orient>({{"NOTHING", Orient::NOTHING},
                         {"RIGHT", Orient::RIGHT},
                         {"MIDDLE", Orient::MIDDLE},
                         {"LEFT", Orient::LEFT},
                         {"FIRE_RIGHT", Orient::FIRE_RIGHT},
                         {"FIRE_LEFT", Orient::FIRE_LEFT},
                         {"RELOAD", Orient::RELOAD},
                         {"KNIFE", Orient::KNIFE}});
  // The list is written out by hand and does not follow the enum by itself: a value added to
  // STATE_CONTRAL has no text until it gets a pair here. The twenty pairs carry their values by
  // name, so their order in the list does not affect which text belongs to which value.
  registry.Enum<Contral>({{"NOTHING", Contral::NOTHING},     {"IDLE", Contral::IDLE},     {"RUN", Contral::RUN},
                          {"JUMP", Contral::JUMP},           {"KNEE", Contral::KNEE},     {"DEAD1", Contral::DEAD1},
                          {"DEAD2", Contral::DEAD2},         {"DEAD3", Contral::DEAD3},   {"DEAD4", Contral::DEAD4},
                          {"DITHERING", Contral::DITHERING}, {"SAT", Contral::SAT},       {"SATJUMP", Contral::SATJUMP},
                          {"DODGE", Contral::DODGE},         {"KICK", Contral::KICK},     {"RECEDE", Contral::RECEDE},
                          {"HURT_IDLE", Contral::HURT_IDLE}, {"KNIFE1", Contral::KNIFE1}, {"KNIFE2", Contral::KNIFE2},
                          {"KNIFE3", Contral::KNIFE3},       {"READY", Contral::READY}});

  registry.Register<ContralBase>("ContralBase");
  registry.Register<PropertyBase>("PropertyBase");
  // The base comes before AnimationPlayer, whose Reflect names AnimationBase as its base type.
  // AnimationState gets no Enum call here; the fields these two classes reflect are plain numbers
  // and flags.
  registry.Register<AnimationBase>("AnimationBase");
  registry.Register<AnimationPlayer>("AnimationPlayer");
  registry.Register<AnimationPlayerAction>("AnimationPlayerAction");
  registry.Register<WeaponUnitHandle>("WeaponUnitHandle");
  registry.Register<GunSystem>("GunSystem");
  registry.Register<CameraContral>("CameraContral");
  using Blast = Bomb::ExploreAudioType;
  // Bomb and LandMine each declare their own ExploreAudioType. The texts are the same, but they
  // are two distinct C++ types, so each needs its own Enum call.
  registry.Enum<Blast>({{"small", Blast::small}, {"med", Blast::med}, {"large", Blast::large}});
  using MineBlast = LandMine::ExploreAudioType;
  registry.Enum<MineBlast>({{"small", MineBlast::small}, {"med", MineBlast::med}, {"large", MineBlast::large}});
  using EmitterState = BulletEmitter::EmitterState;
  // The three emitter enums are entered ahead of BulletEmitter, the class that declares them.
  registry.Enum<EmitterState>({{"NOTHING", EmitterState::NOTHING},
                               {"ONCE", EmitterState::ONCE},
                               {"LOOP", EmitterState::LOOP},
                               {"RELOAD", EmitterState::RELOAD},
                               {"LAST", EmitterState::LAST}});
  using Owner = BulletEmitter::OwnerType;
  registry.Enum<Owner>({{"PLAYER", Owner::PLAYER}, {"ENEMY", Owner::ENEMY}});
  using Shot = BulletEmitter::BulletType;
  registry.Enum<Shot>({{"BULLET", Shot::BULLET}, {"RPG", Shot::RPG}, {"RAY", Shot::RAY}});
  registry.Register<Bomb>("Bomb");
  registry.Register<BombPoint>("BombPoint");
  registry.Register<LandMine>("LandMine");
  registry.Register<BulletContral>("BulletContral");
  registry.Register<BoxTrap>("BoxTrap");
  registry.Register<BulletCollider>("BulletCollider");
  registry.Register<BulletSystem>("BulletSystem");
  registry.Register<BulletEmitter>("BulletEmitter");
  registry.Register<GunBase>("GunBase");
  registry.Register<RPGGun>("RPGGun");
  registry.Register<GunQuadStream>("GunQuadStream");
  registry.Register<Pelwick_PaperFly>("Pelwick_PaperFly");
  registry.Register<BulletFly>("BulletFly");
  registry.Register<BulletFlyEffect>("BulletFlyEffect");
  using Gun = GunSystem::PLAYERGUN;
  // PLAYERGUN belongs to GunSystem, which is already registered above.
  // AnimationPlayer::SetGunAinmation switches on these values to pick a clip set, so a fourth gun
  // would need a case there as well as a pair here.
  registry.Enum<Gun>({{"GUN1", Gun::GUN1}, {"GUN2", Gun::GUN2}, {"GUN3", Gun::GUN3}});
  registry.Register<PlayerContral>("PlayerContral");
  registry.Register<PlayerProperty>("PlayerProperty");
  registry.Register<JumpCollider>("JumpCollider");
  registry.Register<KickCollider>("KickCollider");
  registry.Register<FallTodead>("FallTodead");
  registry.Register<DemageCollider>("DemageCollider");
  using Supply = PlayerSupply::TYPE;
  // The texts name the three supply kinds declared inside PlayerSupply, which is registered on the
  // next line.
  registry.Enum<Supply>({{"HP", Supply::HP}, {"EXP", Supply::EXP}, {"MONEY", Supply::MONEY}});
  registry.Register<PlayerSupply>("PlayerSupply");
  registry.Register<PlayerEvent>("PlayerEvent");
  registry.Register<AutoAim>("AutoAim");
  registry.Register<ProtectBall>("ProtectBall");
  registry.Register<ProtectCloth>("ProtectCloth");
  registry.Register<ProtectEffect>("ProtectEffect");
  registry.Register<ProtectProperty>("ProtectProperty");
  // BufBase leads the group of Buf types. Each has its own Register call, so entering the base
  // does not stand in for the others.
  registry.Register<BufBase>("BufBase");
  registry.Register<AttackBuf>("AttackBuf");
  registry.Register<DoubleBulletBuf>("DoubleBulletBuf");
  registry.Register<GetHPBuf>("GetHPBuf");
  registry.Register<InfiniteBulletBuf>("InfiniteBulletBuf");
  registry.Register<MoveSpeedBuf>("MoveSpeedBuf");
  registry.Register<ProtectBallBuf>("ProtectBallBuf");
  registry.Register<ProtectBuf>("ProtectBuf");
  registry.Register<ProtectClothBuf>("ProtectClothBuf");
  registry.Register<ShootSpeedBuf>("ShootSpeedBuf");
  registry.Register<WeaponAttackBuf>("WeaponAttackBuf");
  // The remaining camera components; the lower-case "newCamera" is the class's real spelling and
  // the text has to keep it.
  registry.Register<PlayerPause>("PlayerPause");
  registry.Register<SpriteCamera>("SpriteCamera");
  registry.Register<newCamera>("newCamera");
}
