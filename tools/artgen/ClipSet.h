#pragma once
// A clip source (content/Anim/<Set>.clips.json) holds the clips of one skeleton as keyed
// poses; each clip becomes Anim/<Set>/<Clip>.anim.json. Poses are Euler angles per bone
// from the rest pose; a "hold" places both hands on a gun by solving the arms, so a gun
// in the hand points exactly where the pose aims it. The format is in content/README.md.
#include <string>
#include <vector>

#include "tools/artgen/ArtKit.h"
#include "tools/artgen/ModelSet.h"
#include "tools/common/Outputs.h"

namespace artgen {

// The skeleton and clip names of a clip source, without building it.
ClipSetInfo ReadClipSetInfo(const std::string& text, const std::string& where);

void BuildClips(const std::string& text, const std::string& where, const std::string& set, const ArtKit& kit,
                content::Outputs& out);

// The two rotations that put the end of a two-bone chain on `target`, in the space of
// the chain's parent (rest rotations identity). `start` is where the chain begins,
// `restUpper` and `restLower` the rest directions of the two bones, `pole` the side the
// bend points to. `upper` is the first bone's local rotation, `lower` the second's.
void SolveTwoBone(const glm::vec3& start, const glm::vec3& restUpper, float lengthUpper, const glm::vec3& restLower,
                  float lengthLower, const glm::vec3& target, const glm::vec3& pole, glm::quat& upper,
                  glm::quat& lower);

}  // namespace artgen
