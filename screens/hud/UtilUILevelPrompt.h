#pragma once
// The HUD's prompt line: the waves left, the score or the distance of the current run,
// refreshed once every UpdateTime seconds. In the endless run it shows the distance.
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "ui_toolkit/text/VUILabel.h"

class UtilUILevelPrompt : public engine::Component {
 public:
  enum class Mode { Time = 0, Score = 1, Distance = 2 };

  engine::Ref<VUILabel> m_promptText;
  float UpdateTime = 1.0f;  // seconds between refreshes
  float CurrentTime = 0.0f;
  Mode mode = Mode::Score;
  int32_t CurrentNumber = 0;  // the number shown last

  void Start() override;
  void Update() override;

  static void Reflect(engine::TypeInfo<UtilUILevelPrompt>& t);

 private:
  void Show(const std::string& text);
};
