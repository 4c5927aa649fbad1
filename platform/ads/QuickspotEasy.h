#pragma once
// The ad front-end the rest of the game calls: interstitials (shown as soon as one is ready)
// and rewarded videos (QuickspotEasy::instance->ShowRewardedAd). Its object survives scene
// loads; the first front-end to wake is the one in use, and a later one (the same scene
// loaded again) is destroyed.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "platform/ads/AdCallbacks.h"

class QuickspotEasy : public engine::Component {
 public:
  // The front-end in use; null when none has woken.
  static inline engine::Ref<QuickspotEasy> instance;
  // The template a scene places (kTemplate, object kObjectName) to bring the front-end.
  static constexpr const char* kTemplate = "Ads/QuickspotEasy";
  static constexpr const char* kObjectName = "QuickspotEasy";

  // The front-end in use, made from its template when none has woken yet: a game started at
  // a scene other than the splash (which carries it) still has its ads. Null only when the
  // content has no such template.
  static QuickspotEasy* EnsureFrontEnd();

  bool auto_connect = false;
  bool auto_show = false;
  std::string iOSQuickspot3To1Key;
  // Empty fields are taken from the ads settings when the front-end wakes: no id is built in.
  std::string AndroidAdmobAppId;
  std::string AndroidAdmobAdId;
  std::string AndroidAdmobRewardedAdId;
  std::string IOSAdmobRewardedAdId;
  bool m_wait_to_show = false;

  // `key`: application id, interstitial unit id and rewarded unit id, joined by commas.
  void Init(const std::string& key);
  // Shows an interstitial now when one is ready, otherwise as soon as one is.
  void Show();
  // Cancels a waiting interstitial; one on screen stays.
  void Hide();
  // Every path that shows no video answers before returning; a shown video answers later:
  // true then false when watched to the end, false alone when closed early, nothing when a
  // preloaded video fails to show.
  void ShowRewardedAd(OnUserEarnedReward onUserEarnedReward);

  void Awake() override;
  void Start() override;
  void Update() override;

  static void Reflect(engine::TypeInfo<QuickspotEasy>& t) {
    t.Field("auto_connect", &QuickspotEasy::auto_connect, "initialise when the object starts")
        .Field("auto_show", &QuickspotEasy::auto_show,
               "show an interstitial as soon as one is ready after initialising")
        .Field("iOSQuickspot3To1Key", &QuickspotEasy::iOSQuickspot3To1Key, "not read on this platform")
        .Field("AndroidAdmobAppId", &QuickspotEasy::AndroidAdmobAppId, "mobile-ads application id (else the setting)")
        .Field("AndroidAdmobAdId", &QuickspotEasy::AndroidAdmobAdId, "interstitial ad unit id (else the setting)")
        .Field("AndroidAdmobRewardedAdId", &QuickspotEasy::AndroidAdmobRewardedAdId,
               "rewarded ad unit id (else the setting)")
        .Field("IOSAdmobRewardedAdId", &QuickspotEasy::IOSAdmobRewardedAdId, "not read on this platform");
  }
};
