#pragma once
// The OpenGL 3.3 core device: GPU copies of meshes, textures and shaders, render targets
// (the screen is an off-screen colour+depth target too, so windowed and headless runs
// draw and read back the same way), and the draw calls. Needs a current GL context.
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Mesh;
class Material;
class RenderTexture;
class Shader;
struct ShaderProperties;

// Per-draw values the device feeds to the standard uniforms (u_model, u_view, ...).
struct DrawContext {
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::vec3 lightDirection{0.3f, -1.0f, 0.5f};  // the way the light travels
  glm::vec4 lightColor{0.0f};
  glm::vec4 ambient{0.35f, 0.35f, 0.35f, 1.0f};
  float time = 0.0f;
  const ShaderProperties* globals = nullptr;
};

struct ImmediateVertex {
  glm::vec3 position{0.0f};
  glm::vec2 uv{0.0f};
  Color color = Color::White();
};

class GlDevice {
 public:
  GlDevice(int screenWidth, int screenHeight);
  ~GlDevice();
  GlDevice(const GlDevice&) = delete;
  GlDevice& operator=(const GlDevice&) = delete;

  int screenWidth() const { return width_; }
  int screenHeight() const { return height_; }
  void ResizeScreen(int width, int height);

  // Drawing goes to the target (null: the screen); the viewport becomes the whole target.
  void BindTarget(RenderTexture* target);
  void SetViewport(const Rect& pixels);
  void Clear(bool color, bool depth, const Color& c);

  void DrawMesh(const Mesh& mesh, int subMesh, const Material& material, const glm::mat4& model,
                const DrawContext& ctx);
  // Triangles (three vertices each) with the standard uniforms.
  void DrawTriangles(const std::vector<ImmediateVertex>& vertices, const Material& material, const glm::mat4& model,
                     const DrawContext& ctx);

  void Upload(Texture2D& texture);
  bool CreateTarget(RenderTexture& target);
  // Pixels of a rectangle of the target (null: the screen), bottom row first.
  std::vector<Color32> Read(RenderTexture* target, int x, int y, int width, int height);
  // Copies the screen target into the window's framebuffer (scaled to its size).
  void PresentTo(int windowWidth, int windowHeight);
  // Hands the frame's commands to the driver. A window's buffer swap does it; without one,
  // the software rasteriser would go on collecting frame after frame, holding every texture
  // and buffer each of them replaced.
  void EndFrame();

  // Compiles on first use; false (and the shader marked unsupported) on a compile error.
  bool Prepare(Shader& shader);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int width_, height_;
};

}  // namespace engine
