/*
 * Serialises a Document into one byte vector, starting from the root object and following
 * references. Run writes the header and the root, then drains a queue of objects met on the way,
 * and last writes those that nothing referred to. WriteObject marks an id as written, and
 * ValueRecord uses that mark to choose between writing an object in place, queueing it and naming
 * it by a plain reference. Libraries and class layouts are declared at first use and named by id
 * afterwards. A document that cannot be expressed throws WriteError, which Writer::Write logs
 * before it returns an empty vector.
 */
#include "engine/nrbf/Writer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <deque>
#include <set>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/nrbf/RecordType.h"

namespace engine::nrbf {

namespace {

struct WriteError {
  std::string message;
};

// Holds a reference to the document and pointers to its layouts, so the document must outlive the
// writer and stay unchanged meanwhile.
class StreamWriter {
 public:
  explicit StreamWriter(const Document& doc) : doc_(doc), nextStringId_(doc.NextId()) {}

  std::vector<uint8_t> Run() {
    if (!doc_.Get(doc_.rootId)) Fail("the root object " + std::to_string(doc_.rootId) + " is missing");
    U8(static_cast<uint8_t>(RecordType::SerializedStreamHeader));
    I32(doc_.rootId);
    I32(-1);
    I32(1);
    I32(0);
    WriteObject(doc_.rootId);
    while (!pending_.empty()) {
      int32_t id = pending_.front();
      pending_.pop_front();
      // An id is queued at each reference met before it is written, so the queue can hold it
      // twice; this test keeps it to one record.
      if (!written_.count(id)) WriteObject(id);
    }
    // Objects nothing refers to still belong to the document.
    for (auto& [id, object] : doc_.objects)
      if (!written_.count(id)) WriteObject(id);
    U8(static_cast<uint8_t>(RecordType::MessageEnd));
    return std::move(out_);
  }

 private:
  [[noreturn]] static void Fail(const std::string& what) { throw WriteError{what}; }

  void U8(uint8_t b) { out_.push_back(b); }
  template <class T>
  void Raw(T v) {
    auto b = std::bit_cast<std::array<uint8_t, sizeof(T)>>(v);
    if constexpr (std::endian::native == std::endian::big) std::reverse(b.begin(), b.end());
    out_.insert(out_.end(), b.begin(), b.end());
  }
  void I32(int32_t v) { Raw(v); }
  void Type(RecordType t) { U8(static_cast<uint8_t>(t)); }
  void String(const std::string& s) {
    // The same limit as in the reader, whose fifth length byte may hold only three bits.
    if (s.size() > static_cast<size_t>(INT32_MAX)) Fail("string too long");
    auto n = static_cast<uint32_t>(s.size());
    // A do loop, so that length 0 still writes its one byte. 300 goes out as AC 02: the low seven
    // bits 0x2C with the continuation bit, then 2.
    do {
      uint8_t b = n & 0x7F;
      n >>= 7;
      U8(n ? (b | 0x80) : b);
    } while (n);
    out_.insert(out_.end(), s.begin(), s.end());
  }

  void Utf8(char32_t c) {
    std::string bytes;
    AppendUtf8(bytes, c);
    out_.insert(out_.end(), bytes.begin(), bytes.end());
  }

  void Primitive(PrimitiveType type, const Value& v) {
    // Nulls, strings and references have no primitive type and compare unequal too, so past this
    // line `v` holds the declared type.
    if (PrimitiveTypeOf(v) != type)
      Fail("a value does not match its primitive type " + std::to_string(static_cast<int>(type)));
    if (auto* b = std::get_if<bool>(&v)) return U8(*b ? 1 : 0);
    if (auto* c = std::get_if<Char>(&v)) {
      if (c->code > 0x10FFFF || (c->code >= 0xD800 && c->code <= 0xDFFF)) Fail("a Char that is no character");
      return Utf8(c->code);
    }
    if (auto* d = std::get_if<Decimal>(&v)) return String(d->text);
    if (auto* t = std::get_if<TimeSpan>(&v)) return Raw(t->ticks);
    if (auto* t = std::get_if<DateTime>(&v)) return Raw(t->bits);
    // Just the plain numbers are left here. Raw writes as many bytes as the held type has, which
    // is why the type had to match first.
    std::visit(
        [&](const auto& x) {
          using X = std::decay_t<decltype(x)>;
          if constexpr (std::is_arithmetic_v<X>) Raw(x);
        },
        v);
  }

