/*
 * Decides, whenever a sample of the group asks, whether it may start, using slots that hold the
 * playing object and the real time its clip ends. Awake sizes the slots and converts the times,
 * then Start enters the rule in the audio manager under the members' names. Try takes or refuses a
 * slot, Stop gives one back early, and Update lets expired slots go or, in Upon mode, triggers the
 * queued event again. Cutoff needs no work in Update, because a newcomer judges the old slot
 * itself.
 */
#include "audio/VAudioRuleMaxTime.h"

#include <algorithm>

#include "audio/IVAudioEvent.h"
#include "audio/VAudioManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {
float Now() { return engine::Time::realtimeSinceStartup(); }

void StopEventOf(engine::GameObject* go) {
  if (!go) return;
  if (auto* evt = go->GetComponent<IVAudioEvent>()) evt->Stop();
}
}  // namespace

void VAudioRuleMaxTime::Awake() {
  if (mode == Mode::Cutoff)
    max = 1;
  else if (mode == Mode::Upon)
    max = 2;
  // A max of 0 or less gives no slots, and TryDefault then refuses every play.
  m_orbits.assign(static_cast<size_t>(std::max(max, 0)), Orbit{});
  // Now() counts in seconds, so 500 ms becomes 0.5.
  judgeTime /= 1000.0f;
  delayTime /= 1000.0f;
}

void VAudioRuleMaxTime::Start() { RegistRule(this); }

void VAudioRuleMaxTime::RegistRule(IVAudioRule* regist) {
  auto* owner = dynamic_cast<VAudioRuleMaxTime*>(regist);
  for (const EvtRef& ref : evtRefs) {
    std::string name;
    if (ref.object) {
      if (auto* nested = ref.object->GetComponent<VAudioRuleMaxTime>()) {
        // Hands on the outer rule, not the nested one, so the nested members answer to it too and
        // their priorities continue its numbering.
        nested->RegistRule(regist);
        continue;
      }
      name = ref.object->name();
    } else if (ref.prefab) {
      name = ref.prefab->name();
    } else {
      continue;
    }
    if (owner && owner->mode == Mode::Cutoff && owner->usePrior) owner->AddPrior(name);
    VAudioManager::instance()->RegistRule(name, regist);
  }
}

void VAudioRuleMaxTime::AddPrior(const std::string& sample_name) {
  // Numbers start at 0 in member order, and a lower one is stronger. A repeated name keeps its
  // first number and uses up no new one.
  if (!m_prior.emplace(sample_name, m_count).second) {
    engine::Log::Error("VAudioRuleMaxTime: '" + sample_name + "' already has a priority in '" + name() + "'");
    return;
  }
  ++m_count;
}

int VAudioRuleMaxTime::QueryPrior(const std::string& sample_name) const {
  auto it = m_prior.find(sample_name);
  if (it == m_prior.end()) {
    engine::Log::Error("VAudioRuleMaxTime: '" + sample_name + "' has no priority in '" + name() + "'");
    return INT_MAX;
  }
  return it->second;
}

bool VAudioRuleMaxTime::Try(const std::string& sample_name, engine::GameObject* go, float over_time) {
  switch (mode) {
    case Mode::Default:
      return TryDefault(go, over_time);
    case Mode::Cutoff:
      return TryCutoff(sample_name, go, over_time);
    case Mode::Upon:
      return TryUpon(go, over_time);
  }
  return true;
}

void VAudioRuleMaxTime::Stop(engine::GameObject* go) {
  switch (mode) {
    case Mode::Default:
      for (Orbit& o : m_orbits)
        if (o.evt.get() == go) {
          o.Free();
          m_dirty = true;
          return;
        }
      return;
    case Mode::Cutoff:
      if (!m_orbits.empty() && m_orbits[0].evt.get() == go) m_orbits[0].Free();
      return;
    case Mode::Upon:
      // Stopping the sounding object also drops the queued one, while a stop for the queued object
      // leaves its place untouched.
      if (m_orbits.size() == 2 && m_orbits[0].evt.get() == go) {
        m_orbits[0].Free();
        m_orbits[1].Free();
      }
      return;
  }
}

void VAudioRuleMaxTime::Update() {
  if (mode == Mode::Default)
    SweepDefault();
  else if (mode == Mode::Upon)
    StepUpon();
}

