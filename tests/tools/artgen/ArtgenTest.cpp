/*
 * Runs the model, clip and texture builders on small inline JSON sources, together with the art
 * kit loaded from the content folder, and tests the geometry helpers by calculation. The builders
 * put their results into a `content::Outputs` and report a bad source by throwing
 * `content::SourceError`, which the helpers here turn into a string to search. Further tests cover
 * the tool's stamp handling and repeatable output. The geometry tests recompute hand positions,
 * rotations and mesh edges instead of comparing stored data.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Math.h"
#include "engine/testing/TestWorld.h"
#include "tools/artgen/ArtKit.h"
#include "tools/artgen/ClipSet.h"
#include "tools/artgen/Geometry.h"
#include "tools/artgen/ModelSet.h"
#include "tools/artgen/TextureSet.h"
#include "tools/common/Outputs.h"
#include "tools/common/StrictJson.h"

namespace {

namespace fs = std::filesystem;

const artgen::ArtKit& Kit() {
  // Loaded on the first call and shared by the tests after that; it is const, so no test can
  // change it for another.
  static const artgen::ArtKit kit = artgen::ArtKit::Load(engine::testing::TestWorld::ContentDir() / "ArtKit");
  return kit;
}

// A small replacement for the clip-set lookup that the model builder calls. It knows one set for
// the skeleton 'Self' and one for 'Biped', enough to provoke a mismatch, and refuses other names
// with the error type the builders use.
artgen::ClipSetInfo NoClips(const std::string& set, const std::string& where) {
  if (set == "Self") return {"Self", {"Spin"}};
  if (set == "Walk") return {"Biped", {"Take 001", "Walk"}};
  throw content::SourceError(where + ": no clip set '" + set + "'");
}

// The error a source fails with, or "" when it builds.
template <class Build>
std::string ErrorOf(Build build) {
  // Callers want only the error text, so the output root need not exist.
  content::Outputs out("/nonexistent");
  try {
    // Only a `SourceError` counts as a refusal. Another exception type leaves this helper and
    // fails the test.
    build(out);
  } catch (const content::SourceError& e) {
    return e.what();
  }
  return "";
}

std::string ModelError(const std::string& text) {
  return ErrorOf([&](content::Outputs& out) {
    // The label "Test.models.json" is what the expected messages begin with.
    artgen::BuildModels(text, "Test.models.json", "Models/Test", Kit(), NoClips, out);
  });
}
std::string ClipError(const std::string& text) {
  return ErrorOf([&](content::Outputs& out) { artgen::BuildClips(text, "Test.clips.json", "Test", Kit(), out); });
}
std::string TextureError(const std::string& text) {
  return ErrorOf(
      [&](content::Outputs& out) { artgen::BuildTextures(text, "Test.paint.json", "Textures/Test", Kit(), out); });
}

// Wraps a body as the single model 'Crate', the name the expected messages refer to.
std::string Model(const std::string& body) { return R"({"models": {"Crate": )" + body + "}}"; }

// The arm goes from 0 to -90 to -170 degrees, which makes turns of 90 and 80. The 180-degree turn
// refused in the clip cases has two equally short ways round, so its direction would be undecided.
const char* kGoodClips = R"({"skeleton": "Biped", "clips": {
  "Lift": {"length": 1, "keys": [{"t": 0, "set": {"Bip01 R UpperArm": [0, 0, 0]}},
                                 {"t": 0.5, "set": {"Bip01 R UpperArm": [-90, 0, 0]}},
                                 {"t": 1, "set": {"Bip01 R UpperArm": [-170, 0, 0]}}]}}})";

}  // namespace

TEST(ArtSources, ABadSourceFailsNamingTheFileTheEntryAndTheValue) {
  struct Case {
    std::string error;  // what the message must hold
    std::string source;
  };
  // Some cases need a second look. The merge case sends Head to Neck while Neck itself goes to
  // Spine1, so chains are refused. A colour starting with "$" is looked up in the model's own
  // "colors" rather than the palette. A model that names no skeleton counts as 'Self', which is
  // why the Biped set 'Walk' does not fit it. The extrude points lie on one line and enclose no
  // area.
  const Case models[] = {
      {"Test.models.json: model 'Crate'.parts[0].shape: unknown shape 'cube'",
       Model(R"({"parts": [{"shape": "cube", "size": [1, 1, 1]}]})")},
      {"model 'Crate'.parts[0]: unknown key 'colour'",
       Model(R"({"parts": [{"shape": "box", "size": [1, 1, 1], "colour": "olive"}]})")},
      {"model 'Crate'.parts[0].color: 'bluish' is neither a palette colour nor \"#RRGGBB\"",
       Model(R"({"parts": [{"shape": "box", "size": [1, 1, 1], "color": "bluish"}]})")},
      {"model 'Crate'.parts[0].size: sizes are above 0", Model(R"({"parts": [{"shape": "box", "size": [1, 0, 1]}]})")},
      {"model 'Crate'.parts[0].bone: no bone 'Bip01 Tail' in this model",
       Model(R"({"skeleton": "Biped", "parts": [{"shape": "box", "size": [1, 1, 1], "bone": "Bip01 Tail"}]})")},
      {"model 'Crate'.parts[0].color: no colour 'accent' in the model's \"colors\"",
       Model(R"({"parts": [{"shape": "box", "size": [1, 1, 1], "color": "$accent"}]})")},
      {"model 'Crate'.merge.Bip01 Head: 'Bip01 Neck' is merged into another bone itself",
       Model(R"({"skeleton": "Biped", "merge": {"Bip01 Head": "Bip01 Neck", "Bip01 Neck": "Bip01 Spine1"}})")},
      {"model 'Crate'.parts[0]: no kit 'Nothing' in the art kit", Model(R"({"parts": [{"kit": "Nothing"}]})")},
      {"model 'Crate'.clips.set: the clips of 'Walk' are made for skeleton 'Biped', not 'Self'",
       Model(R"({"clips": {"set": "Walk"}})")},
      {"model 'Crate'.parts[0].points: the outline is not a simple polygon",
       Model(R"({"parts": [{"shape": "extrude", "points": [[0, 0], [1, 1], [2, 2]]}]})")},
      {"Test.models.json: not valid JSON", R"({"models": {"Crate": {"parts": [}}})"},
  };
  for (const Case& c : models) EXPECT_NE(ModelError(c.source).find(c.error), std::string::npos) << ModelError(c.source);

  // In the half-turn case the key at 0 does not mention the arm, yet the turn to 180 degrees is
  // still measured from it. The event case places an event at 0.6 s in a clip 0.5 s long.
  const Case clips[] = {
      {"clip 'Walk'.keys[1]: keys are in time order",
       R"({"skeleton": "Biped", "clips": {"Walk": {"keys": [{"t": 0.5}, {"t": 0.2}]}}})"},
      {"clip 'Walk'.keys: bone 'Bip01 R UpperArm' turns 180 degrees between the keys at 0.000000 and 1.000000 s",
       R"({"skeleton": "Biped", "clips": {"Walk": {"keys": [{"t": 0}, {"t": 1, "set": {"Bip01 R UpperArm": [180, 0, 0]}}]}}})"},
      {"clip 'Walk'.events[0].time: expected a number from 0 to 0.5",
       R"({"skeleton": "Biped", "clips": {"Walk": {"length": 0.5, "keys": [{"t": 0}], "events": [{"time": 0.6, "function": "Step"}]}}})"},
      {"clip 'Walk'.keys[0].pose: no pose 'strut'",
       R"({"skeleton": "Biped", "clips": {"Walk": {"keys": [{"t": 0, "pose": "strut"}]}}})"},
      {"clip 'Walk'.keys[0].set.Tail: no bone 'Tail' in skeleton 'Biped'",
       R"({"skeleton": "Biped", "clips": {"Walk": {"keys": [{"t": 0, "set": {"Tail": [1, 2, 3]}}]}}})"},
      {"clip 'Walk'.wrap: wrap is Once, Loop, PingPong, ClampForever or Default",
       R"({"skeleton": "Biped", "clips": {"Walk": {"wrap": "Forever", "keys": [{"t": 0}]}}})"},
      {"Test.clips.json.skeleton: no skeleton 'Quadruped'", R"({"skeleton": "Quadruped", "clips": {}})"},
  };
  for (const Case& c : clips) EXPECT_NE(ClipError(c.source).find(c.error), std::string::npos) << ClipError(c.source);
  // The counterpart to the refusals: a large turn passes when its keys divide it.
  EXPECT_EQ(ClipError(kGoodClips), "") << "a turn of 170 degrees in two keys of 90 and 80 is fine";

  EXPECT_NE(TextureError(R"({"textures": {"Puff": {"size": 8, "layers": [{"kind": "cloud"}]}}})").find("texture"),
            std::string::npos);
  EXPECT_NE(TextureError(R"({"textures": {"Puff": {"size": 8, "layers": [{"kind": "cloud"}]}}})")
                .find("Test.paint.json.textures.Puff.layers[0].kind: unknown kind 'cloud'"),
            std::string::npos);
  // A zero size is refused even though there are no layers to paint.
  EXPECT_NE(TextureError(R"({"textures": {"Puff": {"size": 0, "layers": []}}})").find("Puff.size"), std::string::npos);
}

TEST(ArtSources, AFailedSourceLeavesNoStampSoTheBuildTriesAgain) {
  const fs::path dir = fs::temp_directory_path() / "artgen-stamp-test";
  // Clears what an interrupted earlier run may have left, since the folder name is fixed.
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path source = dir / "Bad.models.json", stamp = dir / "Bad.stamp";
  // The temporary stream closes at the end of the statement, so the source is fully on disk before
  // the tool reads it.
  std::ofstream(source) << Model(R"({"parts": [{"shape": "cube"}]})");
  // The stamp exists beforehand, as after an earlier successful build, so its absence later shows
  // that the tool removed it.
  std::ofstream(stamp) << "";
  const int status = content::RunTool(source, dir / "out", stamp,
                                      [&](const std::string& text, const std::string& where, content::Outputs& out) {
                                        artgen::BuildModels(text, where, "Models/Test", Kit(), NoClips, out);
                                      });
  // The builder's exception has to come out of `RunTool` as a non-zero status, not escape into the
  // caller.
  EXPECT_NE(status, 0);
  EXPECT_FALSE(fs::exists(stamp));
  // The failed build must not even create the output folder, so no partial results are left
  // behind.
  EXPECT_FALSE(fs::exists(dir / "out"));
  fs::remove_all(dir);
}

TEST(ArtSources, TheSameSourcesBuildTheSameBytes) {
  // Mixes a kit with recoloured slots, a colour passed on through "$a", a palette name and a hex
  // colour, so that several builder paths take part in the comparison.
  const std::string text = Model(R"({"skeleton": "Biped", "colors": {"a": "olive"},
      "parts": [{"kit": "Legs", "colors": {"pants": "$a", "belt": "black", "gear": "khaki", "boot": "boot"}},
                {"shape": "sphere", "radius": 0.3, "at": [0, 1.8, 0], "bone": "Bip01 Head", "color": "#FF0000"}]})");
  // Two separate collections with the same root, so a difference can only come from the builds
  // themselves.
  content::Outputs a("/x"), b("/x");
  artgen::BuildModels(text, "T.models.json", "Models/T", Kit(), NoClips, a);
  artgen::BuildModels(text, "T.models.json", "Models/T", Kit(), NoClips, b);
  EXPECT_EQ(a.files(), b.files());
  EXPECT_TRUE(a.Has("Models/T/Crate.prefab.json"));
  // Spaces in a bone's name become underscores in the file name: "Bip01 Head" gives "Bip01_Head".
  EXPECT_TRUE(a.Has("Models/T/Crate/Bip01_Head.mesh.json")) << "one mesh per bone that carries parts";
  EXPECT_TRUE(a.Has("Models/T/Crate/Bip01_L_Thigh.mesh.json")) << "mirrored parts land on the bone of the other side";
}

TEST(ArtGeometry, TheArmSolverPutsTheHandOnTheTargetOrAsCloseAsItReaches) {
  // Both bones point straight down before they are turned, which is the direction the solver is
  // given for each.
  const glm::vec3 shoulder(0.3f, 0.25f, 0), down(0, -1, 0);
  struct Case {
    glm::vec3 target;
    bool reachable;
  };
  // The bones are 0.32 and 0.31 long, so the arm reaches 0.63. The first three targets are about
  // 0.39, 0.52 and 0.55 from the shoulder; the last is 2 away.
  const Case cases[] = {{{0.1f, 0.1f, 0.3f}, true},
                        {{0.12f, 0.2f, 0.48f}, true},
                        {{0.3f, -0.3f, 0.05f}, true},
                        {{0.3f, 0.25f, 2.0f}, false}};
  for (const Case& c : cases) {
    glm::quat upper, lower;
    artgen::SolveTwoBone(shoulder, down, 0.32f, down, 0.31f, c.target, glm::vec3(0.7f, -1, -0.5f), upper, lower);
    const glm::vec3 elbow = shoulder + upper * (down * 0.32f);
    // The lower rotation is relative to the upper one, so the forearm takes both, parent first.
    // Swapping the factors would place the hand wrongly.
    const glm::vec3 hand = elbow + upper * lower * (down * 0.31f);
    if (c.reachable) {
      EXPECT_LT(glm::length(hand - c.target), 1e-3f) << c.target.z;
      // The pole vector has a positive x, so the elbow may not swing far to the negative side.
      EXPECT_GT(elbow.x, shoulder.x - 0.2f) << "the elbow bends out to the pole's side";
    } else {
      // Out of reach, the arm is straight and its length is the sum 0.32 + 0.31 = 0.63.
      EXPECT_NEAR(glm::length(hand - shoulder), 0.63f, 1e-3f) << "stretched out";
      // A cosine above 0.999 keeps the arm within about 2.6 degrees of the line to the target.
      EXPECT_GT(glm::dot(glm::normalize(hand - shoulder), glm::normalize(c.target - shoulder)), 0.999f);
    }
  }
}

TEST(ArtGeometry, EulerAnglesMeanWhatTheyMeanInTheEngine) {
  // The single-axis turns check axes and signs, while the mixed ones also fail if the axes are
  // applied in a different order.
  for (glm::vec3 e : {glm::vec3(30, 0, 0), glm::vec3(0, 90, 0), glm::vec3(10, 20, 30), glm::vec3(-72, 5, 84)}) {
    const glm::quat a = artgen::EulerDeg(e), b = engine::Quaternion::Euler(e);
    // A quaternion and its negative describe the same rotation, so the sign of the dot product is
    // dropped; 1 means equal.
    EXPECT_GT(std::abs(glm::dot(a, b)), 0.99999f) << e.x << " " << e.y << " " << e.z;
  }
}

TEST(ArtGeometry, ShapesAreClosedAndFaceOutward) {
  // Every edge of a closed shape is shared by exactly two faces, and the faces of a convex
  // shape look away from its centre (what the flat shading's normals come from).
  const std::vector<std::pair<const char*, std::vector<artgen::Tri>>> shapes = {
      {"box", artgen::BoxShape({1, 2, 3})},
      {"bevel", artgen::BevelShape({1, 1, 1}, 0.2f)},
      {"cylinder", artgen::CylinderShape(0.5f, 0.5f, 1, 8)},
      {"cone", artgen::CylinderShape(0.5f, 0, 1, 6)},
      {"capsule", artgen::CapsuleShape(0.3f, 1.2f, 8, 2)},
      {"sphere", artgen::SphereShape({0.5f, 0.4f, 0.6f}, 8, 5)},
      {"wedge", artgen::WedgeShape({1, 1, 1})},
  };
  for (const auto& [name, tris] : shapes) {
    // Counts how many triangles use each edge, identified by its two end points.
    std::map<std::pair<std::array<long, 3>, std::array<long, 3>>, int> edges;
    auto key = [](glm::vec3 p) {
      // Rounding to steps of 0.0001 lets corners that were computed separately match despite float
      // noise: 0.5 becomes 5000.
      return std::array<long, 3>{std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4)};
    };
    glm::vec3 centre(0);
    for (const auto& t : tris) centre += (t.p[0] + t.p[1] + t.p[2]) / 3.0f;
    // The mean of the triangle centres lies inside a convex shape, which is all the outward test
    // needs.
    centre /= static_cast<float>(tris.size());
    for (const auto& t : tris) {
      for (int k = 0; k < 3; ++k) {
        auto a = key(t.p[k]), b = key(t.p[(k + 1) % 3]);
        // The smaller end point goes first, so neighbours that walk a shared edge in opposite
        // directions count towards the same entry.
        ++edges[a < b ? std::make_pair(a, b) : std::make_pair(b, a)];
      }
      // The winding order of the corners sets the direction of this normal, so a flipped triangle
      // points inward.
      const glm::vec3 n = glm::cross(t.p[1] - t.p[0], t.p[2] - t.p[0]);
      // The small negative tolerance absorbs rounding in the product.
      EXPECT_GE(glm::dot(n, (t.p[0] + t.p[1] + t.p[2]) / 3.0f - centre), -1e-6f) << name;
    }
    // A count of 1 means a hole beside that edge; 3 or more means overlapping or repeated
    // triangles.
    for (const auto& [edge, count] : edges) EXPECT_EQ(count, 2) << name << ": an open or doubled edge";
  }
}
