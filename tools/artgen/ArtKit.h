#pragma once
// What every model and clip source may refer to, read from the kit folder
// (content/ArtKit): the palette, the skeletons and the part kits.
//   Palette.json          {"colors": {"olive": "#6B7A3A", ...}}
//   <Name>.skeleton.json  {"bones": [{"name": "Bip01", "at": [0, 1, 0]},
//                                    {"name": "Bip01 Pelvis", "parent": "Bip01", "at": [...]}, ...]}
//   <Any>.kit.json        {"kits": {"Helmet": [part, ...], ...}}
#include <filesystem>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/artgen/Geometry.h"
#include "tools/common/StrictJson.h"

namespace artgen {

struct Bone {
  std::string name;
  int parent = -1;             // index into the skeleton, -1 for a root bone
  glm::vec3 at{0};             // rest position in model space
  glm::quat rest{1, 0, 0, 0};  // rest turn relative to the parent ("rot"; mostly none)
  glm::mat4 world{1.0f};       // model space from the bone's space, at rest
  std::string path;            // child path from the model root: "Bip01/Bip01 Spine"
};

struct Skeleton {
  std::string name;
  std::vector<Bone> bones;  // parents before children
  int Find(const std::string& bone) const;
  glm::vec3 LocalRest(int bone) const;  // rest position in the parent bone's space
  // Whether `bone` is `ancestor` or lies below it.
  bool Within(int bone, int ancestor) const;
};

class ArtKit {
 public:
  // Reads every file of the folder; a bad file throws content::SourceError naming it.
  static ArtKit Load(const std::filesystem::path& folder);

  // "olive", "#6B7A3A", "#6B7A3A80", "olive*0.8" (a darker shade) or, with `vars`,
  // "$accent" (the model's own colour of that name). `where` names the value in errors.
  Rgba Color(const std::string& written, const std::map<std::string, std::string>& vars,
             const std::string& where) const;
  const Skeleton& GetSkeleton(const std::string& name, const std::string& where) const;
  // The part list of a kit, as written.
  const nlohmann::json& Kit(const std::string& name, const std::string& where) const;

  // A skeleton from its source text (also used for bones written in a model).
  static Skeleton ParseSkeleton(const nlohmann::json& bones, const std::string& name, const std::string& where);

 private:
  std::map<std::string, Rgba> palette_;
  std::map<std::string, Skeleton> skeletons_;
  std::map<std::string, nlohmann::json> kits_;
};

// The bone on the other side: " L " and " R " swap (the biped's names), as do the endings
// "_L" and "_R". A name with neither is its own mirror.
std::string MirrorName(const std::string& name);

// A value given once or as a list of them ("pose": "run_a" or ["run_a", "arms_low"]).
std::vector<content::Node> OneOrMore(content::Node& n);

// "#RRGGBB" or "#RRGGBBAA"; false when the text is not one.
bool ParseHex(const std::string& text, Rgba& out);

}  // namespace artgen
