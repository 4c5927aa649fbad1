#pragma once
// The device layer's static helpers: the documents folder (where the save lives) and files
// in it, text resources, the screen type, the date and time, and the native dialogs, busy
// indicator, mail and photo operations, which do nothing on this platform.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Utils {
 public:
  // The documents folder: the persistent data path + "/Documents", created on first use.
  static std::string SavePath();

  // The helpers below take names inside the documents folder. A name that is empty, absolute
  // or that leads out of the folder (or to the folder itself) is refused with a logged error,
  // so no call can reach the documents folder as a whole or anything beside it.
  static bool CreateDocumentSubDir(const std::string& dirname);
  static void DeleteDocumentDir(const std::string& dirname);
  static void FileSaveString(const std::string& name, const std::string& content);
  // Leaves `content` as it was when the file is missing or cannot be read.
  static void FileGetString(const std::string& name, std::string& content);
  // The written file's path; "" (logged) when the name is refused or the write fails.
  static std::string SaveBinaryData(const std::string& name, const std::vector<uint8_t>& bytes);

  // The text of a text resource; "" when there is none.
  static std::string GetTextAsset(const std::string& txt_name);
  // True when any character of the UTF-8 text has a code of 128 or more.
  static bool IsChineseLetter(const std::string& input);
  static bool IsIpad() { return false; }
  static bool IsRetina() { return false; }
  // From the screen's size now: 0, 1 or 2 by width, 3 for 1136 x 640, else -1.
  static int32_t ScreenType();
  static int32_t ScreenType(int width, int height);

  // The screen as a PNG in documents/Avatar/<photo_key>_photo.png; the "Avatar" folder must exist.
  static void AvataTakePhotoWin32(const std::string& photo_key);

  static void ToSendMail(const std::string& /*address*/, const std::string& /*subject*/,
                         const std::string& /*content*/) {}
  static int32_t ShowMessageBox1(const std::string& /*title*/, const std::string& /*message*/,
                                 const std::string& /*button*/) {
    return 0;
  }
  static int32_t ShowMessageBox2(const std::string& /*title*/, const std::string& /*message*/,
                                 const std::string& /*button1*/, const std::string& /*button2*/) {
    return 0;
  }
  static void SavePhoto(int32_t /*photo_index*/, int32_t /*width*/, int32_t /*height*/) {}
  static int32_t OnCheckPhotoSaveStatus() { return 1; }
  static void OnResetPhotoSaveStatus() {}
  static void OpenLocalCameraRoll() {}
  static void ShowIndicatorSystem(int32_t /*style*/, bool /*iPad*/, float /*r*/, float /*g*/, float /*b*/,
                                  float /*a*/) {}
  static void ShowIndicatorSystem_int(int32_t /*style*/, bool /*iPad*/, int32_t /*r*/, int32_t /*g*/, int32_t /*b*/,
                                      int32_t /*a*/) {}
  static void HideIndicatorSystem() {}

  // Whole seconds from 1970-01-01 00:00:00 UTC to now (or to `at`), truncated.
  static int64_t GetSystemSecond();
  static int64_t GetSystemSecond(std::chrono::system_clock::time_point at);
  // The parts of the local date and time now.
  static int32_t GetIOSYear();
  static int32_t GetIOSMonth();
  static int32_t GetIOSDay();
  static int32_t GetIOSHour();
  static int32_t GetIOSMin();
  static int32_t GetIOSSec();

 private:
  // SavePath() + "/" + name for a name that stays strictly inside the documents folder.
  static std::optional<std::string> DocumentPath(const std::string& name);
};
