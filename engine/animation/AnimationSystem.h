#pragma once
// The frame step of every Animation in a world: after the routines, before LateUpdate,
// each active component advances its states, writes its pose and sends its clip events.
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {

class Animation;

class AnimationSystem final : public EngineSystem {
 public:
  explicit AnimationSystem(World& world) : world_(world) {}

  void OnAnimate() override;
  // Called by each Animation when it wakes; destroyed ones drop out by themselves.
  void Add(Animation& animation);

 private:
  World& world_;
  std::vector<Ref<Animation>> animations_;
};

}  // namespace engine
