#include "data/tables/FileUtil.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/resources/Application.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Settings.h"

const std::string& FileUtil::SavePath() {
  // Computed on first use; computed again when the persistent data path has moved (a new
  // world in the same process, as tests make).
  std::string path = engine::Application::persistentDataPath() + "/Documents";
  if (path != m_savePath) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) engine::Log::Error("cannot create the save folder '" + path + "': " + ec.message());
    m_savePath = path;
  }
  return m_savePath;
}

std::optional<std::vector<uint8_t>> FileUtil::ReadStream(const std::string& filename) {
  return ReadResourceBytes("DATA/" + filename);
}

std::optional<std::vector<uint8_t>> FileUtil::ReadResourceBytes(const std::string& path) {
  auto asset = engine::Resources::Load<engine::TextAsset>(path);
  if (!asset) {
    engine::Log::Error("table resource '" + path + "' is missing");
    return std::nullopt;
  }
  return asset->bytes();
}

std::string FileUtil::LoadResourcesFile(const std::string& filename) {
  auto asset = engine::Resources::Load<engine::TextAsset>(filename);
  if (!asset) {
    engine::Log::Error("text resource '" + filename + "' is missing");
    return {};
  }
  return asset->text();
}

std::string FileUtil::ReadSave(const std::string& filename) {
  std::filesystem::path file = SavePath() + "/" + filename;
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return {};
  std::ifstream in(file, std::ios::binary);
  std::string text;
  if (in) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in.is_open() || in.bad()) {
    engine::Log::Info("ReadSave error, filename:" + filename);
    return {};
  }
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  return text;
}

bool FileUtil::WriteSave(const std::string& filename, const std::string& content) {
  if (!engine::WriteFileAtomically(SavePath() + "/" + filename, content)) {
    engine::Log::Info("WriteSave error, filename:" + filename);
    return false;
  }
  return true;
}

bool FileUtil::WriteBytes(const std::string& file, const std::vector<uint8_t>& bytes) {
  return engine::WriteFileAtomically(file, std::string(bytes.begin(), bytes.end()));
}
