#include "platform/ServiceSettings.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/Application.h"

std::string ServiceSettings::Get(const std::string& key) {
  // Read afresh on each call: the few callers ask once per session, and an edited file
  // counts without a restart.
  std::filesystem::path file = std::filesystem::path(engine::Application::persistentDataPath()) / kFile;
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return {};
  std::ifstream in(file, std::ios::binary);
  std::string text(std::istreambuf_iterator<char>(in), {});
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object()) {
    engine::Log::Error(file.string() + " is not a JSON object; the outside services run without settings");
    return {};
  }
  auto it = doc.find(key);
  if (it == doc.end()) return {};
  if (!it->is_string()) {
    engine::Log::Error(file.string() + ": the setting \"" + key + "\" is not a text; it is ignored");
    return {};
  }
  return it->get<std::string>();
}
