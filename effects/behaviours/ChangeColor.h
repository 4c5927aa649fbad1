#pragma once
// A colour pulse of the object's own material between two colours, started by Open()
// (the health bar calls it when the player is hurt); it rests at ScourceColor.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class Material;
}

class ChangeColor : public engine::Component {
 public:
  engine::Color ScourceColor = engine::Color::White();
  engine::Color DirectColor = engine::Color::White();
  bool IsChange = false;
  float ChangeTime = 2.0f;
  int Circle = 1;
  float currentLerp = 0.0f;
  engine::Material* mat = nullptr;

  void Open();
  void Start() override;
  void Update() override;

  static void Reflect(engine::TypeInfo<ChangeColor>& t) {
    t.Field("ScourceColor", &ChangeColor::ScourceColor)
        .Field("DirectColor", &ChangeColor::DirectColor)
        .Field("IsChange", &ChangeColor::IsChange)
        .Field("ChangeTime", &ChangeColor::ChangeTime)
        .Field("Circle", &ChangeColor::Circle)
        .Field("currentLerp", &ChangeColor::currentLerp)
        .Message("Open", &ChangeColor::Open);
  }
};
