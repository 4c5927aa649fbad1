#pragma once
// The character a preview stage shows (the briefing, the results, the statistics): a copy of
// his template standing idle on the screen's stage, without gravity, turned three-quarters
// towards the viewer.
#include <memory>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "soldier/controller/PlayerContral.h"

namespace character_model {

// Where the model stands on the stage (local) and the way it faces when it looks right.
inline constexpr glm::vec3 kStagePosition{-1.849998f, -0.800488f, 11.0f};
inline constexpr float kFacing = 135.0f;

// A copy of templates[index - 1] parented to `stage`; its controller, or null (logged) when
// there is no such template or it carries no controller.
PlayerContral* Create(const std::vector<std::shared_ptr<engine::Prefab>>& templates, int index,
                      engine::GameObject* stage);

}  // namespace character_model
