#pragma once
// Flies a flying enemy to where it appears over a fixed time before its AI may start: the
// enemy's AIInitial (switched off in its template) is held off until the flight is over.
#include <glm/glm.hpp>

#include "enemies/ai/AIInitial.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "soldier/script/ActionListBase.h"

class AirCraftAction : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  void AddPositionDelegate(float time);
  void AddStopDelegate(float time);
  // Heads for the appear position at the speed that gets there in cost_time.
  MonoScriptDelegate GotoNextPositionDelegate();
  MonoScriptDelegate StopPositionDelegate();

  static void Reflect(engine::TypeInfo<AirCraftAction>& t);

  ActionListBase actionList;
  engine::Ref<AIInitial> m_AIInitial;
  float cost_time = 2.0f;
  float left_time = 10.0f;
  glm::vec3 AppearPosition{0.0f};
};
