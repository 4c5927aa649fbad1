/*
 * Turns the models of one source text into prefab and mesh files. BuildModels first resolves what
 * a model inherits, then gives each concrete model its own ModelBuilder, whose members hold the
 * state of that one build. Bones are read first because merges, parts, extras and points refer to
 * them by name; parts then gather into one mesh per bone, with -1 standing for the root. The bone
 * nodes are nested into a tree near the end, once components and points are known. Input is read
 * through Node, and the code after a call to Fail relies on it not returning.
 */
#include "tools/artgen/ModelSet.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <set>

#include "tools/common/StrictJson.h"

namespace artgen {

namespace {

using json = nlohmann::json;
using content::Node;
using content::SourceError;
using Vars = std::map<std::string, std::string>;

constexpr double kFar = 1e4;
constexpr int kMaxKitDepth = 8;  // a kit that uses itself stops here

glm::vec3 ReadVec3(const Node& n) {
  if (!n.IsArray() || n.value().size() != 3) n.Fail("expected [x, y, z]");
  glm::vec3 v;
  for (int i = 0; i < 3; ++i)
    v[i] = static_cast<float>(Node(n.value()[static_cast<size_t>(i)], n.path()).Number(-kFar, kFar));
  return v;
}

glm::vec2 ReadVec2(const Node& n) {
  if (!n.IsArray() || n.value().size() != 2) n.Fail("expected [a, b]");
  return {static_cast<float>(Node(n.value()[0], n.path()).Number(-kFar, kFar)),
          static_cast<float>(Node(n.value()[1], n.path()).Number(-kFar, kFar))};
}

// Euler angles [x, y, z], or a list of them turned one after the other (the first outermost),
// written as a quaternion: the way to undo an arm's pose for something held in the hand.
json ReadRotation(const Node& n) {
  // The first element decides: [[0, 90, 0], [10, 0, 0]] is a list of turns, [0, 90, 0] a single
  // one.
  if (n.IsArray() && !n.value().empty() && n.value()[0].is_array()) {
    glm::quat q(1, 0, 0, 0);
    // Each new turn is multiplied on the right, so the last one listed acts on a point first.
    for (size_t i = 0; i < n.value().size(); ++i) q = q * EulerDeg(ReadVec3(Node(n.value()[i], n.path())));
    q = glm::normalize(q);
    // Four numbers mean a quaternion in x, y, z, w order, while the single case below writes three
    // angles.
    return json::array({Round4(q.x), Round4(q.y), Round4(q.z), Round4(q.w)});
  }
  return Vec(ReadVec3(n));
}

glm::vec3 Vec3Or(Node& n, const std::string& key, glm::vec3 fallback) {
  auto v = n.Find(key);
  return v ? ReadVec3(*v) : fallback;
}

// A bone name becomes a file name here, so a slash in it must not open a folder: "L Arm/Hand"
// becomes "L_Arm_Hand".
std::string FileName(const std::string& frame) {
  std::string s = frame;
  for (char& c : s)
    if (c == ' ' || c == '/') c = '_';
  return s;
}

// The shapes are built along y; these quarter turns carry +y to +x or to +z, so a cone's tip and
// the second of its "radii" end up on the positive side.
std::vector<Tri> AlongAxis(std::vector<Tri> tris, const std::string& axis, const Node& where) {
  glm::mat4 r(1.0f);
  if (axis == "x")
    r = glm::rotate(glm::mat4(1.0f), glm::radians(-90.0f), glm::vec3(0, 0, 1));
  else if (axis == "z")
    r = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(1, 0, 0));
  else if (axis != "y")
    where.Fail("axis is \"x\", \"y\" or \"z\"");
  for (Tri& t : tris)
    for (auto& p : t.p) p = glm::vec3(r * glm::vec4(p, 1.0f));
  return tris;
}

// The geometry of one part, from its shape keys.
std::vector<Tri> ReadShape(Node& part) {
  const std::string shape = part.Get("shape").String();
  auto size3 = [&] {
    glm::vec3 s = ReadVec3(part.Get("size"));
    if (s.x <= 0 || s.y <= 0 || s.z <= 0) part.Get("size").Fail("sizes are above 0");
    return s;
  };
  auto positive = [&](const std::string& key, double fallback) {
    return static_cast<float>(part.Number(key, fallback, 1e-4, kFar));
  };
  if (shape == "box") return BoxShape(size3());
  if (shape == "bevel") {
    glm::vec3 s = size3();
    // Without a "bevel" key the cut is 15 % of the smallest side: 0.15 for a size of (1, 2, 4).
    const float b = static_cast<float>(part.Number("bevel", std::min({s.x, s.y, s.z}) * 0.15, 0, kFar));
    // "edges": "x", "y" or "z" cuts only the four edges along that axis: an eight-sided
    // prism, a third of the triangles of a box cut all round.
    const std::string edges = part.String("edges", "all");
    if (edges == "all") return BevelShape(s, b);
    if (edges != "x" && edges != "y" && edges != "z") part.Get("edges").Fail("edges is \"all\", \"x\", \"y\" or \"z\"");
    const int along = edges == "x" ? 0 : edges == "y" ? 1 : 2;
    // These axes have to match the plane handed to ExtrudeShape: along x the outline is (z, y),
    // along y it is (x, z), along z it is (x, y).
    const int u = along == 0 ? 2 : 0, v = along == 1 ? 2 : 1;  // the outline's two axes
    // The cut stays below half of each outline side, so the straight edge between two cuts keeps
    // some length.
    const float hu = s[u] * 0.5f, hv = s[v] * 0.5f, c = std::min({b, hu * 0.95f, hv * 0.95f});
    std::vector<glm::vec2> oct{{-hu + c, -hv}, {hu - c, -hv}, {hu, -hv + c}, {hu, hv - c},
                               {hu - c, hv},   {-hu + c, hv}, {-hu, hv - c}, {-hu, -hv + c}};
    return ExtrudeShape(oct, s[along], along == 0 ? "zy" : along == 1 ? "xz" : "xy");
  }
  if (shape == "cylinder" || shape == "cone") {
    float bottom = 0, top = 0;
    if (auto radii = part.Find("radii")) {
      glm::vec2 r = ReadVec2(*radii);
      if (r.x < 0 || r.y < 0 || r.x + r.y <= 0) radii->Fail("radii are 0 or above, not both 0");
      bottom = r.x, top = r.y;
    } else {
      bottom = positive("radius", 0.5);
      top = shape == "cone" ? 0.0f : bottom;
    }
    return AlongAxis(CylinderShape(bottom, top, positive("height", 1), part.Int("sides", 8, 3, 64)),
                     part.String("axis", "y"), part);
  }
  if (shape == "capsule")
    return AlongAxis(CapsuleShape(positive("radius", 0.5), positive("length", 2), part.Int("sides", 8, 3, 64),
                                  part.Int("rings", 2, 1, 16)),
                     part.String("axis", "y"), part);
  if (shape == "sphere") {
    glm::vec3 radii;
    if (auto r = part.Find("radii")) {
      radii = ReadVec3(*r);
      if (radii.x <= 0 || radii.y <= 0 || radii.z <= 0) r->Fail("radii are above 0");
    } else {
      radii = glm::vec3(positive("radius", 0.5));
    }
    return SphereShape(radii, part.Int("sides", 8, 3, 64), part.Int("rings", 5, 2, 32));
  }
  if (shape == "wedge") return WedgeShape(size3());
  if (shape == "extrude") {
    Node points = part.Get("points");
    std::vector<glm::vec2> outline;
    for (Node& p : points.Items()) outline.push_back(ReadVec2(p));
    const std::string plane = part.String("plane", "zy");
    if (plane != "zy" && plane != "xy" && plane != "xz") part.Get("plane").Fail("plane is \"zy\", \"xy\" or \"xz\"");
    auto tris = ExtrudeShape(outline, positive("depth", 0.1), plane);
    // ExtrudeShape reports a bad outline by an empty list; failing here keeps a part from
    // vanishing without a word.
    if (tris.empty()) points.Fail("the outline is not a simple polygon of 3 or more points");
    return tris;
  }
  if (shape == "quad") {
    glm::vec2 s = ReadVec2(part.Get("size"));
    if (s.x <= 0 || s.y <= 0) part.Get("size").Fail("sizes are above 0");
    const std::string facing = part.String("facing", "-z");
    static const std::set<std::string> kFacings{"-z", "+z", "+y", "-y", "+x", "-x"};
    // QuadShape treats an unknown text as -z, so a misspelt facing has to be caught here.
    if (!kFacings.count(facing)) part.Get("facing").Fail("facing is one of -z +z +y -y +x -x");
    return QuadShape(s, facing);
  }
  if (shape == "disc") return DiscShape(positive("radius", 0.5), part.Int("sides", 8, 3, 64));
  part.Get("shape").Fail("unknown shape '" + shape +
                         "' (box, bevel, cylinder, cone, capsule, sphere, wedge, extrude, quad, disc)");
}

// Offsets of the copies a "repeat" asks for: one object {"count", "step"} or a list of them
// (a grid). Without one, the part is made once.
std::vector<glm::vec3> Repeats(Node& owner) {
  // The starting zero offset is the part itself, so "count" is the total number along a step, not
  // the number of extra copies.
  std::vector<glm::vec3> offsets{glm::vec3(0)};
  auto rep = owner.Find("repeat");
  if (!rep) return offsets;
  for (Node& d : OneOrMore(*rep)) {
    const int count = d.Int("count", 1, 1, 256);
    const glm::vec3 step = ReadVec3(d.Get("step"));
    d.Done();
    std::vector<glm::vec3> next;
    // Each further entry copies what the ones before it made: count 3 along x and then count 2
    // along y give 6 offsets.
    for (const glm::vec3& o : offsets)
      for (int i = 0; i < count; ++i) next.push_back(o + step * static_cast<float>(i));
    offsets = std::move(next);
  }
  if (offsets.size() > 4096) rep->Fail("more than 4096 copies");
  return offsets;
}

// Holds the state of one model while it is built: Build adds to the members and does not reset
// them, so an instance serves one call. The kit and the clip lookup are held by reference and must
// outlive it.
class ModelBuilder {
 public:
  ModelBuilder(const ArtKit& kit, const std::string& folder, const ClipSetLookup& clips)
      : kit_(kit), folder_(folder), clips_(clips) {}

