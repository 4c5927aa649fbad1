#pragma once
// Writes a Document as an MS-NRBF stream in the layout the .NET formatter uses: the root
// record first, objects written in place where they are value types, everything else by
// reference and written after, in the order first referenced; a class seen before is
// written by its layout's id.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/nrbf/Document.h"

namespace engine::nrbf {

class Writer {
 public:
  // Empty (and an error logged) when the document does not hang together: a missing root,
  // a dangling reference, a value that does not fit its declared type.
  static std::vector<uint8_t> Write(const Document& document, std::string* error = nullptr);
};

}  // namespace engine::nrbf
