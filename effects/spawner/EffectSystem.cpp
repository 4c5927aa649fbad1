/*
 * Turns effect requests into scene objects by two routes. Blood, metal and dust first try a pool,
 * and their life components bring the objects back through Recycle; the other effects go through
 * Spawn, which makes a new object and marks its EffectLive components as one-shot. Switching a
 * pooled object on is what restarts its life, so objects must lie inactive in the pool and be
 * placed before they are activated. Missing templates are logged and produce nothing.
 */
#include "effects/spawner/EffectSystem.h"

#include "audio/AudioSystem_KRV.h"
#include "data/GameMain.h"
#include "effects/spawner/EffectLive.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

using engine::GameObject;
using engine::Transform;

namespace {
// glm's constructor takes w first, so this is the rotation that changes nothing.
const glm::quat kIdentity(1, 0, 0, 0);
}

EffectSystem* EffectSystem::Instance() {
  return engine::FindOrAddSceneSingleton(effectSystem, "EffectSystem", "No EffectSystem  Sceneling!");
}

// Spawn marks both copies as one-shot, so their own EffectLive components can remove them when
// their time is up.
void EffectSystem::Start() {
  // Made once far off screen, so that the first real explosion costs no template load.
  Spawn(SmallRobotExplore, "SmallRobotExplore", {10000, 0, 0}, kIdentity);
  Spawn(BigRobotExplore, "BigRobotExplore", {10000, 0, 0}, kIdentity);
}

// Sets the flag on the object and on every descendant, so a child that was switched off on its own
// comes back on with the rest.
void EffectSystem::SetActiveRecursively(GameObject& go, bool active) {
  go.SetActive(active);
  for (Transform* child : go.transform().children()) SetActiveRecursively(child->gameObject(), active);
}

// Without an audio relay the sound is silently skipped.
void EffectSystem::PlayRelayAudio(const std::string& name) {
  if (AudioSystem_KRV* relay = AudioSystem_KRV::Instance()) relay->PlayAudio_KRV(name);
}

// A pooled handle can outlive its object. Dead handles are thrown away on the way: if the next two
// are dead and the third is live, all three leave the pool and the third is returned.
GameObject* EffectSystem::PopLive(Pool& pool) {
  while (!pool.Empty()) {
    if (GameObject* go = pool.Pop().get()) return go;
  }
  return nullptr;
}

// Hand an object in once per showing: the pool does not look for duplicates, and an object pushed
// twice could be given out for two effects at once.
void EffectSystem::Recycle(Pool& pool, GameObject* effect) {
  if (!effect) return;
  // Switched off before it is stored, so that the later switch-on is a real change and starts a
  // fresh life.
  SetActiveRecursively(*effect, false);
  pool.Push(engine::Ref<GameObject>(effect));
}

void EffectSystem::EffectBlood(Transform* /*Father*/, const glm::vec3& Position, const glm::vec3& Direct) {
  if (GameObject* go = PopLive(bloodStack)) {
    // Placed and turned while still inactive, so that OnEnable and the first visible frame see the
    // new position.
    go->transform().SetPosition(Position);
    // The object's right axis points against Direct: a Direct of (1, 0, 0) gives a right axis of
    // (-1, 0, 0).
    go->transform().SetRight(-Direct);
    SetActiveRecursively(*go, true);
    return;
  }
  // The limit applies to creation, not to reuse. With MaxBlood at 5, five requests on an empty
  // pool make five objects; a sixth shows nothing unless one has come back by then.
  if (MaxBlood <= 0) return;
  // Counted before the template check, so a missing template is logged only until the allowance is
  // used up.
  --MaxBlood;
  if (!prefabBlood) {
    engine::Log::Error("EffectSystem: prefabBlood is not set");
    return;
  }
  if (GameObject* go = engine::Instantiate(prefabBlood, Position, kIdentity)) go->transform().SetRight(-Direct);
}

