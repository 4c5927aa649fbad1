#pragma once
// Drawing outside the camera pass: copies through a material (image effects), the
// immediate-mode GL quad API, and screen captures.
#include <array>
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/GlDevice.h"

namespace engine {

class Material;
class RenderTexture;
class Texture2D;

// The matrices and the primitive in progress of the GL calls; one per world.
struct ImmediateState {
  glm::mat4 model{1.0f}, view{1.0f}, projection{1.0f};
  std::vector<std::array<glm::mat4, 3>> stack;
  int mode = -1;
  glm::vec2 uv{0.0f};
  engine::Color color = engine::Color::White();
  std::vector<ImmediateVertex> pending, triangles;
};

class Graphics {
 public:
  // Copies source into destination (null: the screen) through the material's shader,
  // with source as its "_MainTex"; a plain copy without a material.
  static void Blit(RenderTexture* source, RenderTexture* destination, Material* material = nullptr, int pass = -1);
  static void Blit(RenderTexture* source, RenderTexture* destination, const std::shared_ptr<Material>& material,
                   int pass = -1) {
    Blit(source, destination, material.get(), pass);
  }
};

// Immediate drawing with the material of the last Material::SetPass.
class GL {
 public:
  static constexpr int TRIANGLES = 4;
  static constexpr int QUADS = 7;

  // Saves / restores the model, view and projection matrices.
  static void PushMatrix();
  static void PopMatrix();
  // Projection where (0, 0) is the bottom left and (1, 1) the top right of the target.
  static void LoadOrtho();
  // Projection in pixels of the target, origin at the bottom left.
  static void LoadPixelMatrix();
  static void LoadIdentity();
  static void LoadProjectionMatrix(const glm::mat4& m);
  static void MultMatrix(const glm::mat4& m);

  static void Begin(int mode);
  static void Vertex3(float x, float y, float z);
  static void Vertex(const glm::vec3& v) { Vertex3(v.x, v.y, v.z); }
  static void TexCoord2(float u, float v);
  static void TexCoord(const glm::vec3& uv) { TexCoord2(uv.x, uv.y); }
  // Only texture unit 0 exists in the immediate API; other units are ignored.
  static void MultiTexCoord2(int unit, float u, float v) {
    if (unit == 0) TexCoord2(u, v);
  }
  static void Color(const engine::Color& c);
  static void End();
  static void Clear(bool clearDepth, bool clearColor, const engine::Color& background);

  // Vertices sent since the world's frame began (also without a GPU).
  static int vertexCount();
};

class ScreenCapture {
 public:
  // Writes the screen as a PNG file once the current frame has been drawn.
  static void CaptureScreenshot(const std::filesystem::path& file);
  // The screen as it is now; without a GPU, a black image of the screen's size.
  static std::shared_ptr<Texture2D> CaptureScreenshotAsTexture();
};

}  // namespace engine
