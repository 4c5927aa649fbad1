/*
 * Flies a bomb until something sets it off, then hands the damage over to its blast child. Trigger
 * contacts, solid contacts and the loss of its own hit points all lead to ArmBlast, which gives
 * the child a sphere and switches it on; the child's trigger does the hurting. The armed_ flag
 * keeps these paths from setting off a second blast. Start has to run first, because it finds the
 * child and the hit points.
 */
#include "soldier/projectiles/Bomb.h"

#include "audio/AudioSystem_KRV.h"
#include "data/GameMain.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "soldier/projectiles/BombPoint.h"

namespace {
constexpr const char* kDeathLine = "Bomb shot down: exploding";
}

const char* Bomb::AudioTypeName(ExploreAudioType type) {
  switch (type) {
    case ExploreAudioType::large:
      return "large";
    case ExploreAudioType::med:
      return "med";
    case ExploreAudioType::small:
      break;
  }
  return "small";
}

void Bomb::Start() {
  if (engine::Transform* point = transform().Find("BombPoint")) {
    m_BombPoint = engine::Ref<engine::Transform>(point);
    // The child stays off during the flight, so it cannot hurt anything before ArmBlast switches
    // it on.
    point->gameObject().SetActive(false);
  }
  propertyBase = engine::Ref<PropertyBase>(GetComponent<PropertyBase>());
}

void Bomb::Update() {
  flightTime_ += engine::Time::deltaTime();
  // The clock also runs on after arming, so a blast that touches nothing is removed by the same
  // limit.
  if (flightTime_ > kMaxFlightSeconds) {
    engine::Destroy(&gameObject());
    return;
  }
  if (propertyBase && propertyBase->IsDead()) ArmOnDeath();
  if (!OrientVelocity) return;
  if (auto* body = GetComponent<engine::Rigidbody>()) {
    const glm::vec3 velocity = body->velocity();
    // A zero velocity has no direction to look along, so a resting bomb keeps its last facing.
    if (velocity != glm::vec3(0.0f)) transform().LookAt(transform().position() + velocity);
  }
}

void Bomb::OnTriggerEnter(engine::Collider& other) {
  if (!FromShooter(other.gameObject())) ArmOnContact(BombRadius);
}

void Bomb::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.gameObject || !FromShooter(*collision.gameObject)) ArmOnContact(kCollisionBlastRadius);
}

// Hierarchy roots are compared, so touching a limb or a carried part of the shooter counts as
// touching him. Without a shooter the answer is false and each contact may set the bomb off.
bool Bomb::FromShooter(const engine::GameObject& other) const {
  if (!shooter) return false;
  const engine::GameObject& root = other.transform().root().gameObject();
  if (&root == &shooter->transform().root().gameObject()) return true;
  const Bomb* sister = root.GetComponent<Bomb>();
  return sister && sister->shooter == shooter;
}

void Bomb::ArmOnContact(float radius) {
  engine::Log::Info("Bullet Enter!");
  // Without a blast child a contact changes nothing; the bomb flies on until it is shot down or
  // its time runs out.
  if (armed_ || !m_BombPoint) return;
  // Arming comes before effect and sound: if no sphere can be added, armed_ stays false and a
  // later contact can try again.
  if (!ArmBlast(radius)) return;
  SpawnEffect();
  PlayExplosion();
}

void Bomb::ArmOnDeath() {
  if (armed_) return;
  engine::Log::Error(kDeathLine);
  PlayExplosion();
  SpawnEffect();
  // With no child to deal damage or remove the bomb, it shows its explosion and destroys itself.
  if (!m_BombPoint) {
    armed_ = true;
    engine::Destroy(&gameObject());
    engine::Log::Info(kDeathLine);
    return;
  }
  ArmBlast(kCollisionBlastRadius);
}

bool Bomb::ArmBlast(float radius) {
  engine::GameObject& point = m_BombPoint->gameObject();
  auto* sphere = point.AddComponent<engine::SphereCollider>();
  if (!sphere) return false;
  armed_ = true;
  if (auto* blast = point.GetComponent<BombPoint>())
    blast->hurtHp = hurtHp;
  else
    engine::Log::Error(gameObject().name() + ": BombPoint has no BombPoint component");
  sphere->SetCenter(glm::vec3(0.0f));
  sphere->SetRadius(radius);
  sphere->SetIsTrigger(true);
  // Comes last, so that damage, radius and trigger mode are in place before the blast can touch
  // anything.
  point.SetActive(true);
  return true;
}

void Bomb::SpawnEffect() {
  if (!effectPrefab) return;
  const glm::vec3 here = transform().position();
  engine::GameObject* player = GameMain::CurrentPlayer.get();
  // The effect is moved to the player's depth: a bomb at (5, 2, 1) with the player at z 0 explodes
  // at (5, 2, 0).
  const float z = player ? player->transform().position().z : here.z;
  engine::Instantiate(effectPrefab, glm::vec3(here.x, here.y, z), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void Bomb::PlayExplosion() {
  if (AudioSystem_KRV* relay = AudioSystem_KRV::Instance()) relay->ExploreAudio(AudioTypeName(audioType));
}

void Bomb::Reflect(engine::TypeInfo<Bomb>& t) {
  t.Field("m_BombPoint", &Bomb::m_BombPoint, "the blast child; found by name before the first frame")
      .Field("OrientVelocity", &Bomb::OrientVelocity, "turn to face the velocity each frame")
      .Field("effectPrefab", &Bomb::effectPrefab, "explosion effect template; may be absent")
      .Field("hurtHp", &Bomb::hurtHp, "blast damage")
      .Field("Hp", &Bomb::Hp, "unused")
      .Field("BombRadius", &Bomb::BombRadius, "blast radius after a trigger contact")
      .Field("audioType", &Bomb::audioType, "explosion sound class: small, med or large");
}
