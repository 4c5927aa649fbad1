/*
 * Hit test, clipping and event reporting shared by the controls; by default a control takes no
 * touch, and without a parent its events vanish.
 */
#include "legacy_ui/ui/UIControl.h"

bool UIControl::PtInRect(glm::vec2 pt) const { return m_Rect.Contains(pt) && (!m_Clip || m_ClipRect.Contains(pt)); }

bool UIControl::HandleInput(engine::Touch /*touch*/) { return false; }

void UIControl::SetClip(const engine::Rect& clip_rect) {
  m_ClipRect = clip_rect;
  m_Clip = true;
}

void UIControl::Post(int command, float wparam, float lparam) {
  if (UIContainer* parent = m_Parent.get()) parent->SendEvent(*this, command, wparam, lparam);
}
