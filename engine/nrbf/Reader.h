#pragma once
// Reads an MS-NRBF stream into a Document: every record kind of an object stream, every
// primitive type, classes with and without member types. The stream is outside input:
// every count of things that take bytes is checked against what is left of the stream,
// objects of one class share its layout and a run of nulls stays a count (so the document
// grows with the bytes read, never faster), nesting is bounded, and any fault (truncation,
// an unknown record, a dangling reference, an absurd length) is logged as one error and
// yields no document.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/nrbf/Document.h"

namespace engine::nrbf {

class Reader {
 public:
  // Deepest nesting of records written in place (structs inside structs inside arrays).
  static constexpr int kMaxDepth = 64;

  // `what` names the stream in the logged error ("DATA/Designer_ Weapon").
  static std::optional<Document> Read(std::span<const uint8_t> bytes, const std::string& what = "stream",
                                      std::string* error = nullptr);
};

}  // namespace engine::nrbf