namespace {
// Metal and dust: a popped object is reused, an empty pool always makes a new one.
void SpawnPooledForward(const EffectSystem::Template& prefab, const char* fieldName, const glm::vec3& position,
                        const glm::vec3& direct, GameObject* popped) {
  // The caller has already taken this object out of its pool; it returns there only through
  // Recycle.
  if (popped) {
    popped->transform().SetPosition(position);
    popped->transform().SetForward(direct);
    EffectSystem::SetActiveRecursively(*popped, true);
    return;
  }
  if (!prefab) {
    engine::Log::Error(std::string("EffectSystem: ") + fieldName + " is not set");
    return;
  }
  if (GameObject* go = engine::Instantiate(prefab, position, kIdentity)) go->transform().SetForward(direct);
}
}  // namespace

void EffectSystem::EffectMetal(Transform* /*Father*/, const glm::vec3& Position, const glm::vec3& Direct) {
  // mentalStack is the pool that RecycleMetal fills, so both must keep using the same one.
  SpawnPooledForward(prefabMetal, "prefabMetal", Position, Direct, PopLive(mentalStack));
}

void EffectSystem::EffectDust(Transform* /*Father*/, const glm::vec3& Position, const glm::vec3& Direct) {
  SpawnPooledForward(prefabDust, "prefabDust", Position, Direct, PopLive(dustStack));
}

// Returns the new object without keeping a handle to it. A caller that wants it to survive the end
// of its life must hold one itself, as EffectLive::Update checks the handle count.
GameObject* EffectSystem::Spawn(const Template& prefab, const char* fieldName, const glm::vec3& position,
                                const glm::quat& rotation, Transform* parent) {
  if (!prefab) {
    engine::Log::Error(std::string("EffectSystem: ") + fieldName + " is not set");
    return nullptr;
  }
  GameObject* go = engine::Instantiate(prefab, position, rotation);
  if (!go) return nullptr;
  if (parent) go->transform().SetParent(parent, true);
  // An effect may carry several life components in its hierarchy, and each one looks after its own
  // object. The mark is read by EffectLive::Update; the pooled subclasses override Update and
  // recycle instead.
  for (EffectLive* live : go->GetComponentsInChildren<EffectLive>(true)) live->MarkOneShot();
  return go;
}

// Creates the effect at the position of tf and as its child. A null tf gives neither object nor
// sound, and the sound plays only once the object exists.
GameObject* EffectSystem::SpawnAttached(const Template& prefab, const char* fieldName, Transform* tf,
                                        const char* sound) {
  if (!tf) return nullptr;
  GameObject* go = Spawn(prefab, fieldName, tf->position(), kIdentity, tf);
  if (go && sound) PlayRelayAudio(sound);
  return go;
}

void EffectSystem::EffectBloodDead(Transform* Father, const glm::vec3& Position, const glm::vec3& Direct) {
  // Spawned without a parent, turned, and only then attached; a null Father leaves it unattached.
  if (GameObject* go = Spawn(prefabBloodDead, "prefabBloodDead", Position, kIdentity)) {
    go->transform().SetForward(Direct);
    if (Father) go->transform().SetParent(Father, true);
  }
}

void EffectSystem::EffectRPGFire(Transform* Father, const glm::vec3& Position, const glm::quat& Quater) {
  Spawn(RPGFire, "RPGFire", Position, Quater, Father);
}

GameObject* EffectSystem::EffectBossFootDust(const glm::vec3& Position, const glm::quat& Quater) {
  return Spawn(BossFootDust, "BossFootDust", Position, Quater);
}
GameObject* EffectSystem::EffectBossBodyDust(const glm::vec3& Position, const glm::quat& Quater) {
  return Spawn(BossBodyDust, "BossBodyDust", Position, Quater);
}
GameObject* EffectSystem::EffectBossLaserHit(const glm::vec3& Position, const glm::quat& Quater) {
  return Spawn(BossLaserHit, "BossLaserHit", Position, Quater);
}

