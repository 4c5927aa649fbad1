#pragma once
// The publisher's pages the menus open in the browser: the game's store listing and the
// support page. Hosts and the package id are service settings (services.json), never built
// in; a page whose settings are missing or malformed is not opened (logged).
#include <string>

class BrowserPages {
 public:
  static constexpr const char* kStoreHostSetting = "storeHost";
  static constexpr const char* kPackageIdSetting = "packageId";
  static constexpr const char* kSupportHostSetting = "supportHost";

  // "https://<storeHost>/store/apps/details?id=<packageId>", or "" without good settings.
  static std::string StoreListingUrl();
  // "https://<supportHost>/support?<query>", or "" without a good host.
  static std::string SupportUrl(const std::string& query);

  // Open the page; false when it could not be opened.
  static bool OpenStoreListing();
  static bool OpenSupport(const std::string& query);

  // A host name with an optional port: letters, digits, '.', '-' and one ':' before digits.
  static bool IsWellFormedHost(const std::string& host);
  // A package id: letters, digits, '_' and '.'.
  static bool IsWellFormedPackageId(const std::string& id);
};
