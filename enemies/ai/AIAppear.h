#pragma once
// The dormancy proxy of an enemy: an invisible companion left at the enemy's place that
// switches the enemy on when the player comes near and off again once the enemy has left
// the camera's view, so that sleeping enemies cost nothing but this check.
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"

class AIAppear : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  // The enemy's x strictly inside the scene camera's visible range.
  bool IsInCamera() const;
  // Moves the proxy to the player.
  void OnEnbale();

  static void Reflect(engine::TypeInfo<AIAppear>& t);

  float appearDistance = 5.0f;
  engine::Ref<engine::GameObject> AppearObject;
  engine::Ref<engine::GameObject> Player;

 private:
  engine::Routine StartUp();
};