  // The order matters: bones and colours before parts, merges before parts because Emit looks them
  // up, extras before the renderers so that their components come first, and the nesting late
  // because it moves the nodes away.
  ModelStats Build(const std::string& name, Node& model, content::Outputs& out) {
    ModelStats stats;
    stats.name = name;
    ReadFrames(model);
    if (auto colors = model.Find("colors"))
      for (const std::string& key : colors->Keys()) vars_[key] = colors->Get(key).String();
    defaultMaterial_ = model.String("material", "Materials/Lit");
    skinned_ = model.String("renderer", "mesh") == "skinned";
    if (model.Has("renderer") && !skinned_ && model.String("renderer", "") != "mesh")
      model.Get("renderer").Fail("renderer is \"mesh\" or \"skinned\"");
    ReadMerges(model);
    if (auto parts = model.Find("parts")) AddParts(*parts, glm::vec3(0), vars_, 0);

    json root = json::object();
    root["name"] = model.String("name", name);
    if (auto layer = model.Find("layer"))
      root["layer"] = layer->IsString() ? json(layer->String()) : json(layer->Int(0, 31));
    if (auto tag = model.Find("tag")) root["tag"] = tag->String();
    json rootComponents = json::array();
    // A model with its own "bones", or with none, has no skeleton name, so its clips must be made
    // for "Self".
    if (auto clips = model.Find("clips"))
      rootComponents.push_back(AnimationComponent(*clips, skeletonName_.empty() ? "Self" : skeletonName_));
    if (auto comps = model.Find("components")) AppendRaw(*comps, rootComponents);

    std::vector<json> frameNodes(frames_.size());
    for (size_t i = 0; i < frames_.size(); ++i) {
      json node = json::object();
      node["name"] = frames_[i].name;
      node["position"] = Vec(LocalRest(static_cast<int>(i)));
      const glm::quat r = frames_[i].rest;
      // A rest turn is left out when it is close to none: a w of 0.99999 is about half a degree.
      // The absolute value is needed because q and -q are the same rotation.
      if (std::abs(r.w) < 0.99999f)
        node["rotation"] = json::array({Round4(r.x), Round4(r.y), Round4(r.z), Round4(r.w)});
      // Present from the start so that extras and renderers can push into it; it is removed again
      // below if it stays empty.
      node["components"] = json::array();
      frameNodes[i] = std::move(node);
    }
    if (auto extras = model.Find("extras")) ReadExtras(*extras, frameNodes);

    // Meshes, one per frame that carries parts.
    for (auto& [frame, mesh] : meshes_) {
      if (mesh.empty()) continue;
      const std::string meshName = FileName(frame < 0 ? name : frames_[static_cast<size_t>(frame)].name);
      const std::string resource = folder_ + "/" + name + "/" + meshName;
      out.Add(resource + ".mesh.json", mesh.ToJson().dump() + "\n");
      json& comps = frame < 0 ? rootComponents : frameNodes[static_cast<size_t>(frame)]["components"];
      // SlotOf hands out slots in the order of this list, so material i paints sub-mesh i.
      json materials = json(slotMaterials_[frame]);
      if (skinned_) {
        comps.push_back({{"type", "SkinnedMeshRenderer"}, {"fields", {{"mesh", resource}, {"materials", materials}}}});
      } else {
        comps.push_back({{"type", "MeshFilter"}, {"fields", {{"mesh", resource}}}});
        comps.push_back({{"type", "MeshRenderer"}, {"fields", {{"materials", materials}}}});
      }
      stats.meshes += mesh.slotCount();
      stats.triangles += mesh.triangleCount();
    }

    std::vector<json> frameChildren(frames_.size(), json::array());
    json rootChildren = json::array();
    if (auto points = model.Find("points")) ReadPoints(*points, frameChildren, rootChildren);
    // Children before parents are finished, from the last frame up.
    for (size_t i = frames_.size(); i-- > 0;) {
      // Bones must list parents before children. With body 0, arm 1 (parent 0) and hand 2 (parent
      // 1), the arm takes the finished hand, and then the body takes the arm; in the other order
      // the body would take an arm without its hand.
      json& node = frameNodes[i];
      json kids = json::array();
      for (size_t j = i + 1; j < frames_.size(); ++j)
        if (frames_[j].parent == static_cast<int>(i)) kids.push_back(std::move(frameNodes[j]));
      for (auto& p : frameChildren[i]) kids.push_back(std::move(p));
      if (node["components"].empty()) node.erase("components");
      if (!kids.empty()) node["children"] = std::move(kids);
    }
    json children = json::array();
    for (size_t i = 0; i < frames_.size(); ++i)
      if (frames_[i].parent < 0) children.push_back(std::move(frameNodes[i]));
    for (auto& p : rootChildren) children.push_back(std::move(p));
    if (!rootComponents.empty()) root["components"] = std::move(rootComponents);
    if (!children.empty()) root["children"] = std::move(children);
    model.Done();
    out.Add(folder_ + "/" + name + ".prefab.json", root.dump(1) + "\n");
    return stats;
  }

