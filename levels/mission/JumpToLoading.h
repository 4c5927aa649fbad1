#pragma once
// The level-end trigger of every play scene: once started it keeps the play controls covered,
// shows the mission-complete banner when the chosen level counts as passed, and after its
// delay opens the end board of the scene's UI. Callers start it by setting isActive (after
// LastTime and the level's pass, when they change them); touching it passes the level and
// starts it. It is idle again once the board opened, ready for the next run.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"

class UILevel;

class JumpToLoading : public engine::Component {
 public:
  float LastTime = 3.0f;  // seconds of game time from the start to the end board
  float Current = 0.0f;   // seconds counted so far
  engine::Ref<UILevel> uiLevel;
  bool isActive = false;  // the countdown runs

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  static void Reflect(engine::TypeInfo<JumpToLoading>& t);

 private:
  // The chosen level is passed and the countdown starts.
  void Reached();
};
