/*
 * Moves a label upwards while its life counts down, then recycles it by type. OnEnable refills the
 * life and the opacity on each switch-on, whereas Start looks the VUILabel up and sets its text.
 */
#include "effects/spawner/EffectLabel.h"

#include "effects/spawner/EffectSystem.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

void EffectLabel::OnEnable() {
  color.a = 1.0f;
  m_time = MaxTime;
}

void EffectLabel::Start() {
  label = engine::Ref<VUILabel>(GetComponent<VUILabel>());
  if (VUILabel* l = label.get(); l && Text) l->SetText(*Text);
  localScale = transform().localScale();
}

void EffectLabel::Update() {
  VUILabel* l = label.get();
  if (!l) return;
  float dt = engine::Time::deltaTime();
  transform().Translate(glm::vec3(0.0f, speedUp * dt, 0.0f));
  l->ChangeColor(color);
  m_time -= dt;
  // Exactly zero still counts as alive. Without a spawner the label stays active and tries again
  // on the next frame.
  if (m_time >= 0.0f) return;
  EffectSystem* system = EffectSystem::Instance();
  if (!system) return;
  if (type == TYPE::Special)
    system->RecycleNumberS(&gameObject());
  else
    system->RecycleNumber(&gameObject());
}

void EffectLabel::Reflect(engine::TypeInfo<EffectLabel>& t) {
  t.Field("type", &EffectLabel::type)
      .Field("speedUp", &EffectLabel::speedUp)
      .Field("speedFade", &EffectLabel::speedFade)
      .Field("color", &EffectLabel::color)
      .Field("Text", &EffectLabel::Text)
      .Field("m_time", &EffectLabel::m_time)
      .Field("MaxTime", &EffectLabel::MaxTime);
}
