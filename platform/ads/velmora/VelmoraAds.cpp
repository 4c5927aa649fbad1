/*
 * Downloads the ads configuration and, when it asks for the web page, drives that page through the
 * web view wrapper. Initialize starts GetConfigure, which fetches and parses the text into
 * _config; adsType 0 leads on to LoadVelmoraAds, which subscribes to the wrapper and starts the
 * page load. The wrapper's events then set _isReady or _isError, the two flags that gate Show, or
 * hand a link to the browser. Callers read the outcome by polling these flags and the
 * configuration.
 */
#include "platform/ads/velmora/VelmoraAds.h"

#include <limits>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "platform/ads/AdsSettings.h"
#include "platform/ads/HttpGet.h"
#include "platform/ads/velmora/VelmoraWebViewWrapper.h"

namespace Velmora::Plugin {

bool IsChineseSystem() {
  const engine::SystemLanguage language = engine::Application::systemLanguage();
  return language == engine::SystemLanguage::Chinese || language == engine::SystemLanguage::ChineseSimplified ||
         language == engine::SystemLanguage::ChineseTraditional;
}

namespace {

// A member read into `into` when present and not null; false (with the reason) for a wrong type.
bool ReadMember(const nlohmann::json& root, const char* key, std::string& into, std::string& error) {
  auto it = root.find(key);
  // An absent or null member counts as success and leaves `into` at its default, so a shorter
  // configuration text still parses.
  if (it == root.end() || it->is_null()) return true;
  if (!it->is_string()) {
    error = std::string("\"") + key + "\" is not a string";
    return false;
  }
  into = it->get<std::string>();
  return true;
}

bool ReadMember(const nlohmann::json& root, const char* key, int32_t& into, std::string& error) {
  auto it = root.find(key);
  if (it == root.end() || it->is_null()) return true;
  // The range is checked on the 64-bit value before narrowing: 3000000000 is refused instead of
  // wrapping to a negative number. A number written as 1.0 is refused too, since JSON parsing
  // makes it a floating-point value.
  if (!it->is_number_integer() || it->get<int64_t>() < std::numeric_limits<int32_t>::min() ||
      it->get<int64_t>() > std::numeric_limits<int32_t>::max()) {
    error = std::string("\"") + key + "\" is not a 32-bit integer";
    return false;
  }
  into = static_cast<int32_t>(it->get<int64_t>());
  return true;
}

}  // namespace

std::optional<VelmoraAds::Configure> VelmoraAds::Configure::Parse(const std::string& text, std::string& error) {
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (!root.is_object()) {
    error = "the configuration is not a JSON object";
    return std::nullopt;
  }
  Configure c;
  // The chain stops at the first member of a wrong type, so `error` names that member and the
  // partly filled result is dropped.
  if (ReadMember(root, "apple", c.apple, error) && ReadMember(root, "google", c.google, error) &&
      ReadMember(root, "taptap", c.taptap, error) && ReadMember(root, "adsType", c.adsType, error) &&
      ReadMember(root, "useRewardChinaiOS", c.useRewardChinaiOS, error) &&
      ReadMember(root, "useRewardGlobaliOS", c.useRewardGlobaliOS, error) &&
      ReadMember(root, "useRewardChinaAndroid", c.useRewardChinaAndroid, error) &&
      ReadMember(root, "useRewardGlobalAndroid", c.useRewardGlobalAndroid, error) &&
      ReadMember(root, "admobTestDeviceIds", c.admobTestDeviceIds, error))
    return c;
  return std::nullopt;
}

VelmoraAds* VelmoraAds::Instance() {
  // Awake sets _inst while the component is being added, and the return below relies on that.
  if (!_inst) engine::GameObject::Create("VelmoraAds")->AddComponent<VelmoraAds>();
  return _inst.get();
}

void VelmoraAds::Awake() {
  _inst = this;
  engine::DontDestroyOnLoad(&gameObject());
}

// Ends the wrapper's subscriptions, which would otherwise stay in its lists after this object is
// gone.
void VelmoraAds::OnDestroy() { Unsubscribe(); }

void VelmoraAds::Initialize() {
  _isReady = false;
  StartRoutine(GetConfigure());
}

engine::Routine VelmoraAds::GetConfigure() {
  const std::string url = AdsSettings::Load().configUrl;
  // An empty address is not treated as an error: _isError is untouched and no configuration
  // appears.
  if (url.empty()) {
    engine::Log::Info("VelmoraAds: no configuration address is set; nothing is fetched");
    co_return;
  }
  auto request = std::make_unique<HttpGet>(url, kMaxConfigBytes);
  HttpGet* pending = request.get();
  co_await engine::WaitUntil([pending] { return pending->isDone(); });
  // Starts as the download's own reason. Parse replaces it when the text arrived but could not be
  // used, so the single log line below serves both failures.
  std::string error = pending->result().error;
  std::optional<Configure> config;
  if (pending->result().ok) config = Configure::Parse(pending->result().body, error);
  if (!config) {
    engine::Log::Error("VelmoraAds::GetConfigure::Error:" + error);
    _isError = true;
    co_return;
  }
  // Assigned only after a successful parse, so a failed repeat download keeps the configuration
  // received earlier.
  _config = std::move(config);
  engine::Log::Info("VelmoraAds::Type:" + std::to_string(_config->adsType));
  if (_config->adsType == 0) LoadVelmoraAds();
}

void VelmoraAds::Unsubscribe() {
  // The wrapper may be gone already when both go down with the world.
  VelmoraWebViewWrapper* wrapper = VelmoraWebViewWrapper::Existing();
  if (!wrapper) return;
  // The wrapper numbers its subscriptions from 1, so an id of 0 matches none and the first call,
  // before anything is subscribed, removes nothing.
  wrapper->UnsubscribeFinishLoading(m_finishId);
  wrapper->UnsubscribeFailLoading(m_failId);
  wrapper->UnsubscribeJsCallback(m_jsId);
  m_finishId = m_failId = m_jsId = 0;
}

void VelmoraAds::LoadVelmoraAds() {
  // Subscribed once: a second download must not open every link the page reports twice.
  Unsubscribe();
  VelmoraWebViewWrapper* wrapper = VelmoraWebViewWrapper::Instance();
  engine::Ref<VelmoraAds> self(this);
  // Subscribed before Load, because the result of the load arrives only through these events. Each
  // handler tests its Ref, since the wrapper is a separate object and may raise an event after
  // this one is destroyed.
  m_finishId = wrapper->SubscribeFinishLoading([self] {
    if (self) self->OnFinishLoading();
  });
  m_failId = wrapper->SubscribeFailLoading([self] {
    if (self) self->OnFailLoading();
  });
  m_jsId = wrapper->SubscribeJsCallback([self](const std::string& cmd) {
    if (self) self->OnJsCallback(cmd);
  });

  const std::string page = AdsSettings::Load().pageUrl;
  if (page.empty()) {
    engine::Log::Error("VelmoraAds: no cross-promotion page address is set");
    // Called directly because no load was started, so the wrapper will raise no event for it.
    OnFailLoading();
    return;
  }
  // The first parameter is joined with "?", so the configured page address must not carry a query
  // of its own.
  const std::string url = page + "?lang=" + engine::SystemLanguageName(engine::Application::systemLanguage()) +
                          "&packet=" + engine::Application::identifier() +
                          "&screenW=" + std::to_string(engine::Screen::width()) +
                          "&screenH=" + std::to_string(engine::Screen::height());
  wrapper->Load(url);
}

void VelmoraAds::Show() {
  // Does nothing until the page has finished loading, or once an error is recorded; the caller
  // gets no sign of it, so IsAdsReady should be asked first.
  if (_isReady && !_isError) VelmoraWebViewWrapper::Instance()->Show();
}

void VelmoraAds::Hide() { VelmoraWebViewWrapper::Instance()->Hide(); }

bool VelmoraAds::_IsCN() { return IsChineseSystem(); }

bool VelmoraAds::IsOpenRewardedAds() const {
  if (!_config) return false;
  // Only the exact value 1 switches rewarded videos on; 0, a missing member or any other number
  // means off. The system language picks which of the two members counts.
  return (_IsCN() ? _config->useRewardChinaAndroid : _config->useRewardGlobalAndroid) == 1;
}

void VelmoraAds::OnFinishLoading() { _isReady = true; }

void VelmoraAds::OnFailLoading() {
  _isError = true;
  engine::Log::Error("VelmoraAds Load Error!");
}

void VelmoraAds::OnJsCallback(const std::string& param) {
  // Every occurrence in one pass, as a plain text replacement does.
  std::string url;
  // Copies the text between the markers and skips the 5 characters of each: "objc:aobjc:b" gives
  // "ab". The result is not scanned again, so "obobjc:jc:" leaves "objc:".
  for (size_t from = 0;;) {
    const size_t at = param.find("objc:", from);
    url += param.substr(from, at == std::string::npos ? std::string::npos : at - from);
    if (at == std::string::npos) break;
    from = at + 5;
  }
  engine::Log::Info("go to url " + url);
  // Outside input from the page's script: the browser hand-off opens only http and https.
  engine::Application::OpenURL(url);
}

}  // namespace Velmora::Plugin
