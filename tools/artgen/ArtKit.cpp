/*
 * Reads the JSON files of an art kit folder into three maps (colours, skeletons, part kits) and
 * answers lookups in them, throwing a SourceError that names the place when something is missing.
 * Load sorts the files and picks a reader by file name; ParseSkeleton builds the bones in source
 * order, so a parent always has a smaller index than its children. The Skeleton methods rely on
 * that order, and Color resolves a written colour through the model's variables, hex text or the
 * palette.
 */
#include "tools/artgen/ArtKit.h"

#include <algorithm>
#include <cstdlib>
#include <glm/gtc/matrix_transform.hpp>

#include "tools/common/Outputs.h"
#include "tools/common/StrictJson.h"

namespace artgen {

using content::Node;
using content::SourceError;

// Returns the first exact match, or -1. ParseSkeleton uses that -1 both to detect repeated names
// and to reject unknown parents.
int Skeleton::Find(const std::string& bone) const {
  for (size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == bone) return static_cast<int>(i);
  return -1;
}

glm::vec3 Skeleton::LocalRest(int bone) const {
  const Bone& b = bones[static_cast<size_t>(bone)];
  if (b.parent < 0) return b.at;
  // Undoes the parent's rest transform: with an unturned parent at (0, 1, 0), a bone at (0, 1.5,
  // 0) gives (0, 0.5, 0). If the parent is turned, the result is along its turned axes.
  return glm::vec3(glm::inverse(bones[static_cast<size_t>(b.parent)].world) * glm::vec4(b.at, 1.0f));
}

bool Skeleton::Within(int bone, int ancestor) const {
  // The walk ends because each parent index is smaller than the bone's own, down to -1. A negative
  // `bone` gives false.
  for (int i = bone; i >= 0; i = bones[static_cast<size_t>(i)].parent)
    if (i == ancestor) return true;
  return false;
}

std::string MirrorName(const std::string& name) {
  std::string s = name;
  // Writing i + 2 < size avoids unsigned underflow on names shorter than two characters. Only the
  // first marker is swapped, and the ending is then left alone: "Bip01 L Hand" becomes "Bip01 R
  // Hand".
  for (size_t i = 0; i + 2 < s.size(); ++i)
    if (s[i] == ' ' && (s[i + 1] == 'L' || s[i + 1] == 'R') && s[i + 2] == ' ') {
      s[i + 1] = s[i + 1] == 'L' ? 'R' : 'L';
      return s;
    }
  if (s.size() >= 2 && s[s.size() - 2] == '_' && (s.back() == 'L' || s.back() == 'R'))
    s.back() = s.back() == 'L' ? 'R' : 'L';
  return s;
}

std::vector<Node> OneOrMore(Node& n) {
  if (n.IsArray()) return n.Items();
  std::vector<Node> one;
  // The single value keeps the node's path, so errors about it still point to where it was
  // written.
  one.emplace_back(n.value(), n.path());
  return one;
}

bool ParseHex(const std::string& text, Rgba& out) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  // Checked before strtol, which would also accept a sign or leading space. On failure `out` stays
  // untouched.
  if (!std::all_of(text.begin() + 1, text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
    return false;
  auto byte = [&](size_t at) {
    return static_cast<float>(std::strtol(text.substr(at, 2).c_str(), nullptr, 16)) / 255.0f;
  };
  out = {byte(1), byte(3), byte(5), text.size() == 9 ? byte(7) : 1.0f};
  return true;
}

Skeleton ArtKit::ParseSkeleton(const nlohmann::json& bones, const std::string& name, const std::string& where) {
  Node list(bones, where);
  Skeleton s;
  s.name = name;
  for (Node& entry : list.Items()) {
    Bone b;
    b.name = entry.Get("name").String();
    // A slash would be read as a level of the path, since paths join bone names with '/'.
    if (b.name.empty() || b.name.find('/') != std::string::npos) entry.Fail("a bone name is a plain, non-empty name");
    if (s.Find(b.name) >= 0) entry.Fail("bone '" + b.name + "' is named twice");
    Node at = entry.Get("at");
    auto xyz = at.Items();
    if (xyz.size() != 3) at.Fail("expected [x, y, z]");
    b.at = {xyz[0].Number(-1e4, 1e4), xyz[1].Number(-1e4, 1e4), xyz[2].Number(-1e4, 1e4)};
    if (auto parent = entry.Find("parent")) {
      // Only bones already stored can be found, so a bone cannot be its own parent and no circle
      // can form.
      b.parent = s.Find(parent->String());
      if (b.parent < 0) parent->Fail("no bone '" + parent->String() + "' before this one");
      // Below a bone that stands for the object itself the path is empty, so the child starts a
      // fresh path without a leading slash.
      const std::string& above = s.bones[static_cast<size_t>(b.parent)].path;
      b.path = above.empty() ? b.name : above + "/" + b.name;
    } else {
      b.path = b.name;
    }
    // "path": "" makes a bone stand for the animated object itself (clips that move,
    // turn or scale whatever plays them).
    if (auto path = entry.Find("path")) {
      if (!path->String().empty() || b.parent >= 0)
        path->Fail("only a root bone may be the object itself (\"path\": \"\")");
      b.path.clear();
    }
    if (auto rot = entry.Find("rot")) {
      auto e = rot->Items();
      if (e.size() != 3) rot->Fail("expected [x, y, z] in degrees");
      b.rest = EulerDeg({e[0].Number(-720, 720), e[1].Number(-720, 720), e[2].Number(-720, 720)});
    }
    entry.Done();
    const glm::mat4 parentWorld = b.parent < 0 ? glm::mat4(1.0f) : s.bones[static_cast<size_t>(b.parent)].world;
    // `at` is already in model space, so only the parent's turn is passed on, not its translation.
    // World matrices hold no scale, which lets quat_cast recover the turn.
    b.world = glm::translate(glm::mat4(1.0f), b.at) * glm::mat4_cast(glm::quat_cast(glm::mat3(parentWorld)) * b.rest);
    s.bones.push_back(std::move(b));
  }
  return s;
}

ArtKit ArtKit::Load(const std::filesystem::path& folder) {
  ArtKit kit;
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (auto& e : std::filesystem::directory_iterator(folder, ec))
    if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
  // When the folder cannot be opened the iterator is empty and the loop is skipped, so the error
  // is checked here.
  if (ec) throw SourceError(folder.string() + ": cannot read the art kit folder");
  // Directory order is unspecified; sorting makes the reading order, and so the first error
  // reported, the same on each run.
  std::sort(files.begin(), files.end());
  for (auto& file : files) {
    const std::string where = file.filename().string();
    std::string text;
    if (!content::ReadFile(file, text)) throw SourceError(where + ": cannot read");
    const nlohmann::json doc = content::ParseSource(text, where);
    Node root(doc, where);
    if (where == "Palette.json") {
      Node colors = root.Get("colors");
      for (const std::string& key : colors.Keys()) {
        Node c = colors.Get(key);
        Rgba rgba;
        if (!ParseHex(c.String(), rgba)) c.Fail("expected a colour \"#RRGGBB\"");
        kit.palette_[key] = rgba;
      }
    } else if (where.ends_with(".skeleton.json")) {
      std::string name = where.substr(0, where.size() - std::string(".skeleton.json").size());
      kit.skeletons_[name] = ParseSkeleton(root.Get("bones").value(), name, where + ".bones");
    } else if (where.ends_with(".kit.json")) {
      Node kits = root.Get("kits");
      for (const std::string& key : kits.Keys()) {
        // Kits from all files share one map, where a second entry would silently replace the
        // first.
        if (kit.kits_.count(key)) throw SourceError(where + ": kit '" + key + "' is also in another file");
        kit.kits_[key] = kits.Get(key).value();
      }
    } else {
      throw SourceError(where + ": not a palette, skeleton or kit file");
    }
    root.Done();
  }
  return kit;
}

Rgba ArtKit::Color(const std::string& written, const std::map<std::string, std::string>& vars,
                   const std::string& where) const {
  std::string name = written;
  float shade = 1.0f;
  if (auto star = written.find('*'); star != std::string::npos) {
    name = written.substr(0, star);
    char* end = nullptr;
    const std::string factor = written.substr(star + 1);
    shade = std::strtof(factor.c_str(), &end);
    // The negated range test also rejects NaN, and *end rejects trailing text such as "0.8x".
    if (factor.empty() || *end != '\0' || !(shade >= 0.0f && shade <= 4.0f))
      throw SourceError(where + ": the shade in '" + written + "' is not a number from 0 to 4");
  }
  Rgba c;
  if (name.starts_with("$")) {
    auto it = vars.find(name.substr(1));
    if (it == vars.end()) throw SourceError(where + ": no colour '" + name.substr(1) + "' in the model's \"colors\"");
    // The empty variable map stops a model's colour from naming another "$" colour, so this
    // recurses once at most. Shades multiply: "$accent*0.5" with accent "olive*0.5" gives a
    // quarter of olive.
    c = Color(it->second, {}, where);
  } else if (!ParseHex(name, c)) {
    auto it = palette_.find(name);
    if (it == palette_.end()) throw SourceError(where + ": '" + name + "' is neither a palette colour nor \"#RRGGBB\"");
    c = it->second;
  }
  // A factor above 1 brightens up to the cap: 0.5 x 4 gives 1. Alpha is not shaded.
  c.r = std::min(c.r * shade, 1.0f);
  c.g = std::min(c.g * shade, 1.0f);
  c.b = std::min(c.b * shade, 1.0f);
  return c;
}

const Skeleton& ArtKit::GetSkeleton(const std::string& name, const std::string& where) const {
  auto it = skeletons_.find(name);
  if (it == skeletons_.end()) throw SourceError(where + ": no skeleton '" + name + "' in the art kit");
  // The reference points into the kit's own map, so the ArtKit must outlive its use.
  return it->second;
}

const nlohmann::json& ArtKit::Kit(const std::string& name, const std::string& where) const {
  auto it = kits_.find(name);
  if (it == kits_.end()) throw SourceError(where + ": no kit '" + name + "' in the art kit");
  return it->second;
}

}  // namespace artgen
