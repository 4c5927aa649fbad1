#pragma once
// A control image of the legacy touch UI: a sprite quad that can be clipped to a screen
// rectangle, its texture window cut to match (one texel per screen pixel).
#include "legacy_ui/sprites/Sprite.h"

class UISprite : public Sprite {
 public:
  // Setting size or position also refreshes the clipped texture window, which depends on them.
  void SetSize(glm::vec2 size);
  void SetPosition(glm::vec2 position);
  using Sprite::Position;
  using Sprite::Size;

  // Screen pixels, origin bottom-left.
  void SetClip(const engine::Rect& clip_rect);
  void ClearClip();
  bool Clipped() const { return m_Clip; }

 protected:
  void UpdateVertices() override;
  void UpdateUV() override;

 private:
  // Edges that touch count as overlapping.
  bool Overlaps(const engine::Rect& r) const;

  bool m_Clip = false;
  engine::Rect m_ClipRect{0.0f, 0.0f, 0.0f, 0.0f};
};
