/*
 * Creates the shots of both sides, resolves rays and melee strokes at once, and applies blast
 * damage to the player. Bullets circulate: CreateBullet takes one from playerStack or instantiates
 * it, and Recycle switches it off and puts it back, with pooled holding the ids of those waiting.
 * Rockets, laser balls and missiles are instantiated for each shot. Bullets, rockets, rays, Knife
 * and Explore draw their damage through DrawDamage, while balls and missiles receive a fixed
 * amount from the caller.
 */
#include "soldier/weapons/BulletSystem.h"

#include <algorithm>
#include <string>

#include "audio/AudioSystem_KRV.h"
#include "data/GameMain.h"
#include "effects/spawner/EffectSystem.h"
#include "enemies/boss/projectiles/TracePlayer.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/scene/World.h"
#include "soldier/core/PropertyBase.h"
#include "soldier/projectiles/Bomb.h"
#include "soldier/projectiles/BulletCollider.h"
#include "soldier/weapons/ActiveTree.h"

BulletSystem* BulletSystem::Instance() {
  return engine::FindOrAddSceneSingleton(bulletSystem, "BulletSystem", "No BulletSystem  Sceneling!");
}

int BulletSystem::DrawDamage(int DamegeDown, int DamageUp) {
  // The lower bound is widened by one and the upper is excluded, so 10 and 20 draw from 9 to 19.
  // Reversed bounds are swapped after the widening: 30 and 20 become 20 and 29.
  int low = DamegeDown - 1;
  int high = DamageUp;
  if (low > high) std::swap(low, high);
  return engine::Random::Range(low, high);
}

// The masks exist as soon as the component does: Instance may add it and shoot at once.
void BulletSystem::Awake() {
  // These masks decide what a ray can meet at all: the player's rays pass through the Player
  // layer, and enemy rays pass through enemy and robot bodies.
  RayPlayerLayerMask = engine::LayerMask::GetMask({"Enemybody", "Ground", "Robot", "Protect", "Robotbody"});
  RayEnemyLayerMask = engine::LayerMask::GetMask({"Player", "Ground"});
}

void BulletSystem::SetShotLayer(engine::GameObject& shot, const std::string& LayerName) {
  const int layer = engine::LayerMask::NameToLayer(LayerName);
  // An unknown name leaves the shot on the layer it had: the prefab's for a new one, that of its
  // last flight for a reused bullet.
  if (layer < 0) {
    engine::Log::Error("BulletSystem: no layer named '" + LayerName + "' for " + shot.name());
    return;
  }
  shot.SetLayer(layer);
}

namespace {

void Launch(engine::GameObject& shot, glm::vec3 velocity) {
  if (auto* body = shot.GetComponent<engine::Rigidbody>())
    body->SetVelocity(velocity);
  else
    engine::Log::Error("BulletSystem: " + shot.name() + " has no Rigidbody to launch");
}

}  // namespace

void BulletSystem::CreateBullet(glm::vec3 Position, glm::vec3 Direction, glm::quat Quater, const std::string& LayerName,
                                int DamegeDown, int DamageUp, float speed) {
  engine::GameObject* bullet = nullptr;
  // Bullets destroyed behind the pool's back (a scene tool, the end of the world) are dropped.
  while (!bullet && !playerStack.Empty()) {
    engine::Ref<engine::GameObject> next = playerStack.Pop();
    if (!next) continue;
    // The id must leave the set together with the bullet; otherwise the next Recycle would take it
    // for one already waiting and ignore it.
    pooled.erase(next->GetInstanceID());
    bullet = next.get();
  }
  if (bullet) {
    // A waiting bullet is inactive, so place, velocity and layer are all renewed before it is
    // switched on; activated earlier, it would appear where its last flight ended.
    bullet->transform().SetPosition(Position);
    bullet->transform().SetRotation(Quater);
    Launch(*bullet, Direction * speed);
    SetShotLayer(*bullet, LayerName);
    SetActiveRecursively(*bullet, true);
  } else {
    if (!prefabBullet) {
      engine::Log::Error("BulletSystem: no prefabBullet");
      return;
    }
    bullet = engine::Instantiate(prefabBullet, Position, Quater);
    if (!bullet) return;
    Launch(*bullet, Direction * speed);
    SetShotLayer(*bullet, LayerName);
  }
  // Runs for new and reused bullets alike, so a reused one does not keep the damage of its
  // previous shot.
  if (auto* collider = bullet->GetComponent<BulletCollider>())
    collider->hurtHP = static_cast<float>(DrawDamage(DamegeDown, DamageUp));
  else
    engine::Log::Error("BulletSystem: bullet " + bullet->name() + " has no BulletCollider");
}

