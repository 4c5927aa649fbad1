#pragma once
// The generic object model of an MS-NRBF stream (the .NET binary serialisation format):
// every object of the stream under its object id, the libraries, and the root id. Values
// refer to other objects by id, so a hostile stream with cycles can never leak or loop.
// What the model holds grows with the bytes read: objects of one class share its layout,
// and runs of nulls in arrays are kept as counts.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/nrbf/IdIndex.h"

namespace engine::nrbf {

enum class PrimitiveType : uint8_t {
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
  Null = 17,
  String = 18,
};

enum class BinaryType : uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

// The declared type of a class member or of an array's elements.
struct TypeRef {
  BinaryType type = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::Null;  // Primitive and PrimitiveArray only
  std::string className;                          // SystemClass and Class only
  int32_t libraryId = 0;                          // Class only
  bool operator==(const TypeRef&) const = default;
};

struct Reference {
  int32_t id = 0;
  bool operator==(const Reference&) const = default;
};

// The primitives that have no C++ type of their own.
struct Char {
  char32_t code = 0;  // a Unicode scalar value, written as UTF-8
  bool operator==(const Char&) const = default;
};
struct Decimal {
  std::string text;  // the number as the format writes it, e.g. "-12.50"
  bool operator==(const Decimal&) const = default;
};
struct TimeSpan {
  int64_t ticks = 0;  // 100 ns units
  bool operator==(const TimeSpan&) const = default;
};
struct DateTime {
  uint64_t bits = 0;  // 62 bits of ticks and 2 bits of kind
  bool operator==(const DateTime&) const = default;
};

// A member or element value: null, a primitive, a string, or a reference to an object.
using Value = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, Reference, uint8_t,
                           int8_t, int16_t, uint16_t, uint32_t, uint64_t, Char, Decimal, TimeSpan, DateTime>;

// The primitive type a value is written as; nullopt for nulls, strings and references.
std::optional<PrimitiveType> PrimitiveTypeOf(const Value& value);

// The layout of a class: name, library and members. Every object of the class shares it.
struct ClassLayout {
  std::string name;
  int32_t libraryId = 0;  // 0 for system classes
  bool systemClass = false;
  // False for a class written without member types: each of its values is then a record
  // of its own (a primitive says its type in place).
  bool typed = true;
  std::vector<std::string> memberNames;
  std::vector<TypeRef> memberTypes;  // one per member when typed, else empty
  bool operator==(const ClassLayout&) const = default;
};

// An object of a class: its layout and its member values in stream order.
struct ClassObject {
  std::shared_ptr<const ClassLayout> layout = std::make_shared<ClassLayout>();
  // Written in place where it is used (a value type: struct, enum), not as a separate record.
  bool inlineValue = false;
  std::vector<Value> values;

  ClassObject() = default;
  ClassObject(std::shared_ptr<const ClassLayout> l, std::vector<Value> v, bool inPlace = false)
      : layout(std::move(l)), inlineValue(inPlace), values(std::move(v)) {}

  const std::string& name() const { return layout->name; }
  int32_t libraryId() const { return layout->libraryId; }
  bool systemClass() const { return layout->systemClass; }
  const std::vector<std::string>& memberNames() const { return layout->memberNames; }
  const Value* Find(std::string_view member) const;
  // Layouts compare by content: two streams that spell a class alike hold equal objects.
  bool operator==(const ClassObject& o) const {
    return *layout == *o.layout && inlineValue == o.inlineValue && values == o.values;
  }
};

// A single-dimension array, zero-based. Only the elements that are not null take room. An
// array of Int32 or Single read from a stream keeps its numbers packed (the tables hold
// mostly such arrays, and a value per number was most of a table's read); the element view
// is unpacked from them on first use.
class ArrayObject {
 public:
  TypeRef element;
  bool inlineValue = false;

