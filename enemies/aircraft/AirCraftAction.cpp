/*
 * Plays a two-step action list, the flight and then the stop, and keeps the enemy's AI switched
 * off until the list has run out. Start queues the steps and Update plays them; between them the
 * body coasts at the velocity it was given.
 */
#include "enemies/aircraft/AirCraftAction.h"

#include "enemies/aircraft/BodyVelocity.h"

void AirCraftAction::Start() {
  m_AIInitial = GetComponent<AIInitial>();
  AddPositionDelegate(0.1f);
  AddStopDelegate(cost_time);
}

void AirCraftAction::Update() {
  // Tested each frame, so an entry added after the flight switches the AI off again until it has
  // been played.
  if (actionList.actionIndex >= static_cast<int>(actionList.actionList.size())) {
    if (m_AIInitial) m_AIInitial->SetEnabled(true);
    return;
  }
  if (m_AIInitial) m_AIInitial->SetEnabled(false);
  actionList.Update();
}

void AirCraftAction::AddPositionDelegate(float time) {
  actionList.actionList.emplace_back(time, GotoNextPositionDelegate());
}

void AirCraftAction::AddStopDelegate(float time) { actionList.actionList.emplace_back(time, StopPositionDelegate()); }

// A flight of no time is a jump straight to the appear position.
MonoScriptDelegate AirCraftAction::GotoNextPositionDelegate() {
  return [this] {
    // Measured when the step runs, not when it is queued: 10 units to go with cost_time 2 gives 5
    // units per second.
    const glm::vec3 way = AppearPosition - transform().position();
    if (cost_time > 0.0f)
      SetBodyVelocity(*this, way / cost_time);
    else
      transform().SetPosition(AppearPosition);
  };
}

MonoScriptDelegate AirCraftAction::StopPositionDelegate() {
  return [this] { SetBodyVelocity(*this, glm::vec3(0.0f)); };
}

void AirCraftAction::Reflect(engine::TypeInfo<AirCraftAction>& t) {
  t.Field("m_AIInitial", &AirCraftAction::m_AIInitial, "the enemy's AI set-up, found at start")
      .Field("cost_time", &AirCraftAction::cost_time, "seconds the flight to the appear position takes")
      .Field("left_time", &AirCraftAction::left_time, "not read")
      .Field("AppearPosition", &AirCraftAction::AppearPosition, "where the enemy flies to");
}
