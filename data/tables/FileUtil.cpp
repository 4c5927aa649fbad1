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