  ArrayObject() = default;
  explicit ArrayObject(TypeRef elementType, std::vector<Value> values = {}, bool inPlace = false);
  // A packed array of Int32 or Single: `elementType` must be that primitive type.
  static ArrayObject Packed(TypeRef elementType, std::vector<int32_t> numbers, bool inPlace);
  static ArrayObject Packed(TypeRef elementType, std::vector<float> numbers, bool inPlace);

  size_t size() const { return length_; }
  // The element at `i`: null past the end and for every element of a run of nulls.
  const Value& at(size_t i) const;
  // Appends one element; a null only lengthens the array.
  void push_back(Value v);
  void AppendNulls(size_t n);
  // The elements that are not null, by ascending index.
  const std::vector<std::pair<size_t, Value>>& setElements() const;
  size_t nullCount() const { return length_ - (packed() ? length_ : set_.size()); }
  void reserve(size_t n) { set_.reserve(n); }
  // The numbers of a packed array, else null (then setElements() has them).
  const std::vector<int32_t>* packedInt32() const { return std::get_if<std::vector<int32_t>>(&packed_); }
  const std::vector<float>* packedSingle() const { return std::get_if<std::vector<float>>(&packed_); }
  // By content: a packed array equals one of the same values built element by element.
  bool operator==(const ArrayObject& o) const;

 private:
  template <class N>
  static ArrayObject Pack(TypeRef elementType, std::vector<N> numbers, bool inPlace);
  bool packed() const { return packed_.index() != 0; }
  // Turns a packed array into a plain one before it changes.
  void Unpack();

  size_t length_ = 0;
  std::variant<std::monostate, std::vector<int32_t>, std::vector<float>> packed_;
  // For a packed array, the element view, made on first use; that changes no answer, so
  // it happens under const.
  mutable std::vector<std::pair<size_t, Value>> set_;
  mutable bool viewMade_ = false;
};

using Object = std::variant<ClassObject, ArrayObject, std::string>;

// The objects of a document by id, walked in ascending id order, with the members of the
// ordered map it stands in for that the format code needs. Entries are kept in blocks of
// many, so that adding one seldom allocates, and a reference to one stays good while
// others are added.
class ObjectMap {
 public:
  using key_type = int32_t;
  using mapped_type = Object;
  using value_type = std::pair<const int32_t, Object>;

  template <bool Const>
  class Iterator {
   public:
    using Map = std::conditional_t<Const, const ObjectMap, ObjectMap>;
    using iterator_category = std::bidirectional_iterator_tag;
    using value_type = ObjectMap::value_type;
    using difference_type = std::ptrdiff_t;
    using reference = std::conditional_t<Const, const value_type&, value_type&>;
    using pointer = std::conditional_t<Const, const value_type*, value_type*>;

    Iterator() = default;
    Iterator(Map* map, size_t pos) : map_(map), pos_(pos) {}
    // The entry of `id`, found in the walking order only when the iterator is first used:
    // emplace returns one, and most callers never look at it.
    static Iterator Of(Map* map, int32_t id) {
      Iterator it(map, 0);
      it.id_ = id;
      it.placed_ = false;
      return it;
    }
    operator Iterator<true>() const { return {map_, Pos()}; }
    reference operator*() const { return map_->Entry(map_->index_.slots()[Pos()]); }
    pointer operator->() const { return &**this; }
    Iterator& operator++() {
      pos_ = Pos() + 1;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before(map_, Pos());
      ++pos_;
      return before;
    }
    Iterator& operator--() {
      pos_ = Pos() - 1;
      return *this;
    }
    Iterator operator--(int) {
      Iterator before(map_, Pos());
      --pos_;
      return before;
    }
    bool operator==(const Iterator& o) const { return Pos() == o.Pos() && map_ == o.map_; }

   private:
    size_t Pos() const {
      if (!placed_) {
        pos_ = map_->Found(id_);
        placed_ = true;
      }
      return pos_;
    }

