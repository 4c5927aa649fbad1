/*
 * Builds small scenes for the render tests and reads back what was drawn. A test makes a world,
 * with the offscreen options if it needs pixels, fills it with cameras and quads, and steps it.
 * Only then does the screen hold something to read and to compare within a tolerance. The returned
 * pointers belong to objects of the world and must not outlive it.
 */
#pragma once
// Small builders shared by the render tests: cameras, coloured quads, pixel reads.
#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/testing/TestWorld.h"

namespace render_test {

inline engine::testing::TestWorldOptions Offscreen(int w = 96, int h = 64) {
  engine::testing::TestWorldOptions o;
  o.graphics = engine::GraphicsMode::Offscreen;
  o.screenWidth = w;
  o.screenHeight = h;
  return o;
}

inline engine::Camera* AddCamera(engine::testing::TestWorld& w, const std::string& name, glm::vec3 pos, bool ortho,
                                 float depth = 0) {
  auto* go = w.Create(name);
  go->transform().SetPosition(pos);
  auto* cam = go->AddComponent<engine::Camera>();
  cam->orthographic = ortho;
  cam->depth = depth;
  cam->backgroundColor = engine::Color::Black();
  return cam;
}

inline engine::MeshRenderer* AddQuad(engine::testing::TestWorld& w, const std::string& name, glm::vec3 pos,
                                     glm::vec2 size, engine::Color color, const std::string& shader, int layer = 0) {
  auto* go = w.Create(name);
  go->SetLayer(layer);
  go->transform().SetPosition(pos);
  go->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Quad(size.x, size.y));
  auto* r = go->AddComponent<engine::MeshRenderer>();
  // A material for each quad, so a test can change one quad's colour or texture without touching
  // the others.
  auto m = std::make_shared<engine::Material>(shader);
  m->SetColor(color);
  r->SetSharedMaterial(m);
  return r;
}

// The screen pixel at (x, y) from the bottom left, as 0..255 channels.
inline engine::Color32 Pixel(engine::testing::TestWorld& w, int x, int y) {
  auto* rs = w->GetSystem<engine::RenderSystem>();
  auto px = rs->ReadScreen();
  int width = w->app().screenWidth;
  if (px.empty()) return {};
  // Rows follow each other from the bottom: at width 96, (48, 32) is entry 32 * 96 + 48 = 3120.
  // Both coordinates must lie on the screen.
  return px[static_cast<size_t>(y * width + x)];
}

inline bool Near(engine::Color32 a, engine::Color32 b, int tolerance = 3) {
  // Alpha is not compared.
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

}  // namespace render_test
