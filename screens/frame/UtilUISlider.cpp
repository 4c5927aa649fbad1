/*
 * Keeps a slider's fill bar in step with its knob. Awake has to run first, as it finds the parts
 * and records the knob's travel and the bar's full width. From then on code sets both through
 * SetSliderRate, while a drag reaches HandleEvent and changes only the fill. Missing parts are
 * skipped.
 */
#include "screens/frame/UtilUISlider.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

template <class T>
T* ChildComponent(const engine::Transform& t, const char* name) {
  engine::Transform* child = t.Find(name);
  return child ? child->gameObject().GetComponent<T>() : nullptr;
}

}  // namespace

void UtilUISlider::Awake() {
  if (auto* travel = ChildComponent<VUIRect>(transform(), "ButtonClip")) {
    // Updated before it is read, since SetSliderRate places the knob by this rectangle.
    travel->UpdateRect();
    m_sliderRect = travel->GetRect();
  }
  m_slider = gameObject().GetComponentInChildren<VUIButtonSlider>(true);
  m_barRect = ChildComponent<VUIRect>(transform(), "BarClip");
  // The full width is kept because SetFillShare overwrites the rectangle's own. Scaling from 200
  // gives 100 for a share of 0.5 however often it is called.
  if (m_barRect) m_barRectWidth = m_barRect->rect.width;
  m_bar = ChildComponent<VUIMeshSprite>(transform(), "Bar");
  VUIContainer::Awake();
}

void UtilUISlider::SetFillShare(float share) {
  if (m_barRect) {
    m_barRect->rect.width = m_barRectWidth * share;
    m_barRect->UpdateRect();
  }
  if (m_bar) m_bar->UpdateMesh();
}

void UtilUISlider::SetSliderRate(float rate) {
  SetFillShare(rate);
  if (!m_slider) return;
  glm::vec3 p = m_slider->transform().position();
  // With a travel starting at 100 and 200 wide, a rate of 0.25 puts the knob at x = 150; y and z
  // stay.
  p.x = m_sliderRect.x + m_sliderRect.width * rate;
  m_slider->transform().SetPosition(p);
}

void UtilUISlider::HandleEvent(VUIControl* control, int32_t eventType, float wparam, float lparam,
                               engine::Object* data) {
  if (control && control == m_slider.get()) {
    if (eventType == VUIButtonSlider::CommandSlider) {
      // For this event wparam carries the share, and the knob is not repositioned here.
      SetFillShare(wparam);
    } else if (eventType == VUIButtonSlider::CommandUp && m_bar) {
      // Drops the "On" the press added.
      std::string& frame = m_bar->frameName;
      // Cuts the last two characters, so "BarOn" becomes "Bar"; a name shorter than two becomes
      // empty. It relies on a press having come before.
      frame.erase(frame.size() >= 2 ? frame.size() - 2 : 0);
      m_bar->UpdateMesh();
    } else if (eventType == VUIButtonSlider::CommandDown && m_bar) {
      m_bar->frameName += "On";
      m_bar->UpdateMesh();
    }
  }
  // Events are passed on in every case, the knob's own included, so the container still handles
  // them.
  VUIContainer::HandleEvent(control, eventType, wparam, lparam, data);
}
