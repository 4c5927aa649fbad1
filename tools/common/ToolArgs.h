#pragma once
// The command line every content tool takes: "--name value" options from the tool's list
// (an option may be given more than once) and one source file.
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace content {

class ToolArgs {
 public:
  // False when an argument is neither one of `names` followed by its value nor the single
  // source file.
  bool Parse(int argc, char** argv, std::initializer_list<std::string_view> names);
  // The option's last value; empty when it was not given.
  std::string Get(std::string_view name) const;
  // Every value of an option, in the order given.
  std::vector<std::string> All(std::string_view name) const;
  const std::string& source() const { return source_; }

 private:
  std::map<std::string, std::vector<std::string>, std::less<>> options_;
  std::string source_;
};

}  // namespace content