void BulletSystem::CreateRPG(glm::vec3 Position, glm::vec3 Direction, glm::quat Quater, const std::string& LayerName,
                             int DamegeDown, int DamageUp, float Speed) {
  if (!prefabRPG) {
    engine::Log::Error("BulletSystem: no prefabRPG");
    return;
  }
  // Rockets have no pool: Recycle accepts only objects with a BulletCollider, so each launch makes
  // a fresh one.
  engine::GameObject* rocket = engine::Instantiate(prefabRPG, Position, Quater);
  if (!rocket) return;
  Launch(*rocket, Direction * Speed);
  SetShotLayer(*rocket, LayerName);
  if (auto* bomb = rocket->GetComponent<Bomb>())
    bomb->hurtHp = static_cast<float>(DrawDamage(DamegeDown, DamageUp));
  else
    engine::Log::Error("BulletSystem: rocket " + rocket->name() + " has no Bomb");
}

float BulletSystem::CreateRay(glm::vec3 Position, glm::vec3 Direction, const std::string& LayerName, int DamegeDown,
                              int DamageUp, float SpecialAttackRate) {
  // Starting one step behind the muzzle still hits a target that touches it.
  const glm::vec3 start = Position - Direction;
  // Any layer name other than "Bullet" is treated as an enemy's shot.
  const int mask = LayerName == "Bullet" ? RayPlayerLayerMask : RayEnemyLayerMask;
  engine::RaycastHit hit;
  // A miss returns 0, which callers read as no hit.
  if (!engine::Physics::Raycast(start, Direction, hit, kRayLength, mask)) return 0.0f;

  engine::GameObject& target = hit.collider->gameObject();
  // Read before the damage is dealt, so nothing LostHp does to the target can change which impact
  // is shown.
  const int layer = target.layer();
  if (auto* property = target.GetComponent<PropertyBase>()) {
    int damage = DrawDamage(DamegeDown, DamageUp);
    engine::Log::Info(std::to_string(damage));
    // The special hit doubles the drawn damage, 15 becoming 30; the log line above shows the value
    // before doubling. A rate of 0 never doubles.
    if (engine::Random::value() < SpecialAttackRate) damage *= 2;
    property->LostHp(damage, hit.point);
    if (layer == engine::LayerMask::Ground) engine::Log::Error(kDustText);
    SpawnImpact(layer, target.transform(), hit.point, Direction);
  } else if (layer == engine::LayerMask::Ground) {
    SpawnImpact(layer, target.transform(), hit.point, Direction);
  } else {
    // Something that is neither hurtable nor ground still stops the ray and reports its distance,
    // but gives no impact effect or sound.
    return hit.distance;
  }
  if (AudioSystem_KRV* relay = AudioSystem_KRV::Instance()) relay->ReflectBulletAudio(target.tag());
  // The distance counts from the stepped-back start: with a Direction of length 1, a surface 4
  // units from the muzzle gives 5.
  return hit.distance;
}

// The common first step of balls and missiles: instantiate, then set the layer. It returns null
// for an unset prefab, logged under the name in field, or when instantiation yields nothing, so
// callers test the result before configuring it.
engine::GameObject* BulletSystem::MakeShot(const std::shared_ptr<engine::Prefab>& prefab, const char* field,
                                           glm::vec3 Position, glm::quat Quater, const std::string& LayerName) {
  if (!prefab) {
    engine::Log::Error(std::string("BulletSystem: no ") + field);
    return nullptr;
  }
  engine::GameObject* shot = engine::Instantiate(prefab, Position, Quater);
  if (shot) SetShotLayer(*shot, LayerName);
  return shot;
}

