/*
 * Adds up frame time and, once UpdateTime is reached, reads the current run's record and writes
 * the text for the present mode. Start switches a Dash level to distance; other levels keep the
 * mode already set.
 */
#include "screens/hud/UtilUILevelPrompt.h"

#include <string>

#include "data/DataCenter.h"
#include "engine/core/Time.h"

namespace {
constexpr int kWaves = 20;
}  // namespace

void UtilUILevelPrompt::Start() {
  if (DataCenter::State().GetLevelInfo()->mode != LevelMode::Dash) return;
  mode = Mode::Distance;
  // Written at once, because the first refresh comes only after UpdateTime seconds.
  Show("0M");
}

void UtilUILevelPrompt::Update() {
  CurrentTime += engine::Time::deltaTime();
  if (CurrentTime < UpdateTime) return;
  // Set to zero rather than reduced by UpdateTime, so one long frame causes a single refresh and
  // not several in a row.
  CurrentTime = 0.0f;
  const DataState::MissionTempData& run = DataCenter::State().m_missionTempData;
  switch (mode) {
    case Mode::Time:
      // With run.wave at 3 the line reads "17/20".
      CurrentNumber = kWaves - run.wave;
      Show(std::to_string(CurrentNumber) + "/" + std::to_string(kWaves));
      break;
    case Mode::Distance:
      Show(run.distance <= 0 ? "0M" : std::to_string(run.distance) + "M");
      break;
    case Mode::Score:
      // CurrentNumber starts at 0, so a score of 0 writes nothing and the label keeps its scene
      // text until the score changes.
      if (run.Score != CurrentNumber) {
        CurrentNumber = run.Score;
        Show(std::to_string(CurrentNumber));
      }
      break;
  }
}

void UtilUILevelPrompt::Show(const std::string& text) {
  if (m_promptText) m_promptText->SetText(text);
}

void UtilUILevelPrompt::Reflect(engine::TypeInfo<UtilUILevelPrompt>& t) {
  t.Field("m_promptText", &UtilUILevelPrompt::m_promptText, "the prompt's label")
      .Field("UpdateTime", &UtilUILevelPrompt::UpdateTime, "seconds between refreshes")
      .Field("CurrentTime", &UtilUILevelPrompt::CurrentTime, "seconds since the last refresh")
      .Field("mode", &UtilUILevelPrompt::mode, "what the line shows: Time (waves left), Score or Distance")
      .Field("CurrentNumber", &UtilUILevelPrompt::CurrentNumber, "the number shown last");
}
