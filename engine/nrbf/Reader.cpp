/*
 * Parses the record sequence in one forward pass, then checks the links between records once the
 * end record is reached. Run reads the header and hands top-level records to ReadRecordBody;
 * ReadClass and ReadArray come back to it through ReadValueRecord for values written in place.
 * Objects land flat in doc_ under their ids, and the enclosing value receives just a Reference.
 * Since ids may be used before they are declared, references and library ids are collected along
 * the way and resolved by Validate. A fault throws ReadError, which Reader::Read logs and turns
 * into nullopt.
 */
#include "engine/nrbf/Reader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <map>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/nrbf/RecordType.h"

namespace engine::nrbf {

namespace {

// Carries a fault up through any depth of recursion to Reader::Read, so the parsing methods need
// no error returns.
struct ReadError {
  std::string message;
};

// A value read where an array element may stand: one value, or a run of nulls.
struct Element {
  Value value;
  int64_t nullRun = 0;  // > 0: this many nulls instead of `value`
};

// Serves one stream: pos_ only moves forward and doc_ is moved out at the end, so an instance is
// good for one call of Run.
class StreamReader {
 public:
  explicit StreamReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  Document Run() {
    if (U8() != static_cast<uint8_t>(RecordType::SerializedStreamHeader))
      Fail("the stream does not start with a header");
    doc_.rootId = I32();
    I32();  // header id: method-call headers, unused by object streams
    int32_t major = I32();
    int32_t minor = I32();
    if (major != 1 || minor != 0)
      Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
    for (;;) {
      if (Remaining() == 0) Fail("the stream ends before its end record");
      auto type = static_cast<RecordType>(U8());
      if (type == RecordType::MessageEnd) break;
      // The result is dropped because top-level records store what they hold themselves: objects
      // through Register, libraries straight into doc_.
      Element e = ReadRecordBody(type, /*inPlace=*/false, /*inArray=*/false);
      (void)e;
    }
    Validate();
    return std::move(doc_);
  }

  size_t offset() const { return pos_; }

 private:
  // The reported byte is where reading stands when the fault is found, just past the bytes
  // consumed: a wrong first byte is reported at byte 1.
  [[noreturn]] void Fail(const std::string& what) { throw ReadError{what + " (at byte " + std::to_string(pos_) + ")"}; }

  size_t Remaining() const { return bytes_.size() - pos_; }
  void Need(size_t n) {
    // Comparing with the remainder, not adding n to pos_, cannot overflow. The reads pass here
    // before they move pos_, so pos_ never exceeds the size and Remaining never wraps.
    if (n > Remaining()) Fail("truncated stream");
  }
  uint8_t U8() {
    Need(1);
    return bytes_[pos_++];
  }
  template <class T>
  T Raw() {
    Need(sizeof(T));
    std::array<uint8_t, sizeof(T)> b;
    // Copying needs no alignment, so a number may start at any offset. The stream is
    // little-endian, hence the reversal on a big-endian machine.
    std::memcpy(b.data(), bytes_.data() + pos_, sizeof(T));
    pos_ += sizeof(T);
    if constexpr (std::endian::native == std::endian::big) std::reverse(b.begin(), b.end());
    return std::bit_cast<T>(b);
  }
  int32_t I32() { return Raw<int32_t>(); }

  // A count read from the stream, checked against what is left: each counted item takes at
  // least `minBytes` bytes, so a larger count cannot be honest.
  size_t Count(int32_t n, size_t minBytes, const char* what) {
    if (n < 0) Fail(std::string("negative ") + what);
    // Multiplied in 64 bits so that the product cannot wrap. 1000 Int32 elements need 4000 bytes
    // left; with fewer, the count fails before anything is reserved for it.
    if (static_cast<uint64_t>(n) * minBytes > Remaining())
      Fail(std::string(what) + " " + std::to_string(n) + " exceeds the stream");
    return static_cast<size_t>(n);
  }

  std::string String() {
    // 7-bit encoded length: at most five bytes, the fifth holding the top bits.
    uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
      if (shift > 28) Fail("bad string length");
      uint8_t b = U8();
      // Four bytes give 28 bits, so the fifth may add only three, for a greatest length of 2^31 -
      // 1. The mask also covers the continuation bit, so a sixth byte is refused here as well.
      if (shift == 28 && (b & 0xF8) != 0) Fail("bad string length");
      length |= static_cast<uint32_t>(b & 0x7F) << shift;
      if ((b & 0x80) == 0) break;
    }
    // Checked before the string is built, so a length beyond the stream allocates nothing.
    Need(length);
    std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    pos_ += length;
    return s;
  }

