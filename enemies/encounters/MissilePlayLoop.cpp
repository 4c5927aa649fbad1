/*
 * Switches the object's "Fire" animation state to looping before playing it, and does nothing when
 * the animation or that state is absent.
 */
#include "enemies/encounters/MissilePlayLoop.h"

#include "engine/animation/Animation.h"
#include "engine/scene/GameObject.h"

void MissilePlayLoop::PlayMissileLoop() {
  auto* animation = GetComponent<engine::Animation>();
  if (!animation) return;
  engine::AnimationState* fire = animation->GetState("Fire");
  if (!fire) return;
  fire->SetWrapMode(engine::WrapMode::Loop);
  animation->Play("Fire");
}
