/*
 * Keeps a quad's corners and texture coordinates as two separate caches, each with its own stale
 * flag. The setters store a value and raise one flag: size, position, rotation and layer for the
 * corners, material, texture window and flips for the coordinates. Nothing is computed until
 * Vertices or UV is called, so several changes in a row cost one rebuild. Both rebuild steps are
 * virtual, so a subclass can fill the arrays its own way.
 */
#include "legacy_ui/sprites/Sprite.h"

#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

void Sprite::SetSize(glm::vec2 size) {
  m_Size = size;
  m_UpdateVertices = true;
}

void Sprite::SetPosition(glm::vec2 position) {
  m_Position = position;
  m_UpdateVertices = true;
}

void Sprite::SetRotation(float radians) {
  m_Rotation = radians;
  m_UpdateVertices = true;
}

void Sprite::SetLayer(int layer) {
  if (layer < MinLayer || layer > MaxLayer) return;
  m_Layer = layer;
  m_UpdateVertices = true;
}

void Sprite::SetMaterial(std::shared_ptr<engine::Material> material) {
  m_Material = std::move(material);
  m_UpdateUV = true;
}

void Sprite::SetTextureRect(const engine::Rect& rect) {
  m_TextureRect = rect;
  m_UpdateUV = true;
}

void Sprite::SetFlipX(bool flip) {
  m_FlipX = flip;
  m_UpdateUV = true;
}

void Sprite::SetFlipY(bool flip) {
  m_FlipY = flip;
  m_UpdateUV = true;
}

const Sprite::Corners& Sprite::Vertices() {
  if (m_UpdateVertices) UpdateVertices();
  return m_Vertices;
}

const Sprite::Corners& Sprite::UV() {
  if (m_UpdateUV) UpdateUV();
  return m_UV;
}

// Only the corner is cut to whole pixels, so the quad can sit slightly off its centre: position 10
// with size 5 starts at 7.5, becomes 7 and ends at 12.
engine::Rect Sprite::SnappedRect() const {
  return {static_cast<float>(static_cast<int>(m_Position.x - m_Size.x * 0.5f)),
          static_cast<float>(static_cast<int>(m_Position.y - m_Size.y * 0.5f)), m_Size.x, m_Size.y};
}

void Sprite::UpdateVertices() {
  if (m_Rotation == 0.0f) {
    const engine::Rect r = SnappedRect();
    m_Vertices = {glm::vec3(r.xMin(), r.yMax(), 0.0f), glm::vec3(r.xMax(), r.yMax(), 0.0f),
                  glm::vec3(r.xMax(), r.yMin(), 0.0f), glm::vec3(r.xMin(), r.yMin(), 0.0f)};
  } else {
    // A turned quad keeps its exact centre, without snapping. Each corner is its offset from the
    // centre rotated by the angle: a 4 by 2 quad at the origin, turned a quarter, has its top-left
    // (-2, 1) go to (-1, -2).
    const float hw = m_Size.x * 0.5f;
    const float hh = m_Size.y * 0.5f;
    const float s = std::sin(m_Rotation);
    const float c = std::cos(m_Rotation);
    const glm::vec2 p = m_Position;
    m_Vertices = {glm::vec3(p.x - hw * c - hh * s, p.y - hw * s + hh * c, 0.0f),
                  glm::vec3(p.x + hw * c - hh * s, p.y + hw * s + hh * c, 0.0f),
                  glm::vec3(p.x + hw * c + hh * s, p.y + hw * s - hh * c, 0.0f),
                  glm::vec3(p.x - hw * c + hh * s, p.y - hw * s - hh * c, 0.0f)};
  }
  m_UpdateVertices = false;
}

bool Sprite::TextureSize(float& width, float& height) {
  const std::shared_ptr<engine::Texture> texture = m_Material ? m_Material->mainTexture() : nullptr;
  if (!texture || texture->width() <= 0 || texture->height() <= 0) {
    // Drawn with texture coordinates 0 (the shader's plain white) rather than dividing by nothing.
    if (!m_MissingTextureLogged)
      engine::Log::Warning("Sprite: its material has no main texture; the quad is drawn untextured");
    // Copied with the sprite, so a copy of one that has already warned stays quiet.
    m_MissingTextureLogged = true;
    return false;
  }
  width = static_cast<float>(texture->width());
  height = static_cast<float>(texture->height());
  return true;
}

void Sprite::SetUVFromWindow(const engine::Rect& window, float textureWidth, float textureHeight) {
  float u0 = window.xMin() / textureWidth;
  float u1 = window.xMax() / textureWidth;
  // Flipping swaps the coordinates and leaves the corners where they are, so the image mirrors
  // inside the same quad.
  if (m_FlipX) std::swap(u0, u1);
  // The window's y runs down from the top of the texture; texture coordinates run up.
  float vTop = 1.0f - window.yMin() / textureHeight;
  // In a texture 256 texels high, a window at y 0 with height 64 gives vTop 1 and vBottom 0.75.
  float vBottom = 1.0f - window.yMax() / textureHeight;
  if (m_FlipY) std::swap(vTop, vBottom);
  m_UV = {glm::vec3(u0, vTop, 0.0f), glm::vec3(u1, vTop, 0.0f), glm::vec3(u1, vBottom, 0.0f),
          glm::vec3(u0, vBottom, 0.0f)};
}

void Sprite::UpdateUV() {
  float width = 0.0f;
  float height = 0.0f;
  if (TextureSize(width, height))
    SetUVFromWindow(m_TextureRect, width, height);
  else
    m_UV = {};
  // Cleared without a texture too, so one that reaches the material later shows only after a
  // setter raises the flag again.
  m_UpdateUV = false;
}
