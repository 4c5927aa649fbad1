#pragma once
// A dictionary that keeps its keys in the order they were added (the order the game's
// tables and the save file list them in). A missing key and a repeated Add fail with an
// exception, as the game's dictionary look-ups do; callers test with Contains first.
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

template <class K, class V>
class OrderedMap {
 public:
  using Entry = std::pair<K, V>;

  bool Contains(const K& key) const { return index_.count(key) != 0; }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  V* Find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  const V* Find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  V& At(const K& key) {
    if (V* v = Find(key)) return *v;
    throw std::out_of_range("no such key: " + Text(key));
  }
  const V& At(const K& key) const {
    if (const V* v = Find(key)) return *v;
    throw std::out_of_range("no such key: " + Text(key));
  }
  // Adds a new key at the end; a key already present fails.
  V& Add(const K& key, V value) {
    if (Contains(key)) throw std::invalid_argument("key already present: " + Text(key));
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, std::move(value));
    return entries_.back().second;
  }
  // Sets the value of a key, keeping its place; a new key is appended.
  V& Set(const K& key, V value) {
    if (V* v = Find(key)) return *v = std::move(value);
    return Add(key, std::move(value));
  }
  void Clear() {
    entries_.clear();
    index_.clear();
  }

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }

 private:
  static std::string Text(const K& key) {
    std::ostringstream s;
    if constexpr (std::is_enum_v<K>)
      s << static_cast<long long>(key);
    else
      s << key;
    return s.str();
  }

  std::vector<Entry> entries_;
  std::map<K, size_t> index_;
};
