// vs_tablegen <source.json> <table.bytes>: builds one table stream from its JSON source
// (see TableBuilder.h). The build runs it for every source under content/tables; on a bad
// source it prints what and where, removes the stale output and fails.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/resources/Settings.h"
#include "tools/tablegen/TableBuilder.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <source.json> <table.bytes>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path source = argv[1];
  const std::filesystem::path output = argv[2];
  // A failed build must not leave the previous table behind looking current.
  std::error_code ec;
  std::filesystem::remove(output, ec);

  std::ifstream in(source, std::ios::binary);
  std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.is_open() || in.bad()) {
    std::fprintf(stderr, "%s: cannot read the table source\n", source.c_str());
    return 1;
  }
  std::string error;
  auto table = TableBuilder::Build(json, source.string(), error);
  if (!table) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  if (!engine::WriteFileAtomically(output, std::string(table->bytes.begin(), table->bytes.end()))) {
    std::fprintf(stderr, "%s: cannot write %s\n", source.c_str(), output.c_str());
    return 1;
  }
  return 0;
}
