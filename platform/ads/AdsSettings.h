#pragma once
// This installation's ads settings: the publisher's addresses, the mobile-ads ids and the
// simulated SDK's script. None of them is built into the game: they are read from
// "ads.json" in the persistent data folder, and without that file every address and id is
// empty (nothing is fetched, no ad loads).
#include <filesystem>
#include <string>

#include "platform/ads/sdk/MobileAds.h"

struct AdsSettings {
  std::string configUrl;            // the ads configuration text ("/static/velmora/VelmoraAds.txt")
  std::string pageUrl;              // the cross-promotion page ("main.html"), without its query
  std::string admobAppId;           // the mobile-ads application id
  std::string admobInterstitialId;  // the interstitial ad unit id
  std::string admobRewardedId;      // the rewarded ad unit id
  mobile_ads::MobileAdsScript sdk;  // "sdk": the simulated network; autoClose defaults to headless runs

  // A missing file gives the defaults quietly; an unreadable one, or a member of the wrong
  // type, is logged and left at its default.
  static AdsSettings Load();
  static std::filesystem::path File();
};
