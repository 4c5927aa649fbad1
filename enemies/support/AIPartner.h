#pragma once
// The brain of the allied soldier who runs along with the player. A simpler copy of the
// enemy AI's two event queues, without conditions or table scripts: one long run toward
// the player, reflex jumps over the ground ahead, and a turn toward the player every
// frame. Once killed, it hands its body back to the enemy pool when the death clip is over.
#include <array>
#include <memory>

#include "data/KRV_Queue.h"
#include "enemies/ai/AIScript.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Transform.h"
#include "soldier/controller/PlayerContral.h"
#include "soldier/core/PropertyBase.h"

class AIPartner : public engine::Component {
 public:
  enum class QueueIdex { ObjectEven = 0, AIAction = 1, Count = 2 };
  // Stored only; nothing depends on it.
  enum class PartnerState { IDLE = 0, FIGHT = 1, FOLLOW = 2 };

  static constexpr int kQueueCount = static_cast<int>(QueueIdex::Count);
  static constexpr float kStartRunTime = 100.0f;

  void Start() override;
  void Update() override;

  // One AI step with the frame time.
  void HandleObjectEvent(float deltaTime);
  // Applies the running event to the controller.
  void PlayAction();
  // Ground within 2 units ahead of the eye.
  bool IsObject() const;
  // RIGHT when the player is further right, else LEFT.
  ContralBase::ORIENT GetOrient() const;

  PartnerState State() const { return state; }
  void State(PartnerState value) { state = value; }
  void SetState(PartnerState /*m_state*/) {}
  void UpdateState() {}

  void AimdAtPlayer();
  bool IsInAttackDistance() const;
  bool IsFindPalyer() const;
  // Whether the partner moved less than 0.01 since the last call.
  bool IsStoped();

  void Enqueue(QueueIdex queue, ObjectEvent objectEvent);
  KRV_Queue<ObjectEvent>& Queue(QueueIdex queue) { return ActionQueue[static_cast<size_t>(queue)]; }

  static void Reflect(engine::TypeInfo<AIPartner>& t);

  engine::Ref<engine::Transform> target;
  engine::Ref<PropertyBase> property;
  float attackDistance = 5.0f;
  engine::Ref<PlayerContral> m_contral;
  engine::Ref<engine::Transform> EyeTransform;
  std::array<KRV_Queue<ObjectEvent>, kQueueCount> ActionQueue;
  std::unique_ptr<ObjectEvent> currentObjectEvent;
  QueueIdex currentQueueIdex = QueueIdex::AIAction;
  ContralBase::STATE_CONTRAL currentContralState = ContralBase::STATE_CONTRAL::NOTHING;
  PartnerState state = PartnerState::IDLE;
  glm::vec3 LastPosition{0.0f};

 private:
  // Whether the death clip (any clip of the body's model) still plays.
  bool PlaysAClip() const;
  // The run step of the running event: whether it is over.
  bool Finished(ObjectEvent& event, float deltaTime);
};
