/*
 * Turns a set of named, weighted states into one pose per frame and a list of event messages.
 * Play, CrossFade, Blend and Stop change only the states; transforms are written when Advance or
 * Sample runs Evaluate. Evaluate mixes in slots, one per animated property of a bone, which Bind
 * rebuilds when BindingStale finds that states, clips or curves have changed. A state's clock is
 * not wrapped when it loops: LocalTime folds it into the clip for sampling, while CollectEvents
 * works on the unwrapped time.
 */
#include "engine/animation/Animation.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
// Far more event passes than any frame can hold; stops a tiny looping clip with a huge
// step from spinning.
constexpr int kMaxPassesPerFrame = 1000;
// Frame times summed in float fall a hair short of a fade length made of whole frames.
constexpr float kFadeEpsilon = 1e-5f;

// Stable insertion sort: a handful of states per frame, and no allocation.
template <class Before>
void SortByLayer(std::vector<AnimationState*>& states, Before before) {
  // Both uses compare strictly, so states of equal layer keep the order they were added in and
  // stand next to each other, which Evaluate needs to handle a layer as one run.
  for (size_t i = 1; i < states.size(); ++i)
    for (size_t j = i; j > 0 && before(states[j], states[j - 1]); --j) std::swap(states[j], states[j - 1]);
}
}  // namespace

void Animation::Reflect(TypeInfo<Animation>& t) {
  t.Field("clip", &Animation::clip_, "default clip (resource path); played on enable when playAutomatically")
      .Field("clips", &Animation::clips_, "clips given a state each, named after the clip (resource paths)")
      .Field("playAutomatically", &Animation::playAutomatically_, "play the default clip whenever enabled")
      .Field("wrapMode", &Animation::wrapMode_, "wrap mode for states whose own is Default");
}

void Animation::Awake() {
  if (auto* system = gameObject().world().GetSystem<AnimationSystem>()) system->Add(*this);
  for (auto& c : clips_)
    if (c) AddClip(c);
  if (clip_ && !GetState(clip_->name())) AddClip(clip_);
}

void Animation::OnEnable() {
  if (playAutomatically_ && clip_) Play();
}

// A pooled object coming back starts from a clean slate; its owners replay what they need.
void Animation::OnDisable() { Stop(); }

// ---- states ----

AnimationState* Animation::GetState(std::string_view name) const {
  for (auto& s : states_)
    if (s->name() == name) return s.get();
  return nullptr;
}

std::vector<AnimationState*> Animation::states() const {
  std::vector<AnimationState*> out;
  out.reserve(states_.size());
  for (auto& s : states_) out.push_back(s.get());
  return out;
}

AnimationState* Animation::AddClip(std::shared_ptr<AnimationClip> clip, std::string name) {
  if (!clip) {
    Log::Error("Animation.AddClip on '" + gameObject().name() + "': no clip given");
    return nullptr;
  }
  if (name.empty()) name = clip->name();
  // Either branch changes what the slots must cover, so the next Evaluate rebinds. A replaced clip
  // leaves the state object in place, so pointers to it stay valid; unique_ptr storage keeps them
  // valid when the list grows, too.
  bindingDirty_ = true;
  if (AnimationState* existing = GetState(name)) {
    existing->clip_ = std::move(clip);
    existing->bindingDirty_ = true;
    return existing;
  }
  states_.push_back(std::make_unique<AnimationState>(std::move(clip), std::move(name)));
  return states_.back().get();
}

void Animation::RemoveClip(std::string_view name) {
  if (std::erase_if(states_, [&](const auto& s) { return s->name() == name; })) bindingDirty_ = true;
}

// Compares the clip pointer, not the name, so it removes every state that plays this clip;
// pointers to those states dangle afterwards.
void Animation::RemoveClip(const std::shared_ptr<AnimationClip>& clip) {
  if (std::erase_if(states_, [&](const auto& s) { return s->clip() == clip; })) bindingDirty_ = true;
}

AnimationState* Animation::FindOrReport(std::string_view name, const char* operation) const {
  AnimationState* s = GetState(name);
  if (!s)
    Log::Warning(std::string("Animation.") + operation + " on '" + gameObject().name() + "': no clip state named '" +
                 std::string(name) + "'");
  return s;
}

// ---- playing ----

