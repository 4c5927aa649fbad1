// Feeds arbitrary bytes to the table stream reader and, when a document comes out, to the
// writer and to a table binding. Built as a libFuzzer target with clang
// (-fsanitize=fuzzer); otherwise as a replay driver over a corpus folder, which the tests
// run on every build.
#include <cstddef>
#include <cstdint>
#include <span>

#include "data/tables/DesignerData.h"
#include "data/tables/ManAIList.h"
#include "engine/core/Log.h"
#include "engine/nrbf/Reader.h"
#include "engine/nrbf/Writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    engine::Log::SetConsoleEnabled(false);
    return true;
  }();
  (void)quiet;
  std::span<const uint8_t> bytes(data, size);
  if (auto doc = engine::nrbf::Reader::Read(bytes, "fuzz")) {
    // Whatever reads must write, and what is written must read again.
    auto again = engine::nrbf::Writer::Write(*doc);
    if (!again.empty() && !engine::nrbf::Reader::Read(again, "fuzz rewrite")) __builtin_trap();
  }
  (void)table_codec::DecodeTable<DesignerData::BuildingGroupData>(bytes, "fuzz");
  (void)table_codec::DecodeTable<ManAIList>(bytes, "fuzz");
  return 0;
}

#ifndef VS_LIBFUZZER
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// Replays every file of the corpus folders given; fails when none is found.
int main(int argc, char** argv) {
  int files = 0;
  for (int i = 1; i < argc; ++i) {
    for (const auto& entry : std::filesystem::directory_iterator(argv[i])) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
      ++files;
    }
  }
  std::printf("replayed %d streams\n", files);
  return files > 0 ? 0 : 1;
}
#endif