engine::GameObject* BulletSystem::MakeBall(const std::shared_ptr<engine::Prefab>& prefab, const char* field,
                                           glm::vec3 Position, glm::quat Quater, const std::string& LayerName,
                                           float ShootTime, bool traced, float speed, float Damage, float UpdateAngle) {
  engine::GameObject* ball = MakeShot(prefab, field, Position, Quater, LayerName);
  if (!ball) return nullptr;
  // The ball gets no launch velocity here; its speed is handed to TracePlayer with the other
  // flight settings. A prefab lacking that component is still returned, unconfigured.
  if (auto* trace = ball->GetComponent<TracePlayer>()) {
    trace->Vmagnitude = speed;
    trace->ShootTime = ShootTime;
    trace->traced = traced;
    trace->hurtHP = Damage;
    trace->UpdateAngle = UpdateAngle;
  }
  return ball;
}

engine::GameObject* BulletSystem::CreateSmallLaser(glm::vec3 Position, glm::quat Quater, const std::string& LayerName,
                                                   float ShootTime, bool traced, float speed, float Damage,
                                                   float UpdateAngle) {
  return MakeBall(prefabSmallLaser, "prefabSmallLaser", Position, Quater, LayerName, ShootTime, traced, speed, Damage,
                  UpdateAngle);
}

engine::GameObject* BulletSystem::CreateBigLaser(glm::vec3 Position, glm::quat Quater, const std::string& LayerName,
                                                 float ShootTime, bool traced, float speed, float Damage,
                                                 float UpdateAngle, int HP) {
  engine::GameObject* ball = MakeBall(prefabBigLaser, "prefabBigLaser", Position, Quater, LayerName, ShootTime, traced,
                                      speed, Damage, UpdateAngle);
  // Hit points are the one addition over the small laser. CurrentHP alone is written, so MaxHP
  // keeps the prefab's value.
  if (ball)
    if (auto* property = ball->GetComponent<PropertyBase>()) property->CurrentHP = HP;
  return ball;
}

engine::GameObject* BulletSystem::MakeMissile(const std::shared_ptr<engine::Prefab>& prefab, const char* field,
                                              glm::vec3 Position, glm::quat Quater, const std::string& LayerName,
                                              float ShootTime, float Speed, int Damage, int Hp) {
  engine::GameObject* missile = MakeShot(prefab, field, Position, Quater, LayerName);
  if (!missile) return nullptr;
  // Unlike MakeBall, this leaves traced and UpdateAngle as the prefab has them.
  if (auto* trace = missile->GetComponent<TracePlayer>()) {
    trace->ShootTime = ShootTime;
    trace->hurtHP = static_cast<float>(Damage);
    trace->Vmagnitude = Speed;
  }
  // The missile hurts through its blast.
  if (auto* bomb = missile->GetComponent<Bomb>()) bomb->hurtHp = static_cast<float>(Damage);
  if (auto* property = missile->GetComponent<PropertyBase>()) property->CurrentHP = Hp;
  return missile;
}

engine::GameObject* BulletSystem::CreateSmallMissile(glm::vec3 Position, glm::quat Quater, const std::string& LayerName,
                                                     float ShootTime, float Speed, int Damage, int Hp) {
  return MakeMissile(prefabSmallMissile, "prefabSmallMissile", Position, Quater, LayerName, ShootTime, Speed, Damage,
                     Hp);
}

engine::GameObject* BulletSystem::CreateBigMissile(glm::vec3 Position, glm::quat Quater, const std::string& LayerName,
                                                   float ShootTime, float Speed, int Damage, int Hp) {
  return MakeMissile(prefabBigMissile, "prefabBigMissile", Position, Quater, LayerName, ShootTime, Speed, Damage, Hp);
}

