/*
 * Keeps file access inside the documents folder and answers questions about text, screen size and
 * time. Each file helper first passes its name through DocumentPath and goes on only with the path
 * that returns; writes then go through WriteIntoFolder, which fails when the parent folder is
 * missing. A caller therefore creates a subfolder with CreateDocumentSubDir before saving into it.
 * File failures are logged rather than thrown by these helpers' own checks, which use the
 * error_code forms of the filesystem calls.
 */
#include "platform/device/Utils.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "data/tables/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Application.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Settings.h"

namespace fs = std::filesystem;

namespace {

// The path without a trailing empty element, so "Documents/" and "Documents" compare equal.
fs::path WithoutTrailingSeparator(fs::path p) {
  if (!p.empty() && p.filename().empty()) p = p.parent_path();
  return p;
}

// The name as a log line can show it: control characters (a NUL would end the line) as '?'.
std::string Printable(std::string text) {
  // Without the unsigned cast, bytes of non-ASCII UTF-8 text would be negative where char is
  // signed and would turn into '?' too.
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20) c = '?';
  return text;
}

// Writes a file into a folder that must exist already (the writes make no folders).
bool WriteIntoFolder(const std::string& file, const std::string& contents) {
  std::error_code ec;
  if (!fs::is_directory(fs::path(file).parent_path(), ec)) return false;
  return engine::WriteFileAtomically(file, contents);
}

std::tm LocalNow() {
  std::time_t now = std::time(nullptr);
  std::tm parts{};
  // Fills the caller's own struct, unlike localtime, whose result sits in a shared static buffer.
  localtime_r(&now, &parts);
  return parts;
}

}  // namespace

// The game keeps its save in the same folder, so both share one definition of it.
std::string Utils::SavePath() { return FileUtil::SavePath(); }

std::optional<std::string> Utils::DocumentPath(const std::string& name) {
  // A NUL would cut the name short in the system call, after the checks saw all of it.
  if (name.empty() || name.find('\0') != std::string::npos || fs::path(name).has_root_path()) return std::nullopt;
  std::string root = SavePath();
  std::error_code ec;
  // Resolved through links, so a link inside the folder cannot lead out of it either.
  fs::path base = WithoutTrailingSeparator(fs::weakly_canonical(root, ec));
  if (ec) return std::nullopt;
  // The weakly canonical form resolves the part of the path that exists and normalizes the rest,
  // so a file not yet created can be checked as well.
  fs::path full = WithoutTrailingSeparator(fs::weakly_canonical(fs::path(root) / name, ec));
  if (ec) return std::nullopt;
  // Compares whole path elements, not characters. With base /d/Documents, the name "a/b" uses up
  // base with "a" still to come and passes; "../Documents2" differs at the last element and is
  // refused, though a plain string prefix would match. "a/.." resolves to the base itself, leaving
  // nothing over, and is refused too.
  auto [b, f] = std::mismatch(base.begin(), base.end(), full.begin(), full.end());
  if (b != base.end() || f == full.end()) return std::nullopt;
  return root + "/" + name;
}

bool Utils::CreateDocumentSubDir(const std::string& dirname) {
  std::optional<std::string> path = DocumentPath(dirname);
  if (!path) {
    engine::Log::Error("CreateDocumentSubDir: refused the folder name '" + Printable(dirname) + "'");
    return false;
  }
  std::error_code ec;
  // Looks at the entry itself without following links, so even a link with a missing target counts
  // as taken. An existing entry gives false with no log line.
  if (fs::exists(fs::symlink_status(*path, ec))) return false;
  fs::create_directories(*path, ec);
  if (ec) {
    engine::Log::Error("CreateDocumentSubDir: cannot create " + *path + ": " + ec.message());
    return false;
  }
  return true;
}

void Utils::DeleteDocumentDir(const std::string& dirname) {
  std::optional<std::string> path = DocumentPath(dirname);
  if (!path) {
    engine::Log::Error("DeleteDocumentDir: refused the folder name '" + Printable(dirname) + "'");
    return;
  }
  std::error_code ec;
  // A link to a folder is not itself a directory here, so it is left alone, as are plain files and
  // missing names.
  if (!fs::is_directory(fs::symlink_status(*path, ec))) return;
  fs::remove_all(*path, ec);
  if (ec) engine::Log::Error("DeleteDocumentDir: cannot delete " + *path + ": " + ec.message());
}

