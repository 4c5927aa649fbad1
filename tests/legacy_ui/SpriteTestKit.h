#pragma once
// Helpers of the legacy sprite tests: a material whose main texture has a given size (all the
// quads read of it), and checks of four-corner arrays.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "legacy_ui/sprites/Sprite.h"

namespace legacy_test {

inline std::shared_ptr<engine::Material> TexturedMaterial(int width, int height) {
  auto material = std::make_shared<engine::Material>(std::shared_ptr<engine::Shader>());
  material->SetMainTexture(std::make_shared<engine::Texture2D>(width, height));
  return material;
}

// Top-left, top-right, bottom-right, bottom-left of an upright box.
inline Sprite::Corners Box(float xMin, float yMin, float xMax, float yMax) {
  return {glm::vec3(xMin, yMax, 0), glm::vec3(xMax, yMax, 0), glm::vec3(xMax, yMin, 0), glm::vec3(xMin, yMin, 0)};
}

inline void ExpectCorners(const Sprite::Corners& got, const Sprite::Corners& want) {
  const char* names[] = {"top-left", "top-right", "bottom-right", "bottom-left"};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-5f) << names[i];
    EXPECT_NEAR(got[i].y, want[i].y, 1e-5f) << names[i];
    EXPECT_EQ(got[i].z, 0.0f) << names[i];
  }
}

}  // namespace legacy_test
