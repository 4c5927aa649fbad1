// What the frame's passes ask of every object is worked out once and kept until something
// changes: whether an object is active with all its ancestors, where it is in the world,
// which cameras there are, which renderers were drawn. Each answer must follow every
// change, asked in between or not.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <glm/gtc/matrix_access.hpp>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "tests/engine/render/RenderTestScene.h"

namespace {

using engine::GameObject;

// Root > Mid > Leaf, and Other beside them.
std::array<GameObject*, 4> Chain(engine::testing::TestWorld& w) {
  // Returned in the order root, mid, leaf, other, which the callers rely on when they unpack the
  // array.
  GameObject* root = w.Create("Root");
  GameObject* mid = w.Create("Mid");
  GameObject* leaf = w.Create("Leaf");
  GameObject* other = w.Create("Other");
  mid->transform().SetParent(&root->transform());
  leaf->transform().SetParent(&mid->transform());
  return {root, mid, leaf, other};
}

TEST(HierarchyCache, ActiveInHierarchyFollowsEveryChangeOfAFlagOrAParent) {
  engine::testing::TestWorld w;
  auto [root, mid, leaf, other] = Chain(w);
  // Asking before the first change matters: it gives the cache an answer to keep, which the
  // following switch has to drop.
  ASSERT_TRUE(leaf->activeInHierarchy());

  root->SetActive(false);
  EXPECT_FALSE(leaf->activeInHierarchy()) << "an ancestor switched off";
  // Both levels below the root are asked, since a change that reached only direct children, or
  // only the object asked first, would leave the other with its old answer.
  EXPECT_FALSE(mid->activeInHierarchy());
  root->SetActive(true);
  EXPECT_TRUE(leaf->activeInHierarchy()) << "and on again";

  other->SetActive(false);
  leaf->transform().SetParent(&other->transform());
  // The leaf's own flag has not changed at any point; only the new parent is off. Mid lost a child
  // and must not be affected.
  EXPECT_FALSE(leaf->activeInHierarchy()) << "moved under an inactive parent";
  EXPECT_TRUE(mid->activeInHierarchy());
  leaf->transform().SetParent(nullptr);
  EXPECT_TRUE(leaf->activeInHierarchy()) << "taken out to the root";

  // A parent destroyed while its child asks: the child goes with it.
  leaf->transform().SetParent(&mid->transform());
  ASSERT_TRUE(leaf->activeInHierarchy());
  w->DestroyImmediate(root);
  EXPECT_FALSE(mid->activeInHierarchy());
  EXPECT_FALSE(leaf->activeInHierarchy());
  // Other has been off since before the leaf was moved under it, and was not part of the destroyed
  // tree, so it must still answer to its own flag.
  other->SetActive(true);
  EXPECT_TRUE(other->activeInHierarchy());
}

// The world placement worked out from the chain of local values, without anything kept.
glm::mat4 ChainMatrix(const engine::Transform& t) {
  glm::mat4 m = t.localMatrix();
  // Each parent goes on the left, so for the leaf the result is root * mid * leaf: a point passes
  // through the leaf's own values first and the root's last.
  for (const engine::Transform* p = t.parent(); p; p = p->parent()) m = p->localMatrix() * m;
  return m;
}
glm::quat ChainRotation(const engine::Transform& t) {
  glm::quat q = t.localRotation();
  // Rotations are chained separately from the matrices, because scale in the chain would keep a
  // rotation from being read straight out of the matrix.
  for (const engine::Transform* p = t.parent(); p; p = p->parent()) q = p->localRotation() * q;
  return q;
}
::testing::AssertionResult PlacedAsItsChain(const engine::Transform& t) {
  const glm::mat4 expected = ChainMatrix(t);
  const glm::mat4 world = t.localToWorldMatrix();
  // If the kept inverse belongs to the current placement, this product is the identity, so the
  // loop below expects 1 where c equals r and 0 elsewhere.
  const glm::mat4 inverse = t.worldToLocalMatrix() * expected;
  // glm matrices are stored by column, and the fourth column holds the translation.
  const glm::vec3 position = glm::vec3(glm::column(expected, 3));
  const glm::quat rotation = ChainRotation(t);
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) {
      if (std::abs(world[c][r] - expected[c][r]) > 1e-4f)
        return ::testing::AssertionFailure() << t.gameObject().name() << ": world matrix is stale";
      // The tolerance is ten times that of the world matrix, as rounding from both the inversion
      // and the product adds up here.
      if (std::abs(inverse[c][r] - (c == r ? 1.0f : 0.0f)) > 1e-3f)
        return ::testing::AssertionFailure() << t.gameObject().name() << ": inverse is stale";
    }
  if (glm::length(t.position() - position) > 1e-4f)
    return ::testing::AssertionFailure() << t.gameObject().name() << ": position is stale";
  // A quaternion and its negative are the same rotation, so the dot product of two equal rotations
  // may be 1 or -1; only its size is compared.
  if (std::abs(std::abs(glm::dot(t.rotation(), rotation)) - 1.0f) > 1e-4f)
    return ::testing::AssertionFailure() << t.gameObject().name() << ": rotation is stale";
  return ::testing::AssertionSuccess();
}

