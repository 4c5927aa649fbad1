/*
 * Connects a list of controls to a batched mesh, a camera and one event handler. Touches enter
 * through HandleInput and go to the controls, whose events return through SendEvent to the
 * handler. Once a frame LateUpdate empties the mesh, lets the controls queue their sprites through
 * DrawSprite, and then has the mesh finish the batch. Start creates the mesh and camera, and until
 * then nothing is drawn.
 */
#include "legacy_ui/ui/UIManager.h"

#include <algorithm>
#include <utility>

#include "engine/resources/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "legacy_ui/ui/TransformReset.h"
#include "legacy_ui/ui/UISprite.h"

void UIManager::Start() {
  engine::Transform& t = transform();
  legacy_ui::ResetTransform(t);

  m_UIMesh = engine::Ref<UIMesh>(legacy_ui::CreateChild(t, "UIMesh")->AddComponent<UIMesh>());
  // LAYER, DEPTH and CLEAR are used here once, so SetParameter has to be called before the manager
  // starts.
  m_UIMesh->Initialize(LAYER);

  m_SpriteCamera = engine::Ref<SpriteCamera>(legacy_ui::CreateChild(t, "SpriteCamera")->AddComponent<SpriteCamera>());
  m_SpriteCamera->Initialize(LAYER);
  m_SpriteCamera->SetClear(CLEAR);
  m_SpriteCamera->SetDepth(static_cast<float>(DEPTH));
  // The screen size is read once, at start; a later change of size does not reach this viewport.
  m_SpriteCamera->SetViewport(engine::Rect(0.0f, 0.0f, static_cast<float>(engine::Screen::width()),
                                           static_cast<float>(engine::Screen::height())));

  // Both children move along, so the camera keeps showing the mesh's pixels 0..screen size
  // while the UI sits away from the scene's origin.
  t.SetPosition(t.position() + glm::vec3(100.0f, 0.0f, 0.0f));
}

void UIManager::Add(std::shared_ptr<UIControl> control) {
  // Keeps null out of the list, which the loops below rely on when they call controls unchecked.
  if (!control) return;
  control->SetParent(this);
  m_Controls.push_back(std::move(control));
}

void UIManager::Remove(const std::shared_ptr<UIControl>& control) {
  auto it = std::find(m_Controls.begin(), m_Controls.end(), control);
  // Takes out one entry only: a control added twice stays in the list once.
  if (it != m_Controls.end()) m_Controls.erase(it);
}

void UIManager::SetParameter(int layer, int depth, bool clear) {
  LAYER = layer;
  DEPTH = depth;
  CLEAR = clear;
}

bool UIManager::HandleInput(engine::Touch touch) {
  // A handler may add or remove controls while reacting to an event: walk a copy.
  const std::vector<std::shared_ptr<UIControl>> controls = m_Controls;
  int taken = 0;
  for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
    if (!(*it)->Enable()) continue;
    // The walk does not stop at the first taker: where an image overlaps a button, both are
    // offered the touch.
    if ((*it)->HandleInput(touch)) ++taken;
  }
  return taken > 0;
}

void UIManager::LateUpdate() {
  if (!m_UIMesh) return;  // not started, or its batch is gone
  // Sprites are queued anew each frame; without this, last frame's would still be in the batch.
  m_UIMesh->RemoveAll();
  const std::vector<std::shared_ptr<UIControl>> controls = m_Controls;
  for (const std::shared_ptr<UIControl>& control : controls) {
    // Update also runs for hidden and disabled controls; only drawing depends on Visible.
    control->Update();
    if (control->Visible()) control->Draw();
  }
  m_UIMesh->DoLateUpdate();
}

void UIManager::DrawSprite(std::shared_ptr<UISprite> sprite) {
  if (m_UIMesh) m_UIMesh->Add(std::move(sprite));
}

void UIManager::SendEvent(UIControl& control, int command, float wparam, float lparam) {
  // With no handler set, or one already destroyed, the event is dropped.
  if (UIHandler* handler = m_UIHandler.get()) handler->HandleEvent(control, command, wparam, lparam);
}

void UIManager::Reflect(engine::TypeInfo<UIManager>& t) {
  t.Field("LAYER", &UIManager::LAYER, "render layer of the UI mesh and the only layer its camera draws")
      .Field("DEPTH", &UIManager::DEPTH, "drawing order of the UI camera among the scene's cameras")
      .Field("CLEAR", &UIManager::CLEAR, "true: the UI camera clears to its background colour first");
}
