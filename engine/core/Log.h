#pragma once
// Process-wide log: levels, listeners (tests capture lines through them) and the one
// replaceable message callback the game's on-screen console hooks into.
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  using Listener = std::function<void(const LogLine&)>;
  using MessageCallback = std::function<void(LogLevel, const std::string&)>;

  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  // Listeners see every line whatever the console level. Returns an id for RemoveListener.
  static int AddListener(Listener listener);
  static void RemoveListener(int id);

  // The single "log message" slot; setting a new callback replaces the old one. Returns a
  // token for ClearMessageCallback.
  static int SetMessageCallback(MessageCallback callback);
  // Empties the slot when the callback of that token is still the one installed, so an owner
  // going away never removes a newer owner's callback.
  static void ClearMessageCallback(int token);

  // Lines below this level are not printed to stderr (listeners still get them).
  static void SetConsoleLevel(LogLevel level);
  static void SetConsoleEnabled(bool enabled);
  static LogLevel ParseLevel(std::string_view name, LogLevel fallback);

 private:
  struct State;
  static State& state();
};

// Collects every line logged while it lives. Used by tests to assert on log output.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& lines() const { return lines_; }
  std::vector<std::string> Texts(LogLevel level) const;
  bool Contains(std::string_view fragment) const;
  bool Contains(LogLevel level, std::string_view fragment) const;
  int Count(std::string_view exactText) const;
  void Clear() { lines_.clear(); }

 private:
  int id_;
  std::vector<LogLine> lines_;
};

}  // namespace engine
