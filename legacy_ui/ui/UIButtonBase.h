#pragma once
// Base of every legacy button and joystick: three images, one per state, of which the state
// picks the one drawn; a disabled control shows its Disabled image whatever its state.
#include <utility>

#include "legacy_ui/ui/UIControlVisible.h"

class UIButtonBase : public UIControlVisible {
 public:
  enum State { Normal = 0, Pressed = 1, Disabled = 2 };

  UIButtonBase() { CreateSprite(3); }

  void Draw() override;

  void SetTexture(State state, std::shared_ptr<engine::Material> material, const engine::Rect& texture_rect) {
    SetSpriteTexture(state, std::move(material), texture_rect);
  }
  void SetTexture(State state, std::shared_ptr<engine::Material> material, const engine::Rect& texture_rect,
                  glm::vec2 size) {
    SetSpriteTexture(state, std::move(material), texture_rect, size);
  }
  void SetTextureSize(State state, glm::vec2 size) { SetSpriteSize(state, size); }
  void SetColor(State state, const engine::Color& color) { SetSpriteColor(state, color); }

  State m_State = Normal;

 protected:
  // What a touch did to a control that holds one finger from Began to Ended (wheels, joysticks).
  enum class Grip { Ignored, Pressed, Moved, Released, Held };
  // Began inside presses the control, takes the finger (a new finger takes it over) and posts
  // `down`; Ended of the taken finger sets Normal and frees it. Other fingers are Ignored; the
  // taken finger's other phases are Held.
  Grip HoldFinger(const engine::Touch& touch, int& fingerId, int down);
};
