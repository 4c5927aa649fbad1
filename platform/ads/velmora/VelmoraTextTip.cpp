/*
 * Shows a short localised message over the game. Toast gets or builds the single instance from its
 * template, then Show sets the text, activates the object and restarts the animation, whose clip
 * ends by sending "Hide".
 */
#include "platform/ads/velmora/VelmoraTextTip.h"

#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "platform/ads/velmora/VelmoraAds.h"
#include "ui_toolkit/text/VUILabel.h"

VelmoraTextTip* VelmoraTextTip::Instance() {
  if (_Instance) return _Instance.get();
  auto prefab = engine::Resources::Load<engine::Prefab>("VelmoraTextTip");
  // A missing template and a failed instantiation both end as null here, and Toast then drops the
  // message.
  engine::GameObject* tip = prefab ? engine::Instantiate(prefab) : nullptr;
  if (!tip) {
    engine::Log::Error("VelmoraTextTip: the template VelmoraTextTip is missing; no toast is shown");
    return nullptr;
  }
  engine::DontDestroyOnLoad(tip);
  _Instance = tip->GetComponent<VelmoraTextTip>();
  if (!_Instance) engine::Log::Error("VelmoraTextTip: the template VelmoraTextTip has no VelmoraTextTip");
  return _Instance.get();
}

void VelmoraTextTip::Toast(MsgName name) {
  if (VelmoraTextTip* tip = Instance()) tip->Show(name);
}

// Keeps a newly made toast off the screen until Show activates it.
void VelmoraTextTip::Awake() { gameObject().SetActive(false); }

void VelmoraTextTip::Update() {
  // A test hook on keyboard devices.
  if (engine::Input::GetKeyDown(engine::KeyCode::Alpha1)) Show(MsgName::NotInternet);
}

void VelmoraTextTip::Show(MsgName name) {
  if (uiText) uiText->SetText(_GetText(name));
  gameObject().SetActive(true);
  if (uiAnim) {
    // Stopping first makes Play begin at the start, so a second message during a running toast
    // gets its full time.
    uiAnim->Stop();
    uiAnim->Play();
  }
}

void VelmoraTextTip::Hide() { gameObject().SetActive(false); }

std::string VelmoraTextTip::_GetText(MsgName name) const {
  const MsgConfig& config = Velmora::Plugin::IsChineseSystem() ? MsgConfigCn : MsgConfigEn;
  switch (name) {
    case MsgName::RewardedAdNotReady:
      return config.RewardedAdNotReady;
    case MsgName::NotInternet:
      return config.NotInternet;
  }
  // Reached only by a value outside the two enumerators, such as one cast from an integer.
  return "";
}
