#pragma once
// The application and the screen: data folders, platform, language, identifier,
// reachability, opening URLs, quitting; screen size and dpi.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer };
enum class NetworkReachability {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2
};
enum class SystemLanguage {
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  ChineseSimplified,
  ChineseTraditional,
  Unknown
};

const char* SystemLanguageName(SystemLanguage language);
// Parses a POSIX locale ("zh_CN.UTF-8", "de_DE", "C") into a language.
SystemLanguage LanguageFromLocale(const std::string& locale);

class ApplicationState {
 public:
  std::filesystem::path persistentDataPath;
  std::filesystem::path dataPath;
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  SystemLanguage language = SystemLanguage::English;
  std::string identifier = "com.velmora.strike";
  std::string version = "1.0";
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  bool headless = true;
  bool quitRequested = false;
  bool focused = true;
  std::vector<std::string> openedUrls;                // every URL handed to OpenURL, in order
  std::function<void(const std::string&)> urlOpener;  // set by the window layer; null headless
  int screenWidth = 960;
  int screenHeight = 640;
  float dpi = 160.0f;
  bool cursorLocked = false;  // applied by the window layer; only recorded headless
};

class Application {
 public:
  static std::string persistentDataPath();
  static std::string dataPath();
  static RuntimePlatform platform();
  static bool isMobilePlatform();
  static SystemLanguage systemLanguage();
  static const std::string& identifier();
  static const std::string& version();
  static NetworkReachability internetReachability();
  // Only http and https URLs are opened; anything else is logged and refused.
  static bool OpenURL(const std::string& url);
  static void Quit();
  static bool isFocused();
  static const std::vector<std::string>& openedUrls();

  // The persistent data folder for a run: an explicit override, else $XDG_DATA_HOME/<id>
  // (only when absolute), else ~/.local/share/<id>.
  static std::filesystem::path ResolvePersistentDataPath(const std::filesystem::path& overridePath,
                                                         const std::string& appId);
};

class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  // Changes the virtual screen (headless) or records the window's new size.
  static void SetResolution(int width, int height);
};

// The mouse cursor of windowed runs. Locked, it is hidden and kept inside the window, so
// mouse-look can turn on and on; mouse positions and deltas keep working.
class Cursor {
 public:
  static bool locked();
  static void SetLocked(bool locked);
};

}  // namespace engine
