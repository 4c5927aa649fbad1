#include "levels/dash/ui/UILevel.h"

#include <string>

#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "screens/frame/ScreenTools.h"
#include "screens/hud/UIEndBroad.h"
#include "ui_toolkit/controls/VUIFade.h"
#include "ui_toolkit/gestures/GUIJoystick.h"
#include "ui_toolkit/input/VUIInputManager.h"

namespace {
constexpr float kHiddenBoardY = 10000.0f;
}  // namespace

void UILevel::Start() {
  engine::Time::SetTargetFrameRate(60);
  m_vui = VUI::Instance("VUI");
  if (m_vui) {
    m_vui->SetHandler(this);
  } else {
    engine::Log::Error(gameObject().name() + ": the scene has no UI root \"VUI\"");
  }
  if (engine::GameObject* fade = FindUI("VUIControl/Fade"))
    if (auto* vuiFade = fade->GetComponent<VUIFade>()) vuiFade->FadeIn();
  if (m_block) SetActiveRecursively(*m_block, false);
}

void UILevel::Update() {
  UpdateFSM(engine::Time::deltaTime());
  if (InputClose) return;
  isActive = true;
  if (!m_vui) return;
  for (const VUIInput& input : VUIInputManager::GetInput()) m_vui->HandleInput(input);
}

void UILevel::HandleEvent(VUIControl* control, int32_t eventType, float wparam, float lparam, engine::Object* data) {
  HandleEventFSM(control, eventType, wparam, lparam, data);
}

void UILevel::ShowEndBroad() {
  engine::Time::SetTimeScale(kEndBoardTimeScale);
  engine::GameObject* board = FindUI("VUIControl/EndBroad");
  if (!board) return;
  if (auto* endBroad = board->GetComponent<UIEndBroad>()) {
    endBroad->UpdateLabel();
  } else {
    engine::Log::Error("\"VUIControl/EndBroad\" carries no UIEndBroad; the run is not paid out");
  }
  MoveBoard("VUIControl/EndBroad", true);
}

void UILevel::HideEndBroad() {
  engine::Time::SetTimeScale(1.0f);
  MoveBoard("VUIControl/EndBroad", false);
}

void UILevel::ShowMissionComplete() {
  ResetButton();
  engine::GameObject* banner = FindUI("VUIControl/MISSION-COMPLETE");
  if (!banner) return;
  SetActiveRecursively(*banner, true);
  if (auto* clips = banner->GetComponent<engine::Animation>()) clips->Play("misson");
}

void UILevel::ShowBanner(std::string_view path) const {
  engine::GameObject* banner = FindUI(path);
  if (!banner) return;
  SetActiveRecursively(*banner, true);
  if (auto* clips = banner->GetComponent<engine::Animation>()) clips->Play();
}

void UILevel::ResetButton() {
  for (GUIJoystick* stick : gameObject().GetComponentsInChildren<GUIJoystick>()) stick->End();
  InputClose = true;
}

engine::GameObject* UILevel::FindUI(std::string_view path) const {
  engine::Transform* found = m_vui ? m_vui->transform().Find(path) : nullptr;
  if (!found) {
    engine::Log::Error(gameObject().name() + ": the UI has no \"" + std::string(path) + "\"");
    return nullptr;
  }
  return &found->gameObject();
}

void UILevel::MoveBoard(std::string_view path, bool shown) const {
  engine::GameObject* board = FindUI(path);
  if (!board) return;
  const float z = board->transform().localPosition().z;
  board->transform().SetLocalPosition({0.0f, shown ? 0.0f : kHiddenBoardY, z});
}

void UILevel::Reflect(engine::TypeInfo<UILevel>& t) {
  t.Base<UILevelFSM>()
      .Field("m_block", &UILevel::m_block, "full-screen cover that swallows touches while the level ends")
      .Field("InputClose", &UILevel::InputClose, "no touch is processed while set")
      .Field("isActive", &UILevel::isActive, "no input of this frame has steered the player yet");
}
