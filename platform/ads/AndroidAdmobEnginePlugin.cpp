/*
 * Keeps rewarded videos loaded ahead and shows them on request, with all its state in statics.
 * Initialize starts the first preload; its outcome reaches OnPreloaded, which either queues the
 * video or posts another try through MainLoopQueue. ShowRewardedAd takes from that queue and has
 * the next preload start when the video closes. Methods that use the state call FollowWorld first,
 * so nothing carries over from one world to the next.
 */
#include "platform/ads/AndroidAdmobEnginePlugin.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/resources/Application.h"
#include "engine/scene/World.h"
#include "platform/ads/CommaList.h"
#include "platform/ads/MainLoopQueue.h"
#include "platform/ads/velmora/VelmoraAds.h"

using mobile_ads::InterstitialAd;
using mobile_ads::RewardedAd;

// The statics outlive a world, so its serial number tells when they are stale; 0 stands for no
// world. The ids are cleared as well, so Initialize must run again in a new world.
void AndroidAdmobEnginePlugin::FollowWorld() {
  const engine::World* world = engine::World::TryCurrent();
  const uint64_t serial = world ? world->serial() : 0;
  if (serial == m_world) return;
  m_world = serial;
  _interstitial.reset();
  _RewardedAds.clear();
  _UnitId.clear();
  _RewardedUnitId.clear();
  m_failedPreloads = 0;
}

void AndroidAdmobEnginePlugin::Initialize(const std::string& appKey, const std::string& adKey,
                                          const std::string& rewardedAdKey) {
  // Must come before the ids are stored, or the next FollowWorld would notice the new world and
  // wipe them.
  FollowWorld();
  _UnitId = adKey;
  _RewardedUnitId = rewardedAdKey;
  // An installation without ads settings has no ids: preloading then could only fail, again
  // and again.
  if (appKey.empty()) {
    engine::Log::Warning(LogTag + ": no mobile-ads application id is set; no video is preloaded");
    return;
  }
  mobile_ads::MobileAds::Initialize(appKey);
  CacheRewardedAd();
}

// Failures 1 to 5 give 2, 4, 8, 16 and 32 seconds; the sixth would give 64 and is held at 60. Zero
// or less counts as one, and capping the count at 30 bounds the exponent.
float AndroidAdmobEnginePlugin::RetryDelay(int failures) {
  if (failures <= 1) return kFirstRetrySeconds;
  const float delay = kFirstRetrySeconds * std::pow(2.0f, static_cast<float>(std::min(failures, 30) - 1));
  return std::min(delay, kMaxRetrySeconds);
}

size_t AndroidAdmobEnginePlugin::preloadedCount() {
  FollowWorld();
  return _RewardedAds.size();
}

int AndroidAdmobEnginePlugin::failedPreloadsInARow() {
  FollowWorld();
  return m_failedPreloads;
}

void AndroidAdmobEnginePlugin::CacheRewardedAd() {
  FollowWorld();
  _CreateRewardedAd(_RewardedUnitId, OnPreloaded);
}

// A null `ad` means the load failed. One success sets the count back to zero, so the next failure
// waits the shortest time again.
void AndroidAdmobEnginePlugin::OnPreloaded(std::shared_ptr<RewardedAd> ad) {
  FollowWorld();
  if (ad) {
    m_failedPreloads = 0;
    _RewardedAds.push_back(std::move(ad));
    return;
  }
  // An immediate retry would hammer the network (and, with a fault that answers at once,
  // spin every frame); each failure in a row waits longer.
  ++m_failedPreloads;
  MainLoopQueue::Post(CacheRewardedAd, RetryDelay(m_failedPreloads));
}

std::shared_ptr<RewardedAd> AndroidAdmobEnginePlugin::_CreateRewardedAd(const std::string& adUnitId,
                                                                        OnRewardedLoaded onLoaded) {
  engine::Log::Info(LogTag + "广告视频开始缓存... " + adUnitId);
  auto ad = std::make_shared<RewardedAd>(adUnitId);
  // The ad owns this callback, so a strong pointer inside it would form a cycle and the ad would
  // never be freed. If the ad is gone by then, lock() gives null, which the receivers treat as a
  // failed load.
  std::weak_ptr<RewardedAd> weak = ad;
  ad->OnAdLoaded = [weak, onLoaded, adUnitId] {
    engine::Log::Info(LogTag + "广告视频加载成功 " + adUnitId);
    onLoaded(weak.lock());
  };
  ad->OnAdFailedToLoad = [onLoaded](const std::string& message) {
    engine::Log::Error(LogTag + "广告视频加载失败 " + message);
    onLoaded(nullptr);
  };
  // Goes through the same hook as a failed load, so a request waiting on an on-demand video is
  // answered with false.
  ad->OnAdFailedToShow = [onLoaded](const std::string& message) {
    engine::Log::Error(LogTag + "广告视频显示失败 " + message);
    onLoaded(nullptr);
  };
  ad->LoadAd(_CreateAdRequest());
  return ad;
}

