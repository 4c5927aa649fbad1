/*
 * Wires a UI root together and passes touches down into its control tree. Awake finds or creates
 * the camera, control and mesh modules, and Start sets them up from the root's fields. HandleInput
 * then converts a touch through the UI camera and offers it to the tree, while OnEnable and
 * OnDisable keep a modal root's claim on the touches.
 */
#include "ui_toolkit/input/VUI.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/resources/Application.h"
#include "ui_toolkit/input/VUIInputManager.h"

VUI* VUI::Instance(std::string_view name) {
  engine::GameObject* go = engine::GameObject::Find(name);
  return go ? go->GetComponent<VUI>() : nullptr;
}

void VUI::Awake() {
  // Whole units keep the UI's pixel snapping exact.
  const glm::vec3 p = transform().position();
  transform().SetPosition({std::trunc(p.x), std::trunc(p.y), std::trunc(p.z)});
  transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  transform().SetLocalScale(glm::vec3(1.0f));
  vuiCamera = GetModule<VUICamera>("VUICamera");
  vuiControlManager = GetModule<VUIControlManager>("VUIControl");
  vuiMeshManager = GetModule<VUIMeshManager>("VUIControl");
}

void VUI::OnEnable() {
  if (modal) VUIInputManager::AddModalRoot(*this);
}

// Removal runs whatever modal says now, so clearing the flag while active leaves no stale claim;
// for a root that was not registered it changes nothing.
void VUI::OnDisable() { VUIInputManager::RemoveModalRoot(*this); }

void VUI::Start() {
  if (vuiCamera) vuiCamera->Initialize(landscape, layer, depth);
  if (vuiControlManager) vuiControlManager->Initialize();
  if (vuiMeshManager) vuiMeshManager->Initialize(layer);
}

void VUI::SetHandler(VUIHandler* handler) {
  if (vuiControlManager) vuiControlManager->SetHandler(handler);
}

std::optional<glm::vec2> VUI::ToUIUnits(glm::vec2 devicePixels) {
  engine::Camera* cam = vuiCamera ? vuiCamera->camera() : nullptr;
  if (!cam) return std::nullopt;
  // The view is orthographic and unrotated, so the depth chosen does not affect x and y.
  const glm::vec3 p = cam->ScreenToWorldPoint({devicePixels.x, devicePixels.y, cam->nearClipPlane});
  return glm::vec2(p.x, p.y);
}

bool VUI::HandleInput(VUIInput input) {
  if (!vuiControlManager || VUIInputManager::TouchesTakenFrom(*this)) return false;
  const std::optional<glm::vec2> p = ToUIUnits(input.position);
  if (!p) return false;
  return vuiControlManager->HandleInput({input.fingerId, input.inputType, *p});
}

bool VUI::HandleKeyboard(engine::KeyCode key, float x, float y) {
  const bool down = engine::Input::GetKeyDown(key);
  if (!down && !engine::Input::GetKeyUp(key)) return false;
  return HandleInput({static_cast<int32_t>(key), down ? VUIInputType::Began : VUIInputType::Ended, {x, y}});
}

bool VUI::IsRetina() {
  const int w = engine::Screen::width(), h = engine::Screen::height();
  // 1024 x 600 fails both tests: its short side is under 640.
  return (w >= 960 && h >= 640) || (w >= 640 && h >= 960);
}
