#pragma once
// A legacy control with images: an array of sprites it owns, each placed by its centre in
// screen pixels.
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "legacy_ui/ui/UIControl.h"
#include "legacy_ui/ui/UISprite.h"

class UIControlVisible : public UIControl {
 public:
  // Replaces the images by `number` fresh sprites.
  void CreateSprite(int number);
  // The size becomes the window's, so the image shows one texel per pixel.
  void SetSpriteTexture(int index, std::shared_ptr<engine::Material> material, const engine::Rect& texture_rect);
  void SetSpriteTexture(int index, std::shared_ptr<engine::Material> material, const engine::Rect& texture_rect,
                        glm::vec2 size);
  void SetSpriteSize(int index, glm::vec2 size);
  void SetSpriteColor(int index, const engine::Color& color);
  void SetSpritePosition(int index, glm::vec2 position);
  void SetSpriteRotation(int index, float radians);

  // Also clips every image; through a UIControl reference only the rectangle is stored.
  void SetClip(const engine::Rect& clip_rect);
  void ClearClip();

 protected:
  // The sprite at `index`, or null (logged) when there is none.
  UISprite* SpriteAt(int index);
  void QueueSprite(int index);
  // Stores the rectangle and puts every image's centre at its centre.
  void StoreRectCentred(const engine::Rect& rect);

  std::vector<std::shared_ptr<UISprite>> m_Sprite;
};
