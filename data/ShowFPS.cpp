#include "data/ShowFPS.h"

#include "engine/core/Time.h"
#include "engine/render/GUI.h"

void ShowFPS::Update() {
  const float dt = engine::Time::deltaTime();
  // A paused frame has no rate: keep the last one rather than smoothing in an infinity.
  if (dt <= 0.0f) return;
  m_fps = m_fps * 0.4f + (1.0f / dt) * 0.6f;
}

std::string ShowFPS::Text() const { return "fps:" + std::to_string(static_cast<int>(m_fps)); }

void ShowFPS::OnGUI() { engine::GUI::Label(engine::Rect(10, 5, 60, 30), Text()); }
