/*
 * Collects the labels and buttons of one GUI pass as coloured triangles and a call record.
 * BeginPass clears the last pass and works out the clicks, the GUI calls append geometry and test
 * those clicks, and EndPass publishes the record. The static GUI functions forward to the current
 * RenderSystem's GuiState.
 */
#include "engine/render/GUI.h"

#include <stb/stb_easy_font.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {
constexpr float kFontScale = 2.0f;  // the built-in font is 7 pixels high; doubled it reads well at 960x640
constexpr float kLineHeight = 12.0f * kFontScale;

// Returns null after logging when no pass is open, so callers draw nothing.
GuiState* Pass(const char* what) {
  RenderSystem* rs = RenderSystem::Current();
  if (!rs || !rs->gui().inPass()) {
    Log::Error(std::string("GUI.") + what + " called outside OnGUI");
    return nullptr;
  }
  return &rs->gui();
}
}  // namespace

void GUI::Label(const Rect& r, const std::string& text) {
  if (auto* g = Pass("Label")) g->Label(r, text);
}
bool GUI::Button(const Rect& r, const std::string& text) {
  auto* g = Pass("Button");
  return g && g->Button(r, text);
}
Color GUI::color() {
  RenderSystem* rs = RenderSystem::Current();
  return rs ? rs->gui().color : Color::White();
}
void GUI::SetColor(const Color& c) {
  if (RenderSystem* rs = RenderSystem::Current()) rs->gui().color = c;
}

void GuiState::BeginPass(const InputState& input, int screenHeight) {
  inPass_ = true;
  calls_.clear();
  vertices_.clear();
  // Clicks injected during a pass wait for the next one. The clear is needed because a moved-from
  // vector has unspecified contents.
  active_ = std::move(injected_);
  injected_.clear();
  glm::vec2 m = input.mousePosition();
  // With height 640, mouse y 600 becomes 40 from the top.
  glm::vec2 gui(m.x, static_cast<float>(screenHeight) - m.y);
  releasedThisFrame_ = false;
  if (input.GetMouseButtonDown(0)) {
    pressed_ = true;
    pressAt_ = gui;
  }
  // Tested after the press, so a press and release within one frame still count as a click.
  if (input.GetMouseButtonUp(0) && pressed_) {
    pressed_ = false;
    releasedThisFrame_ = true;
    releaseAt_ = gui;
  }
}

void GuiState::EndPass() {
  inPass_ = false;
  // calls() keeps showing the last finished pass while a new one is being filled.
  lastCalls_ = calls_;
}

bool GuiState::Clicked(const Rect& r) const {
  for (auto& p : active_)
    if (r.Contains(p)) return true;
  // Dragging on or off the button does not count.
  return releasedThisFrame_ && r.Contains(pressAt_) && r.Contains(releaseAt_);
}

void GuiState::AddBox(const Rect& r, const Color& c) {
  glm::vec3 a(r.xMin(), r.yMin(), 0), b(r.xMax(), r.yMin(), 0), cc(r.xMax(), r.yMax(), 0), d(r.xMin(), r.yMax(), 0);
  for (auto& p : {a, b, cc, a, cc, d}) vertices_.push_back({p, {0, 0}, c});
}

void GuiState::AddText(float x, float y, const std::string& text, const Color& c) {
  // stb_easy_font writes 4 vertices of 16 bytes per quad; about 270 bytes per character.
  std::vector<char> buffer(text.size() * 300 + 64);
  int quads = stb_easy_font_print(0, 0, const_cast<char*>(text.c_str()), nullptr, buffer.data(),
                                  static_cast<int>(buffer.size()));
  auto corner = [&](int q, int k) {
    // Quad 1, corner 2 is vertex 6, at byte 96.
    const float* f = reinterpret_cast<const float*>(buffer.data() + (q * 4 + k) * 16);
    return glm::vec3(x + f[0] * kFontScale, y + f[1] * kFontScale, 0);
  };
  for (int q = 0; q < quads; ++q)
    for (int k : {0, 1, 2, 0, 2, 3}) vertices_.push_back({corner(q, k), {0, 0}, c});
}

void GuiState::Label(const Rect& r, const std::string& text) {
  calls_.push_back({GuiCall::Kind::Label, r, text, false});
  AddText(r.x + 2, r.y + 2, text, color);
}

bool GuiState::Button(const Rect& r, const std::string& text) {
  bool clicked = Clicked(r);
  calls_.push_back({GuiCall::Kind::Button, r, text, clicked});
  // Added before the text so the text lies on top.
  AddBox(r, Color(0.1f, 0.1f, 0.1f, 0.75f) * color);
  float w = static_cast<float>(stb_easy_font_width(const_cast<char*>(text.c_str()))) * kFontScale;
  // In a 200 by 40 button, text 60 wide starts 70 in and 12 down.
  AddText(r.x + (r.width - w) * 0.5f, r.y + (r.height - kLineHeight) * 0.5f + 4, text, color);
  return clicked;
}

}  // namespace engine
