#pragma once
// The game's file helper: the save folder, text and byte resources, table streams, and
// the save file's text.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/TableCodec.h"

class FileUtil {
 public:
  // The save folder: the persistent data path + "/Documents", created on first use.
  static inline std::string m_savePath;
  static const std::string& SavePath();

  // The bytes of the resource "DATA/" + filename; nothing (logged) when it is missing.
  static std::optional<std::vector<uint8_t>> ReadStream(const std::string& filename);
  // The bytes of any byte resource by its full resource path.
  static std::optional<std::vector<uint8_t>> ReadResourceBytes(const std::string& path);
  // The text of a text resource by its full resource path; empty (logged) when missing.
  static std::string LoadResourcesFile(const std::string& filename);

  // The table stream at a full resource path as an array of T.
  template <class T>
  static std::optional<std::vector<T>> ReadTable(const std::string& path) {
    auto bytes = ReadResourceBytes(path);
    if (!bytes) return std::nullopt;
    return table_codec::DecodeTable<T>(*bytes, path);
  }

  // Serialises a table into save folder + "/" + filename + ".bytes", replacing the file.
  template <class T>
  static bool WriteStream(const std::string& filename, const std::vector<T>& obj) {
    auto bytes = table_codec::EncodeTable(obj);
    if (bytes.empty()) return false;
    return WriteBytes(SavePath() + "/" + filename + ".bytes", bytes);
  }

  // The whole text of save folder + "/" + filename as UTF-8 (a byte-order mark of UTF-8,
  // UTF-16 or UTF-32 is honoured), or empty when missing or unreadable ("ReadSave error").
  static std::string ReadSave(const std::string& filename);
  // Replaces save folder + "/" + filename with content (UTF-8, no byte-order mark).
  static bool WriteSave(const std::string& filename, const std::string& content);

 private:
  static bool WriteBytes(const std::string& file, const std::vector<uint8_t>& bytes);
};