// The impact effect is chosen by the raw layer index: dust on 11, blood on 12, sparks on 17.
void BulletSystem::SpawnImpact(int layer, engine::Transform& surface, glm::vec3 point, glm::vec3 direction) {
  // Other layers get no effect, though a ray may well have hurt something there: Robot, Protect
  // and Player targets take damage without dust, blood or sparks.
  if (layer != engine::LayerMask::Ground && layer != engine::LayerMask::Enemybody &&
      layer != engine::LayerMask::Robotbody)
    return;
  EffectSystem* effects = EffectSystem::Instance();
  if (!effects) return;
  if (layer == engine::LayerMask::Ground)
    effects->EffectDust(&surface, point, direction);
  else if (layer == engine::LayerMask::Robotbody)
    effects->EffectMetal(&surface, point, direction);
  else
    effects->EffectBlood(&surface, point, direction);
}

void BulletSystem::Recycle(engine::GameObject* bullet) {
  if (!bullet || !bullet->alive()) return;
  // CreateBullet reuses whatever it pops as a bullet, so anything else, such as a rocket, must be
  // kept out of the stack.
  if (!bullet->GetComponent<BulletCollider>()) {
    engine::Log::Error("BulletSystem: " + bullet->name() + " is not a bullet; not pooled");
    return;
  }
  // Two contacts of one bullet in the same physics step both hand it back.
  if (!pooled.insert(bullet->GetInstanceID()).second) return;
  // Switched off before it is stacked, which CreateBullet relies on when it prepares the bullet
  // while inactive.
  SetActiveRecursively(*bullet, false);
  playerStack.Push(engine::Ref<engine::GameObject>(bullet));
}

void BulletSystem::Knife(glm::vec3 Position, glm::vec3 Direction, int DamegeDown, int DamageUp, float Range) {
  engine::GameObject* player = GameMain::CurrentPlayer.get();
  if (!player) return;
  // Aims one unit above the player's origin, and that point is also reported as the place of the
  // hit.
  const glm::vec3 target = player->transform().position() + glm::vec3(0.0f, 1.0f, 0.0f);
  const glm::vec3 v = target - Position;
  // The stroke needs the player in front and strictly nearer than Range. With Range 2 and
  // Direction along z, an offset of (0, 1, 1.5) is about 1.8 long and hits; (0, 1, 2) is about
  // 2.24 and misses.
  if (glm::dot(v, Direction) <= 0.0f || glm::length(v) >= Range) return;
  if (auto* property = player->GetComponent<PropertyBase>()) property->LostHp(DrawDamage(DamegeDown, DamageUp), target);
}

void BulletSystem::Explore(glm::vec3 Position, int DamegeDown, int DamageUp, float Range) {
  engine::GameObject* player = GameMain::CurrentPlayer.get();
  if (!player) return;
  const glm::vec3 target = player->transform().position() + glm::vec3(0.0f, 1.0f, 0.0f);
  // A blast has no facing test, unlike Knife: distance alone decides, and a player exactly at
  // Range is spared. Damage is one draw that does not fall off with distance.
  if (glm::distance(Position, target) >= Range) return;
  if (auto* property = player->GetComponent<PropertyBase>()) property->LostHp(DrawDamage(DamegeDown, DamageUp), target);
}

void BulletSystem::Reflect(engine::TypeInfo<BulletSystem>& t) {
  t.Field("RPGhurtHP", &BulletSystem::RPGhurtHP, "unused")
      .Field("EnemyBullethurtHP", &BulletSystem::EnemyBullethurtHP, "unused")
      .Field("prefabBullet", &BulletSystem::prefabBullet, "pooled bullet template: Rigidbody, BulletCollider")
      .Field("prefabRPG", &BulletSystem::prefabRPG, "rocket template: Rigidbody, Bomb")
      .Field("prefabSmallLaser", &BulletSystem::prefabSmallLaser, "the boss's small laser ball: TracePlayer")
      .Field("prefabBigLaser", &BulletSystem::prefabBigLaser, "the boss's big laser ball: TracePlayer, hit points")
      .Field("prefabSmallMissile", &BulletSystem::prefabSmallMissile,
             "the boss's small missile: TracePlayer, hit points, Bomb")
      .Field("prefabBigMissile", &BulletSystem::prefabBigMissile,
             "the boss's big missile: TracePlayer, hit points, Bomb")
      .Field("CurrentBulletSpeed", &BulletSystem::CurrentBulletSpeed, "unused")
      .Field("CurrentRPGSpeed", &BulletSystem::CurrentRPGSpeed, "unused");
}
