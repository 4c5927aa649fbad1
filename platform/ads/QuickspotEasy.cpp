/*
 * Turns the game's ad calls into plugin requests and keeps one front-end in use. Awake claims
 * `instance` and fills in missing ids, and Start initialises when auto_connect is set. Show either
 * shows an interstitial or sets m_wait_to_show, which Update checks until one is ready; rewarded
 * videos do not use that flag.
 */
#include "platform/ads/QuickspotEasy.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "platform/ads/AdsSettings.h"
#include "platform/ads/QuickspotEnginePlugin.h"
#include "platform/ads/velmora/VelmoraAds.h"
#include "platform/ads/velmora/VelmoraTextTip.h"

using Request = QuickspotEnginePlugin::ENUM_REQUEST_TYPE;

void QuickspotEasy::Awake() {
  engine::DontDestroyOnLoad(&gameObject());
  if (instance) {
    engine::Log::Error("同时存在多个QuickspotEasy！");
    // Kept, every reload of its scene would add one more front-end that lives for good.
    engine::Destroy(&gameObject());
    return;
  }
  instance = this;
  const AdsSettings settings = AdsSettings::Load();
  if (AndroidAdmobAppId.empty()) AndroidAdmobAppId = settings.admobAppId;
  if (AndroidAdmobAdId.empty()) AndroidAdmobAdId = settings.admobInterstitialId;
  if (AndroidAdmobRewardedAdId.empty()) AndroidAdmobRewardedAdId = settings.admobRewardedId;
}

QuickspotEasy* QuickspotEasy::EnsureFrontEnd() {
  if (instance) return instance.get();
  // A content folder of its own (a test's, a tool's) may well have no ads.
  if (engine::Resources::Current().Locate(typeid(engine::Prefab), kTemplate).empty()) {
    engine::Log::Info(std::string("no ad front-end: the content has no \"") + kTemplate + "\"");
    return nullptr;
  }
  auto prefab = engine::Resources::Load<engine::Prefab>(kTemplate);
  // The new object is not returned directly: `instance` is set by its Awake, and that is what the
  // caller gets.
  if (engine::GameObject* made = prefab ? engine::Instantiate(prefab) : nullptr) made->SetName(kObjectName);
  return instance.get();
}

void QuickspotEasy::Start() {
  // Keeps a duplicate that Awake has sent to Destroy from initialising the ads a second time,
  // should it still get this call.
  if (instance.get() != this) return;
  // An empty id still leaves its comma, so "app,,video" keeps the rewarded id in third place.
  if (auto_connect) Init(AndroidAdmobAppId + "," + AndroidAdmobAdId + "," + AndroidAdmobRewardedAdId);
}

void QuickspotEasy::Init(const std::string& key) {
  QuickspotEnginePlugin::Init(key);
  QuickspotEnginePlugin::Request(Request::INTERSTITIAL);
  m_wait_to_show = false;
  if (auto_show) Show();
}

void QuickspotEasy::Show() {
  if (QuickspotEnginePlugin::IsAdReady()) {
    QuickspotEnginePlugin::Show(Request::INTERSTITIAL);
    // Cleared once shown, or Update would ask for another interstitial in the next frame.
    m_wait_to_show = false;
  } else {
    m_wait_to_show = true;
  }
}

void QuickspotEasy::Hide() { m_wait_to_show = false; }

void QuickspotEasy::Update() {
  if (instance.get() != this) return;
  if (m_wait_to_show && QuickspotEnginePlugin::IsAdReady()) Show();
}

void QuickspotEasy::ShowRewardedAd(OnUserEarnedReward onUserEarnedReward) {
  // The network is checked first, so an offline player is refused even where rewarded videos are
  // off and the reward would be granted without one.
  if (HasNoNetwork()) {
    VelmoraTextTip::Toast(VelmoraTextTip::MsgName::NotInternet);
    onUserEarnedReward(false);
  } else if (Velmora::Plugin::VelmoraAds::Instance()->IsOpenRewardedAds()) {
    QuickspotEnginePlugin::ShowRewardedAd(std::move(onUserEarnedReward));
  } else {
    // Rewarded videos are off for this region, or no configuration has come.
    onUserEarnedReward(true);
  }
}
