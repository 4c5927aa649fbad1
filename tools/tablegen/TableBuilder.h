#pragma once
// Turns a table source into the table stream the game reads. A source is JSON that names
// the record class of its rows and lists them by member name:
//
//   {"class": "DesignerData+Weapon", "rows": [{"Id": "1001", "type": "8", ...}, ...]}
//
// The members, their order and their types come from the game's own record classes
// (data/tables), and the stream is made by the game's own table writer, so a source can
// hold nothing the game would not read back. Comments (// and /* */) are allowed, as in
// scene files.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TableBuilder {
 public:
  struct Table {
    std::string className;
    size_t rows = 0;
    std::vector<uint8_t> bytes;
  };

  // The stream of the source `json`; nothing when it is not valid JSON, names an unknown
  // record class, or a row has an unknown, missing or duplicate member or a value of the
  // wrong type. `error` then says what and where, starting with `sourceName`.
  static std::optional<Table> Build(std::string_view json, const std::string& sourceName, std::string& error);

  // The record classes a source may name.
  static std::vector<std::string> ClassNames();
};
