/*
 * Manages a control's sprites by index. The setters go through SpriteAt, so a bad index is logged
 * and otherwise ignored. Drawing only hands the chosen sprite to the parent, which collects it for
 * the frame.
 */
#include "legacy_ui/ui/UIControlVisible.h"

#include <utility>

#include "engine/core/Log.h"

void UIControlVisible::CreateSprite(int number) {
  // The new sprites have none of the old ones' texture, position or clip, so those must be set
  // again after this call.
  m_Sprite.clear();
  for (int i = 0; i < number; ++i) m_Sprite.push_back(std::make_shared<UISprite>());
}

UISprite* UIControlVisible::SpriteAt(int index) {
  // With three images, indices 0 to 2 are valid; -1 and 3 are logged and give null.
  if (index < 0 || index >= static_cast<int>(m_Sprite.size())) {
    engine::Log::Error("UIControlVisible: control " + std::to_string(m_Id) + " has no image " + std::to_string(index));
    return nullptr;
  }
  return m_Sprite[static_cast<size_t>(index)].get();
}

void UIControlVisible::SetSpriteTexture(int index, std::shared_ptr<engine::Material> material,
                                        const engine::Rect& texture_rect) {
  // A window of 371 x 47 texels gives a sprite of 371 x 47 pixels.
  SetSpriteTexture(index, std::move(material), texture_rect, {texture_rect.width, texture_rect.height});
}

void UIControlVisible::SetSpriteTexture(int index, std::shared_ptr<engine::Material> material,
                                        const engine::Rect& texture_rect, glm::vec2 size) {
  if (UISprite* sprite = SpriteAt(index)) {
    sprite->SetMaterial(std::move(material));
    sprite->SetTextureRect(texture_rect);
    sprite->SetSize(size);
  }
}

void UIControlVisible::SetSpriteSize(int index, glm::vec2 size) {
  if (UISprite* sprite = SpriteAt(index)) sprite->SetSize(size);
}

void UIControlVisible::SetSpriteColor(int index, const engine::Color& color) {
  if (UISprite* sprite = SpriteAt(index)) sprite->SetColor(color);
}

void UIControlVisible::SetSpritePosition(int index, glm::vec2 position) {
  if (UISprite* sprite = SpriteAt(index)) sprite->SetPosition(position);
}

void UIControlVisible::SetSpriteRotation(int index, float radians) {
  if (UISprite* sprite = SpriteAt(index)) sprite->SetRotation(radians);
}

void UIControlVisible::SetClip(const engine::Rect& clip_rect) {
  UIControl::SetClip(clip_rect);
  // Reaches only the sprites that exist now; ones created later start without this clip.
  for (const std::shared_ptr<UISprite>& sprite : m_Sprite) sprite->SetClip(clip_rect);
}

void UIControlVisible::ClearClip() {
  UIControl::ClearClip();
  for (const std::shared_ptr<UISprite>& sprite : m_Sprite) sprite->ClearClip();
}

void UIControlVisible::QueueSprite(int index) {
  UIContainer* parent = m_Parent.get();
  // The parent is tested first, so a control without one stays silent even for a bad index. The
  // shared pointer is passed on, not the raw one SpriteAt returns.
  if (parent && SpriteAt(index)) parent->DrawSprite(m_Sprite[static_cast<size_t>(index)]);
}

void UIControlVisible::StoreRectCentred(const engine::Rect& rect) {
  m_Rect = rect;
  // Only the centre is taken from the rectangle: a larger rectangle moves the images but does not
  // stretch them.
  for (const std::shared_ptr<UISprite>& sprite : m_Sprite) sprite->SetPosition(rect.center());
}
