/*
 * Reads newAction.txt line by line and turns its text into action and condition objects.
 * ReadActionConfig asks GetActionCount about each line: a non-zero count marks a header and resets
 * the alternation, while other lines go to HandleAction or HandleAICondition in turn. Those parse
 * the line, let the result display itself and return it, and the loop drops what they return.
 */
#include "enemies/ai/AIConfig.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <vector>

#include "data/KRVUtil.h"
#include "engine/core/Log.h"

namespace {

// Splits at every separator, empty parts kept.
std::vector<std::string> Split(const std::string& text, char separator) {
  // The tail after the last separator is added in every case, so the result is never empty: "a,,b"
  // gives "a", "", "b", and empty text gives one empty part. Callers may therefore read part 0
  // without a check.
  std::vector<std::string> parts;
  size_t from = 0;
  for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, from)) {
    parts.push_back(text.substr(from, at - from));
    from = at + 1;
  }
  parts.push_back(text.substr(from));
  return parts;
}

// A number, blanks around it allowed; one that does not parse reads as 0, with an error
// naming the text.
template <class T>
T Number(const std::string& text) {
  T value{};
  const size_t first = text.find_first_not_of(" \t");
  const size_t last = text.find_last_not_of(" \t");
  // Text of blanks alone makes both searches return npos; begin and end then meet at the end of
  // the text, and the test below catches the empty range.
  const char* begin = text.data() + (first == std::string::npos ? text.size() : first);
  const char* end = text.data() + (last == std::string::npos ? text.size() : last + 1);
  auto [ptr, ec] = std::from_chars(begin, end, value);
  // The parse must reach end, so "5x" is refused although from_chars reads a 5 from it. A value
  // too large for T is refused through ec.
  if (begin == end || ec != std::errc() || ptr != end) {
    engine::Log::Error("newAction.txt: \"" + text + "\" is not a number");
    return T{};
  }
  return value;
}

}  // namespace

// After the file's start or a header the lines alternate: action, condition, action, ...
void AIConfig::ReadActionConfig() {
  const std::string path = KRVUtil::AIConfigPath() + "/newAction.txt";
  engine::Log::Info(path);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return;
  std::ifstream file(path);
  bool actionNext = true;
  for (std::string line; std::getline(file, line);) {
    // Where the stream does not translate CR LF, the carriage return would otherwise stick to the
    // last part, such as the action id.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (GetActionCount(line) != 0) {
      actionNext = true;
      continue;
    }
    if (actionNext)
      HandleAction(line);
    else
      HandleAICondition(line);
    actionNext = !actionNext;
  }
}

// "patrol,3" gives 3 and counts as a header; "patrol,0" gives 0, so the caller treats it as an
// ordinary line.
int AIConfig::GetActionCount(const std::string& content) {
  const std::vector<std::string> parts = Split(content, ',');
  if (parts.size() < 2) return 0;
  engine::Log::Info(parts[0] + "  " + parts[1]);
  return Number<int>(parts[1]);
}

std::optional<AIAction> AIConfig::HandleAction(const std::string& AIeqution) {
  const std::vector<std::string> parts = Split(AIeqution, ' ');
  if (parts.size() < 2) return std::nullopt;
  // "fire+kneel 12" becomes Fire, KNELL and the id "12", which stays text.
  AIAction action = HandleActionContent(parts[0]);
  action.actionID = parts[1];
  action.Display();
  return action;
}

// An action without "+" reads as its upper word alone; the lower stays RUN.
AIAction AIConfig::HandleActionContent(const std::string& content) {
  const std::vector<std::string> words = Split(content, '+');
  AIAction action;
  const std::string& up = words[0];
  if (up == "fire")
    action.actionUp = AIScript::AIActionUp::Fire;
  else if (up == "throw")
    action.actionUp = AIScript::AIActionUp::Throw;
  const std::string down = words.size() > 1 ? words[1] : std::string();
  if (down == "idle")
    action.actionDown = AIScript::AIActionDown::IDLE;
  else if (down == "jump")
    action.actionDown = AIScript::AIActionDown::JUMP;
  else if (down == "run")
    action.actionDown = AIScript::AIActionDown::RUN;
  else if (down == "kneel")
    action.actionDown = AIScript::AIActionDown::KNELL;
  else if (down == "explore")
    action.actionDown = AIScript::AIActionDown::EXPLORE;
  return action;
}

std::optional<AICondition> AIConfig::HandleAICondition(const std::string& content) {
  const std::vector<std::string> parts = Split(content, ' ');
  if (parts.size() < 2) return std::nullopt;
  AICondition condition;
  // A first word other than these two leaves the condition at its defaults; it is still displayed
  // and returned.
  if (parts[0] == "distance") {
    condition.type = AICondition::CondtionType::DISTANCE;
    condition.distance = Number<float>(parts[1]);
  } else if (parts[0] == "time") {
    condition.type = AICondition::CondtionType::TIME;
    condition.lastTime = Number<float>(parts[1]);
  }
  condition.Display();
  return condition;
}
