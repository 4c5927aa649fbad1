/*
 * Keeps integer settings in a map and mirrors them to a JSON file. The constructor reads the file
 * once; afterwards lookups use memory alone, and Set, Remove and Clear rewrite the whole file
 * through WriteFileAtomically. The static calls forward to the Settings of the current World. The
 * file helpers at the top can also be used by themselves.
 */
#include "engine/resources/Settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "engine/core/DataNode.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"

namespace engine {

bool WriteFileSynced(const std::filesystem::path& file, const std::string& contents) {
  std::FILE* f = std::fopen(file.c_str(), "wb");
  if (!f) {
    Log::Error("cannot write '" + file.string() + "'");
    return false;
  }
  bool ok = std::fwrite(contents.data(), 1, contents.size(), f) == contents.size();
  // `ok` stands last in each step so that the call runs even after a failure; otherwise a short
  // write would skip fclose and leak the file. fflush must precede fsync, which sees only what has
  // left the C library's buffer.
  ok = std::fflush(f) == 0 && ok;
  ok = ::fsync(fileno(f)) == 0 && ok;
  ok = std::fclose(f) == 0 && ok;
  if (!ok) {
    Log::Error("cannot write '" + file.string() + "'");
    std::error_code ec;
    std::filesystem::remove(file, ec);
  }
  return ok;
}

// A new or renamed entry belongs to the folder, so syncing the file alone does not cover it.
// Failure is returned without a log message.
bool SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

bool WriteFileAtomically(const std::filesystem::path& file, const std::string& contents) {
  std::error_code ec;
  // An error here is not examined, since opening the temporary file then fails and reports it.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  auto tmp = file;
  // "settings.json" is written as "settings.json.tmp" in the same folder, which keeps the rename
  // within one file system.
  tmp += ".tmp";
  if (!WriteFileSynced(tmp, contents)) return false;
  std::filesystem::rename(tmp, file, ec);
  if (ec) {
    // Logged before the cleanup, because remove overwrites `ec`.
    Log::Error("cannot replace '" + file.string() + "': " + ec.message());
    std::filesystem::remove(tmp, ec);
    return false;
  }
  return true;
}

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) { Read(); }

void Settings::Read() {
  std::error_code ec;
  // No file yet is the normal first run: the store starts empty and nothing is logged.
  if (!std::filesystem::exists(file_, ec)) return;
  std::vector<uint8_t> bytes;
  if (!Resources::ReadFile(file_, bytes)) return;
  std::string error;
  auto node = DataNode::ParseJson(std::string(bytes.begin(), bytes.end()), &error);
  if (!node || !node->IsObject()) {
    Log::Error("settings file '" + file_.string() + "' is damaged and is ignored: " + error);
    return;
  }
  for (auto& [k, v] : node->AsObject())
    if (v.IsNumber()) values_[k] = static_cast<int>(v.AsInt());
}

bool Settings::Write() const {
  DataNode o = DataNode::MakeObject();
  for (auto& [k, v] : values_) o[k] = DataNode(v);
  return WriteFileAtomically(file_, o.ToJson(2) + "\n");
}

int Settings::Get(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

void Settings::Set(const std::string& key, int value) {
  // The new value holds in memory even if the write fails.
  values_[key] = value;
  Write();
}

void Settings::Remove(const std::string& key) {
  if (values_.erase(key)) Write();
}

void Settings::Clear() {
  values_.clear();
  Write();
}

int Settings::GetInt(const std::string& key, int fallback) { return World::Current().settings().Get(key, fallback); }
void Settings::SetInt(const std::string& key, int value) { World::Current().settings().Set(key, value); }
bool Settings::HasKey(const std::string& key) { return World::Current().settings().Has(key); }
void Settings::DeleteKey(const std::string& key) { World::Current().settings().Remove(key); }
void Settings::DeleteAll() { World::Current().settings().Clear(); }
// Changes are already written as they happen; this gives one whose write failed another try.
void Settings::Save() { World::Current().settings().Write(); }

}  // namespace engine
