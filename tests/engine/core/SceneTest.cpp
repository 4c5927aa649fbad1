/*
 * Loads scene and template fixtures into a test world and checks what gets built, in which order
 * the hooks run and which errors are logged. Probe components write their hooks to Journal, a list
 * shared by the tests, so SetUp clears it and some tests clear it again before the part they
 * measure. w.LoadScene has built the scene by the time it returns, whereas loads asked of
 * SceneManager wait for the end of the frame that w.Step() runs. Templates and clones are also
 * checked for where their references point: into the copy's own tree, or to the same outside
 * object.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "tests/engine/core/Probe.h"

using enginetest::Journal;
using enginetest::Probe;

class Scenes : public ::testing::Test {
 protected:
  // gtest calls this after the fixture's members are built, so w already exists here although it
  // is declared below.
  void SetUp() override {
    enginetest::RegisterProbes();
    Journal().clear();
    // A scene loaded through SceneManager has to be listed here; the test that asks for "Nowhere"
    // relies on that name being absent.
    w->SetBuildList({"First", "Second", "Fields", "Broken", "BadComponents"});
  }
  engine::testing::TestWorld w{enginetest::FixtureWorld()};
};

TEST_F(Scenes, AllAwakeOfALoadedSceneRunBeforeAnyStart) {
  ASSERT_TRUE(w.LoadScene("First"));
  // Awake and OnEnable come as a pair for each object, and no Start may show up until the first
  // Step.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"one.Awake", "one.OnEnable", "two.Awake", "two.OnEnable"}));
  Journal().clear();
  w.Step();
  EXPECT_EQ(Journal()[0], "one.Start");
  EXPECT_EQ(Journal()[1], "two.Start");
}

TEST_F(Scenes, LoadSceneTakesEffectAtEndOfFrameAndKeepsPersistentObjects) {
  ASSERT_TRUE(w.LoadScene("First"));
  auto* keeper = w.Create("Keeper");
  engine::DontDestroyOnLoad(keeper);
  w.Step();
  Journal().clear();
  engine::SceneManager::LoadScene("Second");
  EXPECT_NE(engine::GameObject::Find("One"), nullptr) << "nothing changes before the end of the frame";
  w.Step();
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Second");
  EXPECT_EQ(engine::GameObject::Find("One"), nullptr);
  EXPECT_NE(engine::GameObject::Find("Three"), nullptr);
  EXPECT_EQ(engine::GameObject::Find("Keeper"), keeper);
  // The old scene is torn down, with its hooks, before the new scene wakes.
  auto pos = [&](const std::string& s) { return std::find(Journal().begin(), Journal().end(), s) - Journal().begin(); };
  // std::find gives the journal's size for a missing entry, and no position is greater than that,
  // so an OnDestroy that never ran fails these comparisons.
  EXPECT_LT(pos("one.OnDestroy"), pos("three.Awake"));
  EXPECT_LT(pos("two.OnDestroy"), pos("three.Awake"));
}

TEST_F(Scenes, SceneOutsideTheBuildListIsRefused) {
  engine::LogCapture log;
  engine::SceneManager::LoadScene("Nowhere");
  w.Step();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Nowhere"));
}

TEST_F(Scenes, AdditiveLoadCompletesItsOperation) {
  ASSERT_TRUE(w.LoadScene("First"));
  auto op = engine::SceneManager::LoadSceneAdditiveAsync("Second");
  EXPECT_FALSE(op->isDone);
  w.Step();
  EXPECT_TRUE(op->isDone);
  EXPECT_NE(engine::GameObject::Find("One"), nullptr);
  EXPECT_NE(engine::GameObject::Find("Three"), nullptr);
  // An additive load puts its objects beside the old ones and leaves the active scene as it was.
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "First");
}

TEST_F(Scenes, FieldsAreSetByNameIncludingReferences) {
  ASSERT_TRUE(w.LoadScene("Fields"));
  auto* holder = engine::GameObject::Find("Holder");
  ASSERT_NE(holder, nullptr);
  auto* p = holder->GetComponent<Probe>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->label, "holder");
  EXPECT_EQ(p->hits, 7);
  EXPECT_FLOAT_EQ(p->speed, 2.25f);
  EXPECT_EQ(p->mood, enginetest::Mood::Angry) << "enums by name";
  EXPECT_EQ(p->offset, glm::vec3(1, 2, 3));
  EXPECT_EQ(p->steps, (std::vector<int>{4, 5, 6}));
  EXPECT_FLOAT_EQ(p->range.high, 9.0f);
  auto* target = engine::GameObject::Find("Target/Inner");
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(p->target.get(), target) << "a reference by path, declared after the holder";
  EXPECT_EQ(p->buddy.get(), target->GetComponent<Probe>()) << "a component reference by its object's path";
  EXPECT_EQ(holder->layer(), engine::LayerMask::Enemybody) << "layers by name";
  // The double negative passes only when Target is active.
  EXPECT_FALSE(engine::GameObject::Find("Target")->activeSelf() == false);
  EXPECT_NEAR(holder->transform().eulerAngles().y, 90.0f, 1e-3);
}

TEST_F(Scenes, MalformedSceneFileIsAnErrorNamingTheFile) {
  engine::LogCapture log;
  EXPECT_FALSE(w.LoadScene("Broken"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Broken.scene.json"));
}

TEST_F(Scenes, UnknownTypesAndFieldsAreSkippedWithTheirNames) {
  engine::LogCapture log;
  ASSERT_TRUE(w.LoadScene("BadComponents"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "unknown component type 'NoSuchThing'"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "unknown field 'colour'"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "field 'hits'"));
  EXPECT_TRUE(log.Contains("BadComponents.scene.json"));
  auto* go = engine::GameObject::Find("Survivor");
  ASSERT_NE(go, nullptr);
  auto* p = go->GetComponent<Probe>();
  ASSERT_NE(p, nullptr) << "the rest of the object is built";
  EXPECT_EQ(p->label, "kept");
  // The error about hits leaves that field at 0, while label on the same component is still set.
  EXPECT_EQ(p->hits, 0);
}

TEST_F(Scenes, TemplateInstancesAreNamedCloneAndKeepInternalReferences) {
  auto prefab = engine::Resources::Load<engine::Prefab>("Templates/Pair");
  ASSERT_NE(prefab, nullptr);
  auto* a = engine::Instantiate(prefab, glm::vec3(5, 0, 0), engine::Quaternion::identity());
  auto* b = engine::Instantiate(prefab);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->name(), "Pair(Clone)");
  EXPECT_EQ(a->transform().position(), glm::vec3(5, 0, 0));
  auto* pa = a->GetComponent<Probe>();
  auto* pb = b->GetComponent<Probe>();
  EXPECT_EQ(pa->target.get(), &a->transform().Find("Arm")->gameObject());
  EXPECT_EQ(pb->target.get(), &b->transform().Find("Arm")->gameObject()) << "each instance refers to its own child";
  // SetUp emptied the journal and no Step has run, so this entry was written while the calls above
  // ran.
  EXPECT_EQ(Journal().front(), "pair.Awake") << "Awake runs inside Instantiate";
}

TEST_F(Scenes, OverridesReachIntoAnEmbeddedTemplatesTree) {
  engine::LogCapture log;
  auto prefab = engine::Resources::Load<engine::Prefab>("Templates/Holder");
  ASSERT_NE(prefab, nullptr);
  auto* holder = engine::Instantiate(prefab);
  ASSERT_NE(holder, nullptr);
  engine::Transform* arm = holder->transform().Find("Body/Arm");
  ASSERT_NE(arm, nullptr);
  EXPECT_EQ(arm->localPosition(), glm::vec3(0, 2, 0));
  auto* probe = arm->gameObject().GetComponent<Probe>();
  ASSERT_NE(probe, nullptr) << "a component added deep inside the embedded template";
  EXPECT_EQ(probe->label, "arm");
  EXPECT_EQ(probe->target.get(), &holder->transform().Find("Body")->gameObject())
      << "references in an override are relative to the template that holds it";
  ASSERT_NE(holder->transform().Find("Body/Arm/Grip"), nullptr) << "children are added where the override points";
  // The two links cross: Body's own Probe points down to Arm, while the Probe that the override
  // put on Arm points up to Body. Each is resolved against the template that holds it.
  EXPECT_EQ(holder->transform().Find("Body")->gameObject().GetComponent<Probe>()->target.get(), &arm->gameObject())
      << "the embedded template keeps its own references";
  // The bad path is reported without stopping the build, as the checks on holder above have
  // already shown.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Body/Nowhere")) << "a path that is not there is named";
}

TEST_F(Scenes, CloningAnObjectCopiesFieldsAndRemapsInnerReferences) {
  auto* root = w.Create("Orig");
  auto* arm = w.Create("Arm");
  // Arm now lies under Orig and Outside does not. That difference decides whether a reference in
  // the clone moves to the copied object or stays as it was.
  arm->transform().SetParent(&root->transform());
  auto* outside = w.Create("Outside");
  auto* p = root->AddComponent<Probe>();
  p->hits = 42;
  p->target = arm;
  p->buddy = outside->AddComponent<Probe>();
  auto* clone = engine::Instantiate(*root);
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->name(), "Orig(Clone)");
  auto* cp = clone->GetComponent<Probe>();
  EXPECT_EQ(cp->hits, 42);
  EXPECT_EQ(cp->target.get(), &clone->transform().Find("Arm")->gameObject());
  EXPECT_EQ(cp->buddy.get(), outside->GetComponent<Probe>()) << "references out of the tree keep their target";
}

TEST_F(Scenes, MissingTemplateIsLoggedOnce) {
  engine::LogCapture log;
  EXPECT_EQ(engine::Resources::Load<engine::Prefab>("Templates/Missing"), nullptr);
  EXPECT_EQ(engine::Resources::Load<engine::Prefab>("Templates/Missing"), nullptr);
  // Two failed loads leave one line, so the failure has to be remembered. The count is taken
  // before the next load, which may log a line of its own.
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(engine::Resources::Load<engine::TextAsset>("../outside"), nullptr) << "paths stay in the content folder";
}