  // One character of UTF-8 (the format's Char): one to four bytes, a Unicode scalar value.
  Char Utf8Char() {
    const uint8_t lead = U8();
    int more = 0;
    char32_t code = 0;
    if (lead < 0x80) {
      code = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      more = 1;
      code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      more = 2;
      code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      more = 3;
      code = lead & 0x07;
    } else {
      Fail("bad char");
    }
    // Each further byte must have the form 10xxxxxx and adds six bits: E2 82 AC starts as 2,
    // becomes 0x82 and ends as 0x20AC.
    for (int i = 0; i < more; ++i) {
      const uint8_t b = U8();
      if ((b & 0xC0) != 0x80) Fail("bad char");
      code = (code << 6) | (b & 0x3F);
    }
    // The least code that needs this many further bytes, to refuse overlong forms: C0 80 decodes
    // to 0, below the 0x80 a two-byte form must reach.
    static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (code < kLeast[more] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) Fail("bad char");
    return Char{code};
  }

  // The C++ type of the returned expression selects the alternative of Value, so a Byte 5 and an
  // Int32 5 stay different values.
  Value Primitive(PrimitiveType type) {
    switch (type) {
      case PrimitiveType::Boolean: {
        uint8_t b = U8();
        if (b > 1) Fail("bad boolean");
        return b != 0;
      }
      case PrimitiveType::Byte:
        return U8();
      case PrimitiveType::SByte:
        return Raw<int8_t>();
      case PrimitiveType::Char:
        return Utf8Char();
      case PrimitiveType::Decimal:
        return Decimal{String()};
      case PrimitiveType::Int16:
        return Raw<int16_t>();
      case PrimitiveType::UInt16:
        return Raw<uint16_t>();
      case PrimitiveType::Int32:
        return Raw<int32_t>();
      case PrimitiveType::UInt32:
        return Raw<uint32_t>();
      case PrimitiveType::Int64:
        return Raw<int64_t>();
      case PrimitiveType::UInt64:
        return Raw<uint64_t>();
      case PrimitiveType::Single:
        return Raw<float>();
      case PrimitiveType::Double:
        return Raw<double>();
      case PrimitiveType::TimeSpan:
        return TimeSpan{Raw<int64_t>()};
      case PrimitiveType::DateTime:
        return DateTime{Raw<uint64_t>()};
      default:
        Fail("unsupported primitive type " + std::to_string(static_cast<int>(type)));
    }
  }

  PrimitiveType PrimitiveTypeByte() {
    uint8_t t = U8();
    // Size 0 marks a type that may not be declared. Refusing it also keeps ReadArray from passing
    // Count an element size of 0, which would let any length through.
    if (PrimitiveSize(t) == 0) Fail("unsupported primitive type " + std::to_string(t));
    return static_cast<PrimitiveType>(t);
  }

  TypeRef AdditionalInfo(uint8_t binaryType) {
    // Tested before the cast, so that the switch below sees only the named values 0 to 7.
    if (binaryType > static_cast<uint8_t>(BinaryType::PrimitiveArray))
      Fail("unknown member type " + std::to_string(binaryType));
    TypeRef t;
    t.type = static_cast<BinaryType>(binaryType);
    switch (t.type) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        t.primitive = PrimitiveTypeByte();
        break;
      case BinaryType::SystemClass:
        t.className = String();
        break;
      case BinaryType::Class:
        t.className = String();
        t.libraryId = I32();
        // The library record may still be to come, so the id is only noted here and looked up in
        // Validate.
        usedLibraries_.insert(t.libraryId);
        break;
      default:
        break;
    }
    return t;
  }

  void Register(int32_t id, Object object) {
    if (id == 0) Fail("object id 0");
    // Strings read in place are kept in a map of their own but share one range of ids with the
    // objects, so both maps are searched.
    if (inPlaceStrings_.count(id) || !doc_.objects.emplace(id, std::move(object)).second)
      Fail("object id " + std::to_string(id) + " used twice");
  }

