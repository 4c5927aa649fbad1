#pragma once
// Record kinds of an MS-NRBF stream (the first byte of every record).
#include <cstdint>

namespace engine::nrbf {

enum class RecordType : uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

// BinaryArray shapes; only the plain single-dimension one is read.
constexpr uint8_t kBinaryArraySingle = 0;

// Bytes a primitive of this type takes in the stream; 0 for types this reader does not take.
constexpr int PrimitiveSize(uint8_t type) {
  switch (type) {
    case 1:  // Boolean
      return 1;
    case 8:   // Int32
    case 11:  // Single
      return 4;
    case 6:  // Double
    case 9:  // Int64
      return 8;
    default:
      return 0;
  }
}

}  // namespace engine::nrbf
