/*
 * Routes the game's static ad calls to one of two providers. Public calls lead to private
 * Quickspt_ counterparts, where the choice is made: interstitials go to VelmoraAds or to the AdMob
 * wrapper as the configuration says, rewarded videos to the AdMob wrapper alone. Init belongs
 * before the rest, as it hands over the ids and initialises both providers. The class holds no
 * state of its own.
 */
#include "platform/ads/QuickspotEnginePlugin.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/Application.h"
#include "platform/ads/AndroidAdmobEnginePlugin.h"
#include "platform/ads/CommaList.h"
#include "platform/ads/velmora/VelmoraAds.h"
#include "platform/ads/velmora/VelmoraTextTip.h"

using Velmora::Plugin::VelmoraAds;
using RequestType = QuickspotEnginePlugin::ENUM_REQUEST_TYPE;

bool HasNoNetwork() { return engine::Application::internetReachability() == engine::NetworkReachability::NotReachable; }

const char* QuickspotEnginePlugin::TypeName(ENUM_REQUEST_TYPE type) {
  switch (type) {
    case RequestType::BANNER_BOTTOM:
      return "BANNER_BOTTOM";
    case RequestType::INTERSTITIAL:
      return "INTERSTITIAL";
    case RequestType::BANNER_TOP:
      return "BANNER_TOP";
    case RequestType::ICON_TOP_LEFT:
      return "ICON_TOP_LEFT";
    case RequestType::ICON_TOP_RIGHT:
      return "ICON_TOP_RIGHT";
    case RequestType::ICON_BOTTOM_LEFT:
      return "ICON_BOTTOM_LEFT";
    case RequestType::ICON_BOTTOM_RIGHT:
      return "ICON_BOTTOM_RIGHT";
  }
  // Reached only by a value outside the enumeration, such as one cast from an integer. With no
  // default label, a compiler can warn when a new enumerator is not handled.
  return "";
}

namespace {
// Gives the name and the number for log lines, "INTERSTITIAL 1" for example.
std::string Described(RequestType type) {
  return std::string(QuickspotEnginePlugin::TypeName(type)) + " " + std::to_string(static_cast<int32_t>(type));
}
}  // namespace

void QuickspotEnginePlugin::Init(const std::string& key) {
  engine::Log::Info("quickspot init " + key);
  Quickspt_InitializeEx(key);
}

void QuickspotEnginePlugin::Quickspt_InitializeEx(const std::string& key) {
  // Parts past the third are ignored; missing ones are empty ids, which the SDK refuses.
  std::vector<std::string> parts = SplitAtCommas(key);
  // Makes the three indexes below valid: "app,inter" splits into two parts and gains an empty
  // third, while a longer list keeps its length.
  parts.resize(std::max<size_t>(parts.size(), 3));
  AndroidAdmobEnginePlugin::Initialize(parts[0], parts[1], parts[2]);
  VelmoraAds::Instance()->Initialize();
}

void QuickspotEnginePlugin::Request(ENUM_REQUEST_TYPE type) {
  engine::Log::Info("quickspot request " + Described(type));
  Quickspt_Request(type);
}

void QuickspotEnginePlugin::Request() {
  // Relies on the enumerators running without gaps from 0 to ICON_BOTTOM_RIGHT; one added after it
  // would be left out until this bound is changed.
  for (int32_t t = 0; t <= static_cast<int32_t>(RequestType::ICON_BOTTOM_RIGHT); ++t)
    Request(static_cast<RequestType>(t));
}

void QuickspotEnginePlugin::Show(ENUM_REQUEST_TYPE type) {
  engine::Log::Info("quickspot show " + Described(type));
  Quickspt_Show(type);
}

void QuickspotEnginePlugin::Quickspt_Show(ENUM_REQUEST_TYPE) {
  VelmoraAds* ads = VelmoraAds::Instance();
  // Until the configuration is ready no provider can be chosen, so the call does nothing.
  // QuickspotEasy asks IsAdReady first and keeps waiting instead.
  if (!ads->IsConfigReady()) return;
  if (ads->IsUseVelmoraAds())
    ads->Show();
  else
    AndroidAdmobEnginePlugin::Show();
}

bool QuickspotEnginePlugin::IsAdReady() { return Quickspt_IsAdReady(); }

bool QuickspotEnginePlugin::Quickspt_IsAdReady() {
  VelmoraAds* ads = VelmoraAds::Instance();
  if (!ads->IsConfigReady()) return false;
  // When VelmoraAds is not in use, true means that the configuration allows a Show, not that the
  // SDK has an interstitial loaded.
  return ads->IsUseVelmoraAds() ? ads->IsAdsReady() : true;
}

void QuickspotEnginePlugin::ShowRewardedAd(OnUserEarnedReward onUserEarnedReward) {
  // Checked here as well as in QuickspotEasy, since this method can be called directly.
  if (HasNoNetwork()) {
    VelmoraTextTip::Toast(VelmoraTextTip::MsgName::NotInternet);
    onUserEarnedReward(false);
    return;
  }
  Quickspt_ShowRewardAd(std::move(onUserEarnedReward));
}

void QuickspotEnginePlugin::Quickspt_ShowRewardAd(OnUserEarnedReward onUserEarnedReward) {
  // Decides who answers the callback: the wrapper when a video is ready, otherwise this method
  // with false. The return matters, as the callback has been moved from by then.
  if (AndroidAdmobEnginePlugin::IsReady()) {
    AndroidAdmobEnginePlugin::ShowRewardedAd(std::move(onUserEarnedReward));
    return;
  }
  VelmoraTextTip::Toast(VelmoraTextTip::MsgName::RewardedAdNotReady);
  onUserEarnedReward(false);
}

void QuickspotEnginePlugin::Hide() {
  engine::Log::Info("quickspot hide");
  Quickspt_Hide();
}

bool QuickspotEnginePlugin::IsVisible() { return Quickspt_IsVisible(); }

bool QuickspotEnginePlugin::Share() {
  engine::Log::Info("quickspot share");
  return Quickspt_Share();
}

void QuickspotEnginePlugin::Update(float elapsed) { Quickspt_Update(elapsed); }

void QuickspotEnginePlugin::Quickspt_Request(ENUM_REQUEST_TYPE) {}
void QuickspotEnginePlugin::Quickspt_Hide() {}
bool QuickspotEnginePlugin::Quickspt_IsVisible() { return false; }
bool QuickspotEnginePlugin::Quickspt_Share() { return false; }
void QuickspotEnginePlugin::Quickspt_Update(float) {}
