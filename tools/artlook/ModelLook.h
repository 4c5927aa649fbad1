#pragma once
// Photographs templates offscreen the way the game sees them: a narrow perspective camera
// on the side, one warm directional light from the upper left front, a dusk-blue backdrop.
// The contact-sheet tool and the content tests share it, so what the tests measure is what
// a person looks at.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace artlook {

// Pixels from the bottom left, as the screen is read.
struct Picture {
  int width = 0, height = 0;
  std::vector<engine::Color32> pixels;
  engine::Color32& at(int x, int y) { return pixels[static_cast<size_t>(y * width + x)]; }
  const engine::Color32& at(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};

struct View {
  float yaw = 90;     // the object's turn about y: 90 faces right, as a soldier running on
  float pitch = 8;    // the camera looks down this much
  float seconds = 0;  // played before the picture (effects that grow, particles that fly)
};

struct Look {
  Picture picture;
  int draws = 0;      // draw calls the camera made for the object
  int triangles = 0;  // triangles of the object's shown renderers
  bool empty = true;  // nothing to draw: no renderer shown, or no geometry
  // The object's bounds on the picture, in pixels, and how much of that rectangle the
  // object covers (a box covers nearly all of it, a soldier about a third).
  int rectX0 = 0, rectY0 = 0, rectX1 = 0, rectY1 = 0;
  float coverage = 0;
};

// The backdrop every photograph is taken against.
engine::Color32 Backdrop();

// A camera and a light in `world`, which must draw (GraphicsMode::Offscreen); the
// picture is the world's screen size.
class Stage {
 public:
  explicit Stage(engine::World& world);
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  // Photographs `object` (already in the world) placed at the origin.
  Look Photograph(engine::GameObject& object, const View& view);
  // Instantiates the template (an animated one in the first pose of its default clip),
  // photographs it and removes it again. A template that does not load: an empty look.
  Look PhotographTemplate(const std::string& path, const View& view);

 private:
  engine::World& world_;
  engine::Camera* camera_ = nullptr;
};

// Puts an animated model in the pose of `clip` at `normalizedTime` (0 to 1): every other
// clip stopped, an upper-body clip over the standing idle, so a clip can be looked at on
// its own. False when the model has no such clip.
bool PoseAt(engine::GameObject& model, const std::string& clip, float normalizedTime);

// The art templates under the content roots (Models/, Prefabs/Weapon/, Effects/), as resource
// paths, sorted, each once.
std::vector<std::string> FindTemplates(const std::vector<std::filesystem::path>& roots);

// The renderers of a tree that are shown (active objects, enabled components).
std::vector<engine::Renderer*> ShownRenderers(engine::GameObject& root);

}  // namespace artlook
