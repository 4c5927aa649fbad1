#pragma once
// The bots' hands: lines of the game's `--input-script` format, written with frame offsets
// from the next frame and handed to the world's input as a script file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"

namespace app_test {

inline std::string FileText(const std::filesystem::path& file) {
  std::ifstream in(file);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Writes `lines` ("<offset> <event>") as script `file`, the offsets counted from the next
// frame of `w`, and loads it; false (a test failure) when the world refuses it.
inline bool LoadScriptFromNextFrame(engine::testing::TestWorld& w, const std::filesystem::path& file,
                                    const std::vector<std::string>& lines) {
  const int next = w->time().frameCount + 1;
  {
    std::ofstream out(file);
    for (const std::string& line : lines) {
      const size_t space = line.find(' ');
      out << next + std::stoi(line.substr(0, space)) << line.substr(space) << "\n";
    }
  }
  const bool loaded = w.input().LoadScript(file);
  EXPECT_TRUE(loaded) << FileText(file);
  return loaded;
}

// A screen point as the script writes it.
inline std::string At(glm::vec2 p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

}  // namespace app_test
