#pragma once
// A model source (content/<folder>.models.json) holds the models of one folder; each
// becomes a template <folder>/<Model>.prefab.json and one mesh per frame that carries parts,
// <folder>/<Model>/<Frame>.mesh.json. The format is described in content/README.md.
#include <functional>
#include <string>
#include <vector>

#include "tools/artgen/ArtKit.h"
#include "tools/common/Outputs.h"

namespace artgen {

// What a model needs to know of a clip set it plays: the skeleton the clips are made
// for and the clip names, in the set's order.
struct ClipSetInfo {
  std::string skeleton;
  std::vector<std::string> names;
};
using ClipSetLookup = std::function<ClipSetInfo(const std::string& set, const std::string& where)>;

// Figures a model reports, for the build log and the tests.
struct ModelStats {
  std::string name;
  int meshes = 0;  // draw calls when everything is shown (sub-meshes count each)
  int triangles = 0;
};

std::vector<ModelStats> BuildModels(const std::string& text, const std::string& where, const std::string& folder,
                                    const ArtKit& kit, const ClipSetLookup& clips, content::Outputs& out);

}  // namespace artgen
