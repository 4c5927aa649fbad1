#pragma once
// Developer overlay: a smoothed frame rate in the top left corner of the screen.
#include <string>

#include "engine/scene/Component.h"

class ShowFPS : public engine::Component {
 public:
  void Update() override;
  // Draws the label at x 10, y 5 (pixels from the top left), 60 by 30.
  void OnGUI() override;

  // The label text, "fps:" and the smoothed rate cut to an integer.
  std::string Text() const;

  float m_fps = 0.0f;
};
