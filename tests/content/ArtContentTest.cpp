// The generated 3D content as the game uses it: templates that load, the clips the soldier
// code asks for, guns that point where the pose aims, pictures that show what the model is,
// and a busy run frame inside the draw-call budget.
#include <gtest/gtest.h>

#include <glm/gtx/vector_angle.hpp>

#include "app/RegisterAll.h"
#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"
#include "soldier/animation/AnimationPlayer.h"
#include "tools/artlook/ModelLook.h"

namespace {

using engine::testing::TestWorld;

// The main content root comes first and the extra ones follow in option order, so the template
// search covers the roots the test world was given.
std::vector<std::filesystem::path> Roots(TestWorld& w) {
  std::vector<std::filesystem::path> roots{w->options().contentRoot};
  for (auto& r : w->options().extraContentRoots) roots.push_back(r);
  return roots;
}

// Gives null when the template can't be loaded, which lets a test report the path instead of
// failing inside Instantiate.
engine::GameObject* Make(const std::string& path, const glm::vec3& at = glm::vec3(0)) {
  auto prefab = engine::Resources::Load<engine::Prefab>(path);
  if (!prefab) return nullptr;
  return engine::Instantiate(prefab, at, engine::Quaternion::identity());
}

// These are also the template names under Models/Soldiers/, so a new soldier is covered as soon as
// its name is added here.
const char* const kSoldiers[] = {"Falcon", "Osprey",   "Harrier", "Cassowary", "Scout",
                                 "Sniper", "Commando", "Raider",  "Rocket",    "Partner"};

// Every clip name the soldier's clip table, weapon sets and clip events ask for.
const char* const kSoldierClips[] = {"Take 001",        "Run_Forward",     "Run03",
                                     "Run_Backward",    "Run_Up01",        "Run_Up03",
                                     "Run_Up04",        "Fire01",          "Fire03",
                                     "Fire04",          "Idle01_Up",       "Idle03_Up",
                                     "Idle04_Up",       "Idle_Down",       "Fire01_IdleDown",
                                     "Fire03_IdleDown", "Fire04_IdleDown", "Squat_Down",
                                     "Jump01_1",        "Jump01_2",        "Jump01_3",
                                     "Jump01_4",        "Jump03_1",        "Jump03_2",
                                     "Jump03_3",        "Jump03_4",        "Jump03_5",
                                     "Jump04_1",        "Jump04_2",        "Jump04_3",
                                     "Death01",         "Death01_2",       "Death01_3",
                                     "Death01_4",       "Death03",         "Death03_2",
                                     "Death03_3",       "Death04",         "Death04_2",
                                     "Death04_3",       "Dithering01",     "Reload01",
                                     "Reload01_2",      "Reload03",        "Reload03_2",
                                     "Reload04",        "Reload04_2",      "Idle04",
                                     "Idle04_jump",     "Feiji_jump02",    "Feiji_jump03",
                                     "Roll01",          "Roll01_2",        "Roll03",
                                     "Roll04",          "Recede01",        "Hurt",
                                     "Hurt01",          "Attack_Foot01",   "Attack_Foot03",
                                     "Attack_Foot04",   "Fire04_1",        "Fire04_2",
                                     "Fire04_3",        "Fire01_Up",       "Fire01_Down",
                                     "Fire01_Up1",      "Fire01_Down1",    "Fire03_Up",
                                     "Fire03_Down",     "Fire03_Up1",      "Fire03_Down1",
                                     "Fire04_Up",       "Fire04_Down",     "Fire04_Up1",
                                     "Fire04_Down1"};

// Paths from the model's root down to the hand. Guns hang below the right hand, so the gun test
// appends the gun and its Muzzle to this path.
const char* kRightHand = "Bip01/Bip01 Spine/Bip01 Spine1/Bip01 R UpperArm/Bip01 R Forearm/Bip01 R Hand";
const char* kLeftHand = "Bip01/Bip01 Spine/Bip01 Spine1/Bip01 L UpperArm/Bip01 L Forearm/Bip01 L Hand";

class ArtContent : public ::testing::Test {
 protected:
  // Runs before the test body creates its TestWorld, so the types are registered before any
  // template is instantiated.
  void SetUp() override {
    RegisterAllTypes();
    // As at every level start: the first model of a name attaches the clip events anew.
    AnimationPlayer::NameMap.clear();
  }
};

}  // namespace

