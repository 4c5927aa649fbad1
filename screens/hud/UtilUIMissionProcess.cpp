/*
 * Places markers on a progress bar by mapping a world x within Range onto 0 to LengthBK UI units.
 * Initial sets the boss and player markers once; Update then moves the player's marker from the
 * current player's position. Both go through SetPoint, so Range and LengthBK must be set before
 * Initial runs.
 */
#include "screens/hud/UtilUIMissionProcess.h"

#include <algorithm>

#include "data/DataCenter.h"
#include "data/GameMain.h"
#include "engine/scene/Transform.h"
#include "screens/frame/ScreenTools.h"

void UtilUIMissionProcess::Initial(const std::vector<float>& /*pausePositions*/, float bossPosition,
                                   float playerPosition) {
  const LevelMode mode = DataCenter::State().GetLevelInfo()->mode;
  if (mode == LevelMode::Survive2 || mode == LevelMode::Defence2) {
    // SetPoint ignores a null marker, so BossPoint needs no check here.
    SetPoint(BossPoint.get(), bossPosition);
    if (EndPoint) SetActiveRecursively(*EndPoint, false);
  } else if (BossPoint) {
    BossPoint->SetActive(false);
  }
  SetPoint(PlayerPoint.get(), playerPosition);
}

void UtilUIMissionProcess::SetPoint(engine::GameObject* marker, float x) const {
  if (!marker) return;
  // A range without width has nowhere to put a marker but its start.
  const float width = Range.y - Range.x;
  // With Range 0 to 200 and LengthBK 120, x = 50 gives a share of 0.25 and a local x of 30; x =
  // 250 is clamped and lands at 120.
  const float share = width > 0.0f ? (std::clamp(x, Range.x, Range.y) - Range.x) / width : 0.0f;
  glm::vec3 p = marker->transform().localPosition();
  p.x = share * static_cast<float>(LengthBK);
  marker->transform().SetLocalPosition(p);
}

void UtilUIMissionProcess::Update() {
  if (GameMain::CurrentPlayer) SetPoint(PlayerPoint.get(), GameMain::CurrentPlayer->transform().position().x);
}

void UtilUIMissionProcess::Reflect(engine::TypeInfo<UtilUIMissionProcess>& t) {
  t.Field("PlayerPoint", &UtilUIMissionProcess::PlayerPoint, "the player's marker on the bar")
      .Field("BossPoint", &UtilUIMissionProcess::BossPoint, "the boss's marker")
      .Field("EndPoint", &UtilUIMissionProcess::EndPoint, "the marker of the stretch's end")
      .Field("LengthBK", &UtilUIMissionProcess::LengthBK, "the bar's length in UI units")
      .Field("Range", &UtilUIMissionProcess::Range, "the world x range the bar spans: start, end");
}
