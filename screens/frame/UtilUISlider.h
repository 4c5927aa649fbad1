#pragma once
// The horizontal value slider of the options panels: a toolkit slider knob with a fill bar
// that grows with it. The knob's events go on up to the screen unchanged; the screen decides
// what the value means and shows a stored one with SetSliderRate.
//
// Scene contract, children of the widget's object: "ButtonClip" (VUIRect, the knob's travel
// and the knob's sliderRect), "BarClip" (VUIRect, the fill's clip), "Bar" (the fill sprite,
// a VUIMeshSpriteClip clipped by "BarClip") and a VUIButtonSlider knob below the widget. The
// fill's frames come in pairs: F while idle, F + "On" while the knob is pressed.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "ui_toolkit/controls/VUIButtonSlider.h"
#include "ui_toolkit/input/VUIContainer.h"
#include "ui_toolkit/sprites/VUIMeshSprite.h"
#include "ui_toolkit/sprites/VUIRect.h"

class UtilUISlider : public VUIContainer {
 public:
  engine::Rect m_sliderRect;  // the knob's travel in world units, taken when the widget wakes
  engine::Ref<VUIButtonSlider> m_slider;
  engine::Ref<VUIRect> m_barRect;
  float m_barRectWidth = 0.0f;  // the full width of the fill's clip, local units
  engine::Ref<VUIMeshSprite> m_bar;

  // Shows `rate` (0 .. 1): the fill takes that share of its width and the knob that place on
  // its travel.
  void SetSliderRate(float rate);

  void Awake() override;
  void HandleEvent(VUIControl* control, int32_t eventType, float wparam, float lparam, engine::Object* data) override;

  static void Reflect(engine::TypeInfo<UtilUISlider>& t) { t.Base<VUIContainer>(); }

 private:
  void SetFillShare(float share);
};
