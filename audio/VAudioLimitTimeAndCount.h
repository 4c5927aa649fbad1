#pragma once
// Caps how many plays of one event name may start within a short window, across every
// instance of that name in the process.
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "audio/IVAudioLimit.h"
#include "engine/scene/Registry.h"

class VAudioLimitTimeAndCount : public IVAudioLimit {
 public:
  // The counted plays of one name.
  class CountLimit {
   public:
    CountLimit(float t, int m) : timeBound{t}, m_max(m) {}
    // Counts a play expiring at `time`; false (not counted) when too many are still running.
    bool Add(float time);
    // True (limited) when `m_max` or more counted plays have not yet expired.
    bool Check();

    // Expiry times, oldest first.
    std::deque<float> timeBound;
    int m_max;

   private:
    void DropExpired();
  };

  int maxCount = 0;
  float deltaTime = 0.2f;

  bool isCanPlay() override { return !Limit(gameObject().name()); }
  void OnAudioTrigger(const std::shared_ptr<engine::AudioClip>& clip) override;

  static bool Limit(const std::string& name);
  static void ClearRecords() { s_records.clear(); }

  static void Reflect(engine::TypeInfo<VAudioLimitTimeAndCount>& t) {
    t.Field("maxCount", &VAudioLimitTimeAndCount::maxCount, "plays allowed within the window")
        .Field("deltaTime", &VAudioLimitTimeAndCount::deltaTime, "seconds each play counts for");
  }

  // Keyed "TimeAndCountLimit_" + event name; lives for the whole process.
  inline static std::map<std::string, CountLimit> s_records;
};
