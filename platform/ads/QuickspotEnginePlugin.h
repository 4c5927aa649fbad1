#pragma once
// The static facade every ad request of the game goes through, and its routing: interstitials
// to the publisher's cross-promotion page or to the mobile-ads SDK as the downloaded ads
// configuration says, rewarded videos to the SDK's preloaded videos.
#include <cstdint>
#include <string>

#include "platform/ads/AdCallbacks.h"

class QuickspotEnginePlugin {
 public:
  QuickspotEnginePlugin() = delete;

  // Only INTERSTITIAL is ever shown; the others appear in log lines.
  enum class ENUM_REQUEST_TYPE : int32_t {
    BANNER_BOTTOM = 0,
    INTERSTITIAL = 1,
    BANNER_TOP = 2,
    ICON_TOP_LEFT = 3,
    ICON_TOP_RIGHT = 4,
    ICON_BOTTOM_LEFT = 5,
    ICON_BOTTOM_RIGHT = 6,
  };
  static const char* TypeName(ENUM_REQUEST_TYPE type);

  // `key`: the mobile-ads application id, the interstitial unit id and the rewarded unit id,
  // separated by commas. Initialises the SDK wrapper and starts the configuration download.
  static void Init(const std::string& key);
  static void Request(ENUM_REQUEST_TYPE type);
  // Every type in the order of their numbers.
  static void Request();
  static void Show(ENUM_REQUEST_TYPE type);
  static void Hide();
  static bool IsVisible();
  static bool IsAdReady();
  static bool Share();
  static void Update(float elapsed);
  // Without network: the NotInternet toast and a refusal; else the SDK's preloaded video.
  static void ShowRewardedAd(OnUserEarnedReward onUserEarnedReward);

 private:
  static void Quickspt_InitializeEx(const std::string& key);
  static void Quickspt_Show(ENUM_REQUEST_TYPE requestType);
  static void Quickspt_Request(ENUM_REQUEST_TYPE requestType);
  static void Quickspt_Hide();
  static bool Quickspt_IsVisible();
  static bool Quickspt_IsAdReady();
  static bool Quickspt_Share();
  static void Quickspt_ShowRewardAd(OnUserEarnedReward onUserEarnedReward);
  static void Quickspt_Update(float elapsed);
};

// Neither carrier data nor a local network.
bool HasNoNetwork();