 private:
  // `at` is in model space, which is why LocalRest takes it through the parent's inverse; `world`
  // takes the bone's space to model space at rest.
  struct Frame {
    std::string name;
    int parent = -1;
    glm::vec3 at{0};
    glm::quat rest{1, 0, 0, 0};
    glm::mat4 world{1.0f};
  };

  const ArtKit& kit_;
  std::string folder_;
  const ClipSetLookup& clips_;
  std::vector<Frame> frames_;
  std::string skeletonName_;
  Vars vars_;
  std::string defaultMaterial_;
  bool skinned_ = false;
  // Keys and values are frame indices; parts of the key bone go into the mesh of the value bone.
  std::map<int, int> mergeInto_;
  // Keyed by frame, -1 for the root; the map is ordered, so the output order does not change
  // between runs.
  std::map<int, MeshData> meshes_;
  // The materials of each frame's mesh, where the position in the list is the slot number.
  std::map<int, std::vector<std::string>> slotMaterials_;

  // A child at (0, 1.5, 0) whose unturned parent sits at (0, 1, 0) gets (0, 0.5, 0).
  glm::vec3 LocalRest(int frame) const {
    const Frame& f = frames_[static_cast<size_t>(frame)];
    if (f.parent < 0) return f.at;
    return glm::vec3(glm::inverse(frames_[static_cast<size_t>(f.parent)].world) * glm::vec4(f.at, 1.0f));
  }

