#pragma once
// Object ids to slots. A stream numbers its objects from one up with few gaps, so an id up
// to about twice the count is its own index into a table; any other id (only a hand-made
// stream has those) goes into a tree. Ids in ascending order are only needed to walk a
// document, which is rare: that order grows as ids come in ascending, and is rebuilt on the
// first walk after any other id came. (The ordered tree this replaces spent most of a
// table's read on its nodes.)
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace engine::nrbf {

class IdIndex {
 public:
  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  void clear() {
    const size_t keep = directUpTo_;
    *this = IdIndex();
    directUpTo_ = keep;
  }

  // Lets ids up to `id` index the table whatever the count (a reader knows that an honest
  // stream numbers no more objects than it has bytes).
  void AllowDirectUpTo(size_t id) { directUpTo_ = id; }

  // The slot of `id`, if it is there.
  std::optional<uint32_t> Find(int32_t id) const {
    if (id >= 0 && static_cast<size_t>(id) < direct_.size() && direct_[static_cast<size_t>(id)] != 0)
      return direct_[static_cast<size_t>(id)] - 1;
    if (far_.empty()) return std::nullopt;
    auto it = far_.find(id);
    if (it == far_.end()) return std::nullopt;
    return it->second;
  }

  // Adds `id` with its slot; false (and nothing changes) when the id is there already.
  bool Insert(int32_t id, uint32_t slot) {
    if (Find(id)) return false;
    ++count_;
    // An id above all others keeps the walking order; any other one has it rebuilt.
    if (!orderStale_ && (keys_.empty() || id > keys_.back())) {
      keys_.push_back(id);
      slots_.push_back(slot);
    } else {
      orderStale_ = true;
    }
    if (id >= 0) {
      const auto at = static_cast<size_t>(id);
      const size_t limit = std::max(2 * count_ + kSpare, directUpTo_ + 1);
      if (at >= direct_.size() && at < limit) direct_.resize(std::min(limit, std::max(at + 1, 2 * direct_.size())));
      if (at < direct_.size()) {
        direct_[at] = slot + 1;
        return true;
      }
    }
    far_.emplace(id, slot);
    return true;
  }

  // Every id in ascending order, and the slot of each, index by index.
  const std::vector<int32_t>& keys() const {
    Order();
    return keys_;
  }
  const std::vector<uint32_t>& slots() const {
    Order();
    return slots_;
  }
  // The index in keys() of the first id not below `id`.
  size_t LowerBound(int32_t id) const {
    Order();
    return static_cast<size_t>(std::lower_bound(keys_.begin(), keys_.end(), id) - keys_.begin());
  }

 private:
  static constexpr size_t kSpare = 1024;

  void Order() const {
    if (!orderStale_) return;
    keys_.clear();
    slots_.clear();
    keys_.reserve(count_);
    slots_.reserve(count_);
    auto far = far_.begin();
    auto takeFarBelow = [&](int64_t id) {
      for (; far != far_.end() && far->first < id; ++far) {
        keys_.push_back(far->first);
        slots_.push_back(far->second);
      }
    };
    for (size_t i = 0; i < direct_.size(); ++i) {
      if (direct_[i] == 0) continue;
      takeFarBelow(static_cast<int64_t>(i));
      keys_.push_back(static_cast<int32_t>(i));
      slots_.push_back(direct_[i] - 1);
    }
    takeFarBelow(INT64_MAX);
    orderStale_ = false;
  }

  size_t count_ = 0;
  size_t directUpTo_ = 0;
  std::vector<uint32_t> direct_;     // by id: slot + 1, or 0 for none
  std::map<int32_t, uint32_t> far_;  // ids outside the table
  // The walking order, rebuilt on the first walk after a change; that changes no answer, so
  // it happens under const.
  mutable bool orderStale_ = false;
  mutable std::vector<int32_t> keys_;
  mutable std::vector<uint32_t> slots_;
};

}  // namespace engine::nrbf
