/*
 * Checks the reader and writer of a binary object-graph format against streams laid out byte by
 * byte and documents built in memory. Reader::Read turns bytes into a Document, a table of objects
 * by id whose links are Reference values, and Writer::Write turns a Document back into bytes.
 * Several tests go both ways and compare the second stream with the first, which pins record
 * order, ids and null runs as well as values. A failed read gives an empty result and an error in
 * the log, and a failed write gives no bytes.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/nrbf/Reader.h"
#include "engine/nrbf/Writer.h"

using namespace engine::nrbf;

namespace {

// Assembles stream bytes by hand, record by record.
struct Bytes {
  // The calls return a reference to the same object, so a chain that starts from a temporary
  // Bytes() has to copy b out in the same statement. A reference to b would dangle once the
  // temporary is gone.
  std::vector<uint8_t> b;
  Bytes& U8(uint8_t v) {
    b.push_back(v);
    return *this;
  }
  Bytes& I32(int32_t v) {
    // Low byte first: 258 becomes 02 01 00 00. The cast to unsigned makes the shift fill with
    // zeros, so a negative value gives its two's-complement bytes.
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    return *this;
  }
  Bytes& F32(float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return I32(static_cast<int32_t>(u));
  }
  // Any fixed-size value, little-endian.
  template <class T>
  Bytes& Raw(T v) {
    uint8_t raw[sizeof(T)];
    std::memcpy(raw, &v, sizeof(T));
    for (size_t i = 0; i < sizeof(T); ++i)
      b.push_back(raw[std::endian::native == std::endian::little ? i : sizeof(T) - 1 - i]);
    return *this;
  }
  Bytes& Str(const std::string& s) {
    uint32_t n = static_cast<uint32_t>(s.size());
    // Seven bits go into each byte, low group first, with the top bit set while more follow, so a
    // length of 200 gives C8 01. Testing at the end of the loop lets an empty string still write
    // its single 00 byte.
    do {
      uint8_t x = n & 0x7F;
      n >>= 7;
      U8(n ? (x | 0x80) : x);
    } while (n);
    b.insert(b.end(), s.begin(), s.end());
    return *this;
  }
  Bytes& Header(int32_t root) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
  Bytes& Library(int32_t id, const std::string& name) { return U8(12).I32(id).Str(name); }
  Bytes& End() { return U8(11); }
};

ClassObject MakeClass(std::string name, std::vector<std::string> names, std::vector<TypeRef> types,
                      std::vector<Value> values, bool inPlace = false) {
  auto layout = std::make_shared<ClassLayout>();
  layout->name = std::move(name);
  // The id is fixed, so the tests that build classes here put library 2 in their document. Each
  // call also makes a layout of its own, even for two objects of the same class.
  layout->libraryId = 2;
  layout->memberNames = std::move(names);
  layout->memberTypes = std::move(types);
  return ClassObject(std::move(layout), std::move(values), inPlace);
}

const TypeRef kInt{BinaryType::Primitive, PrimitiveType::Int32};
const TypeRef kSingle{BinaryType::Primitive, PrimitiveType::Single};
const TypeRef kString{BinaryType::String};

// A document that uses every record kind the writer emits.
Document RichDocument() {
  Document d;
  d.rootId = 1;
  d.libraries[2] = "Test.Lib";
  d.objects.emplace(
      1, ArrayObject({BinaryType::Class, PrimitiveType::Null, "Outer+Row", 2}, {Reference{3}, Reference{4}, Value{}}));
  TypeRef ints{BinaryType::PrimitiveArray, PrimitiveType::Int32};
  TypeRef strs{BinaryType::StringArray};
  TypeRef point{BinaryType::Class, PrimitiveType::Null, "Point", 2};
  TypeRef objs{BinaryType::ObjectArray};
  std::vector<std::string> names{"Id", "Speed", "Name", "Levels", "Tags", "At", "Misc", "Flag", "Big", "Ratio"};
  std::vector<TypeRef> types{kInt,
                             kSingle,
                             kString,
                             ints,
                             strs,
                             point,
                             objs,
                             {BinaryType::Primitive, PrimitiveType::Boolean},
                             {BinaryType::Primitive, PrimitiveType::Int64},
                             {BinaryType::Primitive, PrimitiveType::Double}};
  d.objects.emplace(3, MakeClass("Outer+Row", names, types,
                                 {int32_t{1008}, 1.5f, std::string("MP5"), Reference{5}, Reference{6}, Reference{7},
                                  Reference{8}, true, int64_t{1} << 40, 0.25}));
  // This row has nulls where the first has values. Both refer to object 6, so that object is
  // reached twice but may be written only once, since the reader refuses an id used twice.
  d.objects.emplace(4, MakeClass("Outer+Row", names, types,
                                 {int32_t{-7}, -0.0f, Value{}, Value{}, Reference{6}, Reference{9}, Value{}, false,
                                  int64_t{-1}, -2.0}));
  d.objects.emplace(5, ArrayObject(kInt, {int32_t{1}, int32_t{2}, int32_t{3}}));
  ArrayObject tags(kString, {std::string(200, 'x'), Value{}});
  tags.AppendNulls(300);  // a run longer than 255
  // Nulls added one by one and nulls added in bulk meet here in one stretch of 1 + 300 + 3 = 304,
  // in an array of 306 elements.
  for (int i = 0; i < 3; ++i) tags.push_back(Value{});
  tags.push_back(std::string("end"));
  d.objects.emplace(6, tags);
  d.objects.emplace(7, MakeClass("Point", {"x", "y"}, {kSingle, kSingle}, {1.0f, 2.0f}, true));
  d.objects.emplace(8, ArrayObject({BinaryType::Object}, {int32_t{5}, std::string("five"), Value{}, 5.0f}));
  d.objects.emplace(9, MakeClass("Point", {"x", "y"}, {kSingle, kSingle}, {3.0f, 4.0f}, true));
  auto version = std::make_shared<ClassLayout>();
  version->name = "System.Version";
  version->systemClass = true;
  version->memberNames = {"_Major"};
  version->memberTypes = {kInt};
  d.objects.emplace(10, ClassObject(version, {int32_t{4}}));  // nothing refers to it: written at the end
  return d;
}

}  // namespace

TEST(Nrbf, RoundTripKeepsEveryObjectAndRewritesToTheSameBytes) {
  Document doc = RichDocument();
  std::vector<uint8_t> bytes = Writer::Write(doc);
  ASSERT_FALSE(bytes.empty());
  auto back = Reader::Read(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->rootId, 1);
  EXPECT_EQ(back->libraries, doc.libraries);
  // Id 2 is left out because in this document it belongs to the library, not to an object.
  for (int id : {1, 3, 4, 5, 6, 7, 8, 9, 10}) {
    ASSERT_TRUE(back->Get(id)) << id;
    // Strings written in place come back as values, so every non-string object is equal.
    EXPECT_TRUE(*back->Get(id) == *doc.Get(id)) << id;
  }
  // Comparing objects one by one says nothing about the order of the records or the ids given to
  // in-place strings; comparing the bytes does.
  EXPECT_EQ(Writer::Write(*back), bytes);
}

TEST(Nrbf, WritesTheFormatsByteLayout) {
  Document d;
  d.rootId = 1;
  d.libraries[2] = "L";
  // The string has no id in the Document. The writer gives it 2, the next after object 1, and
  // library 2 does not get in the way, because object ids and library ids are counted apart.
  d.objects.emplace(1, MakeClass("C", {"a", "s"}, {kInt, kString}, {int32_t{258}, std::string("hi")}));
  // The class record holds its id, name and member count, then all the names, then one type byte
  // per member (0 for a primitive, 1 for a string). Only after all the type bytes comes the extra
  // data that the primitive needs, 8 for Int32, followed by the library id and the values.
  auto expected = Bytes()
                      .Header(1)
                      .Library(2, "L")
                      .U8(5)
                      .I32(1)
                      .Str("C")
                      .I32(2)
                      .Str("a")
                      .Str("s")
                      .U8(0)
                      .U8(1)
                      .U8(8)
                      .I32(2)
                      .I32(258)
                      .U8(6)
                      .I32(2)
                      .Str("hi")
                      .End()
                      .b;
  EXPECT_EQ(Writer::Write(d), expected);
}

TEST(Nrbf, LongStringsUseSevenBitLengthPrefixes) {
  Document d;
  d.rootId = 1;
  d.objects.emplace(1, std::string(200, 'a'));
  auto bytes = Writer::Write(d);
  ASSERT_GE(bytes.size(), 20u);
  // The header takes bytes 0 to 16: a record type and four 32-bit numbers. Byte 17 is the string's
  // record type, 18 to 21 are its id, and the length starts at 22.
  EXPECT_EQ(bytes[17], 6);
  EXPECT_EQ(bytes[22], 0xC8);  // 200 = 0x48 | 0x80, then 1
  EXPECT_EQ(bytes[23], 0x01);
  auto back = Reader::Read(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back->String(1), std::string(200, 'a'));
}

TEST(Nrbf, ReadsForwardReferencesAndLibrariesBeforeTheirValue) {
  // The root refers to an array written after it; the array's class elements name a
  // library whose record stands inside the array, right before the first element.
  auto bytes = Bytes()
                   .Header(1)
                   .Library(2, "L")
                   .U8(5)
                   .I32(1)
                   .Str("Root")
                   .I32(1)
                   .Str("items")
                   .U8(4)
                   .Str("Item[]")
                   .I32(2)
                   .I32(2)
                   .U8(9)
                   .I32(7)  // forward reference
                   .U8(7)
                   .I32(7)
                   .U8(0)
                   .I32(1)
                   .I32(2)
                   .U8(4)
                   .Str("Item")
                   .I32(3)
                   .Library(3, "Other")
                   .U8(5)
                   .I32(8)
                   .Str("Item")
                   .I32(1)
                   .Str("v")
                   .U8(0)
                   .U8(11)
                   .I32(3)
                   .F32(2.5f)
                   .U8(1)  // same layout again by its id
                   .I32(9)
                   .I32(8)
                   .F32(-1.0f)
                   .End()
                   .b;
  auto doc = Reader::Read(bytes);
  ASSERT_TRUE(doc);
  const ClassObject* root = doc->Class(1);
  ASSERT_TRUE(root);
  const ArrayObject* items = doc->ArrayOf(*root->Find("items"));
  ASSERT_TRUE(items);
  ASSERT_EQ(items->size(), 2u);
  const ClassObject* second = doc->ClassOf(items->at(1));
  ASSERT_TRUE(second);
  EXPECT_EQ(second->name(), "Item");
  // The second element's record holds only its own id, the layout id 8 and a float, so its name,
  // library and member name all come from the first element.
  EXPECT_EQ(second->libraryId(), 3);
  EXPECT_EQ(std::get<float>(*second->Find("v")), -1.0f);
  EXPECT_TRUE(second->inlineValue);
  // The array's element type names library 3 before that library's record appears, so the reader
  // cannot refuse an unknown library at the point where it reads the type.
  EXPECT_EQ(doc->libraries.at(3), "Other");
}

TEST(Nrbf, EveryTruncationOfAValidStreamIsALoggedFailure) {
  std::vector<uint8_t> bytes = Writer::Write(RichDocument());
  ASSERT_FALSE(bytes.empty());
  engine::LogCapture log;
  // The longest prefix lacks only the end record, so even a stream with all its objects must fail.
  // The capture is cleared each round; otherwise the first error would satisfy every later check.
  for (size_t n = 0; n < bytes.size(); ++n) {
    std::span<const uint8_t> prefix(bytes.data(), n);
    log.Clear();
    EXPECT_FALSE(Reader::Read(prefix)) << n;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NRBF: cannot read")) << n;
  }
}

TEST(Nrbf, HostileStreamsAreRefused) {
  // Stops right before the member count, which each case supplies. The return type is deduced as
  // Bytes by value, so the result is copied before the parameter b goes away.
  auto classStart = [](Bytes b) { return b.Header(1).Library(2, "L").U8(5).I32(1).Str("C"); };
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* error;
  };
  Bytes deep;
  deep.Header(1).Library(2, "L");
  // Each class has one member whose value is the next record, so 500 objects open one inside the
  // other. None is ever completed, so the depth check has to act before the data runs out.
  for (int i = 0; i < 500; ++i) deep.U8(5).I32(i + 1).Str("N").I32(1).Str("n").U8(4).Str("N").I32(2).I32(2);
  // Each text is the part of the error that must name the cause. The primitive array of 0x7FFFFFFF
  // elements is refused for its length, but the array of 100000 is not, since a null run can fill
  // many slots in a few bytes; it fails when the end record, type 11, stands where an element
  // should. The length bytes FF FF FF FF 07 give 0x7FFFFFFF, a valid number that exceeds the data,
  // while a fifth byte of FF makes the length itself invalid.
  std::vector<Case> cases{
      {"not a stream", Bytes().U8(1).I32(1).b, "does not start with a header"},
      {"wrong version", Bytes().U8(0).I32(1).I32(-1).I32(2).I32(0).End().b, "unsupported format version"},
      {"unknown record", Bytes().Header(1).U8(0x20).End().b, "unknown or unsupported record type 32"},
      {"method call", Bytes().Header(1).U8(21).End().b, "unknown or unsupported record type 21"},
      {"missing root", Bytes().Header(4).U8(6).I32(1).Str("x").End().b, "root object 4 is missing"},
      {"dangling reference", classStart(Bytes()).I32(1).Str("a").U8(1).I32(2).U8(9).I32(99).End().b,
       "reference to missing object 99"},
      {"id used twice", Bytes().Header(1).U8(6).I32(1).Str("a").U8(6).I32(1).Str("b").End().b, "used twice"},
      {"unknown library", Bytes().Header(1).U8(5).I32(1).Str("C").I32(0).I32(7).End().b, "unknown library 7"},
      {"absurd member count", classStart(Bytes()).I32(0x7FFFFFFF).End().b, "member count"},
      {"negative member count", classStart(Bytes()).I32(-1).End().b, "negative member count"},
      {"absurd array length", Bytes().Header(1).U8(15).I32(1).I32(0x7FFFFFFF).U8(8).End().b, "array length"},
      {"absurd object array", Bytes().Header(1).U8(17).I32(1).I32(100000).U8(10).End().b,
       "unknown or unsupported record type 11"},
      {"negative object array", Bytes().Header(1).U8(17).I32(1).I32(-1).End().b, "negative array length"},
      {"null run past the end", Bytes().Header(1).U8(17).I32(1).I32(3).U8(13).U8(4).End().b, "beyond the array's end"},
      {"null run outside an array", classStart(Bytes()).I32(1).Str("a").U8(1).I32(2).U8(13).U8(2).End().b,
       "outside an array"},
      {"huge string length", Bytes().Header(1).U8(6).I32(1).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x07).End().b,
       "truncated"},
      {"overlong string length", Bytes().Header(1).U8(6).I32(1).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).b,
       "bad string length"},
      {"unknown member type", classStart(Bytes()).I32(1).Str("a").U8(9).I32(2).End().b, "unknown member type 9"},
      {"unused primitive number", classStart(Bytes()).I32(1).Str("a").U8(0).U8(4).I32(2).End().b,
       "unsupported primitive type 4"},
      {"null as a primitive", classStart(Bytes()).I32(1).Str("a").U8(0).U8(17).I32(2).End().b,
       "unsupported primitive type 17"},
      {"string as a primitive", Bytes().Header(1).U8(15).I32(1).I32(1).U8(18).End().b, "unsupported primitive type 18"},
      {"broken UTF-8 char", classStart(Bytes()).I32(1).Str("a").U8(0).U8(3).I32(2).U8(0xC3).U8(0x28).End().b,
       "bad char"},
      {"overlong UTF-8 char", classStart(Bytes()).I32(1).Str("a").U8(0).U8(3).I32(2).U8(0xC0).U8(0x80).End().b,
       "bad char"},
      {"rectangular array", Bytes().Header(1).U8(7).I32(1).U8(2).I32(2).I32(1).I32(1).U8(0).U8(8).End().b,
       "single-dimension"},
      {"unknown layout id", Bytes().Header(1).U8(1).I32(1).I32(42).End().b, "unknown metadata 42"},
      {"bad boolean", classStart(Bytes()).I32(1).Str("a").U8(0).U8(1).I32(2).U8(7).End().b, "bad boolean"},
      {"no end record", Bytes().Header(1).U8(6).I32(1).Str("a").b, "before its end record"},
      {"nesting too deep", deep.b, "nested too deeply"},
  };
  for (const Case& c : cases) {
    // A new capture for each case keeps one case's error from counting for the next.
    engine::LogCapture log;
    std::string error;
    EXPECT_FALSE(Reader::Read(c.bytes, "case", &error)) << c.name;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NRBF: cannot read case")) << c.name;
  }
}

TEST(Nrbf, CyclesStayInsideTheDocument) {
  // Two objects that refer to each other: the graph is kept by ids, nothing loops or leaks.
  auto bytes = Bytes()
                   .Header(1)
                   .Library(2, "L")
                   .U8(5)
                   .I32(1)
                   .Str("A")
                   .I32(1)
                   .Str("other")
                   .U8(2)
                   .I32(2)
                   .U8(9)
                   .I32(3)
                   .U8(1)
                   .I32(3)
                   .I32(1)
                   .U8(9)
                   .I32(1)
                   .End()
                   .b;
  auto doc = Reader::Read(bytes);
  ASSERT_TRUE(doc);
  // Both calls return pointers into the document, so equal addresses mean that the link from 3
  // lands on object 1 itself and not on a copy.
  EXPECT_EQ(doc->ClassOf(*doc->Class(3)->Find("other")), doc->Class(1));
  EXPECT_EQ(Writer::Write(*doc), bytes);
}

TEST(Nrbf, WriterRefusesADocumentThatDoesNotHangTogether) {
  engine::LogCapture log;
  Document d;
  d.rootId = 1;
  d.libraries[2] = "L";
  d.objects.emplace(1, MakeClass("C", {"a"}, {kInt}, {std::string("not a number")}));
  EXPECT_TRUE(Writer::Write(d).empty());
  // emplace leaves an existing key alone, so without the clear the first object would stay and be
  // tested twice.
  d.objects.clear();
  d.objects.emplace(1, MakeClass("C", {"a"}, {kString}, {Reference{5}}));
  EXPECT_TRUE(Writer::Write(d).empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NRBF: cannot write"));
}

TEST(Nrbf, AStringWrittenOnceMayBeReferredToAgain) {
  auto bytes = Bytes()
                   .Header(1)
                   .Library(2, "L")
                   .U8(5)
                   .I32(1)
                   .Str("C")
                   .I32(2)
                   .Str("a")
                   .Str("b")
                   .U8(1)
                   .U8(1)
                   .I32(2)
                   .U8(6)
                   .I32(5)
                   .Str("same")
                   .U8(9)
                   .I32(5)
                   .End()
                   .b;
  auto doc = Reader::Read(bytes);
  ASSERT_TRUE(doc);
  const ClassObject* c = doc->Class(1);
  ASSERT_TRUE(c);
  // StringOf gives the text whether a member holds it as a value or as a Reference to string 5, so
  // the test does not fix which of the two the reader chooses.
  EXPECT_EQ(*doc->StringOf(*c->Find("a")), "same");
  EXPECT_EQ(*doc->StringOf(*c->Find("b")), "same");
}

TEST(Nrbf, EveryPrimitiveTypeReadsAndWritesBackByteForByte) {
  struct Member {
    const char* name;
    PrimitiveType type;
    Value value;
    std::function<void(Bytes&)> bytes;
  };
  // Each entry pairs a value with the code that writes its bytes, and that code is used for both
  // objects below. Some sizes vary: the char 0x20AC takes three UTF-8 bytes, and the decimal is
  // stored as text, which keeps its trailing zero.
  const std::vector<Member> members{
      {"bool", PrimitiveType::Boolean, true, [](Bytes& b) { b.U8(1); }},
      {"byte", PrimitiveType::Byte, uint8_t{200}, [](Bytes& b) { b.U8(200); }},
      {"char", PrimitiveType::Char, Char{0x20AC}, [](Bytes& b) { b.U8(0xE2).U8(0x82).U8(0xAC); }},
      {"dec", PrimitiveType::Decimal, Decimal{"-12.50"}, [](Bytes& b) { b.Str("-12.50"); }},
      {"double", PrimitiveType::Double, 0.125, [](Bytes& b) { b.Raw(0.125); }},
      {"i16", PrimitiveType::Int16, int16_t{-300}, [](Bytes& b) { b.Raw(int16_t{-300}); }},
      {"i32", PrimitiveType::Int32, int32_t{-70000}, [](Bytes& b) { b.I32(-70000); }},
      {"i64", PrimitiveType::Int64, int64_t{-1} << 40, [](Bytes& b) { b.Raw(int64_t{-1} << 40); }},
      {"i8", PrimitiveType::SByte, int8_t{-5}, [](Bytes& b) { b.Raw(int8_t{-5}); }},
      {"single", PrimitiveType::Single, 2.5f, [](Bytes& b) { b.F32(2.5f); }},
      {"span", PrimitiveType::TimeSpan, TimeSpan{36'000'000'000}, [](Bytes& b) { b.Raw(int64_t{36'000'000'000}); }},
      {"date", PrimitiveType::DateTime, DateTime{(uint64_t{1} << 62) | 630'000'000'000'000'000},
       [](Bytes& b) { b.Raw((uint64_t{1} << 62) | 630'000'000'000'000'000); }},
      {"u16", PrimitiveType::UInt16, uint16_t{65000}, [](Bytes& b) { b.Raw(uint16_t{65000}); }},
      {"u32", PrimitiveType::UInt32, uint32_t{4'000'000'000}, [](Bytes& b) { b.Raw(uint32_t{4'000'000'000}); }},
      {"u64", PrimitiveType::UInt64, std::numeric_limits<uint64_t>::max(),
       [](Bytes& b) { b.Raw(std::numeric_limits<uint64_t>::max()); }},
  };
  // One class with a member of every type, then the same values in an untyped class, where
  // each one is a record that names its own type.
  Bytes typed;
  typed.Header(1).Library(2, "L").U8(5).I32(1).Str("All").I32(static_cast<int32_t>(members.size() + 1));
  for (auto& m : members) typed.Str(m.name);
  typed.Str("untyped");
  for (size_t i = 0; i < members.size(); ++i) typed.U8(0);
  // Fifteen 0 bytes mark the primitive members, and this 2 marks the last member as a plain
  // object. The type codes that follow are only for the fifteen, since an object member has no
  // extra type data.
  typed.U8(2);
  for (auto& m : members) typed.U8(static_cast<uint8_t>(m.type));
  typed.I32(2);
  for (auto& m : members) m.bytes(typed);
  typed.U8(9).I32(3);
  typed.U8(3).I32(3).Str("Loose").I32(static_cast<int32_t>(members.size()));
  for (auto& m : members) typed.Str(m.name);
  typed.I32(2);
  // Object 3's layout has names but no types, so each value comes as a record of type 8 that
  // carries its own type code.
  for (auto& m : members) {
    typed.U8(8).U8(static_cast<uint8_t>(m.type));
    m.bytes(typed);
  }
  // Arrays of the two primitives of no fixed size.
  typed.U8(15).I32(4).I32(2).U8(3).U8('a').U8(0xF0).U8(0x9F).U8(0x98).U8(0x80);
  // Nothing refers to arrays 4 and 5, yet the writer has to keep them, in this order, for the
  // final comparison to hold.
  typed.U8(15).I32(5).I32(1).U8(5).Str("7");
  typed.End();

  auto doc = Reader::Read(typed.b);
  ASSERT_TRUE(doc);
  const ClassObject* all = doc->Class(1);
  const ClassObject* loose = doc->Class(3);
  ASSERT_TRUE(all && loose);
  EXPECT_FALSE(loose->layout->typed);
  for (auto& m : members) {
    ASSERT_TRUE(all->Find(m.name)) << m.name;
    EXPECT_TRUE(*all->Find(m.name) == m.value) << m.name;
    EXPECT_TRUE(*loose->Find(m.name) == m.value) << m.name;
  }
  ASSERT_TRUE(doc->Array(4));
  // The array's length counts characters, not bytes: its 2 elements take 1 + 4 bytes. The second
  // is 0x1F600, which does not fit in 16 bits, so Char has to hold a whole code point.
  EXPECT_TRUE(doc->Array(4)->at(1) == Value(Char{0x1F600}));
  EXPECT_TRUE(doc->Array(5)->at(0) == Value(Decimal{"7"}));
  EXPECT_EQ(Writer::Write(*doc), typed.b);
}

TEST(Nrbf, AnotherWritersSharedLayoutsAndLongRunsOfNullsCostNothing) {
  // Rows written as class-with-id records share the first row's layout, however long.
  Bytes rows;
  rows.Header(1).Library(2, "L").U8(5).I32(1).Str("C").I32(1).Str(std::string(4000, 'm')).U8(0).U8(1).I32(2).U8(1);
  // Each row takes 1 + 4 + 4 + 1 = 10 bytes and names object 1 as the owner of its layout; a copy
  // of the 4000-letter name in each of the 2000 rows would take 8 MB. The ids run from 2 to 2001,
  // and object 2 does not clash with library 2.
  for (int i = 0; i < 2000; ++i) rows.U8(1).I32(i + 2).I32(1).U8(1);
  rows.End();
  auto doc = Reader::Read(rows.b);
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->objects.size(), 2001u);
  // This compares the layout pointers, so two equal layouts would not pass.
  EXPECT_EQ(doc->Class(2001)->layout, doc->Class(1)->layout);
  EXPECT_EQ(Writer::Write(*doc), rows.b);

  // The longest array the format allows, all nulls, in a few bytes: read and written back
  // as the same few bytes.
  auto nulls = Bytes().Header(1).U8(17).I32(1).I32(0x7FFFFFFF).U8(14).I32(0x7FFFFFFF).End().b;
  doc = Reader::Read(nulls);
  ASSERT_TRUE(doc);
  ASSERT_TRUE(doc->Array(1));
  // The stream spends 17 + 9 + 5 + 1 = 32 bytes on 2,147,483,647 elements. Storing a Value for
  // each would take gigabytes, so the array has to keep a null run as a count.
  EXPECT_EQ(doc->Array(1)->size(), 0x7FFFFFFFu);
  EXPECT_EQ(doc->Array(1)->nullCount(), 0x7FFFFFFFu);
  EXPECT_EQ(Writer::Write(*doc), nulls);
}
