#pragma once
// What the arena encounters show on the level screen: the warning banners under the UI root
// "VUI" ("VUIControl/Warn" for a wave fight, "VUIControl/Warn2" for the boss) and the input
// mask "VUIControl/Fade/Mask". A screen without them shows nothing; the fight runs on.
#include <string_view>

#include "engine/scene/GameObject.h"

namespace encounter_ui {

// The object at `path` below the level screen's UI root, active or not; null without it.
engine::GameObject* Find(std::string_view path);
// Switches the banner on, plays its clip "start" and leaves it up for `seconds`.
void RaiseBanner(std::string_view path, float seconds);
// Plays the banner's clip "end"; the banner switches itself off a second later.
void LowerBanner(std::string_view path);

}  // namespace encounter_ui
