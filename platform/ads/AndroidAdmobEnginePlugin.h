#pragma once
// The game's wrapper over the mobile-ads SDK: keeps preloaded rewarded videos in a queue so a
// rewarded request is served at once, preloads again after every shown video and after a
// failed preload (waiting longer after each failure in a row), loads an interstitial only
// when one is to be shown, and marks the configuration's test devices in every request.
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AdCallbacks.h"
#include "platform/ads/sdk/MobileAds.h"

class AndroidAdmobEnginePlugin {
 public:
  AndroidAdmobEnginePlugin() = delete;

  static inline const std::string LogTag = "RewardAd";

  // Initialises the SDK with the application id, keeps both ad unit ids and starts the
  // first preload; without an application id it only keeps the ids.
  static void Initialize(const std::string& appKey, const std::string& adKey, const std::string& rewardedAdKey);
  // Loads a fresh interstitial (destroying the last one) and shows it once it has loaded.
  static void Show();
  // Preloads one rewarded video into the queue.
  static void CacheRewardedAd();
  // A preloaded rewarded video is waiting.
  static bool IsReady();
  // Shows the oldest preloaded video, or loads one now and shows it when it arrives.
  static void ShowRewardedAd(OnUserEarnedReward onUserEarnedReward);

  // Seconds before the next preload after `failures` failed ones in a row: doubling from
  // kFirstRetrySeconds, never more than kMaxRetrySeconds.
  static float RetryDelay(int failures);
  static constexpr float kFirstRetrySeconds = 2.0f;
  static constexpr float kMaxRetrySeconds = 60.0f;

  static size_t preloadedCount();
  static int failedPreloadsInARow();

 private:
  using OnRewardedLoaded = std::function<void(std::shared_ptr<mobile_ads::RewardedAd>)>;
  using OnInterstitialLoaded = std::function<void(std::shared_ptr<mobile_ads::InterstitialAd>)>;

  static std::shared_ptr<mobile_ads::InterstitialAd> _CreateInterstitialAd(const std::string& adUnitId,
                                                                           OnInterstitialLoaded onLoaded);
  static std::shared_ptr<mobile_ads::RewardedAd> _CreateRewardedAd(const std::string& adUnitId,
                                                                   OnRewardedLoaded onLoaded);
  static void _ShowRewardedAdInternal(const std::shared_ptr<mobile_ads::RewardedAd>& rewardedAd,
                                      OnUserEarnedReward onUserEarnedReward, std::function<void()> onClosed);
  static mobile_ads::AdRequest _CreateAdRequest();
  // The enqueue-or-retry hook of a preload.
  static void OnPreloaded(std::shared_ptr<mobile_ads::RewardedAd> ad);
  // State belongs to one world: a new world (each test builds its own) starts it afresh.
  static void FollowWorld();

  static inline std::shared_ptr<mobile_ads::InterstitialAd> _interstitial;
  static inline std::deque<std::shared_ptr<mobile_ads::RewardedAd>> _RewardedAds;
  static inline std::string _UnitId;
  static inline std::string _RewardedUnitId;
  static inline int m_failedPreloads = 0;
  static inline uint64_t m_world = 0;
};
