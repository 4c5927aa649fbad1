/*
 * Holds a clip's keyed tracks and events, samples the tracks at a given time, and builds clips
 * from JSON. Parse walks the root object once, has a ClipReader decode curves and events, and
 * stores them through SetCurve and AddEvent, which put them in time order. Damage to the whole,
 * such as bad JSON or curves that are no array, yields null and an error text; a faulty member,
 * key or event is logged and left out while the rest is kept. Sampling counts on sorted, non-empty
 * tracks.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/core/DataNode.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace engine {

namespace {

// Index of the first key later than `time`. Of keys at 0, 1, 1 and 2, time 1 gives 3, so the
// segment starts at the second key of the pair and the value jumps there.
template <class Key>
size_t SegmentAfter(const std::vector<Key>& keys, float time) {
  auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
  return static_cast<size_t>(it - keys.begin());
}

// Linear between the keys around `time`; the end keys hold outside the keyed range.
template <class Key, class Mix>
auto SampleKeys(const std::vector<Key>& keys, float time, Mix mix) -> decltype(keys.front().value) {
  // Needs at least one key. The two early returns also guarantee that a key lies on each side of
  // `time` below, so i - 1 and i are valid. Keys of 10 at 0 and 20 at 2 give f = 0.25 and 12.5 at
  // time 0.5.
  if (keys.size() == 1 || time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  size_t i = SegmentAfter(keys, time);
  const Key& a = keys[i - 1];
  const Key& b = keys[i];
  float span = b.time - a.time;
  float f = span > 0.0f ? (time - a.time) / span : 1.0f;
  return mix(a.value, b.value, f);
}

template <class Key>
void SortKeys(std::vector<Key>& keys) {
  // Stable, so two keys at the same time keep their order; swapping them would change the values
  // on both sides of the jump.
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

template <class Key>
bool Sorted(const std::vector<Key>& keys) {
  return std::is_sorted(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// On failure `out` holds the numbers read up to the bad one, so callers test the result before the
// size.
bool ReadNumbers(const DataNode& n, std::vector<float>& out) {
  out.clear();
  if (!n.IsArray()) return false;
  for (const DataNode& v : n.AsArray()) {
    if (!v.IsNumber()) return false;
    out.push_back(static_cast<float>(v.AsDouble()));
  }
  return true;
}

// Keeps a reference to the clip name, which must outlive it. lastTime collects the latest key or
// event time over all tracks, for clips that give no length.
struct ClipReader {
  const std::string& name;
  float lastTime = 0.0f;

  void Report(const std::string& text) const { Log::Error("animation clip '" + name + "': " + text); }

  void ReadVectorTrack(const DataNode& n, const std::string& what, std::vector<Vector3Key>& keys) {
    std::vector<float> f;
    for (const DataNode& k : n.AsArray()) {
      if (!ReadNumbers(k, f) || f.size() != 4) {
        Report(what + " key " + k.ToJson() + " is not [time, x, y, z] (skipped)");
        continue;
      }
      keys.push_back({f[0], {f[1], f[2], f[3]}});
      lastTime = std::max(lastTime, f[0]);
    }
  }

  void ReadRotationTrack(const DataNode& n, const std::string& what, std::vector<QuaternionKey>& keys) {
    std::vector<float> f;
    for (const DataNode& k : n.AsArray()) {
      bool ok = ReadNumbers(k, f) && (f.size() == 4 || f.size() == 5);
      if (!ok) {
        Report(what + " key " + k.ToJson() + " is not [time, x, y, z] (Euler degrees) or [time, x, y, z, w] (skipped)");
        continue;
      }
      // The count picks the form: four numbers are a time and Euler angles, five a time and a
      // quaternion. The data has w last, while glm's constructor takes it first.
      glm::quat q = f.size() == 4 ? Quaternion::Euler(f[1], f[2], f[3]) : glm::quat(f[4], f[1], f[2], f[3]);
      // A quaternion near zero length has no direction to normalise; scaling it up would put a
      // meaningless rotation into the pose.
      if (glm::length(q) < 1e-6f) {
        Report(what + " key " + k.ToJson() + " is a zero rotation (skipped)");
        continue;
      }
      keys.push_back({f[0], glm::normalize(q)});
      lastTime = std::max(lastTime, f[0]);
    }
  }

  bool ReadCurve(const DataNode& c, TransformCurve& curve) {
    const DataNode* path = c.Find("path");
    if (!c.IsObject() || !path || !path->IsString()) {
      Report("a curve needs a \"path\" string (curve skipped)");
      return false;
    }
    curve.path = path->AsString();
    std::string where = "curve '" + curve.path + "' ";
    for (auto& [key, value] : c.AsObject()) {
      if (key == "path") continue;
      if ((key == "position" || key == "rotation" || key == "scale") && !value.IsArray()) {
        Report(where + key + " must be an array of keys (skipped)");
        continue;
      }
      if (key == "position")
        ReadVectorTrack(value, where + "position", curve.position);
      else if (key == "scale")
        ReadVectorTrack(value, where + "scale", curve.scale);
      else if (key == "rotation")
        ReadRotationTrack(value, where + "rotation", curve.rotation);
      else
        Report(where + "has an unknown member '" + key + "' (skipped)");
    }
    // Only reported here; SetCurve does the sorting when Parse stores the curve.
    if (!Sorted(curve.position) || !Sorted(curve.rotation) || !Sorted(curve.scale))
      Report(where + "has keys out of time order (sorted)");
    return true;
  }

  bool ReadEvent(const DataNode& e, AnimationEvent& event) {
    const DataNode* fn = e.Find("function");
    const DataNode* time = e.Find("time");
    if (!e.IsObject() || !fn || !fn->IsString() || fn->AsString().empty() || !time || !time->IsNumber()) {
      Report("event " + e.ToJson() + " needs a \"function\" name and a \"time\" (skipped)");
      return false;
    }
    event.functionName = fn->AsString();
    event.time = static_cast<float>(time->AsDouble());
    int arguments = 0;
    for (auto& [key, value] : e.AsObject()) {
      if (key == "function" || key == "time") continue;
      bool known = key == "string" || key == "float" || key == "int";
      if (!known) {
        Report("event '" + event.functionName + "' has an unknown member '" + key + "' (skipped)");
        continue;
      }
      bool typeOk = key == "string" ? value.IsString() : (key == "int" ? value.IsInt() : value.IsNumber());
      if (!typeOk) {
        Report("event '" + event.functionName + "' argument '" + key + "' has the wrong type (skipped)");
        continue;
      }
      // Counted only after the type check, so an argument of the wrong type does not use up the
      // one place, and a valid one after it is still taken.
      if (++arguments > 1) {
        Report("event '" + event.functionName + "' has more than one argument; '" + key + "' ignored");
        continue;
      }
      if (key == "string")
        event.parameter = Value(value.AsString());
      else if (key == "int")
        event.parameter = Value(static_cast<int>(value.AsInt()));
      else
        event.parameter = Value(static_cast<float>(value.AsDouble()));
    }
    lastTime = std::max(lastTime, event.time);
    return true;
  }
};

// Accepts the exact name or the enum's number; `out` stays untouched when neither matches.
bool ParseWrapMode(const DataNode& n, WrapMode& out) {
  static const std::pair<const char*, WrapMode> kNames[] = {{"Default", WrapMode::Default},
                                                            {"Once", WrapMode::Once},
                                                            {"Loop", WrapMode::Loop},
                                                            {"PingPong", WrapMode::PingPong},
                                                            {"ClampForever", WrapMode::ClampForever}};
  for (auto& [name, mode] : kNames) {
    if ((n.IsString() && n.AsString() == name) || (n.IsInt() && n.AsInt() == static_cast<int>(mode))) {
      out = mode;
      return true;
    }
  }
  return false;
}

}  // namespace

glm::vec3 TransformCurve::SamplePosition(float time) const {
  return SampleKeys(position, time, [](const glm::vec3& a, const glm::vec3& b, float f) { return glm::mix(a, b, f); });
}

glm::quat TransformCurve::SampleRotation(float time) const {
  // Normalised linear along the shorter arc: the path of a slerp at a fraction of its cost;
  // keys are close enough together that the uneven pace does not show.
  return SampleKeys(rotation, time, [](const glm::quat& a, const glm::quat& b, float f) {
    // b and -b turn alike, so the sign nearer to a is used; mixing opposite signs would take the
    // long way round or pass near zero length.
    glm::quat to = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(a * (1.0f - f) + to * f);
  });
}

glm::vec3 TransformCurve::SampleScale(float time) const {
  return SampleKeys(scale, time, [](const glm::vec3& a, const glm::vec3& b, float f) { return glm::mix(a, b, f); });
}

void AnimationClip::SetLength(float seconds) { length_ = std::max(0.0f, seconds); }

// Replaces the whole curve of the same path, all three tracks, instead of merging: a second curve
// for one path drops the first one's position keys even if it has only rotation. The raised
// revision makes an Animation using the clip rebind, as its bindings hold curve indices and depend
// on which tracks have keys.
void AnimationClip::SetCurve(TransformCurve curve) {
  SortKeys(curve.position);
  SortKeys(curve.rotation);
  SortKeys(curve.scale);
  auto it = std::find_if(curves_.begin(), curves_.end(), [&](const TransformCurve& c) { return c.path == curve.path; });
  if (it != curves_.end())
    *it = std::move(curve);
  else
    curves_.push_back(std::move(curve));
  ++revision_;
}

void AnimationClip::AddEvent(AnimationEvent event) {
  // Inserts after events of equal time, so they stay in the order added. The revision is left
  // alone, because bindings do not involve events.
  auto it = std::upper_bound(events_.begin(), events_.end(), event.time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(it, std::move(event));
}

void AnimationClip::AddEvent(std::string functionName, float time, Value parameter) {
  AddEvent(AnimationEvent{std::move(functionName), time, std::move(parameter)});
}

std::shared_ptr<AnimationClip> AnimationClip::Parse(std::string_view json, const std::string& name,
                                                    std::string* error) {
  auto fail = [&](const std::string& text) -> std::shared_ptr<AnimationClip> {
    if (error) *error = text;
    return nullptr;
  };
  std::string parseError;
  auto root = DataNode::ParseJson(json, &parseError);
  if (!root) return fail("not valid JSON: " + parseError);
  if (!root->IsObject()) return fail("a clip must be one JSON object");

  // Settled before the reader is made, so that its messages carry the final name wherever "name"
  // stands in the object.
  std::string clipName = name;
  if (const DataNode* n = root->Find("name"); n && n->IsString() && !n->AsString().empty()) clipName = n->AsString();
  auto clip = std::make_shared<AnimationClip>(clipName);
  ClipReader reader{clipName};
  const DataNode* length = nullptr;

  for (auto& [key, value] : root->AsObject()) {
    if (key == "name") {
      if (!value.IsString()) reader.Report("\"name\" must be a string (skipped)");
    } else if (key == "length") {
      if (value.IsNumber() && value.AsDouble() >= 0.0)
        length = &value;
      else
        reader.Report("\"length\" must be a number of seconds >= 0 (skipped)");
    } else if (key == "frameRate") {
      if (value.IsNumber() && value.AsDouble() > 0.0)
        clip->SetFrameRate(static_cast<float>(value.AsDouble()));
      else
        reader.Report("\"frameRate\" must be a positive number (skipped)");
    } else if (key == "wrapMode") {
      WrapMode mode{};
      if (ParseWrapMode(value, mode))
        clip->SetWrapMode(mode);
      else
        reader.Report("unknown wrapMode " + value.ToJson() + " (Default kept)");
    } else if (key == "curves") {
      if (!value.IsArray()) return fail("\"curves\" must be an array");
      for (const DataNode& c : value.AsArray()) {
        TransformCurve curve;
        if (reader.ReadCurve(c, curve)) clip->SetCurve(std::move(curve));
      }
    } else if (key == "events") {
      if (!value.IsArray()) return fail("\"events\" must be an array");
      for (const DataNode& e : value.AsArray()) {
        AnimationEvent event;
        if (reader.ReadEvent(e, event)) clip->AddEvent(std::move(event));
      }
    } else {
      reader.Report("unknown member '" + key + "' (skipped)");
    }
  }
  // Applied last because the fallback needs all tracks and events read. With no valid length, keys
  // up to 1.2 and an event at 1.5 make the clip 1.5 long.
  clip->SetLength(length ? static_cast<float>(length->AsDouble()) : reader.lastTime);
  return clip;
}

}  // namespace engine