  // Reads the record whose type byte was just read; inPlace: it stands where a value is
  // expected (a member or an array element), inArray: a run of nulls is allowed.
  Element ReadRecordBody(RecordType type, bool inPlace, bool inArray) {
    // Goes round again only when a library record precedes a value in place; the other cases
    // return or fail. Several library records in a row may thus stand before one value.
    for (;;) {
      switch (type) {
        case RecordType::BinaryLibrary: {
          int32_t id = I32();
          std::string name = String();
          if (!doc_.libraries.emplace(id, std::move(name)).second)
            Fail("library id " + std::to_string(id) + " used twice");
          if (!inPlace) return {};
          // A library record may precede the value it serves; the value follows.
          type = static_cast<RecordType>(U8());
          continue;
        }
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithId:
          return {ReadClass(type, inPlace)};
        case RecordType::BinaryObjectString: {
          int32_t id = I32();
          std::string s = String();
          if (!inPlace) {
            Register(id, std::move(s));
            return {};
          }
          // A string in place is a value; it becomes an object only if something refers to it.
          if (id == 0 || doc_.objects.count(id) || !inPlaceStrings_.emplace(id, s).second)
            Fail("object id " + std::to_string(id) + " used twice");
          // The map keeps a copy under the id while the value itself moves to its owner, so a
          // MemberReference to that id can still be resolved.
          return {std::move(s)};
        }
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
          return {ReadArray(type, inPlace)};
        case RecordType::MemberPrimitiveTyped: {
          if (!inPlace) Fail("a primitive outside any object");
          PrimitiveType t = PrimitiveTypeByte();
          return {Primitive(t)};
        }
        case RecordType::MemberReference: {
          if (!inPlace) Fail("a reference outside any object");
          int32_t id = I32();
          // Not looked up yet: the target may come later in the stream, or be the very object
          // being read, which is registered only after its members.
          references_.insert(id);
          return {Reference{id}};
        }
        case RecordType::ObjectNull:
          if (!inPlace) Fail("a null outside any object");
          return {};
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple: {
          if (!inArray) Fail("a run of nulls outside an array");
          int64_t n = type == RecordType::ObjectNullMultiple256 ? U8() : I32();
          // Zero must not pass, as ReadArray takes nullRun 0 to mean a single value. The test also
          // catches a negative count, which only the 32-bit form can hold.
          if (n <= 0) Fail("empty run of nulls");
          return {Value{}, n};
        }
        default:
          Fail("unknown or unsupported record type " + std::to_string(static_cast<int>(type)));
      }
    }
  }

  Value ReadValueRecord(bool inArray, Element* element = nullptr) {
    // Classes and arrays in place recurse through here, so this count bounds the use of the stack.
    // A throw skips the decrement, which does not matter because the reader is given up then.
    ++depth_;
    if (depth_ > Reader::kMaxDepth) Fail("records nested too deeply");
    Element e = ReadRecordBody(static_cast<RecordType>(U8()), true, inArray);
    --depth_;
    // Copied before the value is moved out below. A caller that passes `element` uses this copy,
    // with its nullRun, and ignores the return value.
    if (element) *element = e;
    return std::move(e.value);
  }

  Value ReadClass(RecordType type, bool inPlace) {
    int32_t id = I32();
    std::shared_ptr<const ClassLayout> layout;
    if (type == RecordType::ClassWithId) {
      // Another object of a class seen before: it shares that layout, whatever its size.
      int32_t metadataId = I32();
      auto it = metadata_.find(metadataId);
      if (it == metadata_.end()) Fail("class record refers to unknown metadata " + std::to_string(metadataId));
      layout = it->second;
    } else {
      auto l = std::make_shared<ClassLayout>();
      l->name = String();
      size_t count = Count(I32(), 1, "member count");  // each member's name takes a byte at least
      l->memberNames.reserve(count);
      for (size_t i = 0; i < count; ++i) l->memberNames.push_back(String());
      l->typed = type == RecordType::ClassWithMembersAndTypes || type == RecordType::SystemClassWithMembersAndTypes;
      if (l->typed) {
        // The stream holds the type bytes of all members first and their additional info after
        // them, so the bytes are kept for a second pass.
        std::vector<uint8_t> binaryTypes(count);
        for (size_t i = 0; i < count; ++i) binaryTypes[i] = U8();
        l->memberTypes.reserve(count);
        for (size_t i = 0; i < count; ++i) l->memberTypes.push_back(AdditionalInfo(binaryTypes[i]));
      }
      l->systemClass = type == RecordType::SystemClassWithMembersAndTypes || type == RecordType::SystemClassWithMembers;
      if (!l->systemClass) {
        l->libraryId = I32();
        usedLibraries_.insert(l->libraryId);
      }
      layout = std::move(l);
      // Entered before the member values are read, because a member in place may be of the same
      // class and name this id in a ClassWithId record.
      metadata_[id] = layout;
    }
    ClassObject c(layout, {}, inPlace);
    const size_t members = layout->memberNames.size();
    // A ClassWithId record brings no member count of its own, so a large layout may turn up with
    // few bytes left. A member takes at least one byte, so the remainder caps the reserve.
    c.values.reserve(std::min(members, Remaining()));
    for (size_t i = 0; i < members; ++i) {
      // An untyped member is a record of its own; a typed primitive is its bare bytes.
      const bool bare = layout->typed && layout->memberTypes[i].type == BinaryType::Primitive;
      c.values.push_back(bare ? Primitive(layout->memberTypes[i].primitive) : ReadValueRecord(false));
    }
    // The object moves into the document and the caller gets just its id. Objects nested in it are
    // registered by now, so an id shared with one of them fails here.
    Register(id, std::move(c));
    return Reference{id};
  }

