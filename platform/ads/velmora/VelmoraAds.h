#pragma once
// The publisher's ads configuration, downloaded once when the front-end initialises: it
// decides whether interstitials are the cross-promotion web page or SDK ads, whether
// rewarded videos are on in the device's region, and which devices are test devices. With
// the web page chosen it loads the page into the web view, shows it as the interstitial and
// opens in the browser the links the page reports. Its object ("VelmoraAds") survives scene
// loads.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace Velmora::Plugin {

class VelmoraAds : public engine::Component {
 public:
  // The configuration text's members; a member missing from the text stays empty or 0.
  struct Configure {
    std::string apple, google, taptap;  // store links (not read here)
    int32_t adsType = 0;                // 0: interstitials are the web page; else SDK ads
    int32_t useRewardChinaiOS = 0;
    int32_t useRewardGlobaliOS = 0;
    int32_t useRewardChinaAndroid = 0;   // 1: rewarded videos on for Chinese systems
    int32_t useRewardGlobalAndroid = 0;  // 1: rewarded videos on elsewhere
    std::string admobTestDeviceIds;      // comma-separated; empty: none

    // Nothing, with the reason in `error`, for a text that is not a JSON object or a member
    // of the wrong type.
    static std::optional<Configure> Parse(const std::string& text, std::string& error);
  };

  bool _isReady = false;  // the web page has finished loading
  bool _isError = false;  // the download or the page load failed

  // The instance, made with its object when there is none.
  static VelmoraAds* Instance();
  // Null until a configuration has been received.
  const Configure* Config() const { return _config ? &*_config : nullptr; }

  // Starts the configuration download (again).
  void Initialize();
  bool IsConfigReady() const { return _config.has_value(); }
  // Asked only once a configuration exists.
  bool IsUseVelmoraAds() const { return _config && _config->adsType == 0; }
  bool IsAdsReady() const { return _isReady && !_isError; }
  void Show();
  void Hide();
  bool IsOpenRewardedAds() const;

  void OnFinishLoading();
  void OnFailLoading();
  void OnJsCallback(const std::string& param);

  // The longest configuration text taken.
  static constexpr size_t kMaxConfigBytes = 64 * 1024;

  void Awake() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeInfo<VelmoraAds>&) {}

 private:
  static bool _IsCN();
  engine::Routine GetConfigure();
  void LoadVelmoraAds();
  void Unsubscribe();

  std::optional<Configure> _config;
  int m_finishId = 0, m_failId = 0, m_jsId = 0;  // subscriptions to the web view wrapper
  static inline engine::Ref<VelmoraAds> _inst;
};

// True for the system languages Chinese, Chinese Simplified and Chinese Traditional: the
// region rules of rewarded videos and the toast texts.
bool IsChineseSystem();

}  // namespace Velmora::Plugin
