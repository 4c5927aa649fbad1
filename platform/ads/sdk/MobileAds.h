#pragma once
// The mobile-ads SDK as the game sees it, simulated on desktops: initialise with an
// application id, interstitial and rewarded ads by ad unit id, requests that name test
// devices, and the events loaded, failed to load, failed to show, reward earned and closed,
// each delivered on a later frame through the main loop. What the network would decide (fill
// rate, delays, failures) comes from a script; showing an ad opens a placeholder page with a
// countdown and a close button ("Ads/AdPage").
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class SimulatedAdPage;

namespace mobile_ads {

// What the simulated network answers. Read from the ads settings (AdsSettings), changeable
// at any time (tests script outcomes this way).
struct MobileAdsScript {
  float fillRate = 1.0f;             // chance (0..1) that a load finds an ad
  float loadSeconds = 1.0f;          // real seconds from a load to its answer
  float failToShowRate = 0.0f;       // chance (0..1) that showing a loaded ad fails
  float videoSeconds = 15.0f;        // a rewarded video's length: the page's countdown
  float interstitialSeconds = 5.0f;  // how long an interstitial page counts down
  bool autoClose = false;            // the page closes itself when its countdown ends
  uint32_t seed = 1;                 // the simulated network's own random numbers
};

struct AdRequest {
  std::vector<std::string> testDevices;
  class Builder;
};

class AdRequest::Builder {
 public:
  Builder& AddTestDevice(std::string deviceId);
  AdRequest Build() const { return m_request; }

 private:
  AdRequest m_request;
};

// The reward record of an earned reward; the game does not read it.
struct Reward {
  std::string type = "reward";
  double amount = 1.0;
};

enum class AdFormat { Interstitial, Rewarded };

// Common ground of both formats. Ads are held in std::shared_ptr (std::make_shared): the
// simulated SDK keeps an ad alive while one of its events is on the way, as a real SDK does.
class Ad : public std::enable_shared_from_this<Ad> {
 public:
  virtual ~Ad() = default;
  const std::string& adUnitId() const { return m_adUnitId; }
  bool IsLoaded() const { return m_loaded; }
  AdFormat format() const { return m_format; }

  std::function<void()> OnAdLoaded;
  std::function<void(const std::string& message)> OnAdFailedToLoad;
  std::function<void()> OnAdShown;
  std::function<void()> OnAdClosed;

 protected:
  Ad(std::string adUnitId, AdFormat format) : m_adUnitId(std::move(adUnitId)), m_format(format) {}
  void Load(const AdRequest& request);
  // Opens the page; false (and nothing shown) when it cannot be shown, with the reason.
  bool Open(std::string& why);
  std::shared_ptr<Ad> Self();
  // Hands `event` to the main loop for a later frame; it is dropped once the ad is destroyed.
  void Deliver(std::function<void(Ad&)> event, float delaySeconds = 0.0f);
  // What the page reports: its countdown ran out, and the player closed it.
  virtual void OnCountdownEnded() {}
  void OnPageClosed();

  std::string m_adUnitId;
  AdFormat m_format;
  bool m_loaded = false;
  bool m_shown = false;
  bool m_destroyed = false;

  friend class ::SimulatedAdPage;
};

class InterstitialAd : public Ad {
 public:
  explicit InterstitialAd(std::string adUnitId) : Ad(std::move(adUnitId), AdFormat::Interstitial) {}
  void LoadAd(const AdRequest& request) { Load(request); }
  void Show();
  // No event of this ad is delivered any more; its page, when open, closes.
  void Destroy();
};

class RewardedAd : public Ad {
 public:
  explicit RewardedAd(std::string adUnitId) : Ad(std::move(adUnitId), AdFormat::Rewarded) {}
  void LoadAd(const AdRequest& request) { Load(request); }
  // A rewarded ad is shown once; showing it again fails.
  void Show();

  std::function<void(const std::string& message)> OnAdFailedToShow;
  std::function<void(const Reward& reward)> OnUserEarnedReward;

 private:
  void FailToShow(const std::string& message);
  void OnCountdownEnded() override;
};

class MobileAds {
 public:
  // Loads fail until an application id has been given.
  static void Initialize(const std::string& appId);
};

}  // namespace mobile_ads

// The simulated SDK's state in the running world: the script, the requests it was sent, and
// the placeholder page. Its object ("MobileAdsSimulator") survives scene loads.
class MobileAdsSimulator : public engine::Component {
 public:
  static MobileAdsSimulator* Instance();

  mobile_ads::MobileAdsScript script;
  // Every request an ad was loaded with, oldest first.
  std::vector<mobile_ads::AdRequest> requests;

  bool initialized() const { return !m_appId.empty(); }
  const std::string& appId() const { return m_appId; }
  // The page, made from its template on first use; null when the template is missing.
  SimulatedAdPage* Page();
  SimulatedAdPage* existingPage() const { return m_page.get(); }
  // True with the chance given (0 never, 1 always).
  bool Roll(float chance);

  void Awake() override;

  static void Reflect(engine::TypeInfo<MobileAdsSimulator>&) {}

 private:
  friend class mobile_ads::MobileAds;
  std::string m_appId;
  std::mt19937 m_random;
  engine::Ref<SimulatedAdPage> m_page;
  static inline engine::Ref<MobileAdsSimulator> m_instance;
};
