#pragma once
// A clip asset: key-framed local position / rotation / scale of the transforms below the
// animated object, by child path, plus the events that call named methods at set times.
// One clip is shared by every object that plays it, events added at run time included.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Value.h"

namespace engine {

// How time beyond the clip's end is treated. Default defers to the component, then to the
// clip; when every level says Default the clip plays once.
enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

struct Vector3Key {
  float time = 0.0f;
  glm::vec3 value{0.0f};
};

struct QuaternionKey {
  float time = 0.0f;
  glm::quat value{1.0f, 0.0f, 0.0f, 0.0f};
};

// The tracks of one transform. Keys are kept sorted by time; an empty track leaves that
// property alone. Values between keys are interpolated linearly (rotations spherically).
struct TransformCurve {
  std::string path;  // child path from the animated object, "" for the object itself
  std::vector<Vector3Key> position;
  std::vector<QuaternionKey> rotation;
  std::vector<Vector3Key> scale;

  glm::vec3 SamplePosition(float time) const;
  glm::quat SampleRotation(float time) const;
  glm::vec3 SampleScale(float time) const;
};

// Calls `functionName` on the components of the playing object when the clip passes
// `time`; `parameter` is the message argument (none, string, float or int).
struct AnimationEvent {
  std::string functionName;
  float time = 0.0f;
  Value parameter;
};

class AnimationClip {
 public:
  explicit AnimationClip(std::string name = {}) : name_(std::move(name)) {}

  // Reads the .anim.json format (see engine/animation/README.md). Null and *error set
  // when the text is not a usable clip; recoverable faults (unsorted keys, unknown keys)
  // are reported through Log and the rest of the clip is kept.
  static std::shared_ptr<AnimationClip> Parse(std::string_view json, const std::string& name,
                                              std::string* error = nullptr);

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // Seconds.
  float length() const { return length_; }
  void SetLength(float seconds);
  float frameRate() const { return frameRate_; }
  void SetFrameRate(float fps) { frameRate_ = fps; }
  WrapMode wrapMode() const { return wrapMode_; }
  void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }

  const std::vector<TransformCurve>& curves() const { return curves_; }
  // Replaces the curve of the same path or adds it; keys are sorted by time.
  void SetCurve(TransformCurve curve);
  // Bumped whenever curves change, so players re-bind their bones.
  uint32_t revision() const { return revision_; }

  // Sorted by time; events of equal time keep the order they were added in.
  const std::vector<AnimationEvent>& events() const { return events_; }
  void AddEvent(AnimationEvent event);
  void AddEvent(std::string functionName, float time, Value parameter = {});
  void ClearEvents() { events_.clear(); }

 private:
  std::string name_;
  float length_ = 0.0f;
  float frameRate_ = 60.0f;
  WrapMode wrapMode_ = WrapMode::Default;
  std::vector<TransformCurve> curves_;
  std::vector<AnimationEvent> events_;
  uint32_t revision_ = 0;
};

}  // namespace engine
