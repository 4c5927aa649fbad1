#pragma once
// Base of every legacy control: a pixel rectangle (origin bottom-left) that may take touches,
// an optional clip rectangle, and the parent it reports to.
#include <glm/glm.hpp>

#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "legacy_ui/ui/UIContainer.h"
#include "legacy_ui/ui/WatchedPtr.h"

class UIControl {
 public:
  UIControl() = default;
  virtual ~UIControl() = default;
  UIControl(const UIControl&) = delete;
  UIControl& operator=(const UIControl&) = delete;

  // Inside when xMin <= x < xMax and yMin <= y < yMax, of the clip rectangle too while clipping.
  virtual bool PtInRect(glm::vec2 pt) const;
  virtual void Draw() {}
  virtual void Update() {}
  // True when the control took the touch.
  virtual bool HandleInput(engine::Touch touch);

  void SetParent(UIContainer* parent) { m_Parent = WatchedPtr<UIContainer>(parent); }
  UIContainer* Parent() const { return m_Parent.get(); }

  int Id() const { return m_Id; }
  void SetId(int id) { m_Id = id; }
  const engine::Rect& Rect() const { return m_Rect; }
  // Stores only: each control class has its own Rect setter that also places its images.
  void SetRect(const engine::Rect& rect) { m_Rect = rect; }
  bool Visible() const { return m_Visible; }
  void SetVisible(bool visible) { m_Visible = visible; }
  bool Enable() const { return m_Enable; }
  void SetEnable(bool enable) { m_Enable = enable; }

  void SetClip(const engine::Rect& clip_rect);
  void ClearClip() { m_Clip = false; }

 protected:
  // Reports through the parent; dropped when there is none.
  void Post(int command, float wparam = 0.0f, float lparam = 0.0f);

  WatchedPtr<UIContainer> m_Parent;
  int m_Id = 0;
  engine::Rect m_Rect{0.0f, 0.0f, 0.0f, 0.0f};
  bool m_Visible = true;
  bool m_Enable = true;
  bool m_Clip = false;
  engine::Rect m_ClipRect{0.0f, 0.0f, 0.0f, 0.0f};
};
