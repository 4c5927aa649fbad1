// Cost of one animation frame for a crowd of soldiers: 50 models of 30 bones, each with
// four states playing at once (lower body, upper idle masked to the spine, an aim blend
// above it and a partial full-body overlay), every bone keyed in position and rotation.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/testing/TestWorld.h"

namespace {

using namespace engine;

constexpr int kSoldiers = 50;
constexpr int kBones = 30;
constexpr int kKeys = 12;

// Bone i hangs under bone (i - 1) / 2; bone 1 plays the spine.
std::vector<std::string> BonePaths() {
  std::vector<std::string> paths(kBones);
  paths[0] = "b0";
  for (int i = 1; i < kBones; ++i) {
    paths[i] = paths[(i - 1) / 2];
    paths[i] += "/b";
    paths[i] += std::to_string(i);
  }
  return paths;
}

std::shared_ptr<AnimationClip> MakeClip(const std::string& name, const std::vector<std::string>& paths, float phase) {
  auto clip = std::make_shared<AnimationClip>(name);
  clip->SetLength(1.0f);
  clip->SetWrapMode(WrapMode::Loop);
  for (size_t b = 0; b < paths.size(); ++b) {
    TransformCurve c;
    c.path = paths[b];
    for (int k = 0; k < kKeys; ++k) {
      float t = static_cast<float>(k) / (kKeys - 1);
      float a = phase + t * 90.0f + static_cast<float>(b);
      c.position.push_back({t, {0.01f * a, 0.1f, 0.0f}});
      c.rotation.push_back({t, Quaternion::Euler(a, 0.5f * a, 0.0f)});
    }
    clip->SetCurve(std::move(c));
  }
  clip->AddEvent("FootStep", 0.25f, Value(std::string("left")));
  clip->AddEvent("FootStep", 0.75f, Value(std::string("right")));
  return clip;
}

void BM_AnimateSoldiers(benchmark::State& state) {
  Log::SetConsoleEnabled(false);
  testing::TestWorld w;
  auto paths = BonePaths();
  auto run = MakeClip("Run", paths, 0.0f);
  auto idleUp = MakeClip("IdleUp", paths, 10.0f);
  auto aimUp = MakeClip("AimUp", paths, 20.0f);
  auto hurt = MakeClip("Hurt", paths, 30.0f);

  for (int s = 0; s < kSoldiers; ++s) {
    std::string name = "Soldier";
    name += std::to_string(s);
    GameObject* model = w.Create(name);
    std::vector<Transform*> bones(kBones);
    for (int i = 0; i < kBones; ++i) {
      std::string boneName = "b";
      boneName += std::to_string(i);
      GameObject* bone = w.Create(boneName);
      bone->transform().SetParent(i == 0 ? &model->transform() : bones[(i - 1) / 2], false);
      bones[i] = &bone->transform();
    }
    auto* anim = model->AddComponent<Animation>();
    anim->AddClip(run)->SetLayer(0);
    AnimationState* idle = anim->AddClip(idleUp);
    idle->SetLayer(1);
    idle->AddMixingTransform(*bones[1]);
    AnimationState* aim = anim->AddClip(aimUp);
    aim->SetLayer(2);
    aim->AddMixingTransform(*bones[1]);
    AnimationState* over = anim->AddClip(hurt);
    over->SetLayer(3);
    anim->Play("Run");
    anim->Play("IdleUp");
    anim->Play("AimUp");
    anim->Play("Hurt");
    aim->SetWeight(0.4f);
    over->SetWeight(0.3f);
    anim->GetState("Run")->SetTime(0.013f * static_cast<float>(s));
  }
  w.Step();  // binds the bones and sets the frame time
  auto* system = w->GetSystem<AnimationSystem>();
  for (auto _ : state) system->OnAnimate();
  state.counters["soldiers"] = kSoldiers;
  state.counters["bones"] = kBones;
  state.counters["states"] = 4;
}
BENCHMARK(BM_AnimateSoldiers)->Unit(benchmark::kMicrosecond);

}  // namespace
