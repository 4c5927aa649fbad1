/*
 * Sends each log line to stderr, then to the listeners, then to the message callback. Write does
 * this on the calling thread with the lock held, so a slow listener holds up other threads that
 * log. The console settings affect only the stderr step. LogCapture is a listener that registers
 * in its constructor and unregisters in its destructor, gathering lines in between.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

struct Log::State {
  // Recursive, because listeners and the callback run under the lock and may log or change
  // registrations themselves; a plain mutex would deadlock.
  std::recursive_mutex mutex;
  std::vector<std::pair<int, Listener>> listeners;
  MessageCallback callback;
  int callbackToken = 0;
  // Serves listener ids and callback tokens alike. It starts at 1, so 0 in callbackToken stands
  // for an empty slot.
  int nextId = 1;
  LogLevel consoleLevel = LogLevel::Info;
  bool consoleEnabled = true;
};

Log::State& Log::state() {
  // Built on first use, so logging also works from other files' static initialisers.
  static State s;
  return s;
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  LogLine line{level, std::string(text)};
  if (s.consoleEnabled && level >= s.consoleLevel) {
    // Indexed by the enum's value, so the order must follow LogLevel.
    static const char* const kNames[] = {"info", "warning", "error"};
    std::fprintf(stderr, "[%s] %s\n", kNames[static_cast<int>(level)], line.text.c_str());
  }
  // Copy so that a listener may add or remove listeners while being called.
  auto listeners = s.listeners;
  // The copy also means that a listener removed during this loop still gets the current line.
  for (auto& [id, fn] : listeners) fn(line);
  // A copy too: the callback's owner may clear the slot while it is being called.
  if (MessageCallback callback = s.callback) callback(level, line.text);
}

int Log::AddListener(Listener listener) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  int id = s.nextId++;
  s.listeners.emplace_back(id, std::move(listener));
  return id;
}

void Log::RemoveListener(int id) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.listeners, [id](const auto& p) { return p.first == id; });
}

int Log::SetMessageCallback(MessageCallback callback) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.callback = std::move(callback);
  s.callbackToken = s.nextId++;
  return s.callbackToken;
}

void Log::ClearMessageCallback(int token) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  // If A got token 1 and B then token 2, A clearing late finds 2 here and leaves B in place.
  if (token != s.callbackToken) return;
  s.callback = nullptr;
  s.callbackToken = 0;
}

void Log::SetConsoleLevel(LogLevel level) { state().consoleLevel = level; }
void Log::SetConsoleEnabled(bool enabled) { state().consoleEnabled = enabled; }

LogLevel Log::ParseLevel(std::string_view name, LogLevel fallback) {
  if (name == "info") return LogLevel::Info;
  if (name == "warning") return LogLevel::Warning;
  if (name == "error") return LogLevel::Error;
  return fallback;
}

LogCapture::LogCapture() {
  id_ = Log::AddListener([this](const LogLine& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() { Log::RemoveListener(id_); }

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
  std::vector<std::string> out;
  for (auto& l : lines_)
    if (l.level == level) out.push_back(l.text);
  return out;
}

bool LogCapture::Contains(std::string_view fragment) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; });
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& l) { return l.level == level && l.text.find(fragment) != std::string::npos; });
}

int LogCapture::Count(std::string_view exactText) const {
  return static_cast<int>(
      std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text == exactText; }));
}

}  // namespace engine
