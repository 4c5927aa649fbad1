#pragma once
// Life of an effect object or a timed banner: plays its sound each time it is switched on
// and switches itself off when its time is up. An effect that the spawner made for a single
// showing and that nobody keeps (no handle to it) is destroyed at that point, so such
// effects never pile up in a long run; one that a caller keeps stays, switched off, for the
// caller to show again.
#include <optional>
#include <string>

#include "effects/spawner/OptionalText.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class EffectLive : public engine::Component {
 public:
  float time = 1.0f;
  float m_time = 1.0f;
  std::optional<std::string> AudioName;

  void OnEnable() override;
  void Update() override;

  // Set by the spawner on effects it made for one showing; they go once nobody keeps them.
  void MarkOneShot() { oneShot_ = true; }
  bool oneShot() const { return oneShot_; }

  static void Reflect(engine::TypeInfo<EffectLive>& t);

 protected:
  // Counts the frame down; true once the life has run out.
  bool CountDown();

 private:
  bool oneShot_ = false;
};
