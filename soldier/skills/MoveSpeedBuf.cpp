/*
 * Passes a speed factor to the player's controller at the start and 1 at the end. The default
 * MoveSpeedRate of 1 leaves the speed unchanged.
 */
#include "soldier/skills/MoveSpeedBuf.h"

#include "data/GameMain.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "soldier/controller/PlayerContral.h"

void MoveSpeedBuf::Start() {
  BufBase::Start();
  playerContral = engine::Ref<PlayerContral>(
      GameMain::CurrentPlayer ? GameMain::CurrentPlayer->GetComponent<PlayerContral>() : nullptr);
  if (!playerContral) engine::Log::Error("MoveSpeedBuf: the current player has no PlayerContral");
  // Comes last: BufBase::Start would wipe the timing just set, and the controller must be bound to
  // receive the rate. With nums at 0 this call does nothing.
  Active();
}

bool MoveSpeedBuf::Active() {
  if (!BufBase::Active()) return false;
  engine::Log::Info("Active");
  if (playerContral) playerContral->SetMoveSpeedRate(MoveSpeedRate);
  return true;
}

void MoveSpeedBuf::Deactive() {
  engine::Log::Info("Deactive");
  if (playerContral) playerContral->SetMoveSpeedRate(1.0f);
}

void MoveSpeedBuf::Reflect(engine::TypeInfo<MoveSpeedBuf>& t) {
  t.Base<BufBase>()
      .Field("playerContral", &MoveSpeedBuf::playerContral, "the player's controller")
      .Field("MoveSpeedRate", &MoveSpeedBuf::MoveSpeedRate, "run-speed factor while running");
}
