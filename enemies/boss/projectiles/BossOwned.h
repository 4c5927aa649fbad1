#pragma once
// Whether an object belongs to the robot boss: its body and hull, or one of its shots (and
// their blasts). The boss's shots leave from inside its hull and fly in salvos, so they
// pass through all of these and end only on the player, the ground or anything else.
namespace engine {
class GameObject;
}

bool IsBossOwned(const engine::GameObject& go);