TEST(HierarchyCache, WorldPlacementFollowsEveryChangeOfALocalValueOrAParent) {
  engine::testing::TestWorld w;
  auto [root, mid, leaf, other] = Chain(w);
  other->transform().SetLocalPosition({5, -2, 1});
  other->transform().SetLocalScale({2, 2, 2});
  leaf->transform().SetLocalPosition({0, 1, 2});
  engine::Transform& r = root->transform();
  engine::Transform& m = mid->transform();
  engine::Transform& l = leaf->transform();
  // The changes build on each other: each starts from the placement the ones before it left, so
  // their order is part of the test. For example, the leaf can only go back under mid after it was
  // moved under other.
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"root moved",
       [&] {
         r.SetLocalPosition({1, 2, 3});
       }},
      {"root turned", [&] { r.SetLocalRotation(glm::angleAxis(0.7f, glm::vec3(0, 1, 0))); }},
      {"mid scaled",
       [&] {
         // An uneven scale under a turned root makes the order of multiplication visible; with an
         // even scale some wrong orders would give the same matrix.
         m.SetLocalScale({1, 3, 0.5f});
       }},
      {"root by Euler angles",
       [&] {
         r.SetLocalEulerAngles({10, 20, 30});
       }},
      {"root rotated in itself",
       [&] {
         r.Rotate({0, 15, 0});
       }},
      {"mid rotated about a world axis",
       [&] {
         m.Rotate({1, 0, 0}, 25.0f, engine::Space::World);
       }},
      {"root translated",
       [&] {
         r.Translate({0, 0, 4});
       }},
      {"mid placed in the world",
       [&] {
         m.SetPosition({-3, 1, 0});
       }},
      {"mid turned in the world", [&] { m.SetRotation(glm::angleAxis(-0.4f, glm::vec3(0, 0, 1))); }},
      {"root aimed", [&] { r.LookAt(glm::vec3(4, 0, 9)); }},
      {"leaf moved under a scaled parent", [&] { l.SetParent(&other->transform()); }},
      {"leaf back, local values kept", [&] { l.SetParent(&m, false); }},
      {"mid taken to the root", [&] { m.SetParent(nullptr); }},
      {"mid back under the root", [&] { m.SetParent(&r); }},
      {"root lets its children go", [&] { r.DetachChildren(); }},
  };
  for (const auto& [what, change] : changes) {
    // This also makes all three transforms work out and keep their placement, so the change that
    // follows always meets filled caches. A failure here ends the test, as later steps would start
    // from a wrong state.
    for (auto* t : {&r, &m, &l}) ASSERT_TRUE(PlacedAsItsChain(*t)) << "before: " << what;
    change();
    // All three are asked after every change, whichever one was changed: a child must follow its
    // parent, and a parent must not be disturbed by its child.
    for (auto* t : {&r, &m, &l}) EXPECT_TRUE(PlacedAsItsChain(*t)) << what;
  }
}

TEST(HierarchyCache, ObjectsBuiltFromASceneAnswerWithTheirFileFlags) {
  engine::testing::TestWorld w;
  // The process id keeps test processes running at the same time out of each other's directory.
  const auto dir = std::filesystem::temp_directory_path() / ("vs-hierarchy-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  {
    // The inner block closes the stream at its end, so the text is written out before the scene is
    // loaded from the file.
    std::ofstream f(dir / "T.scene.json");
    // Two cases in one file: A is off above B and C, which set no flag, and E is off itself under
    // an active D.
    f << R"({"objects": [{"name": "A", "active": false, "children": [{"name": "B", "children": [{"name": "C"}]}]},
                         {"name": "D", "children": [{"name": "E", "active": false}]}]})";
  }
  ASSERT_TRUE(w.LoadSceneFile(dir / "T.scene.json"));
  std::filesystem::remove_all(dir);
  // Find sees active objects only; the inactive ones are looked up among all.
  auto named = [&](const std::string& name) -> GameObject* {
    for (auto& go : w->objects())
      if (go->name() == name) return go.get();
    return nullptr;
  };
  ASSERT_TRUE(named("A") && named("C") && named("D") && named("E"));
  // C is two levels below the inactive A, so its own flag reads true while the answer for the
  // hierarchy is false.
  EXPECT_FALSE(named("C")->activeInHierarchy());
  EXPECT_TRUE(named("C")->activeSelf());
  EXPECT_TRUE(named("D")->activeInHierarchy());
  EXPECT_FALSE(named("E")->activeInHierarchy());
  // B and C need no switching of their own: turning A on is enough, and the answer kept from the
  // load must give way.
  named("A")->SetActive(true);
  EXPECT_TRUE(named("C")->activeInHierarchy());
}

