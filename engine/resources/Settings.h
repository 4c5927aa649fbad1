#pragma once
// The persisted integer key-value store ("settings.json" in the persistent data folder).
#include <filesystem>
#include <map>
#include <string>

namespace engine {

class Settings {
 public:
  explicit Settings(std::filesystem::path file);

  static int GetInt(const std::string& key, int fallback = 0);
  static void SetInt(const std::string& key, int value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Save();

  int Get(const std::string& key, int fallback) const;
  void Set(const std::string& key, int value);
  bool Has(const std::string& key) const { return values_.count(key) != 0; }
  void Remove(const std::string& key);
  void Clear();
  // Written whole and atomically (temporary file, then rename).
  bool Write() const;
  const std::filesystem::path& file() const { return file_; }

 private:
  void Read();
  std::filesystem::path file_;
  std::map<std::string, int> values_;
};

// Writes a file by way of a temporary beside it, flushed and renamed over the target, so a
// crash mid-write never leaves half a file.
bool WriteFileAtomically(const std::filesystem::path& file, const std::string& contents);
// Writes a file in place and flushes it to the disk before returning (the first half of
// WriteFileAtomically, for callers that rename several files themselves).
bool WriteFileSynced(const std::filesystem::path& file, const std::string& contents);
// Flushes a folder's entries (files created, renamed or removed in it) to the disk.
bool SyncFolder(const std::filesystem::path& folder);

}  // namespace engine
