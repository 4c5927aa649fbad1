#pragma once
// A floating number label: rises, takes its colour every frame and, when its life is up,
// goes back to the spawner's pool of its kind.
#include <glm/glm.hpp>
#include <optional>
#include <string>

#include "effects/spawner/OptionalText.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "ui_toolkit/text/VUILabel.h"

class EffectLabel : public engine::Component {
 public:
  enum class TYPE { Normal = 0, Special = 1 };

  TYPE type = TYPE::Normal;
  engine::Ref<VUILabel> label;
  float speedUp = 1.0f;
  float speedFade = 0.02f;
  engine::Color color = engine::Color::White();
  std::optional<std::string> Text;
  glm::vec3 localScale{1.0f};
  float m_time = 1.0f;
  float MaxTime = 1.0f;

  void OnEnable() override;
  void Start() override;
  void Update() override;

  static void Reflect(engine::TypeInfo<EffectLabel>& t);
};
