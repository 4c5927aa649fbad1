/*
 * Answers what the program asks about its surroundings, such as data folders, platform, language,
 * screen and cursor, from the ApplicationState of the World that is current at the time of the
 * call. The setters and Quit only record a value there for other code to read, while OpenURL also
 * calls the urlOpener callback when one is set. Turning a locale into a language and choosing the
 * data folder need no World: they work from their arguments and, for the folder, the environment.
 */
#include "engine/resources/Application.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
struct LanguageCode {
  const char* code;
  SystemLanguage language;
};
// Codes must be lower case, as they are compared with lowered text. Two codes may share a
// language: "nb" and "no" both give Norwegian, "sr" and "hr" both SerboCroatian. Chinese has no
// entry because LanguageFromLocale settles it before searching here.
constexpr LanguageCode kCodes[] = {
    {"af", SystemLanguage::Afrikaans},  {"ar", SystemLanguage::Arabic},        {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},      {"he", SystemLanguage::Hebrew},        {"hu", SystemLanguage::Hungarian},
    {"is", SystemLanguage::Icelandic},  {"id", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian}, {"nb", SystemLanguage::Norwegian},     {"no", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},     {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},  {"vi", SystemLanguage::Vietnamese},
};

// Indexed by the numeric value of SystemLanguage, so both lists must keep the same order (English
// is entry 10 in each). A language inserted in only one of them shifts the names after it, for
// lookups in both directions.
constexpr const char* kLanguageNames[] = {
    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
    "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Unknown"};

ApplicationState& A() { return World::Current().app(); }
}  // namespace

const char* SystemLanguageName(SystemLanguage language) {
  // A negative enum value wraps to a huge size_t, so the single upper bound check covers both
  // ends.
  auto i = static_cast<size_t>(language);
  return i < std::size(kLanguageNames) ? kLanguageNames[i] : "Unknown";
}

// Tries exact language names, then the C locale, then Chinese, then the code table. "de_DE.UTF-8"
// becomes "de_de.utf-8", is cut at the first separator to "de" and gives German.
SystemLanguage LanguageFromLocale(const std::string& locale) {
  // A language's own name ("ChineseSimplified") is accepted as well as a locale.
  for (size_t i = 0; i < std::size(kLanguageNames); ++i)
    if (locale == kLanguageNames[i]) return static_cast<SystemLanguage>(i);
  // Compared before lowering, so these names are case-sensitive; "C.UTF-8" matches by its prefix.
  if (locale.empty() || locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0)
    return SystemLanguage::English;
  std::string lower;
  for (char c : locale) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Region or script picks the writing system: "zh_TW" and "zh-Hant" give Traditional, while
  // "zh_CN.UTF-8" and a bare "zh" give Simplified.
  if (lower.rfind("zh", 0) == 0) {
    if (lower.find("tw") != std::string::npos || lower.find("hk") != std::string::npos ||
        lower.find("hant") != std::string::npos)
      return SystemLanguage::ChineseTraditional;
    return SystemLanguage::ChineseSimplified;
  }
  // Without a separator find_first_of returns npos and substr keeps the whole text, so a bare "fr"
  // works too.
  std::string code = lower.substr(0, lower.find_first_of("_.-@"));
  for (auto& c : kCodes)
    if (code == c.code) return c.language;
  return SystemLanguage::Unknown;
}

std::filesystem::path Application::ResolvePersistentDataPath(const std::filesystem::path& overridePath,
                                                             const std::string& appId) {
  if (!overridePath.empty()) return overridePath;
  // Used exactly as given, without appId appended, unlike the choices below. Here and below, a
  // variable that is set but empty counts as unset.
  if (const char* env = std::getenv("VS_DATA_DIR"); env && *env) return env;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && xdg[0] == '/')
    return std::filesystem::path(xdg) / appId;
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local/share" / appId;
  return std::filesystem::temp_directory_path() / appId;
}

std::string Application::persistentDataPath() {
  auto& p = A().persistentDataPath;
  std::error_code ec;
  // Made on demand so that callers can write into the folder at once. The error code keeps a
  // failure from throwing; the path is returned even then.
  std::filesystem::create_directories(p, ec);
  return p.string();
}
std::string Application::dataPath() { return A().dataPath.string(); }
RuntimePlatform Application::platform() { return A().platform; }
bool Application::isMobilePlatform() {
  auto p = A().platform;
  return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}
SystemLanguage Application::systemLanguage() { return A().language; }
const std::string& Application::identifier() { return A().identifier; }
const std::string& Application::version() { return A().version; }
NetworkReachability Application::internetReachability() { return A().reachability; }

bool Application::OpenURL(const std::string& url) {
  std::string lower;
  for (char c : url.substr(0, 8)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  bool web = lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
  // Without the cast, a UTF-8 byte such as 0xC3 would be negative where char is signed and would
  // count as a control character.
  bool clean = std::none_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
  if (!web || !clean) {
    Log::Error("OpenURL: only http and https addresses are opened; refused '" + url + "'");
    return false;
  }
  auto& app = A();
  app.openedUrls.push_back(url);
  Log::Info("OpenURL: " + url);
  // With no opener the URL is still recorded and logged, so true means it was accepted, not that a
  // browser showed it.
  if (app.urlOpener) app.urlOpener(url);
  return true;
}

// Only raises a flag, so the code after the call still runs.
void Application::Quit() { A().quitRequested = true; }
bool Application::isFocused() { return A().focused; }
const std::vector<std::string>& Application::openedUrls() { return A().openedUrls; }

bool Cursor::locked() { return A().cursorLocked; }
void Cursor::SetLocked(bool locked) { A().cursorLocked = locked; }

int Screen::width() { return A().screenWidth; }
int Screen::height() { return A().screenHeight; }
float Screen::dpi() { return A().dpi; }
void Screen::SetResolution(int width, int height) {
  A().screenWidth = width;
  A().screenHeight = height;
}

}  // namespace engine
