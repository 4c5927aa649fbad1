#pragma once
// A textured quad in pixel units: centre, size, rotation, a window into its texture counted in
// texels from the top, flips, colour and a drawing layer. The corners and texture coordinates
// are worked out only when something they depend on changed.
#include <array>
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Material.h"

class Sprite {
 public:
  static constexpr int MinLayer = 0;
  static constexpr int MaxLayer = 15;
  // Corners are top-left, top-right, bottom-right, bottom-left; texture coordinates are (u, v, 0).
  using Corners = std::array<glm::vec3, 4>;

  Sprite() = default;
  virtual ~Sprite() = default;
  Sprite(const Sprite&) = default;
  Sprite& operator=(const Sprite&) = default;

  const glm::vec2& Size() const { return m_Size; }
  void SetSize(glm::vec2 size);
  const glm::vec2& Position() const { return m_Position; }
  void SetPosition(glm::vec2 position);
  // Radians, counter-clockwise (y up).
  float Rotation() const { return m_Rotation; }
  void SetRotation(float radians);
  int Layer() const { return m_Layer; }
  // Values outside MinLayer..MaxLayer are ignored.
  void SetLayer(int layer);
  const std::shared_ptr<engine::Material>& Material() const { return m_Material; }
  void SetMaterial(std::shared_ptr<engine::Material> material);
  // Texels, x from the left edge and y from the top edge of the texture.
  const engine::Rect& TextureRect() const { return m_TextureRect; }
  void SetTextureRect(const engine::Rect& rect);
  bool FlipX() const { return m_FlipX; }
  void SetFlipX(bool flip);
  bool FlipY() const { return m_FlipY; }
  void SetFlipY(bool flip);
  // The batches read the colour every frame, so changing it rebuilds nothing.
  const engine::Color& Color() const { return m_Color; }
  void SetColor(const engine::Color& color) { m_Color = color; }

  // The sprite's own arrays, brought up to date first; callers copy from them.
  const Corners& Vertices();
  const Corners& UV();
  static const std::array<int, 6>& Triangles() { return m_Triangles; }

 protected:
  virtual void UpdateVertices();
  virtual void UpdateUV();

  // The quad's rectangle before rotation: its minimum corner truncated toward zero (whole
  // pixels for crisp images), its size kept as it is.
  engine::Rect SnappedRect() const;
  // The texture's size in texels; false (logged once per sprite) when there is none to measure.
  bool TextureSize(float& width, float& height);
  // Texture coordinates of a window in texels, with this sprite's flips.
  void SetUVFromWindow(const engine::Rect& window, float textureWidth, float textureHeight);

  glm::vec2 m_Size{0.0f, 0.0f};
  glm::vec2 m_Position{0.0f, 0.0f};
  float m_Rotation = 0.0f;
  int m_Layer = 0;
  std::shared_ptr<engine::Material> m_Material;
  engine::Rect m_TextureRect{0.0f, 0.0f, 0.0f, 0.0f};
  bool m_FlipX = false;
  bool m_FlipY = false;
  engine::Color m_Color{1.0f, 1.0f, 1.0f, 1.0f};
  Corners m_Vertices{};
  bool m_UpdateVertices = true;
  Corners m_UV{};
  bool m_UpdateUV = true;
  // Two triangles per quad: top-left, bottom-left, top-right; bottom-left, bottom-right, top-right.
  static constexpr std::array<int, 6> m_Triangles{0, 3, 1, 3, 2, 1};

 private:
  bool m_MissingTextureLogged = false;
};
