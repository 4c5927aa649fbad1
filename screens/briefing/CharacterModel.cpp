#include "screens/briefing/CharacterModel.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "soldier/weapons/GunModel.h"

namespace character_model {

PlayerContral* Create(const std::vector<std::shared_ptr<engine::Prefab>>& templates, int index,
                      engine::GameObject* stage) {
  const size_t slot = static_cast<size_t>(index - 1);
  if (index < 1 || slot >= templates.size() || !templates[slot]) {
    engine::Log::Error("No character template for character " + std::to_string(index));
    return nullptr;
  }
  engine::GameObject* model = engine::Instantiate(templates[slot]);
  if (!model) return nullptr;
  if (stage) model->transform().SetParent(&stage->transform(), false);
  model->transform().SetLocalPosition(kStagePosition);
  PlayerContral* contral = model->GetComponent<PlayerContral>();
  if (!contral) {
    engine::Log::Error(model->name() + ": the character template has no PlayerContral");
    return nullptr;
  }
  contral->SetStateContral(ContralBase::STATE_CONTRAL::IDLE);
  if (engine::Rigidbody* body = model->GetComponent<engine::Rigidbody>()) {
    body->SetUseGravity(false);
    body->SetConstraints(static_cast<engine::RigidbodyConstraints>(
        static_cast<int>(body->constraints()) & ~static_cast<int>(engine::RigidbodyConstraints::FreezeRotation)));
  }
  contral->RightOrient = kFacing;
  // The controller's gun switch turns a gun object on with all below it, the muzzle flash
  // (a mesh) included; a model that only stands never fires, so no flash of it draws.
  for (const auto& gun : contral->GUNObject)
    if (engine::Transform* flash = gun ? gun->transform().Find("Gun/Muzzle/Flash") : nullptr)
      DisableRenderers<engine::Renderer>(flash->gameObject());
  return contral;
}

}  // namespace character_model
