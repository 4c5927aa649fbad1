/*
 * Stands one object at the origin, fits the camera to its bounds and measures the picture that
 * comes back. PhotographTemplate loads and poses an object, hands it to Photograph and then
 * removes it, while FindTemplates supplies the paths for a caller to go through. The camera and
 * the light stay in the world given to Stage and serve one picture after another, so an object
 * left standing there can show up in later ones. The order within a photograph matters: simulated
 * time first, then the bounds, then the camera, then the step that draws.
 */
#include "tools/artlook/ModelLook.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "engine/animation/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"

namespace artlook {

namespace {

constexpr float kFieldOfView = 30.0f;

// Adds up the channel differences and ignores alpha. Against the backdrop 43, 52, 84 a pixel of
// 47, 56, 88 is 12 away and still counts as backdrop; one more step in any channel makes it part
// of the object.
bool Differs(const engine::Color32& a, const engine::Color32& b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 12;
}

}  // namespace

engine::Color32 Backdrop() { return {43, 52, 84, 255}; }

std::vector<std::string> FindTemplates(const std::vector<std::filesystem::path>& roots) {
  namespace fs = std::filesystem;
  // The set sorts the paths and merges a template found under several roots.
  std::set<std::string> found;
  const std::string ext = ".prefab.json";
  for (const fs::path& root : roots)
    for (const char* top : {"Models", "Prefabs/Weapon", "Effects"}) {
      std::error_code ec;
      if (!fs::is_directory(root / top, ec)) continue;
      for (auto& e : fs::recursive_directory_iterator(root / top, ec)) {
        const std::string rel = fs::relative(e.path(), root, ec).generic_string();
        if (e.is_regular_file() && rel.ends_with(ext)) found.insert(rel.substr(0, rel.size() - ext.size()));
      }
    }
  return {found.begin(), found.end()};
}

std::vector<engine::Renderer*> ShownRenderers(engine::GameObject& root) {
  std::vector<engine::Renderer*> out;
  for (engine::Renderer* r : root.GetComponentsInChildren<engine::Renderer>())
    if (r->isActiveAndEnabled()) out.push_back(r);
  return out;
}

Stage::Stage(engine::World& world) : world_(world) {
  engine::GameObject* cam = world.CreateGameObject("LookCamera");
  camera_ = cam->AddComponent<engine::Camera>();
  camera_->fieldOfView = kFieldOfView;
  camera_->nearClipPlane = 0.05f;
  camera_->farClipPlane = 2000.0f;
  const engine::Color32 back = Backdrop();
  camera_->backgroundColor = engine::Color(back.r / 255.0f, back.g / 255.0f, back.b / 255.0f, 1.0f);
  engine::GameObject* sun = world.CreateGameObject("LookLight");
  auto* light = sun->AddComponent<engine::Light>();
  light->type = engine::LightType::Directional;
  light->color = engine::Color(1.0f, 0.957f, 0.878f, 1.0f);  // #FFF4E0
  // From the upper left front, toward the lower right back.
  sun->transform().SetRotation(engine::Quaternion::Euler(40, 35, 0));
}

Look Stage::Photograph(engine::GameObject& object, const View& view) {
  Look look;
  object.transform().SetPosition(glm::vec3(0));
  object.transform().SetRotation(engine::Quaternion::Euler(0, view.yaw, 0));
  // Let clips, particles and growing effects run as long as asked before looking.
  const float dt = 1.0f / 60.0f;
  // Zero seconds takes no step here; the step that draws, further down, still runs once.
  for (float t = 0; t < view.seconds; t += dt) world_.Step();

  auto renderers = ShownRenderers(object);
  // The two start swapped at the extremes, so the first real bounds replace both.
  glm::vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
  for (engine::Renderer* r : renderers) {
    const engine::Mesh* mesh = r->drawMesh();
    if (!mesh || mesh->vertices().empty()) continue;
    look.empty = false;
    look.triangles += static_cast<int>(mesh->triangles().size() / 3);
    engine::Bounds b = r->bounds();
    lo = glm::min(lo, b.min());
    hi = glm::max(hi, b.max());
  }
  // Without any geometry the extremes would still be in place, so a unit box gives the camera
  // something finite to frame.
  if (look.empty) {
    lo = glm::vec3(-0.5f);
    hi = glm::vec3(0.5f);
  }
  // Frame the bounds: far enough that the whole box fits the narrower side, a little margin.
  const glm::vec3 centre = (lo + hi) * 0.5f;
  // Half the diagonal is the radius of a sphere around the box, which fits from whichever side the
  // box is seen. The minimum keeps the distance above zero when the bounds are a single point.
  const float radius = std::max(glm::length(hi - lo) * 0.5f, 0.05f);
  const float aspect = static_cast<float>(world_.app().screenWidth) / static_cast<float>(world_.app().screenHeight);
  // A picture taller than wide is tighter sideways, so the angle shrinks with the aspect; a wide
  // one keeps the full half angle.
  const float halfFov = glm::radians(kFieldOfView * 0.5f) * std::min(aspect, 1.0f);
  // For a unit box the radius is 0.866 and, at a half angle of 15 degrees, the distance 0.866 /
  // 0.2588 * 1.04, about 3.48.
  const float distance = radius / std::sin(halfFov) * 1.04f;
  const glm::quat rotation = engine::Quaternion::Euler(view.pitch, 0, 0);
  camera_->transform().SetRotation(rotation);
  // Backs off along the camera's own view direction, so the centre stays in the middle of the
  // picture at any pitch.
  camera_->transform().SetPosition(centre - rotation * glm::vec3(0, 0, distance));
  camera_->farClipPlane = distance + radius * 4 + 10;
  // Draws the frame with the camera in its new place; the pixels and the draw list read below come
  // from this step.
  world_.Step();

  auto* rs = world_.GetSystem<engine::RenderSystem>();
  look.picture.width = world_.app().screenWidth;
  look.picture.height = world_.app().screenHeight;
  look.picture.pixels = rs ? rs->ReadScreen() : std::vector<engine::Color32>{};
  // A missing or wrongly sized read becomes plain backdrop, so the pixel loop below stays in range
  // and finds no coverage.
  if (look.picture.pixels.size() != static_cast<size_t>(look.picture.width * look.picture.height))
    look.picture.pixels.assign(static_cast<size_t>(look.picture.width * look.picture.height), Backdrop());
  if (rs)
    for (const auto& d : rs->lastFrameDraws())
      if (d.camera == camera_) ++look.draws;

  // The bounds' rectangle on the picture, and how much of it the object fills.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  // The three low bits of i pick the corner: 5 is binary 101, so high x, low y, high z.
  for (int i = 0; i < 8; ++i) {
    glm::vec3 corner((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
    glm::vec3 s = camera_->WorldToScreenPoint(corner);
    x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
  }
  // Clamping keeps the rectangle on the picture and at least one pixel in size, even for bounds
  // that reach past the edge.
  look.rectX0 = std::clamp(static_cast<int>(std::floor(x0)), 0, look.picture.width - 1);
  look.rectY0 = std::clamp(static_cast<int>(std::floor(y0)), 0, look.picture.height - 1);
  look.rectX1 = std::clamp(static_cast<int>(std::ceil(x1)), 0, look.picture.width - 1);
  look.rectY1 = std::clamp(static_cast<int>(std::ceil(y1)), 0, look.picture.height - 1);
  int inside = 0, covered = 0;
  const engine::Color32 back = Backdrop();
  for (int y = look.rectY0; y <= look.rectY1; ++y)
    for (int x = look.rectX0; x <= look.rectX1; ++x) {
      ++inside;
      if (Differs(look.picture.at(x, y), back)) ++covered;
    }
  look.coverage = inside > 0 ? static_cast<float>(covered) / static_cast<float>(inside) : 0.0f;
  return look;
}

// A failed load returns a picture without pixels, so callers check its size or `empty` before
// reading it.
Look Stage::PhotographTemplate(const std::string& path, const View& view) {
  auto prefab = engine::Resources::Load<engine::Prefab>(path);
  if (!prefab) return {};
  engine::GameObject* object = world_.Instantiate(*prefab);
  if (!object) return {};
  // An animated model stands in the first pose of its default clip.
  if (auto* anim = object->GetComponent<engine::Animation>())
    if (anim->clip()) PoseAt(*object, anim->clip()->name(), 0);
  Look look = Photograph(*object, view);
  // Removed at once, so that the next photograph does not show this object too.
  world_.DestroyImmediate(object);
  return look;
}

// Both failures return before anything is changed. Success leaves the model's other components
// switched off, so the instance is no longer fit for play.
bool PoseAt(engine::GameObject& model, const std::string& clip, float normalizedTime) {
  auto* anim = model.GetComponent<engine::Animation>();
  if (!anim) return false;
  engine::AnimationState* state = anim->GetState(clip);
  if (!state) return false;
  // Whatever drives the clips in the game stands aside: only this pose is shown.
  for (engine::Component* c : model.GetComponents<engine::Component>())
    if (c != anim && !dynamic_cast<engine::Transform*>(c) && !dynamic_cast<engine::Renderer*>(c)) c->SetEnabled(false);
  anim->Stop();
  // A clip above layer 0 may leave part of the body unposed, so the idle is held at its first
  // frame beneath it.
  if (state->layer() > 0) {
    if (engine::AnimationState* idle = anim->GetState("Idle_Down"); idle && idle != state) {
      anim->Play("Idle_Down");
      idle->SetTime(0);
    }
  }
  anim->Play(clip);
  state->SetWeight(1);
  // State time is in seconds: 0.5 of a clip 1.2 seconds long is 0.6.
  state->SetTime(std::clamp(normalizedTime, 0.0f, 1.0f) * state->length());
  // Writes the pose now; it has to happen before the component is switched off below.
  anim->Sample();
  // Switched off, the animation keeps the sampled pose through the frames that follow.
  anim->SetEnabled(false);
  return true;
}

}  // namespace artlook
