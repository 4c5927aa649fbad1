/*
 * Draws each frame: the cameras in depth order, then the GUI on top, then screenshots and the
 * presentation. For each camera it collects and sorts a draw list, draws it into the active target
 * and, if the camera's object carries image effects, passes the picture through pooled temporary
 * textures to its final target. Without a device the same steps run and the draw records are still
 * kept; only the GPU work is skipped. A null target means the screen throughout.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Application.h"
#include "engine/resources/Settings.h"
#include "engine/window/Window.h"

namespace engine {

RenderSystem::RenderSystem(World& world) : world_(world), mode_(world.options().graphics) {
  if (mode_ != GraphicsMode::Null) {
    int w = world.options().screenWidth, h = world.options().screenHeight;
    auto kind = mode_ == GraphicsMode::Window ? Window::Kind::Visible : Window::Kind::Offscreen;
    window_ = Window::Create(kind, w, h, world.options().fullscreen, "Velmora Strike");
    // The window may not have the requested size, so the application and the device both take the
    // size it really got.
    if (window_) {
      world.app().screenWidth = window_->width();
      world.app().screenHeight = window_->height();
      device_ = std::make_unique<GlDevice>(window_->width(), window_->height());
    } else {
      Log::Error("Rendering falls back to the null device");
      // The run continues without graphics, as if Null had been asked for.
      mode_ = GraphicsMode::Null;
    }
  }
}

RenderSystem::~RenderSystem() {
  temporaries_.clear();
  blitMaterial_.reset();
  guiMaterial_.reset();
  device_.reset();  // GPU objects first, while the context still exists
  window_.reset();
}

RenderSystem* RenderSystem::Current() {
  World* w = World::TryCurrent();
  return w ? w->GetSystem<RenderSystem>() : nullptr;
}

void RenderSystem::PumpEvents() {
  if (!window_) return;
  if (window_->PumpEvents(world_.input(), world_.app())) {
    world_.app().screenWidth = window_->width();
    world_.app().screenHeight = window_->height();
    // No check of device_ is needed, since the constructor creates it whenever window_ exists.
    device_->ResizeScreen(window_->width(), window_->height());
  }
}

void RenderSystem::OnFrameBegin() {
  PumpEvents();
  blits_ = 0;
  immediateVertices_ = 0;
}

void RenderSystem::OnRender() {
  frameDraws_.clear();
  std::vector<Camera*> cameras = Camera::allCameras();
  // Lower depths draw first, so a higher one lands on top; cameras of equal depth keep their
  // listed order.
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  // Only the draw lists make a renderer visible: those of the last frame are all there is
  // to reset.
  for (auto& r : shown_)
    if (r) r->SetVisible(false);
  shown_.clear();
  if (device_) {
    device_->BindTarget(nullptr);
    // Screen areas no camera covers show black, not the last frame.
    device_->Clear(true, true, Color::Black());
  }
  for (Camera* c : cameras) RenderCamera(*c);
  GuiPass();
  // The finished list becomes the last frame's, and the old one's storage is reused after the
  // clear at the next start.
  lastDraws_.swap(frameDraws_);
  // Captures read the screen with the GUI on it, so they come after GuiPass and before the frame
  // is presented.
  WriteCaptures();
  if (window_ && window_->kind() == Window::Kind::Visible) {
    device_->PresentTo(window_->width(), window_->height());
    window_->Swap();
  } else if (device_) {
    device_->EndFrame();
  }
  SetActiveTarget(nullptr);
}

DrawContext RenderSystem::ContextFor(const Camera* camera) const {
  DrawContext ctx;
  ctx.globals = &globals_;
  ctx.time = static_cast<float>(world_.time().time);
  if (camera) {
    ctx.view = camera->worldToCameraMatrix();
    ctx.projection = camera->projectionMatrix();
  }
  // The strongest enabled directional light is used. Starting at -1 lets a light of intensity 0
  // count, and a tie keeps the first found: of 0.5, 1.2 and 1.2 the second wins. With none, the
  // context keeps its default light.
  float best = -1.0f;
  for (Light* l : FindObjectsOfType<Light>()) {
    if (!l->enabled() || l->type != LightType::Directional || l->intensity <= best) continue;
    best = l->intensity;
    ctx.lightDirection = l->transform().forward();
    ctx.lightColor = (l->color * l->intensity).ToVec4();
  }
  return ctx;
}

void RenderSystem::BuildDrawList(Camera& camera, std::vector<DrawRecord>& out) {
  out.clear();
  struct Keyed {
    DrawRecord record;
    float depth;
    int order;
    size_t index;
  };
  std::vector<Keyed> keyed;
  glm::vec3 camPos = camera.transform().position();
  glm::vec3 camFwd = camera.transform().forward();
  size_t index = 0;
  // The world's renderers in object order: the same order as walking every object's
  // components, without reading the thousands of objects that have none.
  for (Component* c : world_.renderers()) {
    GameObject* go = &c->gameObject();
    // The mask with 31 keeps the shift within an int's 32 bits; layer 5 tests bit value 32.
    if ((camera.cullingMask & (1 << (go->layer() & 31))) == 0) continue;
    if (!go->alive() || !go->activeInHierarchy()) continue;
    if (!c->alive() || !c->enabled()) continue;
    auto* r = static_cast<Renderer*>(c);
    // Must come before drawMesh: a particle system rebuilds its quads here to face this camera.
    r->PrepareForCamera(camera);
    const Mesh* mesh = r->drawMesh();
    if (!mesh || mesh->vertices().empty()) continue;
    const auto& mats = r->sharedMaterials();
    if (mats.empty()) continue;
    // Adds a renderer once per frame even if several cameras list it, as the flag is already set
    // for the later ones. No test against the view frustum is made.
    if (!r->isVisible()) shown_.emplace_back(r);
    r->SetVisible(true);
    glm::vec3 center = go->transform().TransformPoint(mesh->bounds().center);
    // Distance along the view direction, not straight-line distance: seen from (0, 0, -10) looking
    // along +z, a centre at (3, 0, 5) has depth 15.
    float depth = glm::dot(center - camPos, camFwd);
    for (int s = 0; s < mesh->subMeshCount(); ++s) {
      // Sub-meshes beyond the material list share its last entry: three sub-meshes with two
      // materials use 0, 1, 1.
      const auto& m = mats[static_cast<size_t>(std::min<int>(s, static_cast<int>(mats.size()) - 1))];
      if (!m) continue;
      keyed.push_back({{&camera, r, m.get(), s, m->renderQueue()}, depth, r->sortingOrder, index++});
    }
  }
  // Opaque queues keep scene order; transparent ones go back to front, so the nearest
  // (for the UI camera: the lowest z, such as the fade mask) is drawn last, on top.
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (a.record.queue != b.record.queue) return a.record.queue < b.record.queue;
    if (a.record.queue > RenderQueue::LastOpaque) {
      // Sorting order outranks distance: order 1 at depth 20 is drawn after order 0 at depth 5.
      // Opaque queues ignore both.
      if (a.order != b.order) return a.order < b.order;
      if (a.depth != b.depth) return a.depth > b.depth;
    }
    return a.index < b.index;
  });
  for (auto& k : keyed) out.push_back(k.record);
}

void RenderSystem::DrawList(Camera& camera, const std::vector<DrawRecord>& list) {
  if (!device_) return;
  DrawContext ctx = ContextFor(&camera);
  for (auto& d : list) {
    // Not null here, because BuildDrawList leaves out renderers without a mesh.
    const Mesh* mesh = d.renderer->drawMesh();
    device_->DrawMesh(*mesh, d.subMesh, *d.material, d.renderer->transform().localToWorldMatrix(), ctx);
  }
}

void RenderSystem::RenderCamera(Camera& camera) {
  // Restored at the end, so a camera rendered from inside another's image effect hands the current
  // camera back correctly.
  Camera* previous = current_;
  current_ = &camera;
  RenderTexture* finalTarget = camera.targetTexture().get();
  // Image effects: components on the camera's object other than the engine's own.
  bool effects = false;
  // A component type counts as an effect until its first call shows otherwise, so a camera with a
  // new type takes the detour through a temporary texture at least once.
  for (auto& c : camera.gameObject().components())
    if (c->alive() && c->enabled() && c.get() != &camera.transform() && !dynamic_cast<Camera*>(c.get()) &&
        !notImageEffects_.contains(typeid(*c)))
      effects = true;
  RenderTexture* rendered = finalTarget;
  if (effects) {
    int w = finalTarget ? finalTarget->width() : world_.app().screenWidth;
    int h = finalTarget ? finalTarget->height() : world_.app().screenHeight;
    // Effects need a texture to read from, so the camera draws into one of the final target's size
    // instead of the target itself.
    rendered = GetTemporary(w, h, 24);
  }
  SetActiveTarget(rendered);
  Rect px = camera.pixelRect();
  if (device_) {
    device_->SetViewport(px);
    // Skybox clears to the background colour just like SolidColor. Depth leaves the colour alone,
    // so such a camera draws over what the target already shows.
    bool colour = camera.clearFlags == CameraClearFlags::SolidColor || camera.clearFlags == CameraClearFlags::Skybox;
    bool depth = camera.clearFlags != CameraClearFlags::Nothing;
    device_->Clear(colour, depth, camera.backgroundColor);
  }
  std::vector<DrawRecord> list;
  BuildDrawList(camera, list);
  // Drawn before the next camera's list is built, since PrepareForCamera may rewrite the same mesh
  // for that camera.
  DrawList(camera, list);
  frameDraws_.insert(frameDraws_.end(), list.begin(), list.end());
  if (effects) {
    RunImageEffects(camera, rendered, finalTarget);
    ReleaseTemporary(rendered);
  }
  current_ = previous;
}

void RenderSystem::RunImageEffects(Camera& camera, RenderTexture* rendered, RenderTexture* finalTarget) {
  RenderTexture* src = rendered;
  // Collected before any hook runs, so a hook that adds a component can't disturb the iteration.
  std::vector<Component*> candidates;
  for (auto& c : camera.gameObject().components())
    if (c->alive() && c->enabled() && c.get() != &camera.transform() && !dynamic_cast<Camera*>(c.get()) &&
        !notImageEffects_.contains(typeid(*c)))
      candidates.push_back(c.get());
  bool srcIsTemp = false;
  for (Component* c : candidates) {
    RenderTexture* dst = GetTemporary(src->width(), src->height(), 0);
    // Reset before each call, so a true value afterwards can only come from this component.
    defaultImageEffect_ = false;
    c->OnRenderImage(src, dst);
    if (defaultImageEffect_) {
      // The first call shows that this type does not process images; never ask again.
      notImageEffects_.insert(typeid(*c));
      ReleaseTemporary(dst);
      continue;
    }
    // The first source belongs to RenderCamera, which releases it. With two effects the picture
    // goes from rendered to a first temporary, then to a second, and the first is released after
    // the second effect.
    if (srcIsTemp) ReleaseTemporary(src);
    src = dst;
    srcIsTemp = true;
  }
  // Needed even if no component processed the picture, because it still sits in a temporary
  // texture and not in the final target.
  Blit(src, finalTarget, nullptr);
  if (srcIsTemp) ReleaseTemporary(src);
}

void RenderSystem::GuiPass() {
  gui_.BeginPass(world_.input(), world_.app().screenHeight);
  // Runs without a device too, so GUI code behaves the same there; only the drawing below is
  // skipped.
  world_.RunGuiPass();
  gui_.EndPass();
  if (!device_ || gui_.vertices().empty()) return;
  if (!guiMaterial_) guiMaterial_ = std::make_shared<Material>("Velmora/Sprite");
  if (!guiMaterial_->shader()) return;
  SetActiveTarget(nullptr);
  float w = static_cast<float>(world_.app().screenWidth), h = static_cast<float>(world_.app().screenHeight);
  device_->DrawTriangles(gui_.vertices(), *guiMaterial_, glm::mat4(1.0f), [&] {
    DrawContext ctx = ContextFor(nullptr);
    // Bottom and top are swapped to put the origin at the upper left with y pointing down: at 1280
    // by 720, (0, 0) maps to (-1, 1) and (1280, 720) to (1, -1).
    ctx.projection = glm::ortho(0.0f, w, h, 0.0f, -1.0f, 1.0f);
    return ctx;
  }());
}

std::vector<Color32> RenderSystem::ReadScreen() {
  if (!device_) return {};
  return device_->Read(nullptr, 0, 0, device_->screenWidth(), device_->screenHeight());
}

void RenderSystem::WriteCaptures() {
  if (captures_.empty()) return;
  auto files = std::move(captures_);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly to keep requests
  // from being written again.
  captures_.clear();
  if (!device_) {
    for (auto& f : files) Log::Warning("ScreenCapture: no GPU in this run, '" + f.string() + "' is not written");
    return;
  }
  // One read and one encoding serve every file requested this frame.
  Texture2D shot(device_->screenWidth(), device_->screenHeight());
  shot.SetPixels32(ReadScreen());
  auto png = shot.EncodeToPNG();
  for (auto& f : files) {
    std::error_code ec;
    // The error code keeps a failure from throwing; it then shows up as a failed write below.
    if (f.has_parent_path()) std::filesystem::create_directories(f.parent_path(), ec);
    if (!WriteFileAtomically(f, std::string(png.begin(), png.end())))
      Log::Error("ScreenCapture: cannot write '" + f.string() + "'");
    else
      Log::Info("ScreenCapture: wrote " + f.string());
  }
}

void RenderSystem::SetActiveTarget(RenderTexture* target) {
  // Recorded even without a device, so code that asks for the active target gets the same answer.
  active_ = target;
  if (device_) device_->BindTarget(target);
}

void RenderSystem::Blit(RenderTexture* source, RenderTexture* destination, Material* material) {
  ++blits_;
  if (!material) {
    if (!blitMaterial_) blitMaterial_ = std::make_shared<Material>("Velmora/Blit");
    material = blitMaterial_.get();
  }
  // This pointer has no owner: the material neither frees the source nor keeps it alive. A null
  // source leaves the material's texture as it was.
  if (source) material->SetTexture("_MainTex", std::shared_ptr<Texture>(std::shared_ptr<void>(), source));
  // The destination stays the active target after the call.
  SetActiveTarget(destination);
  if (!device_) return;
  // A full-target quad in clip space.
  std::vector<ImmediateVertex> quad;
  const glm::vec3 p[4] = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
  const glm::vec2 t[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int i : {0, 1, 2, 0, 2, 3}) quad.push_back({p[i], t[i], Color::White()});
  DrawContext ctx = ContextFor(nullptr);
  device_->DrawTriangles(quad, *material, glm::mat4(1.0f), ctx);
}

void RenderSystem::DrawImmediate(const std::vector<ImmediateVertex>& triangles, const glm::mat4& model,
                                 const glm::mat4& view, const glm::mat4& projection) {
  // Counted before the checks, so the number is the same without a device or a pass material.
  immediateVertices_ += static_cast<int>(triangles.size());
  if (!device_ || !passMaterial_) return;
  DrawContext ctx = ContextFor(nullptr);
  ctx.view = view;
  ctx.projection = projection;
  device_->DrawTriangles(triangles, *passMaterial_, model, ctx);
}

// Reuses a free texture only if width, height and depth all match, otherwise the pool grows. A
// reused texture is not cleared and may still hold an old picture. Pair each call with
// ReleaseTemporary.
RenderTexture* RenderSystem::GetTemporary(int width, int height, int depth) {
  for (auto& t : temporaries_)
    if (!t.inUse && t.texture->width() == width && t.texture->height() == height && t.texture->depth() == depth) {
      t.inUse = true;
      return t.texture.get();
    }
  // The pool's entries may move as it grows, but the texture is held by pointer, so addresses
  // handed out stay valid.
  temporaries_.push_back({std::make_unique<RenderTexture>(width, height, depth), true});
  return temporaries_.back().texture.get();
}

int RenderSystem::temporariesInUse() const {
  return static_cast<int>(
      std::count_if(temporaries_.begin(), temporaries_.end(), [](const Temporary& t) { return t.inUse; }));
}

// Only marks the texture as free; it stays in the pool until the system is destroyed. A pointer
// that isn't from the pool is ignored.
void RenderSystem::ReleaseTemporary(RenderTexture* texture) {
  for (auto& t : temporaries_)
    if (t.texture.get() == texture) t.inUse = false;
}

}  // namespace engine
