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

// The fewest bytes a primitive of this type takes in the stream (a Char is one to four bytes
// of UTF-8, a Decimal a length-prefixed string); 0 for the types that may not stand where a
// primitive is declared (Null, String and the unused numbers).
constexpr int PrimitiveSize(uint8_t type) {
  switch (type) {
    case 1:   // Boolean
    case 2:   // Byte
    case 3:   // Char
    case 5:   // Decimal
    case 10:  // SByte
      return 1;
    case 7:   // Int16
    case 14:  // UInt16
      return 2;
    case 8:   // Int32
    case 11:  // Single
    case 15:  // UInt32
      return 4;
    case 6:   // Double
    case 9:   // Int64
    case 12:  // TimeSpan
    case 13:  // DateTime
    case 16:  // UInt64
      return 8;
    default:
      return 0;
  }
}

}  // namespace engine::nrbf
