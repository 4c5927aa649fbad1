/*
 * Steps small worlds frame by frame and holds the calls of component hooks to exact lists. Most
 * cases attach Probe components, which write their label and hook name into one shared journal,
 * then compare the journal or the probes' counters with what is expected. The journal outlives a
 * single case, so the fixture empties it before each, and cases clear it again midway to look at
 * one phase alone. Ref handles show when an object is really gone. The last case builds its own
 * world to watch systems being torn down.
 */
#include <gtest/gtest.h>

#include "tests/engine/core/Probe.h"

using enginetest::Journal;
using enginetest::Probe;
using Strings = std::vector<std::string>;

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override {
    // The world is a member of the fixture, so it already exists when this runs; the probe types
    // are registered after it, and again for every case.
    enginetest::RegisterProbes();
    Journal().clear();
  }
  engine::testing::TestWorld w{enginetest::FixtureWorld()};

  Probe* AddProbe(engine::GameObject* go, const std::string& label) {
    // The label must be set before Awake, so attach to an inactive object first.
    bool wasActive = go->activeSelf();
    go->SetActive(false);
    auto* p = go->AddComponent<Probe>();
    p->label = label;
    // If the object was active, and its ancestors are too, the hooks run inside this call and are
    // logged under the new label. Otherwise they wait for a later activation.
    go->SetActive(wasActive);
    return p;
  }
};

TEST_F(Lifecycle, AwakeAndOnEnableRunInsideAddComponentStartBeforeFirstUpdate) {
  auto* go = w.Create("a");
  auto* p = go->AddComponent<Probe>();
  // No frame has been stepped yet: both hooks have run by the time AddComponent returns, while
  // Start waits for the step below.
  EXPECT_EQ(Journal(), (Strings{"probe.Awake", "probe.OnEnable"}));
  Journal().clear();
  w.Step();
  EXPECT_EQ(Journal(), (Strings{"probe.Start", "probe.Update", "probe.LateUpdate"}));
  EXPECT_EQ(p->updates, 1);
}

TEST_F(Lifecycle, ComponentOnInactiveObjectWakesOnlyWhenActivated) {
  auto* go = w.Create("a");
  go->SetActive(false);
  go->AddComponent<Probe>();
  w.Step();
  EXPECT_TRUE(Journal().empty());
  go->SetActive(true);
  EXPECT_EQ(Journal(), (Strings{"probe.Awake", "probe.OnEnable"}));
}

TEST_F(Lifecycle, ParentDeactivationDisablesChildrenAndReactivationEnablesThem) {
  auto* parent = w.Create("parent");
  auto* child = w.Create("child");
  child->transform().SetParent(&parent->transform());
  AddProbe(child, "child");
  w.Step();
  Journal().clear();
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  // The child's own flag is untouched; losing an active ancestor is enough to disable its
  // components, within the SetActive call itself.
  EXPECT_EQ(Journal(), (Strings{"child.OnDisable"}));
  w.Step();
  EXPECT_EQ(Journal(), (Strings{"child.OnDisable"})) << "an inactive object gets no hooks";
  parent->SetActive(true);
  // Only the last entry is checked; Awake does not come a second time in the order the other cases
  // show.
  EXPECT_EQ(Journal().back(), "child.OnEnable");
}

