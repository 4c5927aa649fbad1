#pragma once
// The robot boss's laser ray, on its muzzle flare: a beam cast against the ground that
// sweeps from LaserRange x toward LaserRange y and starts again, with a stretched line, a
// hit flare and a flickering light. The line, the hit flare and the light sit beside or
// below the muzzle; it hides them at its start and switches its own object off a moment
// later. While it is open the beam hurts the player once each time it comes to lie across
// him.
#include <glm/glm.hpp>
#include <string>

#include "enemies/boss/BossData.h"
#include "enemies/boss/EnemyBossUnitHandle.h"
#include "engine/render/Light.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"

class EffectLaser : public engine::Component {
 public:
  static constexpr float kRayLength = 30.0f;

  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

  // Shows the muzzle flare, the line, the hit flare and the light.
  void OpenEffect();
  void SetOrient(EnemyBossUnitHandle::Orient orient);
  // One frame of the beam: advance the sweep, cast, place the line and flares, flicker.
  void CreateRay(const std::string& LayerName);

  static void Reflect(engine::TypeInfo<EffectLaser>& t);

  engine::Ref<engine::GameObject> LaserLine;
  engine::Ref<engine::GameObject> hitPoint;
  engine::Ref<engine::GameObject> lunchPoint;
  engine::Ref<engine::Light> m_light;
  glm::vec2 LightRange{2.0f, 5.0f};      // lowest and highest light intensity
  glm::vec2 LaserRange{190.0f, 260.0f};  // start and end angle of the sweep, degrees
  int orientInt = 1;                     // 1 facing left, -1 facing right
  float LastTime = 1.0f;                 // sweep seconds until the beam is first opened
  float speed = 0.0f;                    // degrees per second
  float CurrentAngle = 0.0f;             // degrees
  engine::Ref<BossData> bossData;
  bool Open = false;

 private:
  engine::Routine StartUp();
  bool HasParts() const { return LaserLine && hitPoint && lunchPoint && m_light; }
  // Hurts the player on the beam between `origin` and `end`, once per crossing.
  void HurtAlong(glm::vec3 origin, glm::vec3 end);

  bool m_onPlayer = false;  // the beam lay across the player in the last frame
};
