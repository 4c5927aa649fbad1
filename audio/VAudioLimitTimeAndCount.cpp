/*
 * Keeps a queue of expiry times per event name. Limit, asked before a play, drops the expired
 * times and compares the count with the maximum; OnAudioTrigger adds a new time.
 */
#include "audio/VAudioLimitTimeAndCount.h"

#include "engine/core/Time.h"

namespace {
std::string KeyOf(const std::string& name) { return "TimeAndCountLimit_" + name; }
}  // namespace

void VAudioLimitTimeAndCount::CountLimit::DropExpired() {
  // Only the front is tested, which relies on ascending times, as when objects sharing a name use
  // the same deltaTime.
  const float now = engine::Time::realtimeSinceStartup();
  while (!timeBound.empty() && timeBound.front() < now) timeBound.pop_front();
}

bool VAudioLimitTimeAndCount::CountLimit::Check() {
  DropExpired();
  return static_cast<int>(timeBound.size()) >= m_max;
}

bool VAudioLimitTimeAndCount::CountLimit::Add(float time) {
  DropExpired();
  if (static_cast<int>(timeBound.size()) > m_max) return false;
  timeBound.push_back(time);
  return true;
}

bool VAudioLimitTimeAndCount::Limit(const std::string& name) {
  auto it = s_records.find(KeyOf(name));
  return it != s_records.end() && it->second.Check();
}

void VAudioLimitTimeAndCount::OnAudioTrigger(const std::shared_ptr<engine::AudioClip>&) {
  const std::string key = KeyOf(gameObject().name());
  const float expiry = engine::Time::realtimeSinceStartup() + deltaTime;
  // The first trigger of a name fixes its maximum; a different maxCount on a later object does not
  // change the record.
  auto it = s_records.find(key);
  if (it != s_records.end())
    it->second.Add(expiry);
  else
    s_records.emplace(key, CountLimit(expiry, maxCount));
}