void Utils::FileSaveString(const std::string& name, const std::string& content) {
  std::optional<std::string> path = DocumentPath(name);
  if (!path || !WriteIntoFolder(*path, content))
    engine::Log::Error("Save" + Printable(SavePath() + "/" + name) + " error");
}

void Utils::FileGetString(const std::string& name, std::string& content) {
  std::optional<std::string> path = DocumentPath(name);
  if (!path) {
    engine::Log::Error("Load" + Printable(SavePath() + "/" + name) + " error");
    return;
  }
  std::error_code ec;
  if (!fs::exists(*path, ec)) return;
  std::ifstream in(*path, std::ios::binary);
  std::string text(std::istreambuf_iterator<char>(in), {});
  // Checked after the read because reading from a stream that failed to open just yields an empty
  // text; content is still untouched at this point.
  if (!in.is_open() || in.bad()) {
    engine::Log::Error("Load" + *path + " error");
    return;
  }
  // Drops a leading UTF-8 byte order mark, which would otherwise become part of the text.
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  content = std::move(text);
}

std::string Utils::SaveBinaryData(const std::string& name, const std::vector<uint8_t>& bytes) {
  std::optional<std::string> path = DocumentPath(name);
  if (!path) {
    engine::Log::Error("SaveBinaryData: refused the file name '" + Printable(name) + "'");
    return {};
  }
  if (!WriteIntoFolder(*path, std::string(bytes.begin(), bytes.end()))) {
    engine::Log::Error("SaveBinaryData: cannot write " + *path);
    return {};
  }
  return *path;
}

std::string Utils::GetTextAsset(const std::string& txt_name) {
  auto asset = engine::Resources::Load<engine::TextAsset>(txt_name);
  return asset ? asset->text() : std::string();
}

bool Utils::IsChineseLetter(const std::string& input) {
  // In UTF-8 a character of code 128 or more is exactly one whose bytes have the high bit.
  return std::any_of(input.begin(), input.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

int32_t Utils::ScreenType() { return ScreenType(engine::Screen::width(), engine::Screen::height()); }

int32_t Utils::ScreenType(int width, int height) {
  // The exact match comes first, which leaves 961 to 1023 for type 1. Height counts only for 1136:
  // 1136 x 640 gives 3, 1136 x 768 gives -1.
  if (width == 1024) return 2;
  if (width >= 961 && width <= 1024) return 1;
  if (width <= 960) return 0;
  if (width == 1136 && height == 640) return 3;
  return -1;
}

void Utils::AvataTakePhotoWin32(const std::string& photo_key) {
  std::optional<std::string> path = DocumentPath("Avatar/" + photo_key + "_photo.png");
  int w = engine::Screen::width(), h = engine::Screen::height();
  bool written = false;
  if (path && w > 0 && h > 0) {
    engine::Texture2D shot(w, h, engine::TextureFormat::RGB24);
    shot.ReadPixels(engine::Rect(0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h)), 0, 0);
    std::vector<uint8_t> png = shot.EncodeToPNG();
    // An empty encoding counts as a failure, so no empty file replaces an earlier photo.
    written = !png.empty() && WriteIntoFolder(*path, std::string(png.begin(), png.end()));
  }
  if (!written) engine::Log::Error("AvataTakePhotoWin32 error");
}

int64_t Utils::GetSystemSecond() { return GetSystemSecond(std::chrono::system_clock::now()); }

int64_t Utils::GetSystemSecond(std::chrono::system_clock::time_point at) {
  return std::chrono::duration_cast<std::chrono::seconds>(at.time_since_epoch()).count();
}

// tm_year counts from 1900 and tm_mon from 0, hence the offsets. Each getter reads the clock
// again, so parts fetched by separate calls can belong to different moments.
int32_t Utils::GetIOSYear() { return LocalNow().tm_year + 1900; }
int32_t Utils::GetIOSMonth() { return LocalNow().tm_mon + 1; }
int32_t Utils::GetIOSDay() { return LocalNow().tm_mday; }
int32_t Utils::GetIOSHour() { return LocalNow().tm_hour; }
int32_t Utils::GetIOSMin() { return LocalNow().tm_min; }
int32_t Utils::GetIOSSec() { return LocalNow().tm_sec; }
