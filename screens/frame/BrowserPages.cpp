/*
 * Builds page addresses from service settings and hands them to the system to open. Each setting
 * is read and checked at the moment of the call, and a bad one turns the whole address into an
 * empty string. Open treats that empty string as failure, so the callers need no separate error
 * path.
 */
#include "screens/frame/BrowserPages.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/resources/Application.h"
#include "platform/ServiceSettings.h"

namespace {

// The cast matters: isalnum is undefined for negative values, which a plain char can hold for
// bytes above 127.
bool IsAsciiAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// The setting's value when it passes `check`; "" with the reason logged otherwise.
std::string CheckedSetting(const char* key, bool (*check)(const std::string&)) {
  const std::string value = ServiceSettings::Get(key);
  if (value.empty()) {
    engine::Log::Warning(std::string("BrowserPages: the setting \"") + key + "\" is not set; no page opened");
    return {};
  }
  if (!check(value)) {
    engine::Log::Error(std::string("BrowserPages: the setting \"") + key + "\" is malformed; no page opened");
    return {};
  }
  return value;
}

// An empty address means a setting was refused and already logged, so nothing is launched.
bool Open(const std::string& url) { return !url.empty() && engine::Application::OpenURL(url); }

}  // namespace

bool BrowserPages::IsWellFormedHost(const std::string& host) {
  const size_t colon = host.find(':');
  // Without a colon the whole text is the name. "host:8080" splits into "host" and "8080"; a
  // second colon would land in the port and fail its digit test.
  const std::string name = host.substr(0, colon);
  if (name.empty() || name.front() == '.' || name.front() == '-') return false;
  if (!std::all_of(name.begin(), name.end(), [](char c) { return IsAsciiAlnum(c) || c == '.' || c == '-'; }))
    return false;
  if (colon == std::string::npos) return true;
  const std::string port = host.substr(colon + 1);
  // One to five digits: "8080" passes, while "80a" and the empty port of "host:" fail.
  return !port.empty() && port.size() <= 5 &&
         std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool BrowserPages::IsWellFormedPackageId(const std::string& id) {
  return !id.empty() &&
         std::all_of(id.begin(), id.end(), [](char c) { return IsAsciiAlnum(c) || c == '_' || c == '.'; });
}

std::string BrowserPages::StoreListingUrl() {
  const std::string host = CheckedSetting(kStoreHostSetting, &IsWellFormedHost);
  // Stops before the package id is read, so only the first bad setting is logged.
  if (host.empty()) return {};
  const std::string id = CheckedSetting(kPackageIdSetting, &IsWellFormedPackageId);
  if (id.empty()) return {};
  return "https://" + host + "/store/apps/details?id=" + id;
}

std::string BrowserPages::SupportUrl(const std::string& query) {
  const std::string host = CheckedSetting(kSupportHostSetting, &IsWellFormedHost);
  if (host.empty()) return {};
  // The query is appended as given, so the caller has to pass it already encoded.
  return "https://" + host + "/support?" + query;
}

bool BrowserPages::OpenStoreListing() { return Open(StoreListingUrl()); }

bool BrowserPages::OpenSupport(const std::string& query) { return Open(SupportUrl(query)); }