    Map* map_ = nullptr;
    mutable size_t pos_ = 0;
    mutable bool placed_ = true;
    int32_t id_ = 0;
  };
  using iterator = Iterator<false>;
  using const_iterator = Iterator<true>;
  using reverse_iterator = std::reverse_iterator<iterator>;
  using const_reverse_iterator = std::reverse_iterator<const_iterator>;

  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  void clear() {
    blocks_.clear();
    count_ = 0;
    index_.clear();
  }

  iterator begin() { return {this, 0}; }
  iterator end() { return {this, size()}; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }
  reverse_iterator rbegin() { return reverse_iterator(end()); }
  reverse_iterator rend() { return reverse_iterator(begin()); }
  const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
  const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }

  // Adds an object under `id`; an id in use keeps its object (second: false).
  template <class... Args>
  std::pair<iterator, bool> emplace(int32_t id, Args&&... args) {
    const bool added = Add(id, std::forward<Args>(args)...);
    return {iterator::Of(this, id), added};
  }
  // The same without an iterator to return, so that a run of ids far out of order is
  // sorted in once, when it is next walked.
  template <class... Args>
  bool Add(int32_t id, Args&&... args) {
    if (index_.Find(id)) return false;
    if (count_ % kBlock == 0) blocks_.emplace_back().reserve(kBlock);
    // A copied map's last block may be short of room: it gets it before it grows.
    if (blocks_.back().capacity() < kBlock) blocks_.back().reserve(kBlock);
    blocks_.back().emplace_back(std::piecewise_construct, std::forward_as_tuple(id),
                                std::forward_as_tuple(std::forward<Args>(args)...));
    index_.Insert(id, static_cast<uint32_t>(count_++));
    return true;
  }

  // See IdIndex::AllowDirectUpTo.
  void AllowDirectUpTo(size_t id) { index_.AllowDirectUpTo(id); }

  // The object under `id`, or null: the quick look-up the reader and the binders use.
  const Object* Get(int32_t id) const {
    auto slot = index_.Find(id);
    return slot ? &Entry(*slot).second : nullptr;
  }
  Object* Get(int32_t id) {
    auto slot = index_.Find(id);
    return slot ? &Entry(*slot).second : nullptr;
  }
  size_t count(int32_t id) const { return index_.Find(id) ? 1 : 0; }
  bool contains(int32_t id) const { return count(id) != 0; }
  Object& at(int32_t id);
  const Object& at(int32_t id) const;
  iterator find(int32_t id) { return {this, Found(id)}; }
  const_iterator find(int32_t id) const { return {this, Found(id)}; }
  iterator lower_bound(int32_t id) { return {this, index_.LowerBound(id)}; }
  const_iterator lower_bound(int32_t id) const { return {this, index_.LowerBound(id)}; }

  bool operator==(const ObjectMap& o) const;

 private:
  // The index in id order of `id`, or size() when it is not there.
  size_t Found(int32_t id) const {
    const size_t p = index_.LowerBound(id);
    return p < index_.keys().size() && index_.keys()[p] == id ? p : size();
  }

  static constexpr size_t kBlock = 256;
  value_type& Entry(size_t slot) { return blocks_[slot / kBlock][slot % kBlock]; }
  const value_type& Entry(size_t slot) const { return blocks_[slot / kBlock][slot % kBlock]; }

  std::vector<std::vector<value_type>> blocks_;  // in the order they were added
  size_t count_ = 0;
  IdIndex index_;  // id to entry
};

class Document {
 public:
  int32_t rootId = 0;
  std::map<int32_t, std::string> libraries;
  ObjectMap objects;

  const Object* Get(int32_t id) const;
  const ClassObject* Class(int32_t id) const;
  const ArrayObject* Array(int32_t id) const;
  const std::string* String(int32_t id) const;

  // The object a value names: the referenced one, or null for anything else.
  const ClassObject* ClassOf(const Value& value) const;
  const ArrayObject* ArrayOf(const Value& value) const;
  // A string value, directly or through a reference; null when the value is no string.
  const std::string* StringOf(const Value& value) const;

  // A fresh object id above every id in use.
  int32_t NextId() const;
  bool operator==(const Document&) const = default;
};

}  // namespace engine::nrbf
