#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animation.h"

namespace engine {

void AnimationSystem::Add(Animation& animation) { animations_.emplace_back(&animation); }

void AnimationSystem::OnAnimate() {
  const float dt = world_.time().deltaTime;
  // By index and up to the count at the start: event receivers may create animated objects.
  const size_t count = animations_.size();
  for (size_t i = 0; i < count; ++i) {
    Animation* a = animations_[i].get();
    if (a && a->isActiveAndEnabled()) a->Advance(dt);
  }
  std::erase_if(animations_, [](const Ref<Animation>& r) { return !r; });
}

}  // namespace engine