TEST(HierarchyCache, TheMainCameraFollowsTagsActivityEnablingDestructionAndObjectOrder) {
  engine::testing::TestWorld w;
  EXPECT_EQ(engine::Camera::main(), nullptr);
  GameObject* first = w.Create("First");
  GameObject* second = w.Create("Second");
  // The second object's camera is made first: the order is the objects', not the cameras'.
  auto* b = second->AddComponent<engine::Camera>();
  auto* a = first->AddComponent<engine::Camera>();
  second->SetTag("MainCamera");
  // Only the second object carries the tag yet, so its camera is main although the first object
  // stands before it.
  EXPECT_EQ(engine::Camera::main(), b);
  first->SetTag("MainCamera");
  EXPECT_EQ(engine::Camera::main(), a) << "the first object in order wins";
  // The list follows object order too, with a first, although b was made before it.
  EXPECT_EQ(engine::Camera::allCameras(), (std::vector<engine::Camera*>{a, b}));

  a->SetEnabled(false);
  EXPECT_EQ(engine::Camera::main(), b);
  a->SetEnabled(true);
  first->SetActive(false);
  EXPECT_EQ(engine::Camera::main(), b) << "an inactive object's camera does not count";
  EXPECT_EQ(engine::Camera::allCameras(), (std::vector<engine::Camera*>{b}));
  // The first object comes back with its tag, which would make a the main camera again; taking the
  // tag away then leaves b.
  first->SetActive(true);
  first->SetTag("Untagged");
  EXPECT_EQ(engine::Camera::main(), b);

  // Only the camera component is destroyed. The second object keeps its tag but has no camera to
  // offer, and a is untagged, so there is no main camera while the list still holds a.
  w->DestroyImmediate(b);
  EXPECT_EQ(engine::Camera::main(), nullptr) << "a destroyed camera is gone";
  EXPECT_EQ(engine::Camera::allCameras(), (std::vector<engine::Camera*>{a}));
  // The clone is tagged after it is made, so its camera has to be found both as a new camera and
  // through a changed tag.
  GameObject* clone = w->Instantiate(*first);
  clone->SetTag("MainCamera");
  EXPECT_EQ(engine::Camera::main(), clone->GetComponent<engine::Camera>()) << "a clone's camera counts";
  w->DestroyImmediate(clone);
  // Asked again only after a whole frame, so nothing the frame's passes do may bring the clone's
  // camera back.
  w.Step();
  EXPECT_EQ(engine::Camera::main(), nullptr);
}

// A renderer reads visible for the frames it was drawn in, and only those.
TEST(HierarchyCache, ARendererIsVisibleOnlyInTheFramesThatDrewIt) {
  engine::testing::TestWorld w;
  engine::Camera* camera = render_test::AddCamera(w, "Scene", {0, 0, -10}, false, 0);
  // The mask has one bit for each layer; this one lets the camera draw the Default layer and
  // nothing else.
  camera->cullingMask = 1 << engine::LayerMask::Default;
  auto* wall = render_test::AddQuad(w, "Wall", {0, 0, 5}, {1, 1}, engine::Color::White(), "Velmora/Lit");
  auto* gone = render_test::AddQuad(w, "Gone", {0, 0, 5}, {1, 1}, engine::Color::White(), "Velmora/Lit");
  w.Step();
  ASSERT_TRUE(wall->isVisible() && gone->isVisible());
  wall->gameObject().SetActive(false);
  // Gone was drawn in the last frame and is destroyed by the end of the next, so whatever
  // remembers the drawn renderers has to let go of it. Its pointer is not used after this step.
  w->Destroy(&gone->gameObject());
  w.Step();
  EXPECT_FALSE(wall->isVisible()) << "switched off: not drawn, not visible";
  wall->gameObject().SetActive(true);
  w.Step();
  EXPECT_TRUE(wall->isVisible());
  // With no layer bit set the camera draws nothing, so an enabled wall on an active object still
  // stops being visible.
  camera->cullingMask = 0;
  w.Step();
  EXPECT_FALSE(wall->isVisible()) << "no camera looks at its layer";
}

}  // namespace