// Works in two halves whose order matters. The first wakes each soldier and checks its clips; the
// second looks at the shared clip resources and expects to find the events that this waking
// attached.
TEST_F(ArtContent, EverySoldierHasEveryClipTheSoldierCodeAsksForWithRoomForItsEvents) {
  TestWorld w;
  for (const char* name : kSoldiers) {
    SCOPED_TRACE(name);
    // Starts before the model is made, so that errors logged while it wakes are caught too, and is
    // fresh for each soldier.
    engine::LogCapture log;
    engine::GameObject* model = Make(std::string("Models/Soldiers/") + name);
    ASSERT_NE(model, nullptr);
    auto* anim = model->GetComponent<engine::Animation>();
    ASSERT_NE(anim, nullptr);
    for (const char* clip : kSoldierClips) {
      engine::AnimationState* state = anim->GetState(clip);
      ASSERT_NE(state, nullptr) << clip;
      // A non-null state isn't proof enough, since a missing clip can be answered with a fallback;
      // the name shows which clip really came back.
      EXPECT_EQ(state->name(), clip) << "its own clip, not the fallback";
      // Every event the clip carries (the ones the soldier code attached at waking among
      // them) lies inside the clip, where the engine can fire it.
      for (const auto& e : state->clip()->events())
        EXPECT_LE(e.time, state->clip()->length() + 1e-4f) << clip << " " << e.functionName;
    }
    // Matches a fragment of the message, so any error containing "has no" fails the soldier,
    // whatever it names.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "has no")) << "no clip or bone missing";
    engine::DestroyImmediate(model);
  }
  // The clip events the soldier code attaches, on the shared clips.
  auto clip = [](const char* name) {
    // Loads the clip by resource path, without a model. The soldiers above are already destroyed,
    // but the events sit on the shared clip and outlive them.
    return engine::Resources::Load<engine::AnimationClip>(std::string("Anim/Soldier/") + name);
  };
  auto has = [&](const char* name, const char* function) {
    for (const auto& e : clip(name)->events())
      if (e.functionName == function) return true;
    return false;
  };
  for (const char* roll : {"Roll01", "Roll03", "Roll04", "Jump03_5"}) {
    // Both events are needed: the first starts the dodge movement and the second ends it.
    EXPECT_TRUE(has(roll, "BeginDodgeMove") && has(roll, "DodgeStop")) << roll;
    EXPECT_GT(clip(roll)->length(), 0.4f) << roll << ": the roll stops moving 0.4 s in, before it ends";
  }
  for (const char* knife : {"Fire04_1", "Fire04_2", "Fire04_3"}) {
    EXPECT_TRUE(has(knife, "KnifeAction")) << knife;
    // As with the rolls, the clip has to outlast the time of its event, here 0.3 s, or the event
    // would lie beyond the end.
    EXPECT_GT(clip(knife)->length(), 0.3f) << knife;
  }
  EXPECT_TRUE(has("Jump01_1", "BeginJumpUp") && has("Jump01_1", "JumpMidUpAction"));
  // The event time is the length minus 0.05 s. A clip of 0.05 s or less would put it at zero or
  // below, which the upper-limit check in the first half would not notice.
  EXPECT_GT(clip("Jump01_1")->length(), 0.05f) << "the take-off event sits 0.05 s before the end";
  // The wrap mode is read from the shared clip itself, so this check needs no soldier.
  for (const char* loop : {"Run_Forward", "Run_Backward", "Idle_Down", "Idle01_Up", "Run_Up01", "Fire01_Up1"})
    EXPECT_EQ(clip(loop)->wrapMode(), engine::WrapMode::Loop) << loop;
}