bool AndroidAdmobEnginePlugin::IsReady() {
  FollowWorld();
  return !_RewardedAds.empty();
}

void AndroidAdmobEnginePlugin::ShowRewardedAd(OnUserEarnedReward onUserEarnedReward) {
  FollowWorld();
  if (_RewardedAds.empty()) {
    engine::Log::Info(LogTag + "显示广告视频");
    // A video loaded on demand is shown alone: no preload follows its close.
    _CreateRewardedAd(_RewardedUnitId, [onUserEarnedReward](std::shared_ptr<RewardedAd> ad) {
      if (ad)
        _ShowRewardedAdInternal(ad, onUserEarnedReward, nullptr);
      else
        onUserEarnedReward(false);
    });
    return;
  }
  engine::Log::Info(LogTag + "显示缓存广告视频");
  // Taken off the queue before it is shown, so the same video cannot be handed out twice. If it
  // was the last, IsReady is false until another preload arrives.
  std::shared_ptr<RewardedAd> ad = std::move(_RewardedAds.front());
  _RewardedAds.pop_front();
  _ShowRewardedAdInternal(ad, std::move(onUserEarnedReward), CacheRewardedAd);
}

// The handlers are set before Show so that no event is missed. An earned reward answers true and
// the close then answers false; a video closed early answers only false. `onClosed` may be null,
// as it is for videos loaded on demand.
void AndroidAdmobEnginePlugin::_ShowRewardedAdInternal(const std::shared_ptr<RewardedAd>& rewardedAd,
                                                       OnUserEarnedReward onUserEarnedReward,
                                                       std::function<void()> onClosed) {
  rewardedAd->OnUserEarnedReward = [onUserEarnedReward](const mobile_ads::Reward&) {
    onUserEarnedReward(true);
    engine::Log::Info(LogTag + "视频奖励成功");
  };
  rewardedAd->OnAdClosed = [onUserEarnedReward, onClosed] {
    engine::Log::Info(LogTag + "广告视频关闭");
    onUserEarnedReward(false);
    if (onClosed) onClosed();
  };
  rewardedAd->Show();
}

// _interstitial keeps the ad alive while it loads, since the load callback holds it only weakly. A
// failed load is just logged and nothing is shown.
void AndroidAdmobEnginePlugin::Show() {
  FollowWorld();
  if (_interstitial) _interstitial->Destroy();
  _interstitial = _CreateInterstitialAd(_UnitId, [](std::shared_ptr<InterstitialAd> ad) {
    engine::Log::Info(LogTag + "显示插入广告视频");
    if (ad) ad->Show();
  });
}

std::shared_ptr<InterstitialAd> AndroidAdmobEnginePlugin::_CreateInterstitialAd(const std::string& adUnitId,
                                                                                OnInterstitialLoaded onLoaded) {
  engine::Log::Info(LogTag + "插入广告开始缓存... " + adUnitId);
  auto ad = std::make_shared<InterstitialAd>(_UnitId);
  std::weak_ptr<InterstitialAd> weak = ad;
  ad->OnAdLoaded = [weak, onLoaded] { onLoaded(weak.lock()); };
  ad->OnAdFailedToLoad = [](const std::string& message) { engine::Log::Error(LogTag + "插入广告加载失败 " + message); };
  ad->LoadAd(_CreateAdRequest());
  return ad;
}

// The configuration is read anew for each request, so test devices that become known later count
// from the next load on. A null configuration is handled like one without test devices.
mobile_ads::AdRequest AndroidAdmobEnginePlugin::_CreateAdRequest() {
  const Velmora::Plugin::VelmoraAds::Configure* config = Velmora::Plugin::VelmoraAds::Instance()->Config();
  mobile_ads::AdRequest::Builder builder;
  if (!config || config->admobTestDeviceIds.empty()) {
    engine::Log::Info("正式设备");
  } else {
    engine::Log::Info("测试设备 " + config->admobTestDeviceIds);
    for (std::string& id : SplitAtCommas(config->admobTestDeviceIds)) builder.AddTestDevice(std::move(id));
  }
  engine::Log::Info("identifier = " + engine::Application::identifier());
  return builder.Build();
}
