/*
 * Fills a UIManager with two click buttons and an image, then serves as its event handler. Start
 * wires the controls, Update hands the frame's touches to the manager, and what the controls post
 * comes back through HandleEvent, which logs it. Update also keeps the two running sums that
 * FpsText divides for the label OnGUI draws.
 */
#include "legacy_ui/tools/Test2DUI.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/GUI.h"
#include "legacy_ui/tools/ToolSupport.h"

namespace {
std::shared_ptr<UIClickButton> ClickButton(int id, const engine::Rect& rect, std::shared_ptr<engine::Material> material,
                                           const engine::Rect& texture) {
  auto button = std::make_shared<UIClickButton>();
  button->SetId(id);
  button->SetRect(rect);
  // The three states share one window of the texture, so a state change swaps sprites but not the
  // picture.
  for (UIButtonBase::State state : {UIButtonBase::Normal, UIButtonBase::Pressed, UIButtonBase::Disabled})
    button->SetTexture(state, material, texture);
  return button;
}
}  // namespace

void Test2DUI::Start() {
  if (!m_UIManager) {
    engine::Log::Error("Test2DUI: no m_UIManager set; the screen shows nothing");
    return;
  }
  legacy_ui::CheckMaterialCount("Test2DUI", m_Material, 2);
  m_UIManager->SetUIHandler(this);
  m_click_button01 =
      ClickButton(ClickButton01, {445, 5, 27, 178}, legacy_ui::MaterialAt(m_Material, 0), {0, 0, 27, 178});
  // Add only sets the parent and stores the control, so this works whether or not the manager has
  // started.
  m_UIManager->Add(m_click_button01);
  m_push_button01 = ClickButton(PushButton01, {5, 5, 84, 84}, legacy_ui::MaterialAt(m_Material, 1), {27, 47, 84, 84});
  m_UIManager->Add(m_push_button01);
  m_image01 = std::make_shared<UIImage>();
  m_image01->SetId(Image01);
  // SetRect is not virtual: called on a UIImage it also centres the sprite, here at (190.5,
  // 293.5).
  m_image01->SetRect({5, 270, 371, 47});
  m_image01->SetTexture(legacy_ui::MaterialAt(m_Material, 1), {27, 0, 371, 47});
  m_UIManager->Add(m_image01);
}

void Test2DUI::Update() {
  m_TotalTime += engine::Time::deltaTime();
  ++m_TotalFrame;
  if (!m_UIManager) return;
  for (const engine::Touch& touch : engine::Input::touches()) m_UIManager->HandleInput(touch);
}

std::string Test2DUI::FpsText() const {
  // 120 frames over 2 seconds give "FPS 60"; as a mean since start it reacts slowly to a late
  // stall.
  const float fps = m_TotalTime > 0.0f ? static_cast<float>(m_TotalFrame) / m_TotalTime : 0.0f;
  return "FPS " + legacy_ui::FloatText(fps);
}

void Test2DUI::OnGUI() { engine::GUI::Label({5, 50, 100, 30}, FpsText()); }

void Test2DUI::HandleEvent(UIControl& control, int command, float wparam, float lparam) {
  if (control.Id() == Move01) return;
  engine::Log::Info("event, id:" + std::to_string(control.Id()) + " command:" + std::to_string(command) +
                    " wparam:" + legacy_ui::FloatText(wparam) + " lparam:" + legacy_ui::FloatText(lparam));
}

void Test2DUI::Reflect(engine::TypeInfo<Test2DUI>& t) {
  t.Field("m_UIManager", &Test2DUI::m_UIManager, "the legacy UI manager the screen's controls go to")
      .Field("m_Material", &Test2DUI::m_Material,
             "0: the tall button's texture (27 x 178 at the top left); 1: the square button and the banner");
}
