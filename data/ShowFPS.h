#pragma once
// Developer overlay: a smoothed frame rate in the top left corner of the screen.
#include <string>

#include "engine/scene/Component.h"

class ShowFPS : public engine::Component {
 public:
  void Update() override;

  // The label text, "fps:" and the smoothed rate cut to an integer.
  std::string Text() const;

  float m_fps = 0.0f;
};