  // Call it between records only: it writes a whole record, which would break up one already
  // begun. A second call for the same id writes nothing.
  void Library(int32_t id) {
    if (librariesWritten_.count(id)) return;
    auto it = doc_.libraries.find(id);
    if (it == doc_.libraries.end()) Fail("unknown library " + std::to_string(id));
    Type(RecordType::BinaryLibrary);
    I32(id);
    String(it->second);
    librariesWritten_.insert(id);
  }

  void AdditionalInfo(const TypeRef& t) {
    switch (t.type) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        if (PrimitiveSize(static_cast<uint8_t>(t.primitive)) == 0) Fail("unsupported primitive type");
        U8(static_cast<uint8_t>(t.primitive));
        break;
      case BinaryType::SystemClass:
        String(t.className);
        break;
      case BinaryType::Class:
        String(t.className);
        I32(t.libraryId);
        break;
      default:
        break;
    }
  }

  void NeedLibraries(const TypeRef& t) {
    if (t.type == BinaryType::Class) Library(t.libraryId);
  }

  // A value where a record stands: a member of a non-primitive type or an array element.
  void ValueRecord(const Value& v) {
    if (std::holds_alternative<std::monostate>(v)) return Type(RecordType::ObjectNull);
    if (auto* s = std::get_if<std::string>(&v)) {
      // The model keeps no id for a string held directly, but the record needs one, so the string
      // gets an id that no object of the document uses.
      Type(RecordType::BinaryObjectString);
      while (doc_.Get(nextStringId_)) ++nextStringId_;
      I32(nextStringId_++);
      return String(*s);
    }
    if (auto* r = std::get_if<Reference>(&v)) {
      const Object* o = doc_.Get(r->id);
      if (!o) Fail("reference to missing object " + std::to_string(r->id));
      if (!written_.count(r->id)) {
        // Strings and inline values are written where they are first referred to, under their own
        // id; later references find them in written_ and become a MemberReference.
        bool inPlace = std::holds_alternative<std::string>(*o) ||
                       (std::holds_alternative<ClassObject>(*o) && std::get<ClassObject>(*o).inlineValue) ||
                       (std::holds_alternative<ArrayObject>(*o) && std::get<ArrayObject>(*o).inlineValue);
        if (inPlace) return WriteObject(r->id);
        // The record itself follows at top level, so a long chain of ordinary objects does not
        // deepen the recursion.
        pending_.push_back(r->id);
      }
      Type(RecordType::MemberReference);
      return I32(r->id);
    }
    Type(RecordType::MemberPrimitiveTyped);
    // Holds a value here, as the kinds without a primitive type have returned above.
    PrimitiveType t = *PrimitiveTypeOf(v);
    U8(static_cast<uint8_t>(t));
    Primitive(t, v);
  }

  void WriteObject(int32_t id) {
    // The outermost object counts as 1, so the deepest one allowed stands at depth 63 for the
    // reader, and a value record inside it just meets Reader::kMaxDepth, 64.
    if (++depth_ > 64) Fail("objects nested too deeply");
    // Marked before the body, so that an inline object that leads back to itself gets a reference
    // instead of being written without end.
    written_.insert(id);
    const Object& o = doc_.objects.at(id);
    if (auto* s = std::get_if<std::string>(&o)) {
      Type(RecordType::BinaryObjectString);
      I32(id);
      String(*s);
    } else if (auto* c = std::get_if<ClassObject>(&o)) {
      WriteClass(id, *c);
    } else {
      WriteArray(id, std::get<ArrayObject>(o));
    }
    --depth_;
  }

