#pragma once
// Sits on a soldier model and passes the take-off, roll and knife clip events on to the
// soldier's controller, as the named messages "BeginJumpUp", "BeginDodgeMove", "DodgeStop"
// and "Knife" on the controller's object.
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "soldier/core/ContralBase.h"

class AnimationPlayerAction : public engine::Component {
 public:
  void BeginJumpUp() { Relay("BeginJumpUp"); }
  void BeginDodgeMove() { Relay("BeginDodgeMove"); }
  void DodgeStop() { Relay("DodgeStop"); }
  void KnifeAction() { Relay("Knife"); }

  static void Reflect(engine::TypeInfo<AnimationPlayerAction>& t);

  engine::Ref<ContralBase> playerContral;  // the soldier's controller, set on the template

 private:
  void Relay(std::string_view method) const;
};
