#pragma once
// A content folder of a test's own, for tables and the XML weapon table made by the test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/tables/TableCodec.h"

struct TempContent {
  std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("vs-content-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
  TempContent() {
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "DATA");
    std::filesystem::create_directories(root / "Conf");
  }
  ~TempContent() { std::filesystem::remove_all(root); }
  TempContent(const TempContent&) = delete;
  TempContent& operator=(const TempContent&) = delete;

  // A table under "DATA/".
  template <class T>
  void Table(const std::string& name, const std::vector<T>& rows) {
    TableAt("DATA/" + name, rows);
  }
  // A table at any resource path.
  template <class T>
  void TableAt(const std::string& path, const std::vector<T>& rows) {
    Raw(path + ".bytes", table_codec::EncodeTable(rows));
  }
  void Raw(const std::string& file, const std::vector<uint8_t>& bytes) {
    std::ofstream(root / file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  void Text(const std::string& file, const std::string& text) { std::ofstream(root / file, std::ios::binary) << text; }
};
