#include "enemies/encounters/EncounterUI.h"

#include "effects/spawner/EffectLive.h"
#include "engine/animation/Animation.h"
#include "engine/scene/Transform.h"
#include "ui_toolkit/input/VUI.h"

namespace encounter_ui {
namespace {

void PlayAndKeep(engine::GameObject& banner, const char* clip, float seconds) {
  if (auto* animation = banner.GetComponent<engine::Animation>()) animation->Play(clip);
  if (auto* life = banner.GetComponent<EffectLive>()) {
    life->time = seconds;
    life->m_time = seconds;
  }
}

}  // namespace

engine::GameObject* Find(std::string_view path) {
  VUI* root = VUI::Instance("VUI");
  engine::Transform* found = root ? root->transform().Find(path) : nullptr;
  return found ? &found->gameObject() : nullptr;
}

void RaiseBanner(std::string_view path, float seconds) {
  engine::GameObject* banner = Find(path);
  if (!banner) return;
  banner->SetActive(true);
  PlayAndKeep(*banner, "start", seconds);
}

void LowerBanner(std::string_view path) {
  // A banner that is not up has nothing to close (and an object never switched on has no
  // clips to play yet).
  engine::GameObject* banner = Find(path);
  if (banner && banner->activeInHierarchy()) PlayAndKeep(*banner, "end", 1.0f);
}

}  // namespace encounter_ui