  // A model-space point in the space of a frame (-1: the root), at rest.
  glm::vec3 ToFrame(int frame, const glm::vec3& p) const {
    if (frame < 0) return p;
    return glm::vec3(glm::inverse(frames_[static_cast<size_t>(frame)].world) * glm::vec4(p, 1.0f));
  }

  int FindFrame(const std::string& name) const {
    for (size_t i = 0; i < frames_.size(); ++i)
      if (frames_[i].name == name) return static_cast<int>(i);
    return -1;
  }

  // -1 means no "bone" was given and the thing hangs on the root; an unknown name is an error and
  // does not fall back to the root.
  int FrameOf(Node& owner) {
    auto bone = owner.Find("bone");
    if (!bone) return -1;
    int f = FindFrame(bone->String());
    if (f < 0) bone->Fail("no bone '" + bone->String() + "' in this model");
    return f;
  }

  // A named skeleton comes from the kit, while "bones" are parsed from the model itself. With
  // neither there are no frames, and parts can hang on the root alone.
  void ReadFrames(Node& model) {
    const bool hasSkeleton = model.Has("skeleton"), hasBones = model.Has("bones");
    if (hasSkeleton && hasBones) model.Fail("give \"skeleton\" or \"bones\", not both");
    Skeleton s;
    if (hasSkeleton) {
      skeletonName_ = model.Get("skeleton").String();
      s = kit_.GetSkeleton(skeletonName_, model.path() + ".skeleton");
    } else if (hasBones) {
      Node bones = model.Get("bones");
      s = ArtKit::ParseSkeleton(bones.value(), "", bones.path());
    }
    for (const Bone& b : s.bones) frames_.push_back({b.name, b.parent, b.at, b.rest, b.world});
  }