namespace {
// Target markers lie on the ground of the running level, whatever the height asked for.
glm::vec3 OnGround(const glm::vec3& p) { return {p.x, GameMain::GroundHigh + 0.2f, p.z}; }
}  // namespace

// The height of Position is ignored: with GroundHigh at 1.5, a request at (3, 8, 4) lands at (3,
// 1.7, 4). The turn of 270 degrees about x equals one of -90.
GameObject* EffectSystem::EffectAim(const glm::vec3& Position) {
  return Spawn(MissileAim, "MissileAim", OnGround(Position), engine::Quaternion::Euler(270, 0, 0));
}
// The caller chooses the rotation here, but the height is still replaced by OnGround.
GameObject* EffectSystem::EffectAim(const glm::vec3& Position, const glm::quat& quaternion) {
  return Spawn(MissileAim, "MissileAim", OnGround(Position), quaternion);
}
GameObject* EffectSystem::EffectAim2(const glm::vec3& Position, const glm::quat& quaternion) {
  return Spawn(MissileAim2, "MissileAim2", OnGround(Position), quaternion);
}
GameObject* EffectSystem::EffectSmallLaserBallLight(const glm::vec3& Position) {
  return Spawn(SmallLaserBallLight, "SmallLaserBallLight", Position, kIdentity);
}
GameObject* EffectSystem::EffectSmallLaserBallBomb(const glm::vec3& Position) {
  return Spawn(SmallLaserBallBomb, "SmallLaserBallBomb", Position, kIdentity);
}
GameObject* EffectSystem::EffectBigLaserBallLight(const glm::vec3& Position) {
  return Spawn(BigLaserBallLight, "BigLaserBallLight", Position, kIdentity);
}
GameObject* EffectSystem::EffectBigLaserBallBomb(const glm::vec3& Position) {
  return Spawn(BigLaserBallBomb, "BigLaserBallBomb", Position, kIdentity);
}
GameObject* EffectSystem::EffectSmallRobotExplore(const glm::vec3& Position) {
  return Spawn(SmallRobotExplore, "SmallRobotExplore", Position, kIdentity);
}
GameObject* EffectSystem::EffectBigRobotExplore(const glm::vec3& Position) {
  return Spawn(BigRobotExplore, "BigRobotExplore", Position, kIdentity);
}
GameObject* EffectSystem::EffectManExplore(const glm::vec3& Position) {
  // Raised by one unit: (4, 0, 2) becomes (4, 1, 2).
  return Spawn(ManExplore, "ManExplore", Position + glm::vec3(0, 1, 0), kIdentity);
}
GameObject* EffectSystem::EffectBoardExplore(const glm::vec3& Position) {
  return Spawn(BoardExplore, "BoardExplore", Position, kIdentity);
}

// Any level other than 2 or 3, including 0 and negative values, gets the first aura. The aura
// becomes a child of trans, and a null trans does nothing.
void EffectSystem::BuffEffect(Transform* trans, int level) {
  if (level == 2)
    SpawnAttached(BuffLevel2, "BuffLevel2", trans, nullptr);
  else if (level == 3)
    SpawnAttached(BuffLevel3, "BuffLevel3", trans, nullptr);
  else
    SpawnAttached(BuffLevel1, "BuffLevel1", trans, nullptr);
}