bool Animation::Play(std::string_view name, PlayMode mode) {
  AnimationState* s = FindOrReport(name, "Play");
  if (!s) return false;
  for (auto& o : states_)
    if (o.get() != s && o->enabled_ && (mode == PlayMode::StopAll || o->layer_ == s->layer_)) o->Halt();
  // A state already running keeps its clock, so calling Play every frame does not restart it; it
  // only snaps to full weight and drops a fade in progress, including one that would have stopped
  // it.
  if (!s->enabled_) s->Start();
  s->weight_ = 1.0f;
  s->fade_.active = false;
  return true;
}

bool Animation::Play(PlayMode mode) {
  if (!clip_) {
    Log::Warning("Animation.Play on '" + gameObject().name() + "': there is no default clip");
    return false;
  }
  if (!GetState(clip_->name())) AddClip(clip_);
  return Play(clip_->name(), mode);
}

void Animation::CrossFade(std::string_view name, float fadeLength, PlayMode mode) {
  AnimationState* s = FindOrReport(name, "CrossFade");
  if (!s) return;
  if (fadeLength <= 0.0f) {
    Play(name, mode);
    return;
  }
  for (auto& o : states_)
    if (o.get() != s && o->enabled_ && (mode == PlayMode::StopAll || o->layer_ == s->layer_))
      o->FadeTo(0.0f, fadeLength, true);
  // Only a state that was off starts from weight 0. One already playing fades on from its present
  // weight, so reversing a half-done fade shows no jump.
  if (!s->enabled_) {
    s->Start();
    s->weight_ = 0.0f;
  }
  s->FadeTo(1.0f, fadeLength, false);
}

// A fade started here is not marked to stop the state, so one faded down to 0 stays enabled: its
// clock runs on and its events still fire until something else stops it.
void Animation::Blend(std::string_view name, float targetWeight, float fadeLength) {
  AnimationState* s = FindOrReport(name, "Blend");
  if (!s) return;
  if (!s->enabled_) {
    s->Start();
    s->weight_ = 0.0f;
  }
  if (fadeLength <= 0.0f)
    s->SetWeight(targetWeight);
  else
    s->FadeTo(targetWeight, fadeLength, false);
}

void Animation::Stop(std::string_view name) {
  if (AnimationState* s = FindOrReport(name, "Stop")) s->Halt();
}

void Animation::Stop() {
  for (auto& s : states_) s->Halt();
}

bool Animation::IsPlaying(std::string_view name) const {
  AnimationState* s = GetState(name);
  return s && s->enabled_;
}

bool Animation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled_; });
}

void Animation::Sample() { Evaluate(); }

void Animation::SetClip(std::shared_ptr<AnimationClip> clip) {
  clip_ = std::move(clip);
  if (clip_ && !GetState(clip_->name())) AddClip(clip_);
}

void Animation::SetWrapMode(WrapMode mode) {
  wrapMode_ = mode;
  for (auto& s : states_) s->wrapMode_ = mode;
}

// ---- time ----

WrapMode Animation::EffectiveWrap(const AnimationState& s) const {
  // The first mode that is not Default wins: state, component, clip, and Once when all three leave
  // it open.
  if (s.wrapMode_ != WrapMode::Default) return s.wrapMode_;
  if (wrapMode_ != WrapMode::Default) return wrapMode_;
  if (s.clip_ && s.clip_->wrapMode() != WrapMode::Default) return s.clip_->wrapMode();
  return WrapMode::Once;
}

// Maps the unbounded clock to a moment inside the clip. For a length of 2, a clock of 5 gives 1
// when looping, and a clock of 3 gives 4 - 3 = 1 on the way back of a ping-pong. fmod keeps the
// sign of its first argument, so a backwards clock of -0.5 is lifted to 1.5 in a loop.
float Animation::LocalTime(const AnimationState& s) const {
  float length = s.length();
  if (length <= 0.0f) return 0.0f;
  float t = s.time_;
  switch (EffectiveWrap(s)) {
    case WrapMode::Loop: {
      float m = std::fmod(t, length);
      return m < 0.0f ? m + length : m;
    }
    case WrapMode::PingPong: {
      float m = std::fmod(t, 2.0f * length);
      if (m < 0.0f) m += 2.0f * length;
      return m <= length ? m : 2.0f * length - m;
    }
    default:
      return std::clamp(t, 0.0f, length);
  }
}