TEST_F(Lifecycle, DisabledComponentIsNotUpdatedAndStartsWhenEnabled) {
  auto* go = w.Create("a");
  auto* p = go->AddComponent<Probe>();
  // Awake and OnEnable have already run at this point, but Start has not. It must stay pending
  // through the two frames below instead of being lost.
  p->SetEnabled(false);
  w.Step(2);
  EXPECT_EQ(p->updates, 0);
  Journal().clear();
  p->SetEnabled(true);
  w.Step();
  EXPECT_EQ(Journal(), (Strings{"probe.OnEnable", "probe.Start", "probe.Update", "probe.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyTakesEffectAtEndOfFrameChildrenFirst) {
  auto* parent = w.Create("parent");
  auto* child = w.Create("child");
  child->transform().SetParent(&parent->transform());
  AddProbe(parent, "parent");
  AddProbe(child, "child");
  // A Ref turns false once its object is destroyed, which a raw pointer cannot show.
  engine::Ref<engine::GameObject> ref(parent);
  engine::Ref<engine::GameObject> childRef(child);
  w.Step();
  Journal().clear();
  engine::Destroy(parent);
  EXPECT_TRUE(ref) << "still there until the end of the frame";
  w.Step();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(childRef);
  // The doomed pair gets one full frame of updates first. Then the child is taken down completely,
  // disabled and destroyed, before its parent begins.
  EXPECT_EQ(Journal(), (Strings{"parent.Update", "child.Update", "parent.LateUpdate", "child.LateUpdate",
                                "child.OnDisable", "child.OnDestroy", "parent.OnDisable", "parent.OnDestroy"}));
  EXPECT_EQ(engine::GameObject::Find("parent"), nullptr);
}

TEST_F(Lifecycle, DestroyImmediateAndDelayedDestroy) {
  auto* a = w.Create("a");
  engine::Ref<engine::GameObject> ra(a);
  engine::DestroyImmediate(a);
  EXPECT_FALSE(ra);

  auto* b = w.Create("b");
  engine::Ref<engine::GameObject> rb(b);
  engine::Destroy(b, 0.1f);
  w.Step(5);  // 5/60 s < 0.1 s
  EXPECT_TRUE(rb);
  // Seven frames in all make 7/60 s, about 0.117 s, which is past the delay.
  w.Step(2);
  EXPECT_FALSE(rb);
}

TEST_F(Lifecycle, DestroyingAComponentKeepsTheObject) {
  auto* go = w.Create("a");
  auto* p = go->AddComponent<Probe>();
  engine::Ref<Probe> rp(p);
  engine::Destroy(p);
  w.Step();
  EXPECT_FALSE(rp);
  EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
  EXPECT_NE(engine::GameObject::Find("a"), nullptr);
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
  struct Spawner : engine::Component {
    engine::Ref<Probe> spawned;
    void Update() override {
      // The guard makes this happen once; without it every frame would add another probe and
      // replace the handle.
      if (!spawned) spawned = gameObject().AddComponent<Probe>();
    }
  };
  auto* s = w.Create("s")->AddComponent<Spawner>();
  w.Step();
  ASSERT_TRUE(s->spawned);
  // The probe was added in the middle of the update pass, so it has not started and must not be
  // updated in that same pass.
  EXPECT_EQ(s->spawned->updates, 0);
  w.Step();
  EXPECT_EQ(s->spawned->updates, 1);
}

TEST_F(Lifecycle, SendMessageReachesEveryRegisteredReceiverAndToleratesNone) {
  auto* go = w.Create("a");
  auto* p1 = go->AddComponent<Probe>();
  auto* p2 = go->AddComponent<enginetest::LoudProbe>();
  go->SendMessage("Hit", 3);
  EXPECT_EQ(p1->hits, 3);
  EXPECT_EQ(p2->hits, 3) << "a derived type answers its base's messages";
  go->SendMessage("NoSuchMethod");
  go->SendMessage("Ping");
  // Ping takes no argument and is sent without one. The unknown name sent just before it must have
  // done nothing.
  EXPECT_EQ(p1->lastMessage, "Ping");
  auto* empty = w.Create("empty");
  empty->SendMessage("Hit", 1);  // no receiver: not an error
}

TEST_F(Lifecycle, BroadcastMessageWalksActiveDescendants) {
  auto* root = w.Create("root");
  auto* child = w.Create("child");
  auto* hidden = w.Create("hidden");
  child->transform().SetParent(&root->transform());
  hidden->transform().SetParent(&root->transform());
  auto* pc = child->AddComponent<Probe>();
  auto* ph = hidden->AddComponent<Probe>();
  // Switched off after its probe was attached, so the probe is awake and would answer; it is
  // skipped because of its object's state at the time of the broadcast.
  hidden->SetActive(false);
  root->BroadcastMessage("Hit", 2);
  EXPECT_EQ(pc->hits, 2);
  EXPECT_EQ(ph->hits, 0);
}

TEST_F(Lifecycle, FindSeesActiveObjectsAndPaths) {
  auto* root = w.Create("Root");
  auto* child = w.Create("Child");
  child->transform().SetParent(&root->transform());
  EXPECT_EQ(engine::GameObject::Find("Child"), child);
  // A path names the ancestors from the root down, separated by slashes, while a bare name finds a
  // child at its depth as well.
  EXPECT_EQ(engine::GameObject::Find("Root/Child"), child);
  EXPECT_EQ(root->transform().Find("Child"), &child->transform());
  root->SetActive(false);
  // The child itself was not switched off: being inactive through its parent is enough to hide it
  // from Find.
  EXPECT_EQ(engine::GameObject::Find("Child"), nullptr);
}

namespace {
struct EarlySystem : engine::EngineSystem {};
// Looks up the system added before it while the world tears it down, as a render texture
// freed with the render system does.
struct LateSystem : engine::EngineSystem {
  explicit LateSystem(bool& foundEarly) : foundEarly_(foundEarly) {}
  ~LateSystem() override {
    engine::World* w = engine::World::TryCurrent();
    // The result is false when there is no current world as well as when the world no longer gives
    // out the earlier system; both are acceptable answers.
    foundEarly_ = w && w->GetSystem<EarlySystem>() != nullptr;
  }
  // Refers to a variable of the test that is declared outside the world's block, so it can still
  // be written while the world is being destroyed.
  bool& foundEarly_;
};
}  // namespace

TEST(WorldTeardown, ASystemTornDownFindsNoSystemAlreadyDestroyed) {
  // Starts as true, so that a false at the end also proves the destructor ran and wrote its
  // answer.
  bool foundEarly = true;
  {
    engine::testing::TestWorld w;
    w->AddSystem<EarlySystem>();
    w->AddSystem<LateSystem>(foundEarly);
  }
  EXPECT_FALSE(foundEarly);
}
