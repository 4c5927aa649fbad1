/*
 * Cleans up after the previous scene and loads the next one after a short wait. Start does the
 * clean-up and draws the background; Update adds up frame time and requests the load once. Update
 * reads the next-scene slot afresh, so the slot may still be filled after Start has run.
 */
#include "screens/opening/UILoading.h"

#include "audio/AudioEventInitial.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "platform/device/FlurryPlugin.h"
#include "screens/frame/UtilUIUpdateAttribute.h"
#include "soldier/animation/AnimationPlayer.h"
#include "ui_toolkit/sprites/VUIMeshSprite.h"

void UILoading::Start() {
  // No handler: the screen takes no input.
  m_vui = VUI::Instance("VUI");
  engine::Resources::UnloadUnusedAssets();
  engine::Transform* bk = m_vui ? m_vui->transform().Find("VUIControl/Bk") : nullptr;
  VUIMeshSprite* sprite = bk ? bk->gameObject().GetComponent<VUIMeshSprite>() : nullptr;
  const std::optional<std::string>& next = UtilUIUpdateAttribute::GetNextScene();
  engine::Log::Info(next ? *next : std::string("(no next scene)"));
  if (sprite) {
    sprite->frameName = kBackgroundFrame;
    if (vuiTexture) vuiTexture->LoadFrame(kBackgroundFrame);
    sprite->UpdateMesh();
  }
  // The next scene's objects register their clip events again.
  AudioEventInitial::NameMap.clear();
  AnimationPlayer::NameMap.clear();
  FlurryPlugin::StartSession(FlurryPlugin::ApplicationKey());
}

void UILoading::Update() {
  m_count += engine::Time::deltaTime();
  // While the slot is empty, m_requested stays false and the slot is looked at again every frame.
  if (m_count <= kWaitTime || m_requested) return;
  const std::optional<std::string>& next = UtilUIUpdateAttribute::GetNextScene();
  // Without a next scene there is nothing to load: the screen stays.
  if (!next) return;
  // Set before the load so that later frames do not request it again.
  m_requested = true;
  engine::SceneManager::LoadScene(*next);
}
