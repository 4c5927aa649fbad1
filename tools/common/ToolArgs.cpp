/*
 * Sorts a command line into options, with their values kept in order, and one source path, for the
 * getters to read back.
 */
#include "tools/common/ToolArgs.h"

#include <algorithm>

namespace content {

bool ToolArgs::Parse(int argc, char** argv, std::initializer_list<std::string_view> names) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // The next argument becomes the value even if it starts with "--"; an option in last place has
    // none and is refused below.
    if (i + 1 < argc && std::find(names.begin(), names.end(), a) != names.end()) {
      options_[a].emplace_back(argv[++i]);
    } else if (source_.empty() && !a.starts_with("--")) {
      source_ = a;
    } else {
      return false;
    }
  }
  return true;
}

std::string ToolArgs::Get(std::string_view name) const {
  auto it = options_.find(name);
  return it == options_.end() || it->second.empty() ? std::string() : it->second.back();
}

std::vector<std::string> ToolArgs::All(std::string_view name) const {
  auto it = options_.find(name);
  return it == options_.end() ? std::vector<std::string>() : it->second;
}

}  // namespace content
