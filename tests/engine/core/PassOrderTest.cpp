// The frame's passes keep lists of the components that have something to do in them
// (those whose type has its own Update, LateUpdate or OnGUI, and the renderers) instead of
// walking every object. The calls must come exactly as walking every object's components
// in object order would give them, whatever a hook does to the world meanwhile.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"
#include "tests/engine/render/RenderTestScene.h"

namespace {

using engine::GameObject;
using Strings = std::vector<std::string>;

Strings& Calls() {
  static Strings calls;
  return calls;
}

// Every hook of a frame's passes, each with something to do beside being recorded.
class Act : public engine::Component {
 public:
  std::string label;
  std::function<void()> onUpdate, onGui;
  void Update() override {
    Calls().push_back(label + ".Update");
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { Calls().push_back(label + ".LateUpdate"); }
  void OnGUI() override {
    Calls().push_back(label + ".OnGUI");
    if (onGui) onGui();
  }
};
// Inherits every hook of Act without naming one.
class ActToo : public Act {};
class LateOnly : public engine::Component {
 public:
  std::string label;
  void LateUpdate() override { Calls().push_back(label + ".LateUpdate"); }
};
// Its update cannot be named from outside; it is still an update.
class HiddenUpdate : public engine::Component {
 public:
  std::string label;

