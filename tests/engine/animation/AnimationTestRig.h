#pragma once
// A small skeleton, clip builders and an event receiver shared by the clip animation tests.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/testing/TestWorld.h"

namespace animtest {

using namespace engine;
using TestWorld = engine::testing::TestWorld;

// Model
//   Hips
//     Spine
//       Arm
//     Leg
struct Rig {
  GameObject* model = nullptr;
  Transform* hips = nullptr;
  Transform* spine = nullptr;
  Transform* arm = nullptr;
  Transform* leg = nullptr;
  Animation* animation = nullptr;
};

inline Transform* AddChild(TestWorld& w, Transform& parent, const std::string& name) {
  GameObject* go = w.Create(name);
  go->transform().SetParent(&parent, false);
  return &go->transform();
}

inline Rig MakeRig(TestWorld& w) {
  Rig r;
  r.model = w.Create("Model");
  r.hips = AddChild(w, r.model->transform(), "Hips");
  r.spine = AddChild(w, *r.hips, "Spine");
  r.arm = AddChild(w, *r.spine, "Arm");
  r.leg = AddChild(w, *r.hips, "Leg");
  r.animation = r.model->AddComponent<Animation>();
  return r;
}

inline const std::vector<std::string> kAllBones = {"Hips", "Hips/Spine", "Hips/Spine/Arm", "Hips/Leg"};

// Holds every listed bone at local position (x, 0, 0) for `length` seconds.
inline std::shared_ptr<AnimationClip> HoldClip(const std::string& name, float x,
                                               const std::vector<std::string>& paths = kAllBones, float length = 1.0f) {
  auto clip = std::make_shared<AnimationClip>(name);
  clip->SetLength(length);
  for (auto& p : paths) {
    TransformCurve c;
    c.path = p;
    c.position = {{0.0f, {x, 0, 0}}, {length, {x, 0, 0}}};
    clip->SetCurve(std::move(c));
  }
  return clip;
}

// Moves the model's own x from 0 to `length` over the clip: the pose shows the local time.
inline std::shared_ptr<AnimationClip> RampClip(const std::string& name, float length, WrapMode wrap) {
  auto clip = std::make_shared<AnimationClip>(name);
  clip->SetLength(length);
  clip->SetWrapMode(wrap);
  TransformCurve c;
  c.path = "";
  c.position = {{0.0f, {0, 0, 0}}, {length, {length, 0, 0}}};
  clip->SetCurve(std::move(c));
  return clip;
}

// Records the clip events it receives, in order.
class ClipEventProbe : public Component {
 public:
  static void Reflect(TypeInfo<ClipEventProbe>& t) {
    t.Message("Begin", &ClipEventProbe::Begin)
        .Message("Mid", &ClipEventProbe::Mid)
        .Message("End", &ClipEventProbe::End)
        .Message("Arg", &ClipEventProbe::Arg);
  }
  void Begin() { calls.push_back("Begin"); }
  void Mid() { calls.push_back("Mid"); }
  void End() { calls.push_back("End"); }
  void Arg(const Value& v) { args.push_back(v); }

  int Count(const std::string& name) const {
    int n = 0;
    for (auto& c : calls) n += c == name;
    return n;
  }

  std::vector<std::string> calls;
  std::vector<Value> args;
};

inline void RegisterProbe() { Registry::Instance().Register<ClipEventProbe>("AnimTestClipEventProbe"); }

}  // namespace animtest
