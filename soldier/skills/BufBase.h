#pragma once
// A timed boost of the player: charges, a duration, a cooldown counted from the start and
// an aura level. Subclasses apply their change in Active and restore fixed values in
// Deactive.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class PlayerProperty;

class BufBase : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  // Spends a charge and starts the skill; false (nothing changed) without charges or
  // while the cooldown runs.
  virtual bool Active();
  // Undoes the skill's change when the duration is over.
  virtual void Deactive() {}
  // Stops the timing without undoing anything.
  void Clear();

  static void Reflect(engine::TypeInfo<BufBase>& t);

  float LastTime = 1.0f;
  float CordDownTime = 2.0f;
  int Level = 1;
  float time_l = 0.0f;
  float time_c = 0.0f;
  bool isActive = false;
  int nums = 0;

 protected:
  // The current player's hit points, or null with a logged error naming the skill.
  PlayerProperty* CurrentPlayerProperty(const char* skill) const;
};