bool VAudioRuleMaxTime::TryDefault(engine::GameObject* go, float over_time) {
  // Searches from the back, where the sort by end time puts freed slots, as their time is FLT_MAX.
  for (size_t i = m_orbits.size(); i-- > 0;) {
    if (!m_orbits[i].free()) continue;
    m_orbits[i].evt = go;
    m_orbits[i].time = over_time;
    m_dirty = true;
    return true;
  }
  return false;
}

void VAudioRuleMaxTime::SweepDefault() {
  if (m_dirty) {
    std::sort(m_orbits.begin(), m_orbits.end(), Compare);
    m_dirty = false;
  }
  const float now = Now();
  for (Orbit& o : m_orbits) {
    // The slots are sorted by end time, so the first unexpired one ends the sweep. A clip ending
    // at 10.0 with a delay of 0.2 frees its slot from 10.2 on.
    if (o.time + delayTime > now) break;
    o.Free();
    m_dirty = true;
  }
}

bool VAudioRuleMaxTime::TryCutoff(const std::string& sample_name, engine::GameObject* go, float over_time) {
  if (m_orbits.empty()) return true;
  const int p = usePrior ? QueryPrior(sample_name) : 0;
  Orbit& slot = m_orbits[0];
  const float now = Now();
  if (!slot.free()) {
    // With an end at 10.0, judgeTime 0.5 and delayTime 0.2, a weaker newcomer waits until 10.2,
    // while an equal or stronger one gets in just after 9.5.
    if (usePrior && slot.prior < p && now < slot.time + delayTime) return false;
    if (now <= slot.time - judgeTime) return false;
    // Done before the slot is refilled, so that if this leads back to Stop, it clears the old
    // entry and not the newcomer's.
    StopEventOf(slot.evt.get());
  }
  slot.evt = go;
  slot.time = over_time;
  slot.prior = p;
  return true;
}

bool VAudioRuleMaxTime::TryUpon(engine::GameObject* go, float over_time) {
  if (m_orbits.size() != 2) return true;
  Orbit& sounding = m_orbits[0];
  Orbit& waiting = m_orbits[1];
  const float now = Now();
  if (sounding.free()) {
    sounding.evt = go;
    sounding.time = over_time;
    return true;
  }
  if (waiting.free()) {
    // Queued or not, the newcomer is refused for now. With an end at 10.0 and judgeTime 0.5, a
    // request at 9.4 is forgotten and one at 9.6 is kept.
    if (now >= sounding.time - judgeTime) {
      waiting.evt = go;
      waiting.time = over_time;
    }
    return false;
  }
  // Only the queued object can take over, and only once the delay has passed too.
  if (waiting.evt.get() == go && now > sounding.time + delayTime) {
    sounding.evt = go;
    sounding.time = over_time;
    waiting.Free();
    return true;
  }
  return false;
}

void VAudioRuleMaxTime::StepUpon() {
  if (m_orbits.size() != 2) return;
  Orbit& sounding = m_orbits[0];
  Orbit& waiting = m_orbits[1];
  if (sounding.free() || Now() <= sounding.time) return;
  if (waiting.free()) {
    sounding.Free();
    return;
  }
  if (auto* evt = waiting.evt->GetComponent<IVAudioEvent>()) {
    evt->Stop();
    evt->Trigger();
  }
}

namespace engine {
bool FieldTraits<VAudioRuleMaxTime::EvtRef>::Read(const DataNode& n, VAudioRuleMaxTime::EvtRef& v, ReadContext& ctx) {
  // Each form clears the other, so an entry never holds both. A template that fails to load is
  // reported but still accepted, and RegistRule skips the empty entry.
  if (const DataNode* path = n.IsObject() ? n.Find("template") : nullptr) {
    if (!path->IsString()) return false;
    v.object.reset();
    v.prefab = Resources::Load<Prefab>(path->AsString());
    if (!v.prefab) ctx.Error("template '" + path->AsString() + "' could not be loaded");
    return true;
  }
  v.prefab.reset();
  return FieldTraits<Ref<GameObject>>::Read(n, v.object, ctx);
}

DataNode FieldTraits<VAudioRuleMaxTime::EvtRef>::Write(const VAudioRuleMaxTime::EvtRef& v, WriteContext& ctx) {
  if (v.prefab) {
    DataNode o = DataNode::MakeObject();
    o["template"] = DataNode(v.prefab->path());
    return o;
  }
  return FieldTraits<Ref<GameObject>>::Write(v.object, ctx);
}
}  // namespace engine