// Poses each model at one moment of a clip and compares the muzzle's forward direction with the
// intended aim, then checks that the left hand reaches the gun. A failure can come from the clip,
// the skeleton or the way the gun is mounted.
TEST_F(ArtContent, GunsPointWhereThePoseAimsThem) {
  struct Case {
    const char* model;
    const char* gun;
    const char* clip;
    float u;
    float aimDegrees;  // up from level
  };
  const Case cases[] = {
      {"Falcon", "Gun1/Gun", "Idle01_Up", 0, 0},   {"Falcon", "Gun1/Gun", "Idle01_Up", 0.5f, 0},
      {"Falcon", "Gun1/Gun", "Fire01", 0, 0},      {"Falcon", "Gun1/Gun", "Run_Up01", 0.25f, 0},
      {"Falcon", "Gun1/Gun", "Fire01_Up1", 0, 88}, {"Falcon", "Gun1/Gun", "Fire01_Down1", 0, -88},
      {"Falcon", "Gun1/Gun", "Idle_Down", 0, -32}, {"Falcon", "Gun1/Gun", "Idle03_Up", 0, 0},
      {"Falcon", "Gun1/Gun", "Idle04_Up", 0, 0},   {"Osprey", "Gun1/Gun", "Idle01_Up", 0, 0},
      {"Scout", "Gun1/Gun", "Run_Up03", 0.5f, 0},  {"Rocket", "Gun1/Gun", "Fire03_Up1", 0, 88},
  };
  TestWorld w;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.model) + " " + c.clip);
    engine::GameObject* model = Make(std::string("Models/Soldiers/") + c.model);
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(artlook::PoseAt(*model, c.clip, c.u));
    // Found by its full path, so renaming or moving a bone, the gun or the Muzzle under it fails
    // here before any angle is measured.
    engine::Transform* muzzle = model->transform().Find(std::string(kRightHand) + "/" + c.gun + "/Muzzle");
    ASSERT_NE(muzzle, nullptr);
    const float a = glm::radians(c.aimDegrees);
    // The model stands unrotated, facing +z with y up, so the aim has no sideways part. Level
    // gives (0, 0, 1), and -32 degrees gives about (0, -0.53, 0.85).
    const glm::vec3 want(0, std::sin(a), std::cos(a));
    // The angle is taken in space, so a gun that swings sideways fails just as one with the wrong
    // pitch does.
    EXPECT_LT(glm::degrees(glm::angle(glm::normalize(muzzle->forward()), want)), 2.5f);
    engine::DestroyImmediate(model);
  }
  // Both hands on a long gun: the left hand at its fore grip.
  engine::GameObject* falcon = Make("Models/Soldiers/Falcon");
  artlook::PoseAt(*falcon, "Idle01_Up", 0);
  engine::Transform* right = falcon->transform().Find(kRightHand);
  engine::Transform* left = falcon->transform().Find(kLeftHand);
  // The offset is in the right hand's own space, 0.25 along its z axis, and is turned into a world
  // position. The grip therefore follows the right hand, and the left hand has to be within 0.01
  // units of it.
  const glm::vec3 foreGrip = right->TransformPoint(glm::vec3(-0.01f, -0.03f, 0.25f));
  EXPECT_LT(glm::length(left->position() - foreGrip), 0.01f);
}

namespace {

// One parameter of the suite: the templates whose path starts with prefix share the same limits
// and the same view.
struct Folder {
  const char* prefix;
  // Shares from 0 to 1. The lower limit catches models that hardly show, the upper one those that
  // fill their bounds like a block; an upper limit of 1.0 leaves that second check out in
  // practice.
  float minCoverage, maxCoverage;  // of the model's on-screen bounds
  float yaw;
};

class ArtPictures : public ::testing::TestWithParam<Folder> {
 protected:
  void SetUp() override { RegisterAllTypes(); }
};

}  // namespace

TEST_P(ArtPictures, EveryModelShowsAndFillsASaneShareOfItsBounds) {
  const Folder f = GetParam();
  engine::testing::TestWorldOptions o;
  o.graphics = engine::GraphicsMode::Offscreen;
  // Coverage is a share of the model's bounds and not a pixel count, so a small picture is enough
  // and keeps a whole folder quick to photograph.
  o.screenWidth = o.screenHeight = 48;
  TestWorld w(o);
  artlook::Stage stage(w.world());
  artlook::View view;
  view.yaw = f.yaw;
  // Effects are pictured a moment in, because many have nothing to show at their very start.
  if (std::string(f.prefix).starts_with("Effects/")) view.seconds = 0.1f;
  // Counts the matches, so that a mistyped prefix or an emptied folder fails instead of passing
  // without having checked anything.
  int seen = 0;
  for (const std::string& path : artlook::FindTemplates(Roots(w))) {
    if (!path.starts_with(f.prefix)) continue;
    ++seen;
    const artlook::Look look = stage.PhotographTemplate(path, view);
    // These are expectations and not assertions, so one run lists every bad model of the folder.
    EXPECT_FALSE(look.empty) << path;
    EXPECT_GT(look.draws, 0) << path;
    EXPECT_GE(look.coverage, f.minCoverage) << path << ": next to nothing on the picture";
    EXPECT_LE(look.coverage, f.maxCoverage) << path << ": fills its bounds like a box";
  }
  EXPECT_GT(seen, 0) << f.prefix;
}

