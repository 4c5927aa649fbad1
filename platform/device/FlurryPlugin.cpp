/*
 * Turns session and event calls into log lines; the key check only decides which line a session
 * start writes, and events are logged whether or not a session was started.
 */
#include "platform/device/FlurryPlugin.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "platform/ServiceSettings.h"

std::string FlurryPlugin::ApplicationKey() { return ServiceSettings::Get(kKeySetting); }

bool FlurryPlugin::IsWellFormedKey(const std::string& key) {
  // The length is tested first; the ranges are plain ASCII, so one lower-case letter or dash among
  // the 20 characters fails the key.
  return key.size() == 20 &&
         std::all_of(key.begin(), key.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

void FlurryPlugin::StartSession(const std::string& key) {
  // Both refusals name the setting, so a log reader knows what to correct.
  if (key.empty())
    engine::Log::Info(std::string("FlurryPlugin: no session, the setting \"") + kKeySetting + "\" is not set");
  else if (!IsWellFormedKey(key))
    engine::Log::Warning(std::string("FlurryPlugin: no session, the setting \"") + kKeySetting +
                         "\" is not 20 upper-case letters and digits");
  else
    engine::Log::Info("FlurryPlugin: session started");
}

void FlurryPlugin::logEvent(const std::string& eventName) { engine::Log::Info("FlurryPlugin: event " + eventName); }

void FlurryPlugin::logEvent(const std::string& eventName, const std::string& value, const std::string& valueName) {
  engine::Log::Info("FlurryPlugin: event " + eventName + " (" + valueName + " = " + value + ")");
}