  void WriteClass(int32_t id, const ClassObject& c) {
    const ClassLayout& l = *c.layout;
    // The loop over the values indexes memberTypes by the same position, so the lengths must agree
    // before anything is written.
    if ((l.typed && l.memberNames.size() != l.memberTypes.size()) || (!l.typed && !l.memberTypes.empty()) ||
        c.values.size() != l.memberNames.size())
      Fail("class " + l.name + " has members without types or values");
    int32_t layout = 0;
    // Matched by pointer first, then by content, so equal layouts held separately are still
    // declared once.
    for (auto& [layoutId, seen] : layouts_)
      if (seen == &l || *seen == l) {
        layout = layoutId;
        break;
      }
    if (layout != 0) {
      Type(RecordType::ClassWithId);
      I32(id);
      I32(layout);
    } else {
      // Library records must go out before the type byte of the class record. The reader accepts
      // them ahead of a value in place as well as at top level.
      if (!l.systemClass) Library(l.libraryId);
      for (auto& t : l.memberTypes) NeedLibraries(t);
      if (l.typed)
        Type(l.systemClass ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
      else
        Type(l.systemClass ? RecordType::SystemClassWithMembers : RecordType::ClassWithMembers);
      I32(id);
      String(l.name);
      I32(static_cast<int32_t>(l.memberNames.size()));
      for (auto& n : l.memberNames) String(n);
      for (auto& t : l.memberTypes) U8(static_cast<uint8_t>(t.type));
      for (auto& t : l.memberTypes) AdditionalInfo(t);
      if (!l.systemClass) I32(l.libraryId);
      // Entered before the values are written, since a member in place may be of the same class
      // and then names this id.
      layouts_.emplace_back(id, &l);
    }
    for (size_t i = 0; i < c.values.size(); ++i) {
      if (l.typed && l.memberTypes[i].type == BinaryType::Primitive)
        Primitive(l.memberTypes[i].primitive, c.values[i]);
      else
        ValueRecord(c.values[i]);
    }
  }

  // Picks the shortest record for a run of at least one: 1 null takes one byte, 255 take two, 256
  // take five. The 32-bit cast holds because WriteArray limits the array's size.
  void NullRun(size_t run) {
    if (run == 1) {
      Type(RecordType::ObjectNull);
    } else if (run < 256) {
      Type(RecordType::ObjectNullMultiple256);
      U8(static_cast<uint8_t>(run));
    } else {
      Type(RecordType::ObjectNullMultiple);
      I32(static_cast<int32_t>(run));
    }
  }

  void WriteArray(int32_t id, const ArrayObject& a) {
    if (a.size() > static_cast<size_t>(INT32_MAX)) Fail("array too long");
    auto length = static_cast<int32_t>(a.size());
    switch (a.element.type) {
      case BinaryType::Primitive:
        // Bare primitives leave no way to mark a null. Without nulls the set elements cover each
        // index in turn, so the index can be ignored below.
        if (a.nullCount() > 0) Fail("a null in an array of primitives");
        Type(RecordType::ArraySinglePrimitive);
        I32(id);
        I32(length);
        if (PrimitiveSize(static_cast<uint8_t>(a.element.primitive)) == 0) Fail("unsupported primitive type");
        U8(static_cast<uint8_t>(a.element.primitive));
        for (auto& [index, v] : a.setElements()) Primitive(a.element.primitive, v);
        return;
      case BinaryType::String:
        Type(RecordType::ArraySingleString);
        I32(id);
        I32(length);
        break;
      case BinaryType::Object:
        Type(RecordType::ArraySingleObject);
        I32(id);
        I32(length);
        break;
      default:
        NeedLibraries(a.element);
        Type(RecordType::BinaryArray);
        I32(id);
        U8(kBinaryArraySingle);
        I32(1);
        I32(length);
        U8(static_cast<uint8_t>(a.element.type));
        AdditionalInfo(a.element);
        break;
    }
    size_t next = 0;  // the first index not written yet
    // The gaps between set elements are the nulls. With size 10 and elements at 2 and 3, this
    // writes a run of 2 and both values and leaves `next` at 4; a run of 6 then follows the loop.
    for (auto& [index, v] : a.setElements()) {
      if (index > next) NullRun(index - next);
      ValueRecord(v);
      next = index + 1;
    }
    if (a.size() > next) NullRun(a.size() - next);
  }

  const Document& doc_;
  std::vector<uint8_t> out_;
  std::set<int32_t> written_;
  std::set<int32_t> librariesWritten_;
  std::deque<int32_t> pending_;
  std::vector<std::pair<int32_t, const ClassLayout*>> layouts_;
  int32_t nextStringId_;
  int depth_ = 0;
};

}  // namespace

// A finished stream has at least its header, so an empty result means failure. Bytes written
// before the fault are dropped with the writer.
std::vector<uint8_t> Writer::Write(const Document& document, std::string* error) {
  try {
    return StreamWriter(document).Run();
  } catch (const WriteError& e) {
    Log::Error("NRBF: cannot write: " + e.message);
    if (error) *error = e.message;
  }
  return {};
}

}  // namespace engine::nrbf
