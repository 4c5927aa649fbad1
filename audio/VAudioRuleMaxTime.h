#pragma once
// The play-slot rule of a group of sound events: at most `max` of them at once (Default),
// one that a newcomer may cut off near its end (Cutoff), or one sounding and one queued
// after it (Upon). Asked by the audio manager before any source of the group starts.
#include <cfloat>
#include <climits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/IVAudioRule.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Registry.h"

class VAudioRuleMaxTime : public IVAudioRule {
 public:
  enum class Mode { Default = 0, Cutoff = 1, Upon = 2 };

  class Orbit {
   public:
    // Free when empty or when the sample's object is gone.
    bool free() const { return !evt; }
    void Free() {
      evt.reset();
      time = FLT_MAX;
    }
    engine::Ref<engine::GameObject> evt;
    // Real time at which the sample's clip ends.
    float time = FLT_MAX;
    int prior = INT_MAX;
  };

  // A member of the group: a sound-event template (written {"template": path}) or a scene
  // object carrying another rule, whose events then join this group.
  struct EvtRef {
    std::shared_ptr<engine::Prefab> prefab;
    engine::Ref<engine::GameObject> object;
  };

  std::vector<EvtRef> evtRefs;
  Mode mode = Mode::Default;
  int max = 1;
  // Milliseconds in the scene, seconds once the rule is created.
  float judgeTime = 0.0f;
  float delayTime = 0.0f;
  bool usePrior = false;

  bool Try(const std::string& sample_name, engine::GameObject* go, float over_time) override;
  void Stop(engine::GameObject* go) override;
  void RegistRule(IVAudioRule* regist);
  void AddPrior(const std::string& sample_name);
  int QueryPrior(const std::string& sample_name) const;
  static bool Compare(const Orbit& a, const Orbit& b) { return a.time < b.time; }

  const std::vector<Orbit>& orbits() const { return m_orbits; }

  void Awake() override;
  void Start() override;
  void Update() override;

  static void Reflect(engine::TypeInfo<VAudioRuleMaxTime>& t) {
    t.Field("evtRefs", &VAudioRuleMaxTime::evtRefs, "the group: event templates or objects with a rule")
        .Field("mode", &VAudioRuleMaxTime::mode, "Default, Cutoff or Upon")
        .Field("max", &VAudioRuleMaxTime::max, "slots in Default mode")
        .Field("judgeTime", &VAudioRuleMaxTime::judgeTime, "milliseconds before a sample's end a newcomer is let in")
        .Field("delayTime", &VAudioRuleMaxTime::delayTime, "milliseconds a slot stays taken after its sample ends")
        .Field("usePrior", &VAudioRuleMaxTime::usePrior, "Cutoff: earlier members are stronger");
  }

 private:
  bool TryDefault(engine::GameObject* go, float over_time);
  bool TryCutoff(const std::string& sample_name, engine::GameObject* go, float over_time);
  bool TryUpon(engine::GameObject* go, float over_time);
  void SweepDefault();
  void StepUpon();

  std::vector<Orbit> m_orbits;
  bool m_dirty = false;
  std::map<std::string, int> m_prior;
  int m_count = 0;
};

namespace engine {
template <>
struct FieldTraits<VAudioRuleMaxTime::EvtRef> {
  static bool Read(const DataNode& n, VAudioRuleMaxTime::EvtRef& v, ReadContext& ctx);
  static DataNode Write(const VAudioRuleMaxTime::EvtRef& v, WriteContext& ctx);
};
}  // namespace engine
