/*
 * Cuts a sprite's quad and its texture window to a clip rectangle, and falls back to the Sprite
 * versions when no clip is set. The setters only raise dirty flags; UpdateVertices and UpdateUV do
 * the work and lower them. Both start from the same SnappedRect and the same overlap test, which
 * keeps the visible corners and the texels in step.
 */
#include "legacy_ui/ui/UISprite.h"

#include <cmath>

void UISprite::SetSize(glm::vec2 size) {
  Sprite::SetSize(size);
  if (m_Clip) m_UpdateUV = true;
}

void UISprite::SetPosition(glm::vec2 position) {
  Sprite::SetPosition(position);
  if (m_Clip) m_UpdateUV = true;
}

// Both flags are raised because the clip rectangle feeds the corners as well as the texture
// window.
void UISprite::SetClip(const engine::Rect& clip_rect) {
  m_ClipRect = clip_rect;
  m_Clip = true;
  m_UpdateVertices = true;
  m_UpdateUV = true;
}

void UISprite::ClearClip() {
  m_Clip = false;
  m_UpdateVertices = true;
  m_UpdateUV = true;
}

bool UISprite::Overlaps(const engine::Rect& r) const {
  const engine::Rect& c = m_ClipRect;
  return !(c.xMin() > r.xMax() || c.xMax() < r.xMin() || c.yMin() > r.yMax() || c.yMax() < r.yMin());
}

void UISprite::UpdateVertices() {
  if (!m_Clip) {
    Sprite::UpdateVertices();
    return;
  }
  const engine::Rect r = SnappedRect();
  if (!Overlaps(r)) {
    // All four corners land on one point, so the quad has no area and nothing of it is drawn.
    m_Vertices.fill(glm::vec3(-1.0f, -1.0f, 0.0f));
    m_UpdateVertices = false;
    return;
  }
  // The intersection of sprite and clip. If they merely touch, it has zero width or height.
  const float xMin = std::max(r.xMin(), m_ClipRect.xMin());
  const float xMax = std::min(r.xMax(), m_ClipRect.xMax());
  const float yMin = std::max(r.yMin(), m_ClipRect.yMin());
  const float yMax = std::min(r.yMax(), m_ClipRect.yMax());
  const glm::vec2 corners[4] = {{xMin, yMax}, {xMax, yMax}, {xMax, yMin}, {xMin, yMin}};
  // Clipping happens on the unturned rectangle; the clipped quad is then turned about the centre.
  const float s = std::sin(m_Rotation);
  const float c = std::cos(m_Rotation);
  const glm::vec2 p = m_Position;
  for (size_t i = 0; i < 4; ++i) {
    const glm::vec2 d = corners[i] - p;
    m_Vertices[i] = m_Rotation == 0.0f ? glm::vec3(corners[i], 0.0f)
                                       : glm::vec3(p.x + c * d.x - s * d.y, p.y + s * d.x + c * d.y, 0.0f);
  }
  m_UpdateVertices = false;
}

void UISprite::UpdateUV() {
  if (!m_Clip) {
    Sprite::UpdateUV();
    return;
  }
  const engine::Rect r = SnappedRect();
  float width = 0.0f;
  float height = 0.0f;
  if (!Overlaps(r) || !TextureSize(width, height)) {
    m_UV = {};
    m_UpdateUV = false;
    return;
  }
  float tMinX = m_TextureRect.xMin();
  float tMaxX = m_TextureRect.xMax();
  float tMinY = m_TextureRect.yMin();
  float tMaxY = m_TextureRect.yMax();
  // Pixels cut from a side come straight off the window. A sprite spanning x 10 to 50 with a clip
  // starting at 18 gives left = 8, so the window starts 8 texels later.
  const float left = m_ClipRect.xMin() - r.xMin();
  if (left > 0.0f) tMinX += left;
  const float right = r.xMax() - m_ClipRect.xMax();
  if (right > 0.0f) tMaxX -= right;
  // The bottom of the quad is the larger y of the window, which is counted from the top.
  const float bottom = m_ClipRect.yMin() - r.yMin();
  // With the sprite at y 0 to 40 and the clip starting at 5, bottom is 5: tMaxY drops by 5 and
  // tMinY stays.
  if (bottom > 0.0f) tMaxY -= bottom;
  const float top = r.yMax() - m_ClipRect.yMax();
  if (top > 0.0f) tMinY += top;
  SetUVFromWindow({tMinX, tMinY, tMaxX - tMinX, tMaxY - tMinY}, width, height);
  m_UpdateUV = false;
}