TEST_P(ArtPictures, EveryTemplateLoadsAndBuildsWithoutAComplaint) {
  TestWorld w;
  int seen = 0;
  for (const std::string& path : artlook::FindTemplates(Roots(w))) {
    if (!path.starts_with(GetParam().prefix)) continue;
    ++seen;
    SCOPED_TRACE(path);
    // A new capture for each template, begun before it is built, so a message is reported under
    // the path that caused it.
    engine::LogCapture log;
    engine::GameObject* go = Make(path);
    ASSERT_NE(go, nullptr);
    // One frame, so that complaints from the first update count as well as those made while
    // building.
    w.Step();
    // Relies on the log levels being ordered by severity: anything below Warning passes, Warning
    // and above fail with their text.
    for (const auto& line : log.lines())
      EXPECT_LT(static_cast<int>(line.level), static_cast<int>(engine::LogLevel::Warning)) << line.text;
    engine::DestroyImmediate(go);
  }
  EXPECT_GT(seen, 0) << GetParam().prefix;
}

// Characters are much less than their box; props, guns and effects just have to show.
INSTANTIATE_TEST_SUITE_P(
    Folders, ArtPictures,
    ::testing::Values(Folder{"Models/Soldiers/", 0.15f, 0.7f, 90}, Folder{"Models/Robots/", 0.12f, 0.75f, 90},
                      Folder{"Models/Boss/", 0.15f, 0.75f, 90}, Folder{"Models/Helicopters/", 0.1f, 0.9f, 90},
                      Folder{"Models/Turret/", 0.1f, 1.0f, 90}, Folder{"Models/Buildings/", 0.3f, 1.0f, 0},
                      Folder{"Models/Scenery/", 0.02f, 1.0f, 0}, Folder{"Models/Pickups/", 0.1f, 1.0f, 0},
                      Folder{"Models/Projectiles/", 0.05f, 1.0f, 90}, Folder{"Models/Background/", 0.03f, 1.0f, 0},
                      Folder{"Prefabs/Weapon/", 0.04f, 1.0f, 90}, Folder{"Effects/", 0.005f, 1.0f, 0}),
    [](const ::testing::TestParamInfo<Folder>& param) {
      std::string s = param.param.prefix;
      // Test names may not contain slashes, so "Models/Soldiers/" becomes "ModelsSoldiers". The
      // names must also stay distinct once the slashes are gone.
      std::erase(s, '/');
      return s;
    });

TEST_F(ArtContent, ABusyRunFrameStaysInsideTheDrawAndTriangleBudget) {
  // The player, 30 infantry and 20 buildings under one camera, with the background: what
  // the art adds to a busy frame of the run (the HUD comes on top of it).
  TestWorld w;
  auto* cam = w.Create("Camera");
  // The camera stands 60 units in front of the row of soldiers and buildings at z = 0, with the
  // background 30 units behind them.
  cam->transform().SetPosition({0, 4, -60});
  cam->AddComponent<engine::Camera>()->fieldOfView = 60;
  Make("Models/Soldiers/Falcon", {0, 0, 0});
  const char* kinds[] = {"Scout", "Sniper", "Commando", "Raider", "Rocket"};
  // One unit apart, from x = -15 to x = 14, cycling through the five kinds so that each appears
  // six times.
  for (int i = 0; i < 30; ++i) Make(std::string("Models/Soldiers/") + kinds[i % 5], {-15.0f + i, 0, 0});
  // Twelve building models are numbered from 01. For i = 8 the name is Building09 with the added
  // zero, for i = 9 it is Building10, and from i = 12 they repeat from Building01.
  for (int i = 0; i < 20; ++i)
    Make("Models/Buildings/Building" + std::string(i % 12 < 9 ? "0" : "") + std::to_string(i % 12 + 1),
         {-60.0f + 6 * i, -2, 0});
  for (const char* layer : {"Sky", "Skyline", "Hills", "Fence"})
    Make(std::string("Models/Background/") + layer, {-40, 0, 30});
  // The draw list belongs to the last rendered frame, so a frame has to run before it is read.
  w.Step();
  const auto& draws = w->GetSystem<engine::RenderSystem>()->lastFrameDraws();
  size_t triangles = 0;
  // Each entry is one submesh of one renderer, so a shared mesh counts again for every object that
  // draws it. The index list holds three entries per triangle. A renderer without a mesh adds a
  // draw but no triangles.
  for (const auto& d : draws)
    if (const engine::Mesh* m = d.renderer->drawMesh()) triangles += m->GetTriangles(d.subMesh).size() / 3;
  // Recorded before the limits are checked, so the test report shows how close the frame is to the
  // budget even when it passes.
  RecordProperty("draws", static_cast<int>(draws.size()));
  RecordProperty("triangles", static_cast<int>(triangles));
  EXPECT_LE(draws.size(), 380u) << "leaves room for the HUD under about 400";
  EXPECT_LE(triangles, 100000u);
}
