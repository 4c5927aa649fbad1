#include "data/tables/FileUtil.h"

#include <cstdio>
#include <filesystem>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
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

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// UTF-16 or UTF-32 text after its byte-order mark, as UTF-8; broken sequences and a cut-off
// last unit become the replacement character.
std::string FromWide(std::string_view bytes, int unit, bool bigEndian) {
  auto at = [&](size_t i) {
    char32_t v = 0;
    for (int b = 0; b < unit; ++b) {
      const auto byte = static_cast<unsigned char>(bytes[i + static_cast<size_t>(bigEndian ? b : unit - 1 - b)]);
      v = (v << 8) | byte;
    }
    return v;
  };
  std::string out;
  out.reserve(bytes.size());
  size_t i = 0;
  const auto u = static_cast<size_t>(unit);
  for (; i + u <= bytes.size(); i += u) {
    char32_t c = at(i);
    if (unit == 2 && c >= 0xD800 && c <= 0xDBFF && i + 2 * u <= bytes.size()) {
      const char32_t low = at(i + u);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        i += u;
      }
    }
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = kReplacement;
    engine::AppendUtf8(out, c);
  }
  if (i < bytes.size()) engine::AppendUtf8(out, kReplacement);
  return out;
}

// The text of a file as UTF-8: a byte-order mark says how it is encoded (UTF-8, UTF-16 or
// UTF-32, either byte order) and is dropped; without one the bytes are taken as UTF-8.
std::string DecodeText(std::string bytes) {
  std::string_view b(bytes);
  if (b.starts_with("\xEF\xBB\xBF")) return bytes.substr(3);
  if (b.starts_with(std::string_view("\xFF\xFE\0\0", 4))) return FromWide(b.substr(4), 4, false);
  if (b.starts_with(std::string_view("\0\0\xFE\xFF", 4))) return FromWide(b.substr(4), 4, true);
  if (b.starts_with("\xFF\xFE")) return FromWide(b.substr(2), 2, false);
  if (b.starts_with("\xFE\xFF")) return FromWide(b.substr(2), 2, true);
  return bytes;
}

}  // namespace

std::string FileUtil::ReadSave(const std::string& filename) {
  const std::string file = SavePath() + "/" + filename;
  std::error_code ec;
  if (!std::filesystem::exists(file, ec) && !ec) return {};
  // Whatever is there (a folder, a file without read rights, a disk error, more than memory
  // holds) is reported and read as nothing, never thrown.
  try {
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (f) {
      std::string bytes;
      char buffer[64 * 1024];
      size_t n = 0;
      while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
      const bool failed = std::ferror(f) != 0;
      std::fclose(f);
      if (!failed) return DecodeText(std::move(bytes));
    }
  } catch (const std::exception&) {
  }
  engine::Log::Info("ReadSave error, filename:" + filename);
  return {};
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

namespace {

// A name the commit file may list: a plain file of the save folder, never a path.
bool IsSaveName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
         name.find('\0') == std::string::npos;
}

// Renames each listed "<name>.tmp" over "<name>", then drops the commit file.
bool FinishCommit(const std::string& folder, const std::vector<std::string>& names) {
  bool ok = true;
  for (const std::string& name : names) {
    const std::string target = folder + "/" + name;
    std::error_code ec;
    if (!std::filesystem::exists(target + ".tmp", ec)) continue;  // renamed before the cut
    std::filesystem::rename(target + ".tmp", target, ec);
    if (ec) {
      engine::Log::Error("cannot replace '" + target + "': " + ec.message());
      ok = false;
    }
  }
  // The commit file stays until every rename is on disk: a later start finishes the job.
  if (!ok || !engine::SyncFolder(folder)) return false;
  std::error_code ec;
  std::filesystem::remove(folder + "/" + FileUtil::kCommitFile, ec);
  return !ec;
}

}  // namespace

bool FileUtil::WriteSaves(const std::vector<std::pair<std::string, std::string>>& files) {
  const std::string& folder = SavePath();
  std::vector<std::string> names;
  std::string list;
  for (const auto& [name, content] : files) {
    if (!engine::WriteFileSynced(folder + "/" + name + ".tmp", content)) {
      engine::Log::Info("WriteSave error, filename:" + name);
      // The old files stand; what was staged is dropped (a folder in the way is left alone).
      std::error_code ec;
      for (const std::string& staged : names) std::filesystem::remove(folder + "/" + staged + ".tmp", ec);
      return false;
    }
    names.push_back(name);
    list += name + "\n";
  }
  // The commit point: once the list is on disk, the new files are the record.
  if (!engine::SyncFolder(folder) || !engine::WriteFileAtomically(folder + "/" + kCommitFile, list) ||
      !engine::SyncFolder(folder)) {
    engine::Log::Info(std::string("WriteSave error, filename:") + kCommitFile);
    std::error_code ec;
    std::filesystem::remove(folder + "/" + kCommitFile, ec);
    for (const std::string& staged : names) std::filesystem::remove(folder + "/" + staged + ".tmp", ec);
    return false;
  }
  return FinishCommit(folder, names);
}

void FileUtil::RecoverSaves() {
  const std::string& folder = SavePath();
  const std::string commit = folder + "/" + kCommitFile;
  std::error_code ec;
  if (!std::filesystem::exists(commit, ec)) return;
  std::string list = ReadSave(kCommitFile);
  std::vector<std::string> names;
  size_t at = 0;
  while (at < list.size()) {
    size_t end = list.find('\n', at);
    if (end == std::string::npos) end = list.size();
    std::string name = list.substr(at, end - at);
    at = end + 1;
    if (name.empty()) continue;
    if (!IsSaveName(name)) {
      engine::Log::Error(std::string(kCommitFile) + " names '" + name + "', which is not a save file; ignored");
      continue;
    }
    names.push_back(std::move(name));
  }
  engine::Log::Info("finishing an interrupted save of " + std::to_string(names.size()) + " files");
  if (!FinishCommit(folder, names)) engine::Log::Error("an interrupted save could not be finished");
}
