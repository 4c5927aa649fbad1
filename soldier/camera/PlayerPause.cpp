/*
 * Switches both walls together and mirrors the lock on the scene camera, when there is one, as an
 * x range and a flag. The walls work without a camera.
 */
#include "soldier/camera/PlayerPause.h"

#include "data/GameMain.h"
#include "engine/scene/Transform.h"
#include "soldier/camera/CameraContral.h"

void PlayerPause::LockCamera() {
  if (!LeftBarrier || !RightBarrier) return;
  LeftBarrier->SetEnabled(true);
  RightBarrier->SetEnabled(true);
  if (CameraContral* camera = GameMain::cameraContral.get()) {
    camera->LimitedRange = glm::vec2(LeftBarrier->transform().position().x, RightBarrier->transform().position().x);
    camera->Islimited = true;
  }
}

void PlayerPause::UnLockCamera() {
  if (!LeftBarrier || !RightBarrier) return;
  LeftBarrier->SetEnabled(false);
  RightBarrier->SetEnabled(false);
  // Only the flag is cleared; LimitedRange keeps the last span, so it counts only while Islimited
  // is set.
  if (CameraContral* camera = GameMain::cameraContral.get()) camera->Islimited = false;
}

void PlayerPause::Reflect(engine::TypeInfo<PlayerPause>& t) {
  t.Field("LeftBarrier", &PlayerPause::LeftBarrier, "the left wall")
      .Field("RightBarrier", &PlayerPause::RightBarrier, "the right wall");
}
