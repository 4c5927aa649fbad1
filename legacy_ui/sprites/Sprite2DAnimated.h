#pragma once
// A 2D sprite that plays named frame animations: the frame shown follows the time since the
// animation started, looping or holding its last frame.
#include <map>
#include <string>
#include <vector>

#include "legacy_ui/sprites/Sprite2DStatic.h"

class Sprite2DAnimated : public Sprite2DStatic {
 public:
  struct Animation {
    std::vector<Frame> Frames;
    int FrameRate = 0;  // frames per second
    bool Loop = false;
  };

  // Replaces an animation of the same name.
  void AddAnimation(const std::string& name, Animation animation);
  // Starts the named animation from its first frame, shown at once; an unknown name changes
  // nothing. An animation without frames shows nothing while it plays.
  void PlayAnimation(const std::string& name);
  // The frame shown stays.
  void StopAnimation();
  // The sprite's move, then the frame of the animation's new time.
  void Update(float delta_time) override;

  const Animation* CurrentAnimation() const { return m_CurrentAnimation; }
  float AnimationTime() const { return m_AnimationTime; }

 protected:
  std::map<std::string, Animation> m_Animations;
  // Points into m_Animations, whose entries stay put.
  const Animation* m_CurrentAnimation = nullptr;
  float m_AnimationTime = 0.0f;

 private:
  void ShowFrame();
};
