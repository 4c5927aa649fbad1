#pragma once
// A plain legacy image: one sprite centred in its rectangle. Touches inside it count as a hit
// but raise nothing.
#include <utility>

#include "legacy_ui/ui/UIControlVisible.h"

class UIImage : public UIControlVisible {
 public:
  UIImage() { CreateSprite(1); }

  void Draw() override { QueueSprite(0); }
  bool HandleInput(engine::Touch touch) override { return PtInRect(touch.position); }

  void SetTexture(std::shared_ptr<engine::Material> material, const engine::Rect& texture_rect) {
    SetSpriteTexture(0, std::move(material), texture_rect);
  }
  void SetTexture(std::shared_ptr<engine::Material> material, const engine::Rect& texture_rect, glm::vec2 size) {
    SetSpriteTexture(0, std::move(material), texture_rect, size);
  }
  void SetTextureSize(glm::vec2 size) { SetSpriteSize(0, size); }
  void SetRotation(float radians) { SetSpriteRotation(0, radians); }
  void SetColor(const engine::Color& color) { SetSpriteColor(0, color); }

  // Stores the rectangle and centres the image in it.
  void SetRect(const engine::Rect& rect) { StoreRectCentred(rect); }
};
