#pragma once
// The UI camera on "VUICamera": an orthographic view of the logical screen the device's
// larger side selects, one UI unit being one device pixel on SD screens and two on HD ones.
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class Camera;
}

class VUICamera : public engine::Component {
 public:
  // Adds the engine camera it drives when the object has none.
  void Awake() override;

  // Sets up the camera for the logical screen, turned when landscape, drawing only `layer`
  // at drawing order `depth`. The aspect is forced to the logical screen's, so a device of
  // another shape shows that screen stretched.
  void Initialize(bool landscape, int32_t layer, int32_t depth);
  // The logical screen in device-independent pixels (portrait) and whether it is HD.
  static void GetScreenInfo(int& width, int& height, bool& hd);

  engine::Camera* camera() const;

  static void Reflect(engine::TypeInfo<VUICamera>&) {}
};
