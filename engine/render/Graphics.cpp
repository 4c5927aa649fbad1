/*
 * Feeds immediate-mode drawing, blits and screen captures to the current RenderSystem. Begin opens
 * a primitive, Vertex3 stamps each vertex with the current uv and colour and gathers whole
 * triangles, and End sends them off with the matrices set at that moment. Matrices, uv and colour
 * live in that system's ImmediateState, so they carry over from one primitive to the next until
 * replaced.
 */
#include "engine/render/Graphics.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Application.h"

namespace engine {

namespace {
ImmediateState* Imm() {
  RenderSystem* rs = RenderSystem::Current();
  return rs ? &rs->immediate() : nullptr;
}

glm::vec2 TargetSize() {
  RenderTexture* t = RenderTexture::active();
  if (t) return {static_cast<float>(t->width()), static_cast<float>(t->height())};
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}
}  // namespace

void Graphics::Blit(RenderTexture* source, RenderTexture* destination, Material* material, int) {
  if (RenderSystem* rs = RenderSystem::Current()) rs->Blit(source, destination, material);
}

void GL::PushMatrix() {
  auto* sp = Imm();
  if (!sp) return;
  auto& s = *sp;
  // PopMatrix reads these back by index, so the order model, view, projection must match there.
  // Uv, colour and mode are not saved.
  s.stack.push_back({s.model, s.view, s.projection});
}

void GL::PopMatrix() {
  auto* sp = Imm();
  if (!sp) return;
  auto& s = *sp;
  if (s.stack.empty()) {
    Log::Error("GL.PopMatrix without PushMatrix");
    return;
  }
  s.model = s.stack.back()[0];
  s.view = s.stack.back()[1];
  s.projection = s.stack.back()[2];
  s.stack.pop_back();
}

void GL::LoadOrtho() {
  auto* sp = Imm();
  if (!sp) return;
  auto& s = *sp;
  s.model = s.view = glm::mat4(1.0f);
  s.projection = glm::ortho(0.0f, 1.0f, 0.0f, 1.0f, -1.0f, 100.0f);
}

void GL::LoadPixelMatrix() {
  auto* sp = Imm();
  if (!sp) return;
  auto& s = *sp;
  // The size is read once, here; after a switch to a target of another size the matrix must be
  // loaded again.
  glm::vec2 size = TargetSize();
  s.model = s.view = glm::mat4(1.0f);
  s.projection = glm::ortho(0.0f, size.x, 0.0f, size.y, -1.0f, 100.0f);
}

void GL::LoadIdentity() {
  auto* sp = Imm();
  if (!sp) return;
  auto& s = *sp;
  s.model = s.view = glm::mat4(1.0f);
}

void GL::LoadProjectionMatrix(const glm::mat4& m) {
  if (auto* s = Imm()) s->projection = m;
}
void GL::MultMatrix(const glm::mat4& m) {
  // Replaces the model matrix; the earlier one is not multiplied in.
  if (auto* s = Imm()) s->model = m;
}

void GL::Begin(int mode) {
  auto* sp = Imm();
  if (!sp) return;
  auto& s = *sp;
  if (mode != TRIANGLES && mode != QUADS) {
    Log::Error("GL.Begin: only TRIANGLES and QUADS are drawn");
    // With -1, Vertex3 and End return early, so an unsupported primitive draws nothing.
    mode = -1;
  }
  s.mode = mode;
  s.pending.clear();
  s.triangles.clear();
}

void GL::Vertex3(float x, float y, float z) {
  auto* sp = Imm();
  if (!sp) return;
  auto& s = *sp;
  if (s.mode < 0) return;
  s.pending.push_back({{x, y, z}, s.uv, s.color});
  if (s.mode == TRIANGLES && s.pending.size() == 3) {
    s.triangles.insert(s.triangles.end(), s.pending.begin(), s.pending.end());
    s.pending.clear();
  } else if (s.mode == QUADS && s.pending.size() == 4) {
    auto& p = s.pending;
    // Both triangles share the diagonal from corner 0 to corner 2, so four corners become six
    // vertices.
    for (int i : {0, 1, 2, 0, 2, 3}) s.triangles.push_back(p[static_cast<size_t>(i)]);
    p.clear();
  }
}

void GL::TexCoord2(float u, float v) {
  if (auto* s = Imm()) s->uv = {u, v};
}
void GL::Color(const engine::Color& c) {
  if (auto* s = Imm()) s->color = c;
}

void GL::End() {
  auto* sp = Imm();
  if (!sp) return;
  auto& s = *sp;
  if (s.mode < 0) return;
  // Vertices still pending are left out: five sent as TRIANGLES draw one triangle, and the last
  // two are dropped.
  if (RenderSystem* rs = RenderSystem::Current()) rs->DrawImmediate(s.triangles, s.model, s.view, s.projection);
  s.mode = -1;
  s.pending.clear();
  s.triangles.clear();
}

void GL::Clear(bool clearDepth, bool clearColor, const engine::Color& background) {
  RenderSystem* rs = RenderSystem::Current();
  // The device takes colour before depth, the reverse of this method; both are bools, so a mix-up
  // would still compile.
  if (rs && rs->device()) rs->device()->Clear(clearColor, clearDepth, background);
}

int GL::vertexCount() {
  RenderSystem* rs = RenderSystem::Current();
  return rs ? rs->immediateVertexCount() : 0;
}

void ScreenCapture::CaptureScreenshot(const std::filesystem::path& file) {
  if (RenderSystem* rs = RenderSystem::Current()) rs->RequestCapture(file);
}

std::shared_ptr<Texture2D> ScreenCapture::CaptureScreenshotAsTexture() {
  auto t = std::make_shared<Texture2D>(Screen::width(), Screen::height());
  RenderSystem* rs = RenderSystem::Current();
  auto px = rs ? rs->ReadScreen() : std::vector<Color32>{};
  // Without a system, or when the pixel count differs from the texture's, the picture is opaque
  // black.
  if (px.size() == t->GetPixels32().size())
    t->SetPixels32(std::move(px));
  else
    t->SetPixels32(std::vector<Color32>(t->GetPixels32().size(), Color32{0, 0, 0, 255}));
  return t;
}

}  // namespace engine