  Value ReadArray(RecordType type, bool inPlace) {
    TypeRef element;
    int32_t id = I32();
    int32_t length = 0;
    switch (type) {
      case RecordType::ArraySinglePrimitive:
        length = I32();
        element.type = BinaryType::Primitive;
        element.primitive = PrimitiveTypeByte();
        break;
      case RecordType::ArraySingleObject:
        length = I32();
        element.type = BinaryType::Object;
        break;
      case RecordType::ArraySingleString:
        length = I32();
        element.type = BinaryType::String;
        break;
      default: {
        uint8_t shape = U8();
        int32_t rank = I32();
        if (shape != kBinaryArraySingle || rank != 1) Fail("only single-dimension arrays are supported");
        length = I32();
        element = AdditionalInfo(U8());
        break;
      }
    }
    ArrayObject a(std::move(element), {}, inPlace);
    if (a.element.type == BinaryType::Primitive) {
      size_t n =
          Count(length, static_cast<size_t>(PrimitiveSize(static_cast<uint8_t>(a.element.primitive))), "array length");
      a.reserve(n);
      for (size_t i = 0; i < n; ++i) a.push_back(Primitive(a.element.primitive));
    } else {
      // Every element that is not null takes a record of at least a byte; a run of nulls is
      // a count, so any length the format allows is accepted.
      if (length < 0) Fail("negative array length");
      auto n = static_cast<size_t>(length);
      // The length alone proves nothing, since one run of nulls in a few bytes can fill an array
      // of a million. The bytes left bound the elements that need room.
      a.reserve(std::min(n, Remaining()));
      // Each turn adds at least one element, as an empty run of nulls has been refused, so the
      // loop ends.
      while (a.size() < n) {
        Element e;
        ReadValueRecord(true, &e);
        if (e.nullRun > 0) {
          // Compared with the room left, so that no sum can overflow: with 5 elements declared and
          // 3 held, a run of 3 exceeds the 2 left and fails.
          if (static_cast<uint64_t>(e.nullRun) > n - a.size()) Fail("run of nulls beyond the array's end");
          a.AppendNulls(static_cast<size_t>(e.nullRun));
        } else {
          a.push_back(std::move(e.value));
        }
      }
    }
    Register(id, std::move(a));
    return Reference{id};
  }

  // Needs all records to have been read, since only then is an unknown id known to be missing
  // rather than late.
  void Validate() {
    if (!doc_.Get(doc_.rootId)) Fail("the root object " + std::to_string(doc_.rootId) + " is missing");
    for (int32_t id : references_) {
      if (doc_.Get(id)) continue;
      auto it = inPlaceStrings_.find(id);
      if (it == inPlaceStrings_.end()) Fail("reference to missing object " + std::to_string(id));
      // The string becomes an object for the references to find, while the value read in place
      // stays where it is.
      doc_.objects.emplace(id, it->second);
    }
    for (int32_t id : usedLibraries_)
      if (!doc_.libraries.count(id)) Fail("class of unknown library " + std::to_string(id));
  }

  // A view, not a copy: the caller's bytes must stay alive while Run works.
  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
  int depth_ = 0;
  Document doc_;
  std::map<int32_t, std::shared_ptr<const ClassLayout>> metadata_;  // by the id of the object that declared them
  std::set<int32_t> references_;
  std::map<int32_t, std::string> inPlaceStrings_;
  std::set<int32_t> usedLibraries_;
};

}  // namespace

// `error` is written only on failure, so the returned optional is what tells success. Failed
// allocations end like a malformed stream, and a half-built document goes away with the reader.
std::optional<Document> Reader::Read(std::span<const uint8_t> bytes, const std::string& what, std::string* error) {
  StreamReader reader(bytes);
  try {
    return reader.Run();
  } catch (const ReadError& e) {
    Log::Error("NRBF: cannot read " + what + ": " + e.message);
    if (error) *error = e.message;
  } catch (const std::bad_alloc&) {
    Log::Error("NRBF: cannot read " + what + ": out of memory");
    if (error) *error = "out of memory";
  } catch (const std::length_error&) {
    Log::Error("NRBF: cannot read " + what + ": out of memory");
    if (error) *error = "out of memory";
  }
  return std::nullopt;
}

}  // namespace engine::nrbf
