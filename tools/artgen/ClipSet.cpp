/*
 * Turns a clip source (poses, holds and timed keys for one skeleton) into one animation file of
 * curves per clip. BuildClips sets up a ClipBuilder, reads the holds first because poses refer to
 * them, then merges each key's poses and lets the builder solve the arms onto the gun.
 * SolveTwoBone does the arm geometry. A first pass reads and checks every clip and notes which
 * bones are moved or scaled anywhere in the set; a second pass needs those notes to write the
 * curves.
 */
#include "tools/artgen/ClipSet.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/quaternion.hpp>
#include <map>
#include <optional>

#include "tools/common/StrictJson.h"

namespace artgen {

namespace {

using json = nlohmann::json;
using content::Node;
using content::SourceError;

// Counts both "with" references and "~" mirrors on the way down; circular references are caught by
// running past it.
constexpr int kMaxPoseDepth = 8;
// Keys are blended along the shorter arc: a bone that turns further than this between two
// keys would turn the other way round in the game.
constexpr float kMaxTurnDegrees = 175.0f;

glm::vec3 ReadVec3(const Node& n, double limit = 1e4) {
  if (!n.IsArray() || n.value().size() != 3) n.Fail("expected [x, y, z]");
  glm::vec3 v;
  // Each element is wrapped with the list's own path, so a bad number is reported under the whole
  // vector.
  for (int i = 0; i < 3; ++i)
    v[i] = static_cast<float>(Node(n.value()[static_cast<size_t>(i)], n.path()).Number(-limit, limit));
  return v;
}

// An empty part means "not set", which differs from a zero turn: Merge keeps the earlier value for
// it, and BuildClips may leave the curve out.
struct BoneValue {
  std::optional<glm::quat> rot;
  std::optional<glm::vec3> move;
  std::optional<glm::vec3> scale;
};

struct HoldUse {
  // Name of an entry in the builder's holds; ReadHoldUse checks it, so the lookup in SolveHold
  // finds it.
  std::string use;
  float aim = 0;        // degrees up from level, in model space
  glm::vec3 push{0};    // extra offset of the grip, in the chest's space
  bool support = true;  // the other hand on the gun
  // Replaces the hold's own support place for this pose only.
  std::optional<glm::vec3> supportAt;
};

// Bones are keyed by skeleton index. The hold stays a request until Resolve, so poses merged later
// can still change the spine or the hold itself.
struct Pose {
  std::map<int, BoneValue> bones;
  std::optional<HoldUse> hold;
};

struct Hold {
  int hand = -1;
  glm::vec3 grip{0};                 // the hand's place in the chest's space
  std::optional<glm::vec3> support;  // the other hand, in the gun's frame from the grip
  // The direction in which the elbow bends away from the line between shoulder and hand, in the
  // chest's space; the other arm uses it with x negated.
  glm::vec3 pole{0.7f, -1.0f, -0.5f};
};

// Reflects the turn in the plane x = 0: 30 degrees about x stay 30, while 30 about y or z become
// -30. This matches Mirror, which negates x in moves.
glm::quat MirrorRot(const glm::quat& q) { return glm::quat(q.w, q.x, -q.y, -q.z); }

// The key is written as time, x, y, z, w, although glm's constructor takes w first.
nlohmann::json QuatKey(float t, const glm::quat& q) {
  glm::quat n = glm::normalize(q);
  return json::array({Round4(t), Round4(n.x), Round4(n.y), Round4(n.z), Round4(n.w)});
}

// Resolves pose names and holds for one skeleton. It keeps references to the skeleton and the
// poses, so both must outlive it, and ReadHolds must run before a pose with a hold is parsed.
class ClipBuilder {
 public:
  ClipBuilder(const Skeleton& skeleton, const json& poses, const std::string& where)
      : sk_(skeleton), poses_(poses), where_(where) {}

