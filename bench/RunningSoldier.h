#pragma once
// The run's soldier beyond harm, held running to the right above the roofs (out of the gaps,
// shot at by whoever wakes), so that a benchmark's run goes on for as long as it measures and
// the stream lays buildings as in a run.
#include "engine/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "soldier/controller/PlayerContral.h"
#include "soldier/controller/PlayerProperty.h"

struct RunningSoldier {
  explicit RunningSoldier(engine::GameObject& soldier)
      : player(soldier),
        contral(soldier.GetComponent<PlayerContral>()),
        body(soldier.GetComponent<engine::Rigidbody>()) {
    auto* property = soldier.GetComponent<PlayerProperty>();
    property->MaxHP = property->CurrentHP = 1000000000;
  }
  // The hold for the frame about to be stepped.
  void Hold() {
    body->SetUseGravity(false);
    glm::vec3 at = player.transform().position();
    at.y = kHeight;
    player.transform().SetPosition(at);
    contral->SetStateContral(ContralBase::STATE_CONTRAL::RUN);
    contral->SetPlayerOrient(ContralBase::ORIENT::RIGHT);
  }

  static constexpr float kHeight = 16.0f;  // above the highest roof
  engine::GameObject& player;
  PlayerContral* contral;
  engine::Rigidbody* body;
};