// Every moment in (from, to] (or [to, from) when playing backwards) at which the clip's
// play head crosses an event, in the order it crosses them. The first frame of a pass
// includes `from` itself, so an event at the start fires when the state starts.
void Animation::CollectEvents(const AnimationState& s, float from, float to, std::vector<FiredEvent>& out) const {
  const auto& events = s.clip_->events();
  if (events.empty()) return;
  const double length = s.length();
  const bool forward = to >= from;
  const bool inclusive = s.passStart_;
  const double lo = std::min(from, to);
  const double hi = std::max(from, to);
  // Open at `from` and closed at `to`, so a moment on the border of two frames belongs to the
  // first one only and does not fire twice. passStart_ includes the border for the very first
  // step, which has no frame before it.
  auto inside = [&](double o) {
    if (o == from) return inclusive;
    return forward ? (o > from && o <= to) : (o < from && o >= to);
  };

  struct Hit {
    double at;
    long pass;  // at a wrap the end of one pass comes before the start of the next
    size_t index;
  };
  std::vector<Hit> hits;
  WrapMode wrap = EffectiveWrap(s);
  bool periodic = length > 0.0 && (wrap == WrapMode::Loop || wrap == WrapMode::PingPong);
  for (size_t i = 0; i < events.size(); ++i) {
    double e = events[i].time;
    if (e < 0.0 || e > length) continue;  // never reached by the play head
    if (!periodic) {
      if (inside(e)) hits.push_back({e, 0, i});
      continue;
    }
    // A ping-pong period holds both ways: with length 2 and an event at 0.5 the crossings fall at
    // 0.5, 3.5, 4.5, 7.5 and so on.
    double period = wrap == WrapMode::Loop ? length : 2.0 * length;
    long first = std::max(0L, static_cast<long>(std::floor((lo - e) / period)) - 1);
    for (long k = first, n = 0; n < kMaxPassesPerFrame; ++k, ++n) {
      double base = k * period;
      // The way back of a pass is never earlier than its way out, because e is at most the length,
      // so leaving here skips no hit.
      if (base + e > hi) break;
      if (inside(base + e)) hits.push_back({base + e, 2 * k, i});
      // The way back of a ping-pong pass; at either end both ways meet in one crossing.
      if (wrap == WrapMode::PingPong && e > 0.0 && e < length && inside(base + 2.0 * length - e))
        hits.push_back({base + 2.0 * length - e, 2 * k + 1, i});
    }
  }
  std::stable_sort(hits.begin(), hits.end(), [forward](const Hit& a, const Hit& b) {
    if (a.at != b.at) return forward ? a.at < b.at : a.at > b.at;
    return forward ? a.pass < b.pass : a.pass > b.pass;
  });
  for (const Hit& h : hits) out.push_back({events[h.index].functionName, events[h.index].parameter});
}

void Animation::Advance(float deltaTime) {
  fired_.clear();
  for (auto& sp : states_) {
    AnimationState& s = *sp;
    if (!s.enabled_) continue;
    if (s.fade_.active) {
      // Linear in time, landing exactly on the target when the fade length has passed.
      if (deltaTime >= s.fade_.remaining - kFadeEpsilon) {
        s.weight_ = s.fade_.target;
        s.fade_.active = false;
        if (s.fade_.stopWhenFaded && s.weight_ <= 0.0f) {
          s.Halt();
          continue;
        }
      } else {
        // Dividing by the time left keeps the slope constant: from 0 to 1 over 0.3 s in steps of
        // 0.1 s, the weight goes 0.33, 0.67, and then the branch above sets 1.
        s.weight_ += (s.fade_.target - s.weight_) * deltaTime / s.fade_.remaining;
        s.fade_.remaining -= deltaTime;
      }
    }
    float from = s.time_;
    float to = from + deltaTime * s.speed_;
    // The overshoot is cut to the clip's end before events are collected: length 1, clock 0.95 and
    // a step of 0.1 stop at 1, and an event at 1 still fires.
    if (EffectiveWrap(s) == WrapMode::Once) {
      float length = s.length();
      if (s.speed_ >= 0.0f && to >= length) {
        to = length;
        s.ended_ = true;
      } else if (s.speed_ < 0.0f && to <= 0.0f) {
        to = 0.0f;
        s.ended_ = true;
      }
    }
    if (s.clip_) CollectEvents(s, from, to, fired_);
    s.passStart_ = false;
    s.time_ = to;
  }

  // The last frame of a Once state still shows its end pose; it stops right after.
  Evaluate();
  for (auto& s : states_)
    if (s->ended_) s->Halt();

  // Receivers may play, stop, remove clips or destroy this object.
  std::vector<FiredEvent> fired;
  // The list moves into a local because a receiver may destroy this component and its members with
  // it; the loop then reads only locals, and the Ref tells when the object is gone.
  fired.swap(fired_);
  Ref<GameObject> target(&gameObject());
  for (const FiredEvent& e : fired) {
    if (!target) break;
    target->SendMessage(e.functionName, e.parameter);
  }
}

