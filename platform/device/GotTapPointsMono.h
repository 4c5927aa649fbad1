#pragma once
// Receives the offer wall's callback: the points the player earned in partner offers
// become crystals in the save. The offer wall's plug-in sends the named message
// "GotTapPoints" with the points to the object that carries this component.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class GotTapPointsMono : public engine::Component {
 public:
  // More points than this in one callback is no offer the wall can pay; such a call is
  // taken for a fault and ignored.
  static constexpr int kMaxTapPoints = 100000;

  void GotTapPoints(int tapPoints);

  static void Reflect(engine::TypeInfo<GotTapPointsMono>& t);
};
