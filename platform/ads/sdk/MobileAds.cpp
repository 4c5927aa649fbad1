/*
 * Simulates loading and showing ads. Load and Open settle the outcome at once from the ad's state
 * and the script's chances, while the events reach the game later through Deliver and
 * MainLoopQueue. MobileAdsSimulator holds what all ads share: the application id, the script, the
 * random numbers and the one page. An ad can be shown only after its load has been answered; the
 * page then reports back through OnCountdownEnded and OnPageClosed.
 */
#include "platform/ads/sdk/MobileAds.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "platform/ads/PersistentService.h"
#include "platform/ads/AdsSettings.h"
#include "platform/ads/MainLoopQueue.h"
#include "platform/ads/sdk/SimulatedAdPage.h"

namespace mobile_ads {

AdRequest::Builder& AdRequest::Builder::AddTestDevice(std::string deviceId) {
  m_request.testDevices.push_back(std::move(deviceId));
  return *this;
}

void MobileAds::Initialize(const std::string& appId) {
  MobileAdsSimulator* sdk = MobileAdsSimulator::Instance();
  if (appId.empty()) {
    engine::Log::Error("MobileAds: no application id; ads will not load");
    return;
  }
  sdk->m_appId = appId;
  engine::Log::Info("MobileAds: initialised for " + appId);
}

std::shared_ptr<Ad> Ad::Self() {
  // lock() gives null when no shared_ptr owns the ad, as with one made on the stack.
  std::shared_ptr<Ad> self = weak_from_this().lock();
  if (!self) engine::Log::Error("MobileAds: an ad must be made with std::make_shared; its events are lost");
  return self;
}

void Ad::Deliver(std::function<void(Ad&)> event, float delaySeconds) {
  std::shared_ptr<Ad> self = Self();
  if (!self) return;
  // The captured pointer keeps the ad alive until the call has run. m_destroyed is read at that
  // moment, not when posting, so Destroy also silences events already queued.
  MainLoopQueue::Post(
      [self, event = std::move(event)] {
        if (!self->m_destroyed) event(*self);
      },
      delaySeconds);
}

void Ad::Load(const AdRequest& request) {
  MobileAdsSimulator* sdk = MobileAdsSimulator::Instance();
  sdk->requests.push_back(request);
  // Set-up errors answer at the next frame; the network takes its time either way.
  std::string failure;
  float delay = 0.0f;
  // The last condition sets the delay before it rolls, so a success and "No fill" both wait
  // loadSeconds, while the two set-up errors keep a delay of 0.
  if (!sdk->initialized())
    failure = "Mobile ads are not initialised";
  else if (m_adUnitId.empty())
    failure = "Invalid ad unit id";
  else if (delay = sdk->script.loadSeconds; !sdk->Roll(sdk->script.fillRate))
    failure = "No fill";
  Deliver(
      [failure](Ad& ad) {
        if (!failure.empty()) {
          if (ad.OnAdFailedToLoad) ad.OnAdFailedToLoad(failure);
          return;
        }
        // Set before the callback, so that OnAdLoaded may show the ad at once.
        ad.m_loaded = true;
        if (ad.OnAdLoaded) ad.OnAdLoaded();
      },
      delay);
}

bool Ad::Open(std::string& why) {
  MobileAdsSimulator* sdk = MobileAdsSimulator::Instance();
  if (!m_loaded) {
    why = m_shown ? "The ad has already been shown" : "The ad is not loaded";
    return false;
  }
  if (sdk->Roll(sdk->script.failToShowRate)) {
    why = "The ad failed to show";
    return false;
  }
  SimulatedAdPage* page = sdk->Page();
  if (!page) {
    why = "There is no page to show the ad on";
    return false;
  }
  if (page->isOpen()) {
    why = "Another ad is on screen";
    return false;
  }
  std::shared_ptr<Ad> self = Self();
  if (!self) {
    why = "The ad is not held by the game";
    return false;
  }
  // From here the ad is used up and needs another load. The refusals above leave m_loaded as it
  // was, so a loaded ad can be tried again.
  m_loaded = false;
  m_shown = true;
  const float seconds = m_format == AdFormat::Rewarded ? sdk->script.videoSeconds : sdk->script.interstitialSeconds;
  page->Open(self, seconds, sdk->script.autoClose);
  Deliver([](Ad& ad) {
    if (ad.OnAdShown) ad.OnAdShown();
  });
  return true;
}

void Ad::OnPageClosed() {
  Deliver([](Ad& ad) {
    if (ad.OnAdClosed) ad.OnAdClosed();
  });
}

void InterstitialAd::Show() {
  std::string why;
  // Interstitials have no failed-to-show event, so the reason goes to the log; a rewarded ad
  // reports it through OnAdFailedToShow.
  if (!Open(why)) engine::Log::Warning("MobileAds: interstitial " + m_adUnitId + " not shown: " + why);
}

void InterstitialAd::Destroy() {
  // Set before the page is dismissed, so that a close event arising from it is dropped.
  m_destroyed = true;
  m_loaded = false;
  // Page() would build a page only to find nothing to close. A page showing another ad is left
  // alone.
  if (SimulatedAdPage* page = MobileAdsSimulator::Instance()->existingPage(); page && page->showing() == this)
    page->Dismiss();
}

void RewardedAd::Show() {
  std::string why;
  if (!Open(why)) FailToShow(why);
}

void RewardedAd::FailToShow(const std::string& message) {
  Deliver([message](Ad& ad) {
    auto& rewarded = static_cast<RewardedAd&>(ad);
    if (rewarded.OnAdFailedToShow) rewarded.OnAdFailedToShow(message);
  });
}

void RewardedAd::OnCountdownEnded() {
  // The queue runs calls due together in posting order, so a countdown that ends before the page
  // closes is heard before OnAdClosed.
  Deliver([](Ad& ad) {
    auto& rewarded = static_cast<RewardedAd&>(ad);
    if (rewarded.OnUserEarnedReward) rewarded.OnUserEarnedReward(Reward{});
  });
}

}  // namespace mobile_ads

MobileAdsSimulator* MobileAdsSimulator::Instance() { return PersistentService(m_instance, "MobileAdsSimulator"); }

void MobileAdsSimulator::Awake() {
  script = AdsSettings::Load().sdk;
  // The same seed and the same order of rolls repeat the same outcomes. The generator is seeded
  // only here, so changing script.seed later does not restart it.
  m_random.seed(script.seed);
}

bool MobileAdsSimulator::Roll(float chance) {
  // Chances of 0 and 1 are settled without drawing a number, which makes them exact and leaves the
  // random sequence untouched.
  if (chance <= 0.0f) return false;
  if (chance >= 1.0f) return true;
  return std::uniform_real_distribution<float>(0.0f, 1.0f)(m_random) < chance;
}

SimulatedAdPage* MobileAdsSimulator::Page() {
  if (m_page) return m_page.get();
  auto prefab = engine::Resources::Load<engine::Prefab>("Ads/AdPage");
  engine::GameObject* page = prefab ? engine::Instantiate(prefab) : nullptr;
  if (!page) return nullptr;
  engine::DontDestroyOnLoad(page);
  m_page = page->GetComponent<SimulatedAdPage>();
  if (!m_page) {
    engine::Log::Error("MobileAds: the template Ads/AdPage has no SimulatedAdPage");
    // m_page stays null in this case, so without this each later call would leave one more object
    // that survives scene loads.
    engine::Destroy(page);
  }
  return m_page.get();
}