// ---- pose ----

bool Animation::BindingStale() const {
  if (bindingDirty_) return true;
  // The revision check catches curves changed on the clip itself, which sets no flag here.
  for (auto& s : states_)
    if (s->bindingDirty_ || (s->clip_ && s->clip_->revision() != s->boundRevision_)) return true;
  return false;
}

void Animation::Bind() {
  slots_.clear();
  std::map<std::pair<const Transform*, int>, uint32_t> slotOf;
  auto slotFor = [&](Transform& bone, Channel channel) {
    auto [it, added] = slotOf.try_emplace({&bone, channel}, static_cast<uint32_t>(slots_.size()));
    if (added) {
      Slot slot;
      slot.bone = Ref<Transform>(&bone);
      slot.channel = channel;
      slots_.push_back(slot);
    }
    return it->second;
  };
  for (auto& sp : states_) {
    AnimationState& s = *sp;
    s.bindings_.clear();
    s.bindingDirty_ = false;
    if (!s.clip_) continue;
    s.boundRevision_ = s.clip_->revision();
    const auto& curves = s.clip_->curves();
    for (uint32_t ci = 0; ci < curves.size(); ++ci) {
      Transform* bone = transform().Find(curves[ci].path);
      if (!bone) continue;
      // An empty mixing list lets the state drive every bone. Once it has entries, a bone must
      // match one, and entries whose transform is gone match nothing.
      bool masked = !s.mixing_.empty() && std::none_of(s.mixing_.begin(), s.mixing_.end(), [&](const auto& m) {
        Transform* mix = m.bone.get();
        return mix && (mix == bone || (m.recursive && bone->IsChildOf(*mix)));
      });
      if (masked) continue;
      // Empty tracks get no binding, and the sampling code relies on that: it reads the first key
      // unchecked.
      if (!curves[ci].position.empty()) s.bindings_.push_back({slotFor(*bone, kPosition), ci, kPosition});
      if (!curves[ci].rotation.empty()) s.bindings_.push_back({slotFor(*bone, kRotation), ci, kRotation});
      if (!curves[ci].scale.empty()) s.bindings_.push_back({slotFor(*bone, kScale), ci, kScale});
    }
  }
  bindingDirty_ = false;
}

