#pragma once
// A 2D sprite showing one frame of an atlas: a material and a window into its texture.
#include <memory>

#include "legacy_ui/sprites/Sprite2D.h"

class Sprite2DStatic : public Sprite2D {
 public:
  struct Frame {
    std::shared_ptr<engine::Material> Material;
    // Texels, y from the top of the texture.
    engine::Rect TextureRect{0.0f, 0.0f, 0.0f, 0.0f};
  };

  void SetImageFrame(const Frame& frame) {
    SetMaterial(frame.Material);
    SetTextureRect(frame.TextureRect);
  }
};