  void ReadHolds(Node& holds) {
    for (const std::string& name : holds.Keys()) {
      Node h = holds.Get(name);
      Hold hold;
      const std::string hand = h.Get("hand").String();
      hold.hand = sk_.Find(hand);
      if (hold.hand < 0) h.Get("hand").Fail("no bone '" + hand + "'");
      // The returned chain is dropped; the call is made so that a hand without a full arm fails
      // here, at the hold, and not at a later key.
      Chain(hold.hand, h);  // checks the arm above the hand
      hold.grip = ReadVec3(h.Get("grip"));
      if (auto s = h.Find("support")) hold.support = ReadVec3(*s);
      if (auto p = h.Find("pole")) hold.pole = ReadVec3(*p);
      h.Done();
      holds_[name] = hold;
    }
  }

  // Named poses are parsed once and cached, mirrored ones under their "~" name too. References to
  // std::map entries survive later insertions, so a returned pose stays valid while others are
  // added. An entry is stored only once complete, so a circle never meets a cached half-built pose
  // and ends at the depth check.
  const Pose& GetPose(const std::string& ref, const Node& where, int depth) {
    if (depth > kMaxPoseDepth) where.Fail("poses use each other in a circle");
    if (auto it = cache_.find(ref); it != cache_.end()) return it->second;
    Pose pose;
    if (ref.starts_with("~")) {
      // "~run" first gets "run" and then mirrors it, so both end up in the cache.
      pose = Mirror(GetPose(ref.substr(1), where, depth + 1), where);
    } else {
      if (!poses_.contains(ref)) where.Fail("no pose '" + ref + "'");
      Node n(poses_[ref], where_ + ".poses." + ref);
      pose = ParsePose(n, depth);
    }
    return cache_[ref] = std::move(pose);
  }

  // An inline pose (a key's "set") or a named one: bones, "with" and "hold".
  Pose ParsePose(Node& n, int depth) {
    if (!n.IsObject()) n.Fail("a pose is an object of bones");
    Pose pose;
    // Inherited poses come first, in list order, so that later ones win over earlier ones and this
    // pose's own hold and bones win over them all.
    if (auto with = n.Find("with"))
      for (Node& r : OneOrMore(*with)) Merge(pose, GetPose(r.String(), r, depth + 1));
    if (auto hold = n.Find("hold")) pose.hold = ReadHoldUse(*hold);
    for (const std::string& key : n.Keys()) {
      if (key == "with" || key == "hold") continue;
      Node v = n.Get(key);
      int bone = sk_.Find(key);
      if (bone < 0) v.Fail("no bone '" + key + "' in skeleton '" + sk_.name + "'");
      BoneValue bv;
      if (v.IsArray()) {
        // A bare array is short for a turn alone, in degrees; up to three full turns are accepted
        // per axis.
        bv.rot = EulerDeg(ReadVec3(v, 1080));
      } else {
        if (auto r = v.Find("rot")) bv.rot = EulerDeg(ReadVec3(*r, 1080));
        if (auto m = v.Find("move")) bv.move = ReadVec3(*m, 100);
        if (auto sc = v.Find("scale")) bv.scale = ReadVec3(*sc, 100);
        v.Done();
        if (!bv.rot && !bv.move && !bv.scale) v.Fail("expected [x, y, z] or {\"rot\", \"move\", \"scale\"}");
      }
      // Replaces the bone's whole entry, unlike Merge: a move inherited through "with" is gone if
      // this pose writes only a turn for the bone.
      pose.bones[bone] = bv;
    }
    return pose;
  }

  // The key's pose with the hands solved onto the gun, bone by bone.
  std::map<int, BoneValue> Resolve(Pose pose, const Node& where) {
    // The pose is taken by value, so solving changes this key's copy and not a cached pose.
    if (pose.hold) SolveHold(pose, *pose.hold, where);
    return pose.bones;
  }

  // Later values win part by part: a turn merged over a move keeps both. A hold is replaced as a
  // whole, with its aim and push.
  static void Merge(Pose& into, const Pose& from) {
    for (auto& [bone, value] : from.bones) {
      BoneValue& v = into.bones[bone];
      if (value.rot) v.rot = value.rot;
      if (value.move) v.move = value.move;
      if (value.scale) v.scale = value.scale;
    }
    if (from.hold) into.hold = from.hold;
  }

 private:
  const Skeleton& sk_;
  const json& poses_;
  std::string where_;
  std::map<std::string, Pose> cache_;
  std::map<std::string, Hold> holds_;