  void ReadMerges(Node& model) {
    auto merge = model.Find("merge");
    if (!merge) return;
    for (const std::string& from : merge->Keys()) {
      Node to = merge->Get(from);
      int a = FindFrame(from), b = FindFrame(to.String());
      if (a < 0) to.Fail("no bone '" + from + "' to merge");
      if (b < 0) to.Fail("no bone '" + to.String() + "' to merge into");
      if (a == b) to.Fail("a bone merged into itself");
      mergeInto_[a] = b;
    }
    // Parts ride on the bone they are merged into: that bone must keep its own mesh.
    for (const std::string& from : merge->Keys()) {
      Node to = merge->Get(from);
      // This needs a second pass, because a later key may merge away a bone that was a target
      // earlier. Emit looks up one step, so hand into arm together with arm into body has to be
      // refused.
      if (mergeInto_.count(FindFrame(to.String()))) to.Fail("'" + to.String() + "' is merged into another bone itself");
    }
  }

  // Finds or adds the material. The number returned is used both as the sub-mesh slot and as the
  // place in the material list, so entries must not be reordered or removed.
  int SlotOf(int frame, const std::string& material) {
    auto& list = slotMaterials_[frame];
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i] == material) return static_cast<int>(i);
    list.push_back(material);
    return static_cast<int>(list.size()) - 1;
  }

  // `offset` is the sum of the positions of the kits around these parts, and `vars` the colours
  // they see. The model's own parts come in at depth 0; a kit calls this again one deeper, and
  // depth 9 fails.
  void AddParts(Node& list, const glm::vec3& offset, const Vars& vars, int depth) {
    if (depth > kMaxKitDepth) list.Fail("kits nest too deep (a kit that uses itself?)");
    for (Node& part : list.Items()) {
      if (part.Has("kit")) {
        const std::string kitName = part.Get("kit").String();
        // The kit starts with the caller's colours and "colors" overrides them on a copy, so the
        // next part sees the caller's own again.
        Vars inner = vars;
        if (auto colors = part.Find("colors"))
          for (const std::string& key : colors->Keys()) {
            std::string value = colors->Get(key).String();
            // "$name" hands the model's own colour of that name to the kit.
            if (value.starts_with("$")) {
              // Looked up in the caller's colours, not in `inner`, so the order of the keys does
              // not matter: {"a": "$b", "b": "$a"} swaps the two.
              auto it = vars.find(value.substr(1));
              if (it == vars.end()) colors->Get(key).Fail("no colour '" + value.substr(1) + "' to hand on");
              value = it->second;
            }
            inner[key] = value;
          }
        const glm::vec3 at = Vec3Or(part, "at", glm::vec3(0));
        for (const glm::vec3& r : Repeats(part)) {
          Node kitParts(kit_.Kit(kitName, part.path()), part.path() + " (kit " + kitName + ")");
          // Kits are moved but not turned: offset (1, 0, 0), "at" (0, 2, 0) and a copy at (0, 0,
          // 3) place the inner parts around (1, 2, 3).
          AddParts(kitParts, offset + at + r, inner, depth + 1);
        }
        part.Done();
        continue;
      }
      std::vector<Tri> tris = ReadShape(part);
      const glm::vec3 at = Vec3Or(part, "at", glm::vec3(0)) + offset;
      const glm::vec3 rot = Vec3Or(part, "rot", glm::vec3(0));
      const Rgba color = kit_.Color(part.String("color", "#FFFFFF"), vars, part.path() + ".color");
      int frame = FrameOf(part);
      const bool mirror = part.Bool("mirror", false);
      std::string material = defaultMaterial_;
      // "glow" replaces the default material, and an explicit "material" wins over both.
      if (part.Bool("glow", false)) material = "Materials/Glow";
      material = part.String("material", material);
      const std::string shape = part.value()["shape"].get<std::string>();
      const bool keepUv = part.Bool("uv", shape == "quad" || shape == "disc");
      const glm::mat4 rotation = glm::mat4_cast(EulerDeg(rot));
      for (const glm::vec3& r : Repeats(part)) {
        // The part turns around its own origin and is then moved, so repeat steps follow the
        // model's axes and not the part's.
        glm::mat4 place = glm::translate(glm::mat4(1.0f), at + r) * rotation;
        Emit(tris, place, color, frame, material, keepUv);
        if (mirror) {
          int other = frame;
          if (frame >= 0) {
            // The copy goes on the bone of the other side, so it moves with that one; a part
            // without a bone stays on the root.
            other = FindFrame(MirrorName(frames_[static_cast<size_t>(frame)].name));
            if (other < 0) part.Fail("no bone on the other side of '" + frames_[static_cast<size_t>(frame)].name + "'");
          }
          // Mirrors in model space after placing, so x = 0.3 becomes -0.3. The negative scale
          // makes MeshData::Add reverse the winding.
          Emit(tris, glm::scale(glm::mat4(1.0f), glm::vec3(-1, 1, 1)) * place, color, other, material, keepUv);
        }
      }
      part.Done();
    }
  }

  // `place` is in model space at rest; the mesh of a frame is in that frame's space.
  void Emit(const std::vector<Tri>& tris, const glm::mat4& place, const Rgba& color, int frame,
            const std::string& material, bool keepUv) {
    // The merge comes before the change of space, so the vertices end up in the space of the bone
    // that keeps the mesh.
    if (auto it = mergeInto_.find(frame); it != mergeInto_.end()) frame = it->second;
    const glm::mat4 toFrame = frame < 0 ? glm::mat4(1.0f) : glm::inverse(frames_[static_cast<size_t>(frame)].world);
    meshes_[frame].Add(tris, toFrame * place, color, SlotOf(frame, material), keepUv);
  }

  // Components are copied as written; the check here covers just the presence of "type".
  void AppendRaw(Node& list, json& into) {
    for (Node& c : list.Items()) {
      if (!c.IsObject() || !c.Has("type")) c.Fail("a component is an object with a \"type\"");
      into.push_back(c.value());
    }
  }

  // The clips of a set, played by the model root (made for the model's skeleton) or by a
  // bone or point (made for "Self", the skeleton of one object that clips move as a whole).
  json AnimationComponent(Node& clips, const std::string& skeleton) {
    const std::string set = clips.Get("set").String();
    ClipSetInfo info = clips_(set, clips.path() + ".set");
    if (info.skeleton != skeleton)
      clips.Get("set").Fail("the clips of '" + set + "' are made for skeleton '" + info.skeleton + "', not '" +
                            skeleton + "'");
    std::vector<std::string> names = info.names;
    if (auto only = clips.Find("only")) {
      names.clear();
      for (Node& n : only->Items()) {
        const std::string clip = n.String();
        if (std::find(info.names.begin(), info.names.end(), clip) == info.names.end())
          n.Fail("no clip '" + clip + "' in the set '" + set + "'");
        names.push_back(clip);
      }
    }
    if (names.empty()) clips.Fail("no clips to play");
    // Without "default" the clip is "Take 001" if it is among the chosen ones, else the first of
    // them, so the order in "only" can matter.
    std::string first = std::find(names.begin(), names.end(), "Take 001") != names.end() ? "Take 001" : names[0];
    const std::string def = clips.String("default", first);
    // Checked against the narrowed list, so a default that "only" left out is refused.
    if (std::find(names.begin(), names.end(), def) == names.end())
      clips.Get("default").Fail("the default clip '" + def + "' is not among the clips");
    json paths = json::array();
    for (auto& n : names) paths.push_back("Anim/" + set + "/" + n);
    json fields = {{"clip", "Anim/" + set + "/" + def},
                   {"clips", paths},
                   {"playAutomatically", clips.Bool("playAutomatically", false)}};
    if (auto wrap = clips.Find("wrapMode")) fields["wrapMode"] = wrap->String();
    clips.Done();
    return {{"type", "Animation"}, {"fields", fields}};
  }

  void ReadExtras(Node& extras, std::vector<json>& frameNodes) {
    for (const std::string& key : extras.Keys()) {
      Node extra = extras.Get(key);
      int f = FindFrame(key);
      if (f < 0) extra.Fail("no bone '" + key + "' in this model");
      json& node = frameNodes[static_cast<size_t>(f)];
      if (auto active = extra.Find("active")) node["active"] = active->Bool();
      if (auto clips = extra.Find("clips")) node["components"].push_back(AnimationComponent(*clips, "Self"));
      if (auto comps = extra.Find("components")) AppendRaw(*comps, node["components"]);
      extra.Done();
    }
  }

  // Points: named objects without parts (muzzles, seats, holders, templates in a hand).
  // A top-level point's "at" is in model space; a nested point's is local to its parent.
  json ReadPoint(Node& p, bool topLevel, int& frame) {
    json node = json::object();
    frame = topLevel ? FrameOf(p) : -1;
    if (!topLevel && p.Has("bone")) p.Get("bone").Fail("only top-level points hang on a bone");
    glm::vec3 at = Vec3Or(p, "at", glm::vec3(0));
    // The position alone is converted; "rot" and "scale" are written as given and so are relative
    // to the bone.
    if (topLevel) at = ToFrame(frame, at);
    if (auto tpl = p.Find("template")) node["template"] = tpl->String();
    const std::string name = p.String("name", "");
    if (name.empty() && !node.contains("template")) p.Fail("a point needs a \"name\" (or a \"template\")");
    if (!name.empty()) node["name"] = name;
    node["position"] = Vec(at);
    if (auto rot = p.Find("rot")) node["rotation"] = ReadRotation(*rot);
    if (auto scale = p.Find("scale")) node["scale"] = Vec(ReadVec3(*scale));
    if (auto active = p.Find("active")) node["active"] = active->Bool();
    if (auto layer = p.Find("layer"))
      node["layer"] = layer->IsString() ? json(layer->String()) : json(layer->Int(0, 31));
    if (auto tag = p.Find("tag")) node["tag"] = tag->String();
    json comps = json::array();
    if (auto clips = p.Find("clips")) comps.push_back(AnimationComponent(*clips, "Self"));
    if (auto c = p.Find("components")) AppendRaw(*c, comps);
    if (!comps.empty()) node["components"] = std::move(comps);
    json kids = json::array();
    if (auto nested = p.Find("points"))
      for (Node& child : nested->Items()) {
        int unused = -1;
        // Nested points stay inside this node, so the frame they report is not needed.
        kids.push_back(ReadPoint(child, false, unused));
      }
    if (!kids.empty()) node["children"] = std::move(kids);
    p.Done();
    return node;
  }

  void ReadPoints(Node& points, std::vector<json>& frameChildren, json& rootChildren) {
    for (Node& p : points.Items()) {
      int frame = -1;
      json node = ReadPoint(p, true, frame);
      if (frame < 0)
        rootChildren.push_back(std::move(node));
      else
        frameChildren[static_cast<size_t>(frame)].push_back(std::move(node));
    }
  }
};