GameObject* EffectSystem::EffectEnergy(const glm::vec3& Position) {
  return Spawn(Effect_Energy, "Effect_Energy", Position, kIdentity);
}
GameObject* EffectSystem::ProduceMoney(const glm::vec3& Position) {
  // Starts half a unit above the given point, as ProduceExp and ProduceHP do.
  return Spawn(Money, "Money", Position + glm::vec3(0, 0.5f, 0), kIdentity);
}
GameObject* EffectSystem::ProduceExp(const glm::vec3& Position) {
  return Spawn(Exp, "Exp", Position + glm::vec3(0, 0.5f, 0), kIdentity);
}
GameObject* EffectSystem::ProduceHP(const glm::vec3& Position) {
  return Spawn(Hp, "Hp", Position + glm::vec3(0, 0.5f, 0), kIdentity);
}
GameObject* EffectSystem::ProduceArrow(const glm::vec3& Position) {
  // The offset is added along the world axes and does not follow any object's rotation.
  return Spawn(Arrow, "Arrow", Position + glm::vec3(2, 1, 0), kIdentity);
}
GameObject* EffectSystem::MoneyEffect(Transform* tf) {
  return SpawnAttached(Money_Effect, "Money_Effect", tf, "Hud_collect_coin");
}
GameObject* EffectSystem::ExpEffect(Transform* tf) { return SpawnAttached(Exp_Effect, "Exp_Effect", tf, nullptr); }
GameObject* EffectSystem::WeaponEffect(Transform* tf) {
  // Shares its template with ExpEffect; only the sound differs.
  return SpawnAttached(Exp_Effect, "Exp_Effect", tf, "Hud_collect_weapon");
}
GameObject* EffectSystem::HPEffect(Transform* tf) {
  return SpawnAttached(Hp_Effect, "Hp_Effect", tf, "Hud_collect_medical");
}

// Scene data fills the fields by these strings. The pools and the cached instance are run-time
// state and stay out. A scene can replace the default MaxBlood, and EffectBlood then counts that
// same field down.
void EffectSystem::Reflect(engine::TypeInfo<EffectSystem>& t) {
  t.Field("prefabBlood", &EffectSystem::prefabBlood)
      .Field("prefabBloodDead", &EffectSystem::prefabBloodDead)
      .Field("prefabMetal", &EffectSystem::prefabMetal)
      .Field("prefabDust", &EffectSystem::prefabDust)
      .Field("RPGFire", &EffectSystem::RPGFire)
      .Field("BossFootDust", &EffectSystem::BossFootDust)
      .Field("BossBodyDust", &EffectSystem::BossBodyDust)
      .Field("BossLaserHit", &EffectSystem::BossLaserHit)
      .Field("MissileAim", &EffectSystem::MissileAim)
      .Field("MissileAim2", &EffectSystem::MissileAim2)
      .Field("SmallLaserBallLight", &EffectSystem::SmallLaserBallLight)
      .Field("BigLaserBallLight", &EffectSystem::BigLaserBallLight)
      .Field("SmallLaserBallBomb", &EffectSystem::SmallLaserBallBomb)
      .Field("BigLaserBallBomb", &EffectSystem::BigLaserBallBomb)
      .Field("SmallRobotExplore", &EffectSystem::SmallRobotExplore)
      .Field("BigRobotExplore", &EffectSystem::BigRobotExplore)
      .Field("ManExplore", &EffectSystem::ManExplore)
      .Field("BoardExplore", &EffectSystem::BoardExplore)
      .Field("NumberEffect", &EffectSystem::NumberEffect)
      .Field("NumberEffectS", &EffectSystem::NumberEffectS)
      .Field("BuffLevel1", &EffectSystem::BuffLevel1)
      .Field("BuffLevel2", &EffectSystem::BuffLevel2)
      .Field("BuffLevel3", &EffectSystem::BuffLevel3)
      .Field("Effect_Energy", &EffectSystem::Effect_Energy)
      .Field("Money", &EffectSystem::Money)
      .Field("Exp", &EffectSystem::Exp)
      .Field("Hp", &EffectSystem::Hp)
      .Field("Money_Effect", &EffectSystem::Money_Effect)
      .Field("Exp_Effect", &EffectSystem::Exp_Effect)
      .Field("Hp_Effect", &EffectSystem::Hp_Effect)
      .Field("Arrow", &EffectSystem::Arrow)
      .Field("MaxBlood", &EffectSystem::MaxBlood);
}
