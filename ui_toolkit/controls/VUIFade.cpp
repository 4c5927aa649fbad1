/*
 * Runs fades as a small state machine: FadeIn and FadeOut reset time and show the mask, then
 * Update blends its colour until the duration has passed and state returns to Idle. A finished
 * fade-in hides the mask, while a finished fade-out leaves it on and loads fadeOutScene, if set.
 * Without a mask the timing and the scene load still run.
 */
#include "ui_toolkit/controls/VUIFade.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

void VUIFade::Start() {
  if (mask) mask->gameObject().SetActive(true);
}

void VUIFade::ShowMask(const engine::Color& color) {
  if (!mask) return;
  mask->gameObject().SetActive(true);
  mask->color = color;
  // A live sprite rebuilds, and so recolours, every frame of the fade.
  mask->Static = false;
}

void VUIFade::FadeIn() {
  state = State::FadeIn;
  time = 0.0f;
  ShowMask(fadeInColorBegin);
}

void VUIFade::FadeOut(const std::string& scene) {
  // Checked before any state changes, so a refused call leaves a running fade untouched.
  if (!scene.empty() && !engine::SceneManager::IsInBuildList(scene)) {
    engine::Log::Error("VUIFade: \"" + scene + "\" is not a scene of the build; fade-out ignored");
    return;
  }
  // An empty name is stored too, which clears the target of an earlier fade-out.
  fadeOutScene = scene;
  time = 0.0f;
  state = State::FadeOut;
  ShowMask(fadeOutColorBegin);
}

void VUIFade::Update() {
  // A one-second hitch advances the fade by only 0.05, so a fade of 0.35 takes at least seven
  // frames.
  const float dt = std::clamp(engine::Time::deltaTime(), 0.0f, kMaxFrameStep);
  if (state == State::FadeOut)
    StepFadeOut(dt);
  else if (state == State::FadeIn)
    StepFadeIn(dt);
}

void VUIFade::StepFadeIn(float dt) {
  time += dt;
  // Time 0.07 of 0.35 gives t = 0.2; a duration of zero or less goes straight to the end colour.
  const float t = fadeInTime > 0.0f ? std::clamp(time / fadeInTime, 0.0f, 1.0f) : 1.0f;
  if (mask) mask->color = engine::Color::Lerp(fadeInColorBegin, fadeInColorEnd, t);
  if (time > fadeInTime) {
    state = State::Idle;
    if (mask) {
      mask->gameObject().SetActive(false);
      // Undoes the per-frame rebuilding that ShowMask turned on.
      mask->Static = true;
    }
  }
}

void VUIFade::StepFadeOut(float dt) {
  time += dt;
  const float t = fadeOutTime > 0.0f ? std::clamp(time / fadeOutTime, 0.0f, 1.0f) : 1.0f;
  if (mask) mask->color = engine::Color::Lerp(fadeOutColorBegin, fadeOutColorEnd, t);
  if (time <= fadeOutTime) return;
  // Idle is set before the load, so a later Update does not load the scene again.
  state = State::Idle;
  if (mask) mask->color = fadeOutColorEnd;
  if (fadeOutScene.empty()) return;
  // The field is public and read from scene files too, so the name is checked again here.
  if (!engine::SceneManager::IsInBuildList(fadeOutScene)) {
    engine::Log::Error("VUIFade: \"" + fadeOutScene + "\" is not a scene of the build; nothing loaded");
    return;
  }
  engine::Log::Info(fadeOutScene);
  engine::SceneManager::LoadScene(fadeOutScene);
  engine::Resources::UnloadUnusedAssets();
}

bool VUIFade::HandleInput(VUIInput input) {
  if (state == State::Idle) return false;
  return PtInControl(input.position);
}

void VUIFade::Reflect(engine::TypeInfo<VUIFade>& t) {
  t.Base<VUIControlImpl>()
      .Field("mask", &VUIFade::mask)
      .Field("fadeInColorBegin", &VUIFade::fadeInColorBegin)
      .Field("fadeInColorEnd", &VUIFade::fadeInColorEnd)
      .Field("fadeInTime", &VUIFade::fadeInTime)
      .Field("fadeOutColorBegin", &VUIFade::fadeOutColorBegin)
      .Field("fadeOutColorEnd", &VUIFade::fadeOutColorEnd)
      .Field("fadeOutTime", &VUIFade::fadeOutTime)
      .Field("state", &VUIFade::state)
      .Field("time", &VUIFade::time)
      .Field("fadeOutScene", &VUIFade::fadeOutScene);
}
