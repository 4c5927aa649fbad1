#pragma once
// Shows or hides a look of a control (a frame object) together with everything below it, so a
// look authored with some children switched off comes back whole.
namespace engine {
class GameObject;
}

class VUIActivation {
 public:
  VUIActivation() = delete;

  // Sets the active flag of the object and of each of its descendants; null is skipped.
  static void SetActiveTree(engine::GameObject* object, bool active);
};
