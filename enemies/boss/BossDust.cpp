/*
 * A foot's trigger contact hands the foot's own reference to a shared raise function, which fills
 * it when the spawner delivers dust; a filled reference turns later contacts into a replay.
 */
#include "enemies/boss/BossDust.h"

#include "effects/spawner/EffectSystem.h"
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"

namespace {
// The dust leans 243.38 degrees about x (a turn of -90 radians).
const glm::quat kDustTurn = engine::Quaternion::Euler(glm::degrees(-90.0f), 0.0f, 0.0f);
}  // namespace

void RaiseBossDust(engine::Component& holder, engine::Ref<engine::ParticleSystem>& dust, DustMaker make,
                   glm::vec3 position) {
  if (dust) {
    dust->Play();
    return;
  }
  // With no spawner, or when it makes nothing, the reference stays empty and the next contact
  // tries again.
  EffectSystem* effects = EffectSystem::Instance();
  if (!effects) return;
  engine::GameObject* made = (effects->*make)(position, kDustTurn);
  if (!made) return;
  dust = made->GetComponentInChildren<engine::ParticleSystem>();
  made->transform().SetParent(&holder.transform(), true);
}

void BossDustFoot::OnTriggerEnter(engine::Collider&) {
  RaiseBossDust(*this, particleSystem, &EffectSystem::EffectBossFootDust, transform().position());
}

void BossDustFoot::Reflect(engine::TypeInfo<BossDustFoot>& t) {
  t.Field("particleSystem", &BossDustFoot::particleSystem, "the foot's dust, made at the first contact");
}
