/*
 * Builds the ads settings by starting from defaults and laying the values of a JSON file over
 * them. Load returns early with the defaults if the file cannot be opened or holds no object;
 * otherwise Take copies the members one at a time, so one bad value does not cost the others.
 */
#include "platform/ads/AdsSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/resources/Application.h"
#include "engine/scene/World.h"

namespace {

// get<T>() throws before the assignment happens, so `into` keeps its value on a wrong type. A
// missing key is passed over without a log line.
template <class T>
void Take(const nlohmann::json& from, const char* key, T& into, const std::string& where) {
  auto it = from.find(key);
  if (it == from.end()) return;
  try {
    into = it->get<T>();
  } catch (const nlohmann::json::exception&) {
    engine::Log::Error(where + ": \"" + key + "\" has the wrong type; its default stays");
  }
}

}  // namespace

std::filesystem::path AdsSettings::File() {
  return std::filesystem::path(engine::Application::persistentDataPath()) / "ads.json";
}

AdsSettings AdsSettings::Load() {
  // Set before the file is read, so an "autoClose" in the file overrides it.
  AdsSettings s;
  // Nobody can close a page in a run without a window.
  if (engine::World* world = engine::World::TryCurrent()) s.sdk.autoClose = world->app().headless;
  const std::filesystem::path file = File();
  std::ifstream in(file, std::ios::binary);
  if (!in) return s;
  std::stringstream text;
  text << in.rdbuf();
  const std::string where = "AdsSettings " + file.string();
  // With exceptions switched off, broken text gives a discarded value, which the object test below
  // also catches.
  const nlohmann::json root = nlohmann::json::parse(text.str(), nullptr, false);
  if (!root.is_object()) {
    engine::Log::Error(where + ": not a JSON object; no ads settings apply");
    return s;
  }
  Take(root, "configUrl", s.configUrl, where);
  Take(root, "pageUrl", s.pageUrl, where);
  Take(root, "admobAppId", s.admobAppId, where);
  Take(root, "admobInterstitialId", s.admobInterstitialId, where);
  Take(root, "admobRewardedId", s.admobRewardedId, where);
  if (auto sdk = root.find("sdk"); sdk != root.end() && sdk->is_object()) {
    Take(*sdk, "fillRate", s.sdk.fillRate, where);
    Take(*sdk, "loadSeconds", s.sdk.loadSeconds, where);
    Take(*sdk, "failToShowRate", s.sdk.failToShowRate, where);
    Take(*sdk, "videoSeconds", s.sdk.videoSeconds, where);
    Take(*sdk, "interstitialSeconds", s.sdk.interstitialSeconds, where);
    Take(*sdk, "autoClose", s.sdk.autoClose, where);
    Take(*sdk, "seed", s.sdk.seed, where);
  }
  return s;
}