 private:
  void Update() override { Calls().push_back(label + ".Update"); }
};
// No per-frame hook of its own.
class StartOnly : public engine::Component {
 public:
  std::string label;
  std::function<void()> onStart;
  void Start() override {
    Calls().push_back(label + ".Start");
    if (onStart) onStart();
  }
};

template <class T>
T* Add(GameObject* go, const std::string& label) {
  auto* c = go->AddComponent<T>();
  c->label = label;
  return c;
}

// What one frame called, from its first Update on.
Strings Frame(engine::testing::TestWorld& w) {
  Calls().clear();
  w.Step();
  Strings out;
  for (auto& c : Calls())
    if (c.find(".Start") == std::string::npos) out.push_back(c);
  return out;
}

TEST(PassOrder, ComponentsAreCalledInObjectOrderThenComponentOrderWhateverFrameTheyStartedIn) {
  engine::testing::TestWorld w;
  GameObject* a = w.Create("A");
  GameObject* b = w.Create("B");
  Add<Act>(b, "b1");
  w.Step();
  // Started a frame after b1, on an earlier object: called before it.
  Add<Act>(a, "a1");
  Add<LateOnly>(a, "a2");
  Add<HiddenUpdate>(b, "b2");
  Add<ActToo>(a, "a3");
  Add<StartOnly>(a, "a4");
  Calls().clear();
  w.Step();
  EXPECT_EQ(Calls().front(), "a4.Start");
  EXPECT_EQ(Frame(w), (Strings{"a1.Update", "a3.Update", "b1.Update", "b2.Update", "a1.LateUpdate", "a2.LateUpdate",
                               "a3.LateUpdate", "b1.LateUpdate", "a1.OnGUI", "a3.OnGUI", "b1.OnGUI"}));
}

// Components that cannot start yet (disabled, or on an inactive object) start in the order
// they woke in, whatever order they become ready in, and one made ready by a Start starts in
// the same pass only when its place comes after that Start's.
TEST(PassOrder, StartsComeInTheOrderTheComponentsWokeInWhateverOrderTheyBecomeReadyIn) {
  engine::testing::TestWorld w;
  GameObject* x = w.Create("X");
  GameObject* y = w.Create("Y");
  StartOnly* first = Add<StartOnly>(y, "first");
  first->SetEnabled(false);
  Add<StartOnly>(x, "second");
  x->SetActive(false);
  auto starts = [&] {
    Calls().clear();
    w.Step();
    return Calls();
  };
  EXPECT_EQ(starts(), Strings{});
  x->SetActive(true);
  first->SetEnabled(true);
  EXPECT_EQ(starts(), (Strings{"first.Start", "second.Start"}));

  GameObject* z = w.Create("Z");
  StartOnly* before = Add<StartOnly>(z, "before");
  before->SetEnabled(false);
  GameObject* holder = w.Create("Holder");
  StartOnly* waker = Add<StartOnly>(holder, "waker");
  holder->SetActive(false);
  StartOnly* after = Add<StartOnly>(z, "after");
  after->SetEnabled(false);
  EXPECT_EQ(starts(), Strings{});
  waker->onStart = [&] {
    before->SetEnabled(true);
    after->SetEnabled(true);
  };
  holder->SetActive(true);
  EXPECT_EQ(starts(), (Strings{"waker.Start", "after.Start"}));
  EXPECT_EQ(starts(), (Strings{"before.Start"}));
}

TEST(PassOrder, WhatAnUpdateSwitchesOffOrDestroysIsNotCalledAndWhatItSwitchesOnIs) {
  engine::testing::TestWorld w;
  GameObject* self = w.Create("Self");
  GameObject* first = w.Create("First");
  GameObject* off = w.Create("Off");
  GameObject* gone = w.Create("Gone");
  GameObject* later = w.Create("Later");
  GameObject* woken = w.Create("Woken");
  Act* s1 = Add<Act>(self, "s1");
  Add<Act>(self, "s2");
  Act* f = Add<Act>(first, "f");
  Add<Act>(off, "o");
  Act* g = Add<Act>(gone, "g");
  Add<Act>(later, "l");
  Act* k = Add<Act>(woken, "k");
  w.Step();
  k->SetEnabled(false);

  bool once = true;
  s1->onUpdate = [&] { self->SetActive(false); };  // s2 of the same object is not called
  f->onUpdate = [&] {
    if (!once) return;
    once = false;
    off->SetActive(false);
    w->DestroyImmediate(g);
    w->Destroy(later);    // at the end of the frame: still called in this one
    k->SetEnabled(true);  // started before: called in this pass
    Add<Act>(first, "f2");
  };
  const Strings frame = Frame(w);
  EXPECT_EQ(Strings(frame.begin(), frame.begin() + 3), (Strings{"s1.Update", "f.Update", "l.Update"}));
  EXPECT_EQ(frame[3], "k.Update");

  self->SetActive(true);
  s1->onUpdate = nullptr;
  off->SetActive(true);
  // The new component started this frame and is called at its place; the destroyed are gone.
  EXPECT_EQ(Frame(w), (Strings{"s1.Update", "s2.Update", "f.Update", "f2.Update", "o.Update", "k.Update",
                               "s1.LateUpdate", "s2.LateUpdate", "f.LateUpdate", "f2.LateUpdate", "o.LateUpdate",
                               "k.LateUpdate", "s1.OnGUI", "s2.OnGUI", "f.OnGUI", "f2.OnGUI", "o.OnGUI", "k.OnGUI"}));
  EXPECT_EQ(gone->GetComponent<Act>(), nullptr);
  w->Destroy(f);
  w.Step(3);  // and the lists let go of what was destroyed
  EXPECT_EQ(Frame(w).front(), "s1.Update");
}

TEST(PassOrder, TheGuiPassReachesWhatIsAttachedAheadOfItAndNotWhatIsMadeDuringIt) {
  engine::testing::TestWorld w;
  GameObject* p = w.Create("P");
  GameObject* q = w.Create("Q");
  GameObject* r = w.Create("R");
  Act* q1 = Add<Act>(q, "q1");
  Add<Act>(q, "q2");
  w.Step();
  bool once = true;
  q1->onGui = [&] {
    if (!std::exchange(once, false)) return;
    Add<Act>(r, "r1");              // ahead: this pass
    Add<Act>(q, "q3");              // on the object it is at, after it: this pass
    Add<Act>(p, "p1");              // behind: the next pass
    Add<Act>(w.Create("S"), "s1");  // an object made during the pass: the next pass
    q->SetActive(false);            // its object was looked at when the pass came to it
  };
  auto gui = [&] {
    Strings out;
    for (auto& c : Frame(w))
      if (c.ends_with(".OnGUI")) out.push_back(c);
    return out;
  };
  EXPECT_EQ(gui(), (Strings{"q1.OnGUI", "q2.OnGUI", "q3.OnGUI", "r1.OnGUI"}));
  EXPECT_EQ(gui(), (Strings{"p1.OnGUI", "r1.OnGUI", "s1.OnGUI"}));
}

TEST(PassOrder, TheDrawListKeepsObjectOrderWhenRenderersAreAttachedOutOfIt) {
  engine::testing::TestWorld w;
  engine::Camera* camera = render_test::AddCamera(w, "Scene", {0, 0, -10}, false, 0);
  camera->cullingMask = 1 << engine::LayerMask::Default;
  GameObject* first = w.Create("First");
  auto* second = render_test::AddQuad(w, "Second", {0, 0, 5}, {1, 1}, engine::Color::White(), "Velmora/Lit");
  first->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Quad());
  first->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<engine::Material>("Velmora/Lit"));
  auto drawn = [&] {
    w.Step();
    Strings names;
    for (auto& d : w->GetSystem<engine::RenderSystem>()->lastFrameDraws())
      names.push_back(d.renderer->gameObject().name());
    return names;
  };
  EXPECT_EQ(drawn(), (Strings{"First", "Second"}));
  w->DestroyImmediate(first->GetComponent<engine::MeshRenderer>());
  EXPECT_EQ(drawn(), (Strings{"Second"}));
  second->SetEnabled(false);
  EXPECT_EQ(drawn(), Strings{});
}

}  // namespace
