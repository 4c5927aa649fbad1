#pragma once
// The answer to a rewarded-video request: true grants the reward, false refuses it. It may
// come twice for one video (true when the reward is earned, false when the video closes);
// the caller keeps the first.
#include <functional>

using OnUserEarnedReward = std::function<void(bool)>;
