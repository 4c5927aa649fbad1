#pragma once
// A scripted trigger volume: an enemy soldier that walks into it gets its event at the
// front of his AI (it takes over from his script in his next AI step). After TriggerTime
// soldiers the trigger is gone. Robots and the player pass through unscripted.
#include "enemies/ai/AIScript.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Transform.h"

class AIEvent : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;

  static void Reflect(engine::TypeInfo<AIEvent>& t);

  int TriggerTime = 1;  // soldiers it still scripts
  ObjectEvent::EventType type = ObjectEvent::EventType::TIME;
  AIScript::AIActionDown actionDown = AIScript::AIActionDown::IDLE;
  float lastTime = 0.0f;
  engine::Ref<engine::Transform> nextPosition;

 private:
  bool spent_ = false;
};