// A model with "like" takes the keys of the model it names; its own keys win, except
// "parts", which are added after the other's, "points", which are added or take the place
// of the other's point of the same name, and "colors", "extras" and "merge", which are
// merged key by key.
json Resolve(const json& models, const std::string& name, const std::string& where, int depth) {
  // Counts the steps from one "like" to the next, since a circle would otherwise not end. A chain
  // of 8 steps still passes.
  if (depth > 8) throw SourceError(where + ": models \"like\" each other in a circle");
  const json& own = models.at(name);
  if (!own.is_object()) throw SourceError(where + "." + name + ": expected an object");
  if (!own.contains("like")) return own;
  if (!own["like"].is_string()) throw SourceError(where + "." + name + ".like: expected a text");
  const std::string base = own["like"].get<std::string>();
  if (!models.contains(base)) throw SourceError(where + "." + name + ".like: no model '" + base + "' in this file");
  // The base is resolved first, with its own "like" already applied, so the keys below are laid
  // over a finished model.
  json merged = Resolve(models, base, where, depth + 1);
  // Being a base is not inherited; a model is abstract only if its own keys say so.
  merged.erase("abstract");
  for (auto& [key, value] : own.items()) {
    if (key == "like") continue;
    if (key == "parts" && merged.contains(key) && merged[key].is_array() && value.is_array()) {
      for (auto& v : value) merged[key].push_back(v);
    } else if (key == "points" && merged.contains(key) && merged[key].is_array() && value.is_array()) {
      // A point of the same name takes the other's place.
      for (auto& v : value) {
        // Matching looks at top-level names. The new point takes the old one's place in the list
        // and replaces it whole, nested points included; points without a name are added.
        auto same = std::find_if(merged[key].begin(), merged[key].end(), [&](const json& p) {
          return p.is_object() && v.is_object() && p.contains("name") && v.contains("name") && p["name"] == v["name"];
        });
        if (same != merged[key].end())
          *same = v;
        else
          merged[key].push_back(v);
      }
    } else if ((key == "colors" || key == "extras" || key == "merge") && merged.contains(key) &&
               merged[key].is_object() && value.is_object()) {
      // This goes one level deep: an "extras" entry for a bone replaces the base's entry for that
      // bone as a whole.
      for (auto& [k, v] : value.items()) merged[key][k] = v;
    } else {
      merged[key] = value;
    }
  }
  return merged;
}

}  // namespace

