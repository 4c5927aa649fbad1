#pragma once
// What one recipe file becomes: a WAV clip per sound variant or piece of music under
// Audio/<folder>/, and a sound-event template SoundEvent/<name>.prefab.json that plays
// them (a random event with its audio source, and a count limit where the recipe sets one).
#include <string>

#include "tools/common/Outputs.h"
#include "tools/soundgen/Recipe.h"

namespace soundgen {

// `folder` is the recipe file's path below content/Audio without ".sounds.json" ("UI",
// "Music/Menu"). Throws content::SourceError on a bad recipe.
void BuildPack(const RecipeFile& recipes, const std::string& folder, const std::string& where, content::Outputs& out);

// A mono 16-bit PCM WAV file at kSampleRate.
std::string EncodeWav(const std::vector<int16_t>& pcm);

// The sound-event template of `clips` (resource paths) played with `settings`.
std::string EventTemplate(const std::string& name, const std::vector<std::string>& clips, const EventSettings& settings,
                          bool music);

}  // namespace soundgen
