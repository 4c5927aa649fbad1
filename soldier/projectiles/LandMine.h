#pragma once
// A land mine: warns once, then any trigger contact sets it off; only a body with hit
// points is hurt.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class LandMine : public engine::Component {
 public:
  enum class ExploreAudioType { small = 0, med = 1, large = 2 };

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

  static void Reflect(engine::TypeInfo<LandMine>& t);

  float hurtHp = 10.0f;
  ExploreAudioType audioType = ExploreAudioType::small;
};
