#pragma once
// Small helpers the screens share.
namespace engine {
class GameObject;
}

// Sets the active flag of the object and of every object below it, so that children a
// screen switched off earlier come back with it.
void SetActiveRecursively(engine::GameObject& object, bool active);
