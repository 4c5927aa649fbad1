#pragma once
// Fits a scene to the screen's shape: moves chosen UI objects, gives the letterbox
// materials the screen-shape vector "_Rect" and widens the camera's third section, by the
// size class of the screen's larger side. The window can change size while the game runs
// (a resize, fullscreen), so it fits the scene again whenever the size class changes.
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Transform.h"

class CameraContral;
namespace engine {
class Material;
}

class IpadIphone5Adapter : public engine::Component {
 public:
  // By the larger side L in pixels: 1136 the tall phone, above 1000 the tablet, else default.
  enum class SizeClass { Default, Tablet, TallPhone };

  struct UIPosition {
    engine::Ref<engine::Transform> UITansform;  // the entry is skipped when it is missing
    glm::vec3 IpadPosition{0.0f};
    glm::vec3 Iphone5Position{0.0f};
    static void Reflect(engine::StructInfo<UIPosition>& s);
  };

  std::vector<UIPosition> UIPositions;
  std::vector<std::shared_ptr<engine::Material>> materials;
  // Entry 0 for the tablet class, entry 1 for the tall phone; x left focus, y right focus.
  std::vector<glm::vec3> CameraLR;

  void Awake() override;
  void Start() override;
  void Update() override;

  void SetIphone5();
  void SetIpad();

  static SizeClass ClassOf(int width, int height);
  // (-a, -1, b, 1) with the class's letterbox edges a and b.
  static glm::vec4 RectFor(SizeClass sizeClass);

  static void Reflect(engine::TypeInfo<IpadIphone5Adapter>& t);

 private:
  void FitMaterials(SizeClass sizeClass);
  void FitCamera(SizeClass sizeClass);
  void FitUI(SizeClass sizeClass);

  engine::Ref<CameraContral> cameraContral_;
  SizeClass fitted_ = SizeClass::Default;
  // What the scene set, put back when the window returns to the default class.
  std::vector<glm::vec3> scenePositions_;
  glm::vec2 sceneSection_{0.0f};  // left, right of the camera's third section
  bool sectionRead_ = false;
};
