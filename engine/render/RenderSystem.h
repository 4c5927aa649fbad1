#pragma once
// The world's renderer: the device (none, offscreen or a window), global shader
// properties, the camera pass in depth order with image effects, the OnGUI pass, screen
// captures and the immediate GL state. Without a device it still builds every camera's
// draw list, so logic tests can check what would be drawn and in which order.
#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_set>
#include <vector>

#include "engine/render/GUI.h"
#include "engine/render/GlDevice.h"
#include "engine/render/Graphics.h"
#include "engine/render/ShaderProperties.h"
#include "engine/scene/World.h"

namespace engine {

class Camera;
class Renderer;
class Material;
class RenderTexture;
class Window;

struct DrawRecord {
  const Camera* camera;
  const Renderer* renderer;
  const Material* material;
  int subMesh;
  int queue;
};

class RenderSystem : public EngineSystem {
 public:
  explicit RenderSystem(World& world);
  ~RenderSystem() override;

  // The render system of the current world, or null.
  static RenderSystem* Current();

  void OnFrameBegin() override;
  void OnRender() override;

  // Reads window events now (used while the game is paused).
  void PumpEvents();
  bool hasDevice() const { return device_ != nullptr; }
  GlDevice* device() { return device_.get(); }
  Window* window() { return window_.get(); }
  GraphicsMode mode() const { return mode_; }

  ShaderProperties& globals() { return globals_; }
  GuiState& gui() { return gui_; }

  // What the cameras drew in the last frame, in drawing order. The records point at the
  // renderers as they were drawn: read them before destroying any drawn object (a renderer
  // destroyed since leaves its record pointing at freed memory). Keeping weak handles instead
  // would cost a reference count per draw in every frame for a list only tests and tools read.
  const std::vector<DrawRecord>& lastFrameDraws() const { return lastDraws_; }
  int blitCount() const { return blits_; }

  // Renders one camera now (also used by Camera::Render).
  void RenderCamera(Camera& camera);
  Camera* currentCamera() const { return current_; }

  // Writes the screen as a PNG after the next frame is drawn.
  void RequestCapture(std::filesystem::path file) { captures_.push_back(std::move(file)); }
  // The screen's pixels now (bottom row first); empty without a device.
  std::vector<Color32> ReadScreen();

  // ---- drawing helpers for Graphics and GL ----
  RenderTexture* activeTarget() const { return active_; }
  void SetActiveTarget(RenderTexture* target);
  void Blit(RenderTexture* source, RenderTexture* destination, Material* material);
  void DrawImmediate(const std::vector<ImmediateVertex>& triangles, const glm::mat4& model, const glm::mat4& view,
                     const glm::mat4& projection);
  ImmediateState& immediate() { return immediate_; }
  Material* passMaterial() const { return passMaterial_; }
  void SetPassMaterial(Material* m) { passMaterial_ = m; }
  int immediateVertexCount() const { return immediateVertices_; }
  RenderTexture* GetTemporary(int width, int height, int depth);
  // The pool of temporary targets: how many it holds, and how many are handed out.
  int temporaryCount() const { return static_cast<int>(temporaries_.size()); }
  int temporariesInUse() const;
  void ReleaseTemporary(RenderTexture* texture);

  // Called by Component's default OnRenderImage: that type is no image effect.
  void NoteDefaultImageEffect() { defaultImageEffect_ = true; }

 private:
  void BuildDrawList(Camera& camera, std::vector<DrawRecord>& out);
  void DrawList(Camera& camera, const std::vector<DrawRecord>& list);
  void RunImageEffects(Camera& camera, RenderTexture* rendered, RenderTexture* finalTarget);
  void GuiPass();
  void WriteCaptures();
  DrawContext ContextFor(const Camera* camera) const;

  World& world_;
  GraphicsMode mode_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<GlDevice> device_;
  ShaderProperties globals_;
  GuiState gui_;
  std::vector<DrawRecord> lastDraws_, frameDraws_;
  std::vector<Ref<Renderer>> shown_;  // renderers made visible by this frame's draw lists
  std::vector<std::filesystem::path> captures_;
  Camera* current_ = nullptr;
  RenderTexture* active_ = nullptr;
  Material* passMaterial_ = nullptr;
  std::shared_ptr<Material> blitMaterial_, guiMaterial_;
  struct Temporary {
    std::unique_ptr<RenderTexture> texture;
    bool inUse;
  };
  std::vector<Temporary> temporaries_;
  std::unordered_set<std::type_index> notImageEffects_;
  bool defaultImageEffect_ = false;
  ImmediateState immediate_;
  int blits_ = 0;
  int immediateVertices_ = 0;
};

}  // namespace engine