// Inheritance is resolved on the raw JSON before a Node reads the model, so the builder sees no
// difference between own and inherited keys. Abstract models are resolved too, which checks their
// "like", but they write no files and add no stats.
std::vector<ModelStats> BuildModels(const std::string& text, const std::string& where, const std::string& folder,
                                    const ArtKit& kit, const ClipSetLookup& clips, content::Outputs& out) {
  const json doc = content::ParseSource(text, where);
  Node root(doc, where);
  Node models = root.Get("models");
  root.Done();
  std::vector<ModelStats> stats;
  for (const std::string& name : models.Keys()) {
    // The name becomes part of the output paths, so a slash would open a folder and a dot would
    // blur the file's ending.
    if (name.empty() || name.find('/') != std::string::npos || name.find('.') != std::string::npos)
      models.Fail("model '" + name + "': a model name is a plain file name");
    const json merged = Resolve(models.value(), name, models.path(), 0);
    Node model(merged, where + ": model '" + name + "'");
    if (model.Bool("abstract", false)) {
      // A base for others to be "like": only its keys are checked when they use it.
      for (const std::string& key : model.Keys()) model.Find(key);
      continue;
    }
    ModelBuilder builder(kit, folder, clips);
    stats.push_back(builder.Build(name, model, out));
  }
  return stats;
}

}  // namespace artgen
