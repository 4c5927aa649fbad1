#pragma once
// The game's entry to the analytics service: sessions and named events. The service is
// outside the game; this client stands in for it and only logs each call ("FlurryPlugin:
// ..." lines, which tests read), never sending anything and never logging the key.
#include <string>

class FlurryPlugin {
 public:
  // The setting that holds the application key (20 upper-case letters and digits).
  static constexpr const char* kKeySetting = "analyticsKey";

  // The application key from the service settings; "" when none is set.
  static std::string ApplicationKey();
  // Starts a session with the application key; without a well-formed key there is none.
  static void StartSession(const std::string& key);
  static void logEvent(const std::string& eventName);
  static void logEvent(const std::string& eventName, const std::string& value, const std::string& valueName);

  // 20 characters, each an upper-case letter or a digit.
  static bool IsWellFormedKey(const std::string& key);
};
