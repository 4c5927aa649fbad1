#pragma once
// A building that is a breakable board: whole again each time it is handed out, it bursts
// on the first contact and disappears a moment later.
#include "engine/animation/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "levels/dash/DashBuilding.h"

class BoardScript : public DashBuilding {
 public:
  void OnEnable() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;
  // A board has no spawn points.
  void UpdateData(const DesignerData::BuildingGroupData&, int32_t) override {}

  static void Reflect(engine::TypeInfo<BoardScript>& t);

  bool IsExplore = true;
  engine::Ref<engine::Animation> aniamtionPlayer;
  float time = 0.0f;
  float Maxtime = 0.5f;
  bool ReadyToExplore = false;
  engine::Ref<engine::GameObject> BombObj;

 private:
  void Explore(bool withSound);
  void SetColliderEnabled(bool enabled);
};
