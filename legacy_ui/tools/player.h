#pragma once
// The animation-preview character of the developer scenes: digit keys (or the primary mouse
// button) play attack clips, W, S, A and D walk it with their run clips, and the mouse orbits
// the preview camera around an aim point. Enemies set on it play a hurt clip when an attack
// lands (OnHit, sent by the attack clips' events).
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Transform.h"

class player : public engine::Component {
 public:
  void Start() override;
  void Update() override;
  void OnHit();

  static void Reflect(engine::TypeInfo<player>& t);

  std::vector<engine::Ref<engine::GameObject>> enemyObj;
  std::vector<engine::KeyCode> keys_Attack{engine::KeyCode::Alpha1, engine::KeyCode::Alpha2, engine::KeyCode::Alpha3};
  int index = 0;
  std::vector<std::shared_ptr<engine::AnimationClip>> animations_Attack;
  std::vector<std::shared_ptr<engine::AnimationClip>> animations_Hurt;
  bool thirdPersonView = false;
  // Forward, back, left, right.
  std::vector<engine::KeyCode> keys_Move{engine::KeyCode::W, engine::KeyCode::S, engine::KeyCode::A,
                                         engine::KeyCode::D};
  std::shared_ptr<engine::AnimationClip> animations_Idle;
  std::vector<std::shared_ptr<engine::AnimationClip>> animations_Run;
  float runSpeed = 0.2f;
  glm::vec2 moveDirectionN{0.0f, 1.0f};
  engine::Ref<engine::Transform> cameraAimTrs;
  engine::Ref<engine::Camera> cmr;
  float mouseMoveSensitivity = 6.0f;
  float cmrToPlayerDis = 0.0f;

 private:
  void Attack(size_t i);
  void CrossFade(const std::shared_ptr<engine::AnimationClip>& clip);
  void TurnCamera();
};