  struct ArmChain {
    // Bone indices from the hand upwards; `space` is the bone above the upper arm, the chest in
    // whose space the arm is solved.
    int hand, lower, upper, space;
  };

  ArmChain Chain(int hand, const Node& where) const {
    ArmChain c{hand, -1, -1, -1};
    c.lower = sk_.bones[static_cast<size_t>(hand)].parent;
    if (c.lower >= 0) c.upper = sk_.bones[static_cast<size_t>(c.lower)].parent;
    if (c.upper >= 0) c.space = sk_.bones[static_cast<size_t>(c.upper)].parent;
    // Each step up is taken only if the one before found a bone, so this single test covers a
    // chain that breaks anywhere.
    if (c.space < 0) where.Fail("'" + sk_.bones[static_cast<size_t>(hand)].name + "' has no arm of two bones above it");
    return c;
  }

  HoldUse ReadHoldUse(Node& h) {
    HoldUse u;
    u.use = h.Get("use").String();
    if (!holds_.count(u.use)) h.Get("use").Fail("no hold '" + u.use + "'");
    u.aim = static_cast<float>(h.Number("aim", 0, -180, 180));
    if (auto p = h.Find("push")) u.push = ReadVec3(*p, 10);
    // `false` leaves the other arm as the pose has it; a vector gives a new place and keeps the
    // support on.
    if (auto s = h.Find("support")) {
      if (s->value().is_boolean())
        u.support = s->Bool();
      else
        u.supportAt = ReadVec3(*s, 10);
    }
    h.Done();
    return u;
  }

  Pose Mirror(const Pose& pose, const Node& where) const {
    Pose m;
    for (auto& [bone, value] : pose.bones) {
      // A bone without a side in its name is its own mirror, so its turn is reflected in place.
      int other = sk_.Find(MirrorName(sk_.bones[static_cast<size_t>(bone)].name));
      if (other < 0) where.Fail("no bone on the other side of '" + sk_.bones[static_cast<size_t>(bone)].name + "'");
      BoneValue v;
      if (value.rot) v.rot = MirrorRot(*value.rot);
      if (value.move) v.move = glm::vec3(-value.move->x, value.move->y, value.move->z);
      v.scale = value.scale;
      m.bones[other] = v;
    }
    // The hold is copied unmirrored: the gun stays in the hand the hold names.
    m.hold = pose.hold;
    return m;
  }

  glm::quat RotOf(const Pose& pose, int bone) const {
    auto it = pose.bones.find(bone);
    return it != pose.bones.end() && it->second.rot ? *it->second.rot : glm::quat(1, 0, 0, 0);
  }

  // The rotation of `bone` in model space under the pose.
  glm::quat ModelRot(const Pose& pose, int bone) const {
    glm::quat q(1, 0, 0, 0);
    // Walks from the bone to the root and multiplies each parent on the left, giving root * ... *
    // bone.
    for (int i = bone; i >= 0; i = sk_.bones[static_cast<size_t>(i)].parent) q = RotOf(pose, i) * q;
    return q;
  }

  void SolveArm(Pose& pose, const ArmChain& c, const glm::vec3& target, const glm::vec3& pole,
                const glm::quat& handRot) const {
    const glm::vec3 spaceAt = sk_.bones[static_cast<size_t>(c.space)].at;
    // Shoulder, elbow and hand at rest, measured from the chest bone; their differences give the
    // bone lengths and rest directions.
    const glm::vec3 s = sk_.bones[static_cast<size_t>(c.upper)].at - spaceAt;
    const glm::vec3 e = sk_.bones[static_cast<size_t>(c.lower)].at - spaceAt;
    const glm::vec3 h = sk_.bones[static_cast<size_t>(c.hand)].at - spaceAt;
    glm::quat upper, lower;
    SolveTwoBone(s, glm::normalize(e - s), glm::length(e - s), glm::normalize(h - e), glm::length(h - e), target, pole,
                 upper, lower);
    pose.bones[c.upper].rot = upper;
    pose.bones[c.lower].rot = lower;
    // Cancels the two arm turns, so that upper * lower * hand equals `handRot` and the hand lines
    // up with the gun however the arm bends.
    pose.bones[c.hand].rot = glm::inverse(upper * lower) * handRot;
  }