// Per animated property: layers from the highest down each take their share of what the
// layers above left over (a layer's weights are scaled down when they sum above 1); the
// result is the weighted mean of what was taken. Properties nothing drives are not written.
void Animation::Evaluate() {
  if (BindingStale()) Bind();
  if (slots_.empty()) return;
  for (Slot& sl : slots_) {
    sl.remaining = 1.0f;
    sl.layerSum = 0.0f;
    sl.total = 0.0f;
    sl.accum = glm::vec4(0.0f);
  }

  order_.clear();
  for (auto& s : states_)
    if (s->enabled_ && s->clip_ && s->weight_ > 0.0f && s->blendMode_ == AnimationBlendMode::Blend)
      order_.push_back(s.get());
  SortByLayer(order_, [](const AnimationState* a, const AnimationState* b) { return a->layer() > b->layer(); });

  // Example: a state of weight 0.25 on the upper layer takes 0.25 and leaves 0.75. Two states of
  // weight 1 below it sum to 2, are scaled by 0.5 and take 0.375 each, so the total is 1.
  for (size_t i = 0; i < order_.size();) {
    size_t end = i;
    while (end < order_.size() && order_[end]->layer_ == order_[i]->layer_) ++end;
    // The sums must be complete before a share is taken. They are kept per slot, so a state that
    // does not drive a property does not thin out those that do.
    for (size_t k = i; k < end; ++k)
      for (const auto& b : order_[k]->bindings_) slots_[b.slot].layerSum += order_[k]->weight_;
    for (size_t k = i; k < end; ++k) {
      const AnimationState& s = *order_[k];
      const auto& curves = s.clip_->curves();
      float t = LocalTime(s);
      for (const auto& b : s.bindings_) {
        Slot& sl = slots_[b.slot];
        float scale = sl.layerSum > 1.0f ? 1.0f / sl.layerSum : 1.0f;
        float w = sl.remaining * s.weight_ * scale;
        if (w <= 0.0f) continue;
        const TransformCurve& curve = curves[b.curve];
        if (b.channel == kRotation) {
          glm::quat q = curve.SampleRotation(t);
          // q and -q are the same rotation, but their sum cancels out; each one is flipped to the
          // side of the first before it is added.
          if (sl.total == 0.0f) sl.reference = q;
          if (glm::dot(sl.reference, q) < 0.0f) q = -q;
          sl.accum += w * glm::vec4(q.x, q.y, q.z, q.w);
        } else {
          glm::vec3 v = b.channel == kPosition ? curve.SamplePosition(t) : curve.SampleScale(t);
          sl.accum += w * glm::vec4(v, 0.0f);
        }
        sl.total += w;
      }
    }
    for (size_t k = i; k < end; ++k)
      for (const auto& b : order_[k]->bindings_) {
        Slot& sl = slots_[b.slot];
        // Several states may bind the same slot. Zeroing the sum on the first visit takes the
        // layer's share off the remainder once, not once per state.
        if (sl.layerSum <= 0.0f) continue;
        sl.remaining *= 1.0f - std::min(sl.layerSum, 1.0f);
        sl.layerSum = 0.0f;
      }
    i = end;
  }

  for (Slot& sl : slots_) {
    Transform* bone = sl.bone.get();
    if (!bone || sl.total <= 0.0f) continue;
    // Dividing by the weight taken means a lone state of weight 0.3 still shows its full pose; its
    // weight counts only against other states on the same property.
    glm::vec4 v = sl.accum / sl.total;
    if (sl.channel == kPosition)
      bone->SetLocalPosition(glm::vec3(v));
    else if (sl.channel == kScale)
      bone->SetLocalScale(glm::vec3(v));
    else
      bone->SetLocalRotation(glm::quat(v.w, v.x, v.y, v.z));
  }

  // Additive states add their motion relative to their clip's first key on top, and only
  // where a blended pose was written this frame (otherwise the offset would pile up).
  order_.clear();
  for (auto& s : states_)
    if (s->enabled_ && s->clip_ && s->weight_ > 0.0f && s->blendMode_ == AnimationBlendMode::Additive)
      order_.push_back(s.get());
  SortByLayer(order_, [](const AnimationState* a, const AnimationState* b) { return a->layer() < b->layer(); });
  for (const AnimationState* s : order_) {
    const auto& curves = s->clip_->curves();
    float t = LocalTime(*s);
    for (const auto& b : s->bindings_) {
      Slot& sl = slots_[b.slot];
      Transform* bone = sl.bone.get();
      if (!bone || sl.total <= 0.0f) continue;
      const TransformCurve& curve = curves[b.curve];
      if (b.channel == kRotation) {
        // Motion since the first key, so the first key itself adds nothing. A position track going
        // from 1 to 1.2 at weight 0.5 adds 0.1. The rotation weight stops at 1, while position and
        // scale use larger weights as they are.
        glm::quat delta = curve.SampleRotation(t) * glm::inverse(curve.rotation.front().value);
        glm::quat scaled = glm::slerp(glm::quat(1.0f, 0.0f, 0.0f, 0.0f), delta, std::min(s->weight_, 1.0f));
        bone->SetLocalRotation(scaled * bone->localRotation());
      } else if (b.channel == kPosition) {
        bone->SetLocalPosition(bone->localPosition() +
                               s->weight_ * (curve.SamplePosition(t) - curve.position.front().value));
      } else {
        bone->SetLocalScale(bone->localScale() + s->weight_ * (curve.SampleScale(t) - curve.scale.front().value));
      }
    }
  }
}

}  // namespace engine
