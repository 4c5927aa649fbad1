#include "legacy_ui/sprites/Sprite2DAnimated.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"

void Sprite2DAnimated::AddAnimation(const std::string& name, Animation animation) {
  m_Animations[name] = std::move(animation);
}

void Sprite2DAnimated::PlayAnimation(const std::string& name) {
  auto it = m_Animations.find(name);
  if (it == m_Animations.end()) return;
  if (it->second.Frames.empty()) engine::Log::Error("Sprite2DAnimated: animation \"" + name + "\" has no frames");
  m_CurrentAnimation = &it->second;
  m_AnimationTime = 0.0f;
  ShowFrame();
}

void Sprite2DAnimated::StopAnimation() {
  m_CurrentAnimation = nullptr;
  m_AnimationTime = 0.0f;
}

void Sprite2DAnimated::Update(float delta_time) {
  Sprite2D::Update(delta_time);
  if (!m_CurrentAnimation) return;
  m_AnimationTime += delta_time;
  ShowFrame();
}

void Sprite2DAnimated::ShowFrame() {
  const std::vector<Frame>& frames = m_CurrentAnimation->Frames;
  if (frames.empty()) {
    SetMaterial(nullptr);  // the batches skip a sprite without a material
    return;
  }
  const double count = static_cast<double>(frames.size());
  // The product in single precision, as the frame times are written (0.7 s at 10 per second
  // is frame 7); counted on in double so a long run cannot overflow an int.
  const float product = m_AnimationTime * static_cast<float>(m_CurrentAnimation->FrameRate);
  const double ticks = std::floor(std::max(0.0, static_cast<double>(product)));
  const double index = ticks < count ? ticks : m_CurrentAnimation->Loop ? std::fmod(ticks, count) : count - 1.0;
  SetImageFrame(frames[static_cast<size_t>(index)]);
}
