#pragma once
// Addresses and keys of the outside services (analytics, ads, stores): text settings kept in
// "services.json" in the persistent data folder, one JSON object of string values. None has
// a value built into the game; a service whose key is missing runs without it.
#include <string>

class ServiceSettings {
 public:
  static constexpr const char* kFile = "services.json";

  // The value of `key`, or "" when the file, the key or a string value is missing. A file
  // that is not a JSON object, or a value that is not a string, is logged.
  static std::string Get(const std::string& key);
};
