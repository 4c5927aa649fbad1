#pragma once
// The immediate-mode GUI of OnGUI: labels and buttons in rectangles measured in screen
// pixels from the top-left corner, drawn over every camera with a small built-in font.
// Each pass is recorded, so headless runs can see what was shown and inject clicks.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/GlDevice.h"

namespace engine {

class InputState;

struct GuiCall {
  enum class Kind { Label, Button } kind;
  Rect rect;
  std::string text;
  bool clicked = false;
};

class GUI {
 public:
  static void Label(const Rect& position, const std::string& text);
  // True in the pass in which a click (press and release inside) ends on the button.
  static bool Button(const Rect& position, const std::string& text);
  static Color color();
  static void SetColor(const Color& c);
};

// The GUI state of one world: the recorded calls of the last pass and pending clicks.
class GuiState {
 public:
  // Starts a pass: reads the mouse of this frame (screen height flips it to the top-left origin).
  void BeginPass(const InputState& input, int screenHeight);
  void EndPass();
  // The next pass treats this GUI point (pixels from the top left) as clicked.
  void InjectClick(glm::vec2 guiPoint) { injected_.push_back(guiPoint); }

  const std::vector<GuiCall>& calls() const { return lastCalls_; }
  // Triangles of the pass in GUI pixels (y down), for the device to draw.
  const std::vector<ImmediateVertex>& vertices() const { return vertices_; }
  bool inPass() const { return inPass_; }

  void Label(const Rect& r, const std::string& text);
  bool Button(const Rect& r, const std::string& text);
  Color color = Color::White();

 private:
  void AddBox(const Rect& r, const Color& c);
  void AddText(float x, float y, const std::string& text, const Color& c);
  bool Clicked(const Rect& r) const;

  bool inPass_ = false;
  std::vector<GuiCall> calls_, lastCalls_;
  std::vector<glm::vec2> injected_, active_;
  glm::vec2 pressAt_{-1.0f};
  bool pressed_ = false;
  bool releasedThisFrame_ = false;
  glm::vec2 releaseAt_{-1.0f};
  std::vector<ImmediateVertex> vertices_;
};

}  // namespace engine
