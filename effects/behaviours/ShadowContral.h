#pragma once
// Feeds a soldier's blob-shadow material: which side he fires to ("_Direction") and how
// high he is above the ground ("_GroundHigh").
#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "soldier/core/ContralBase.h"

class ShadowContral : public engine::Component {
 public:
  float GroundY = 0.0f;
  float Scale = 1.0f;
  std::shared_ptr<engine::Material> ShadowMaterial;
  std::string directStr = "_Direction";
  std::string groundHighStr = "_GroundHigh";
  // The soldier followed: the scene's choice, else the body controller on this object.
  engine::Ref<ContralBase> playerContral;

  void Start() override;
  void Update() override;

  void SetGroundHight(float value) { SetHigh(value); }
  void SetOrinet(int value) { SetOrient(static_cast<ContralBase::ORIENT>(value)); }
  void SetHigh(float hight);
  // Other orientations (middle, reload, knife, nothing) keep the shadow's last side.
  void SetOrient(ContralBase::ORIENT orient);

  static void Reflect(engine::TypeInfo<ShadowContral>& t) {
    t.Field("GroundY", &ShadowContral::GroundY)
        .Field("Scale", &ShadowContral::Scale)
        .Field("ShadowMaterial", &ShadowContral::ShadowMaterial)
        .Field("directStr", &ShadowContral::directStr)
        .Field("groundHighStr", &ShadowContral::groundHighStr)
        .Field("playerContral", &ShadowContral::playerContral);
  }
};