  void SolveHold(Pose& pose, const HoldUse& use, const Node& where) {
    const Hold& hold = holds_.at(use.use);
    const ArmChain right = Chain(hold.hand, where);
    // The gun's rotation in the chest's space, so that in model space it aims `aim` up.
    const glm::quat chest = ModelRot(pose, right.space);
    // chest * gun is then the aim turn alone, so a leaning spine does not tilt the gun.
    const glm::quat gun = glm::inverse(chest) * EulerDeg(glm::vec3(-use.aim, 0, 0));
    // Both shoulders turn the gun about the point between them.
    const glm::vec3 spaceAt = sk_.bones[static_cast<size_t>(right.space)].at;
    glm::vec3 pivot = sk_.bones[static_cast<size_t>(right.upper)].at - spaceAt;
    const int otherHand = sk_.Find(MirrorName(sk_.bones[static_cast<size_t>(hold.hand)].name));
    std::optional<ArmChain> left;
    // A hand whose name has no side mirrors to itself; then there is no second arm and the gun
    // turns about the one shoulder.
    if (otherHand >= 0 && otherHand != hold.hand) {
      left = Chain(otherHand, where);
      // `pivot` is already relative to the chest, so only the other shoulder needs `spaceAt` taken
      // off. Shoulders at x 0.2 and -0.2 give a pivot at x 0.
      pivot = (pivot + sk_.bones[static_cast<size_t>(left->upper)].at - spaceAt) * 0.5f;
    }
    // The push is added after the turn, so it runs along the chest's axes and not the gun's. With
    // no turn the grip is simply hold.grip + push.
    const glm::vec3 grip = pivot + gun * (hold.grip - pivot) + use.push;
    SolveArm(pose, right, grip, hold.pole, gun);
    const std::optional<glm::vec3>& support = use.supportAt ? use.supportAt : hold.support;
    if (left && use.support && support.has_value()) {
      // The support place is measured from the solved grip in the gun's frame, so the second hand
      // follows aim and push.
      const glm::vec3 target = grip + gun * support.value();
      SolveArm(pose, *left, target, glm::vec3(-hold.pole.x, hold.pole.y, hold.pole.z), gun);
    }
  }
};

}  // namespace

// Places the elbow by the law of cosines and returns the two turns that bring the rest directions
// there. `restUpper` and `restLower` must be unit vectors; `pole` may have any length. Lengths 3
// and 4 with a target 5 away give cosA = (9 + 25 - 16) / 30 = 0.6 and sinA = 0.8, so the elbow
// lies 1.8 along the line and 2.4 to the side, which leaves exactly 4 to the hand.
void SolveTwoBone(const glm::vec3& start, const glm::vec3& restUpper, float lengthUpper, const glm::vec3& restLower,
                  float lengthLower, const glm::vec3& target, const glm::vec3& pole, glm::quat& upper,
                  glm::quat& lower) {
  const float a = lengthUpper, b = lengthLower;
  glm::vec3 d = target - start;
  float dist = glm::length(d);
  // A target on the shoulder has no direction; straight down stands in, avoiding a division by
  // zero.
  const glm::vec3 dir = dist > 1e-6f ? d / dist : glm::vec3(0, -1, 0);
  // Out of reach: the arm stretches toward the target; too close: it folds as far as it can.
  dist = std::clamp(dist, std::abs(a - b) + 1e-4f, a + b - 1e-4f);
  // The clamped distance is at least 1e-4, so the divisor is not zero for an arm with length. The
  // outer clamp absorbs rounding that would make the root below negative.
  const float cosA = std::clamp((a * a + dist * dist - b * b) / (2 * a * dist), -1.0f, 1.0f);
  const float sinA = std::sqrt(std::max(0.0f, 1 - cosA * cosA));
  // Keeps only the part of the pole at right angles to the arm line. When the pole lies along that
  // line nothing is left, and a substitute is taken: the cross product with y, or the x axis when
  // the line is nearly vertical and that product would vanish too.
  glm::vec3 side = pole - glm::dot(pole, dir) * dir;
  if (glm::length(side) < 1e-5f)
    side = std::abs(dir.y) < 0.9f ? glm::cross(dir, glm::vec3(0, 1, 0)) : glm::vec3(1, 0, 0);
  side = glm::normalize(side);
  const glm::vec3 elbow = start + a * (cosA * dir + sinA * side);
  const glm::vec3 end = start + dir * dist;
  upper = glm::rotation(restUpper, glm::normalize(elbow - start));
  const glm::vec3 lowerNow = upper * restLower;
  const glm::quat turn = glm::rotation(lowerNow, glm::normalize(end - elbow));
  // `turn` is in the chest's space, but the lower bone turns within the upper one. This form makes
  // upper * lower equal turn * upper, which carries restLower onto the line from elbow to hand.
  lower = glm::inverse(upper) * turn * upper;
}

// Lists a set's skeleton and clip names without building anything; the clips themselves are not
// checked here.
ClipSetInfo ReadClipSetInfo(const std::string& text, const std::string& where) {
  const json doc = content::ParseSource(text, where);
  if (!doc.is_object() || !doc.contains("skeleton") || !doc["skeleton"].is_string() || !doc.contains("clips") ||
      !doc["clips"].is_object())
    throw SourceError(where + ": a clip source has a \"skeleton\" and an object of \"clips\"");
  ClipSetInfo info;
  info.skeleton = doc["skeleton"].get<std::string>();
  for (auto& [name, unused] : doc["clips"].items()) info.names.push_back(name);
  return info;
}

void BuildClips(const std::string& text, const std::string& where, const std::string& set, const ArtKit& kit,
                content::Outputs& out) {
  const json doc = content::ParseSource(text, where);
  Node root(doc, where);
  const Skeleton& sk = kit.GetSkeleton(root.Get("skeleton").String(), where + ".skeleton");
  const double frameRate = root.Number("frameRate", 30, 1, 240);
  const bool partial = root.Bool("partial", false);
  // Bones that something else turns in the game (a gun arm aimed by its weapon): keyed only
  // by the keys that set them.
  std::vector<bool> skip(sk.bones.size(), false);
  if (auto list = root.Find("skip"))
    for (Node& n : list->Items()) {
      const int bone = sk.Find(n.String());
      if (bone < 0) n.Fail("no bone '" + n.String() + "'");
      skip[static_cast<size_t>(bone)] = true;
    }
  int upperRoot = -1;
  if (auto u = root.Find("upperRoot")) {
    upperRoot = sk.Find(u->String());
    if (upperRoot < 0) u->Fail("no bone '" + u->String() + "'");
  }
  // Static because the builder keeps a reference to it when the source has no poses.
  static const json kEmpty = json::object();
  auto posesNode = root.Find("poses");
  ClipBuilder builder(sk, posesNode ? posesNode->value() : kEmpty, where);
  if (auto holds = root.Find("holds")) builder.ReadHolds(*holds);
  Node clips = root.Get("clips");
  root.Done();

  // A partial set keys only what its keys set (clips that move a whole object, which may
  // be placed and turned by the game); a skeleton's set keys every bone's turn in every
  // clip, so no clip leaves a bone in the pose of the one before.

  struct Key {
    // Seconds from the clip's start, also when the source gave a fraction "u".
    float t;
    std::map<int, BoneValue> bones;
  };
  struct Clip {
    std::string name, wrap;
    double length = 1;
    bool upper = false;
    std::vector<Key> keys;
    json events = json::array();
  };
  std::vector<Clip> built;
  // Marks bones that at least one clip of the set moves or scales; the writing pass reads them for
  // every clip.
  std::vector<bool> setMoves(sk.bones.size(), false), setScales(sk.bones.size(), false);

  for (const std::string& name : clips.Keys()) {
    // The name becomes part of the output path, where a slash would add a folder.
    if (name.empty() || name.find('/') != std::string::npos) clips.Fail("clip '" + name + "': not a file name");
    // "like": the keys of another clip of the set, its own keys winning.
    json merged = clips.value()[name];
    for (int depth = 0; merged.is_object() && merged.contains("like"); ++depth) {
      if (depth > 8) throw SourceError(where + ": clip '" + name + "'.like: clips are like each other in a circle");
      if (!merged["like"].is_string() || !clips.value().contains(merged["like"].get<std::string>()))
        throw SourceError(where + ": clip '" + name + "'.like: no such clip in this set");
      // Each round lays the clip over a copy of its base. The base's own "like" survives in the
      // copy and drives the next round. Values are replaced whole: a clip that writes "keys" takes
      // none of its base's keys.
      json base = clips.value()[merged["like"].get<std::string>()];
      for (auto& [k, v] : merged.items())
        if (k != "like") base[k] = v;
      merged = std::move(base);
    }
    Node clip(merged, where + ": clip '" + name + "'");
    Clip c;
    c.name = name;
    c.length = clip.Number("length", 1, 0.01, 600);
    c.wrap = clip.String("wrap", "Once");
    if (c.wrap != "Once" && c.wrap != "Loop" && c.wrap != "PingPong" && c.wrap != "ClampForever" && c.wrap != "Default")
      clip.Get("wrap").Fail("wrap is Once, Loop, PingPong, ClampForever or Default");
    c.upper = clip.Bool("upper", false);
    if (c.upper && upperRoot < 0) clip.Get("upper").Fail("the set names no \"upperRoot\"");

    Node keyList = clip.Get("keys");
    for (Node& k : keyList.Items()) {
      Key key;
      const bool hasT = k.Has("t"), hasU = k.Has("u");
      // Equal flags mean both or neither was given; either is an error.
      if (hasT == hasU) k.Fail("a key has a time \"t\" in seconds or \"u\" from 0 to 1");
      // With "u" at 0.25 in a clip of 2 seconds the key lies at 0.5 s.
      key.t = hasT ? static_cast<float>(k.Get("t").Number(0, c.length))
                   : static_cast<float>(k.Get("u").Number(0, 1) * c.length);
      if (!c.keys.empty() && key.t <= c.keys.back().t) k.Fail("keys are in time order, each later than the last");
      Pose pose;
      if (auto p = k.Find("pose"))
        for (Node& r : OneOrMore(*p)) ClipBuilder::Merge(pose, builder.GetPose(r.String(), r, 0));
      // Merged last, so what the key sets itself wins over its named poses.
      if (auto st = k.Find("set")) ClipBuilder::Merge(pose, builder.ParsePose(*st, 0));
      k.Done();
      // Holds are solved only after all merging, because the arms depend on the final turn of the
      // chest.
      key.bones = builder.Resolve(std::move(pose), k);
      c.keys.push_back(std::move(key));
    }
    if (c.keys.empty()) keyList.Fail("a clip has at least one key");
    // Turns between neighbouring keys must stay under half a turn, or the game blends the
    // other way round.
    for (size_t b = 0; b < sk.bones.size(); ++b)
      for (size_t i = 1; i < c.keys.size(); ++i) {
        auto rotAt = [&](size_t k) {
          auto it = c.keys[k].bones.find(static_cast<int>(b));
          // A key that does not set the bone counts as its rest turn, just as it is written out
          // below.
          return it != c.keys[k].bones.end() && it->second.rot ? *it->second.rot : glm::quat(1, 0, 0, 0);
        };
        // q and -q are the same turn, so abs gives the shorter angle, 0 to 180; min keeps rounding
        // from pushing acos out of its domain. From rest to 90 degrees the dot is cos 45 = 0.707,
        // giving 90; to 180 degrees it is 0, giving 180, which is refused.
        const float turn = glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(rotAt(i - 1), rotAt(i))))));
        if (turn > kMaxTurnDegrees)
          keyList.Fail("bone '" + sk.bones[b].name + "' turns " + std::to_string(static_cast<int>(turn)) +
                       " degrees between the keys at " + std::to_string(c.keys[i - 1].t) + " and " +
                       std::to_string(c.keys[i].t) + " s: add a key between them");
      }
    for (auto& key : c.keys)
      for (auto& [bone, v] : key.bones) {
        if (v.move) setMoves[static_cast<size_t>(bone)] = true;
        if (v.scale) setScales[static_cast<size_t>(bone)] = true;
      }

    if (auto ev = clip.Find("events"))
      for (Node& e : ev->Items()) {
        json event = json::object();
        event["time"] = Round4(e.Get("time").Number(0, c.length));
        event["function"] = e.Get("function").String();
        int args = 0;
        // The comma counts the argument along with storing it, for the check that at most one was
        // given.
        if (auto st = e.Find("string")) event["string"] = st->String(), ++args;
        if (auto f = e.Find("float")) event["float"] = f->Number(-1e9, 1e9), ++args;
        if (auto i = e.Find("int")) event["int"] = i->Int(-2147483647, 2147483647), ++args;
        if (args > 1) e.Fail("an event takes at most one of \"string\", \"float\" and \"int\"");
        e.Done();
        c.events.push_back(std::move(event));
      }
    clip.Done();
    built.push_back(std::move(c));
  }

  // Output starts only after every clip has passed its checks, so a faulty clip stops the set
  // before any file is added.
  for (const Clip& c : built) {
    json curves = json::array();
    for (size_t b = 0; b < sk.bones.size(); ++b) {
      const int bone = static_cast<int>(b);
      // An upper-body clip has no curves outside the branch under `upperRoot`, leaving those bones
      // to whatever else plays.
      if (c.upper && !sk.Within(bone, upperRoot)) continue;
      const bool all = !partial && !skip[b];
      // If one clip moves the pelvis, the others also get a position curve for it, holding it at
      // rest; otherwise the pelvis would stay where that clip left it.
      bool turns = all, moves = all && setMoves[b], scales = all && setScales[b];
      for (auto& key : c.keys)
        if (auto it = key.bones.find(bone); it != key.bones.end()) {
          // One key that sets a part is enough for a whole curve, even in a partial set or for a
          // skipped bone; the clip's other keys then hold rest values.
          turns = turns || it->second.rot.has_value();
          moves = moves || it->second.move.has_value();
          scales = scales || it->second.scale.has_value();
        }
      if (!turns && !moves && !scales) continue;
      json rot = json::array(), pos = json::array(), scl = json::array();
      glm::quat previous(1, 0, 0, 0);
      for (size_t i = 0; i < c.keys.size(); ++i) {
        auto it = c.keys[i].bones.find(bone);
        const bool here = it != c.keys[i].bones.end();
        // A pose turns a bone from its rest turn.
        glm::quat q = sk.bones[b].rest * (here && it->second.rot ? *it->second.rot : glm::quat(1, 0, 0, 0));
        // The same turn either way round: keep neighbouring keys on one side.
        if (i > 0 && glm::dot(previous, q) < 0) q = -q;
        // Stored after the possible flip, so each key is compared with the sign actually written
        // before it.
        previous = q;
        if (turns) rot.push_back(QuatKey(c.keys[i].t, q));
        if (moves) {
          // Positions are written as absolute values in the parent's space: a move is an offset
          // from rest, whereas a scale below replaces the default of 1.
          glm::vec3 p = sk.LocalRest(bone);
          if (here && it->second.move) p += *it->second.move;
          pos.push_back(json::array({Round4(c.keys[i].t), Round4(p.x), Round4(p.y), Round4(p.z)}));
        }
        if (scales) {
          glm::vec3 sc(1);
          if (here && it->second.scale) sc = *it->second.scale;
          scl.push_back(json::array({Round4(c.keys[i].t), Round4(sc.x), Round4(sc.y), Round4(sc.z)}));
        }
      }
      json curve = {{"path", sk.bones[b].path}};
      if (turns) curve["rotation"] = rot;
      if (moves) curve["position"] = pos;
      if (scales) curve["scale"] = scl;
      curves.push_back(std::move(curve));
    }
    json anim = {{"name", c.name},
                 {"length", Round4(c.length)},
                 {"frameRate", frameRate},
                 {"wrapMode", c.wrap},
                 {"curves", curves}};
    // The entry is left out entirely for a clip without events.
    if (!c.events.empty()) anim["events"] = c.events;
    out.Add("Anim/" + set + "/" + c.name + ".anim.json", anim.dump() + "\n");
  }
}

}  // namespace artgen
