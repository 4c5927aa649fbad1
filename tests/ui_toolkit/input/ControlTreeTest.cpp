// Touch dispatch down the control tree and event bubbling up to the screen's handler.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/testing/TestWorld.h"
#include "ui_toolkit/input/VUIBlock.h"
#include "ui_toolkit/input/VUIContainer.h"
#include "ui_toolkit/input/VUIControlManager.h"
#include "ui_toolkit/input/VUIHandler.h"

namespace {

// Controls and screen append to this one list, so a single comparison checks the order of dispatch
// and bubbling. It is null outside a running test, hence the check before each write.
std::vector<std::string>* g_trace = nullptr;

// Consumes touches inside its rectangle and raises event 3 for each.
class Probe : public VUIControlImpl {
 public:
  bool HandleInput(VUIInput input) override {
    // Recorded before the hit test, so the trace also shows a control that was offered the touch
    // and missed.
    if (g_trace) g_trace->push_back(name());
    if (!PtInControl(input.position)) return false;
    PostEvent(this, 3, input.position.x, input.position.y, nullptr);
    return true;
  }
};

// Records events passing through it on their way up.
class Group : public VUIContainer {
 public:
  void HandleEvent(VUIControl* control, int32_t eventType, float wparam, float lparam, engine::Object* data) override {
    if (g_trace) g_trace->push_back(name() + " saw " + control->name());
    // The base call carries the event further up; without it the event would end at this group and
    // the handler would get nothing.
    VUIContainer::HandleEvent(control, eventType, wparam, lparam, data);
  }
};

// The far end of the bubbling. It keeps the control, type and two floats of each event and drops
// the data object. Being a component as well lets a test destroy it through the engine.
class TestScreen : public engine::Component, public VUIHandler {
 public:
  struct Event {
    VUIControl* control;
    int32_t type;
    float wparam, lparam;
  };
  std::vector<Event> events;
  void HandleEvent(VUIControl* control, int32_t eventType, float wparam, float lparam, engine::Object*) override {
    if (g_trace) g_trace->push_back("handler got " + control->name());
    events.push_back({control, eventType, wparam, lparam});
  }
};

class ControlTree : public ::testing::Test {
 protected:
  void SetUp() override {
    g_trace = &trace;
    manager = w.CreateWith<VUIControlManager>("VUIControl");
    screen = w.CreateWith<TestScreen>("Screen");
    manager->SetHandler(screen);
  }
  // The trace member is destroyed before the world declared above it, so anything traced while the
  // world shuts down would otherwise write to a dead vector.
  void TearDown() override { g_trace = nullptr; }

  // The position is set after parenting and in world space, so a parent's scale does not shift it.
  // The size is assigned only when T derives from VUIControlImpl.
  template <class T>
  T* Add(const std::string& name, engine::GameObject* parent, glm::vec3 position, glm::vec2 size = {10, 10}) {
    T* c = w.CreateWith<T>(name);
    c->transform().SetParent(&parent->transform());
    c->transform().SetPosition(position);
    if constexpr (std::is_base_of_v<VUIControlImpl, T>) c->size = size;
    return c;
  }
  // Enters at the top of the tree with finger 0; the result tells whether some control consumed
  // the touch.
  bool Touch(float x, float y, VUIInputType type = VUIInputType::Began) {
    return manager->HandleInput({0, type, {x, y}});
  }

  engine::testing::TestWorld w;
  std::vector<std::string> trace;
  VUIControlManager* manager = nullptr;
  TestScreen* screen = nullptr;
};

}  // namespace

// All three rectangles are centred on the origin and differ only in z. They are added out of
// order, so the trace must come from sorting by ascending z: -1, 0, 5.
TEST_F(ControlTree, NearestControlFirstAndTheFirstConsumerEndsTheDispatch) {
  engine::GameObject* top = &manager->gameObject();
  Add<Probe>("Far", top, {0, 0, 0});
  Add<Probe>("Near", top, {0, 0, -1});
  Add<Probe>("Farthest", top, {0, 0, 5});

  EXPECT_TRUE(Touch(1, 1));
  EXPECT_EQ(trace, (std::vector<std::string>{"Near", "handler got Near"}));

  trace.clear();
  // Outside the 10 x 10 rectangles nobody consumes, so the dispatch runs through all three and
  // reports false.
  EXPECT_FALSE(Touch(100, 100));
  EXPECT_EQ(trace, (std::vector<std::string>{"Near", "Far", "Farthest"}));
}

TEST_F(ControlTree, HitRectanglesAreHalfOpenAndFollowWorldScale) {
  auto* parent = w.Create("Scaled");
  parent->transform().SetParent(&manager->transform());
  parent->transform().SetLocalScale({2, 2, 1});
  auto* probe = Add<Probe>("P", parent, {50, 20, 0});
  // Fixes the local scale after parenting, so the world scale is exactly the parent's 2.
  probe->transform().SetLocalScale({1, 1, 1});
  // World scale 2 x size 10: x 40..60, y 10..30.
  struct Case {
    float x, y;
    bool inside;
  } cases[] = {{40, 10, true},  {59.99f, 29.99f, true}, {60, 20, false},
               {50, 30, false}, {39.99f, 20, false},    {50, 9.99f, false}};
  // The low edges 40 and 10 are inside, the high edges 60 and 30 outside, so controls laid side by
  // side do not both claim their shared edge.
  for (const Case& c : cases) EXPECT_EQ(probe->PtInControl({c.x, c.y}), c.inside) << c.x << ", " << c.y;

  // With no extent the half-open range is empty, so even the control's own centre misses.
  auto* empty = Add<Probe>("Zero", &manager->gameObject(), {0, 0, 0}, {0, 0});
  EXPECT_FALSE(empty->PtInControl({0, 0}));
}

TEST_F(ControlTree, EventsBubbleThroughContainersToTheHandlerInsideTheSameCall) {
  auto* group = Add<Group>("Group", &manager->gameObject(), {0, 0, 0});
  Add<Probe>("Button", &group->gameObject(), {0, 0, 0});
  // The events are checked straight after this call with no world step between, which shows that
  // they are delivered synchronously.
  ASSERT_TRUE(Touch(2, 3));
  EXPECT_EQ(trace, (std::vector<std::string>{"Button", "Group saw Button", "handler got Button"}));
  ASSERT_EQ(screen->events.size(), 1u);
  EXPECT_EQ(screen->events[0].control->name(), "Button");
  EXPECT_EQ(screen->events[0].type, 3);
  EXPECT_EQ(screen->events[0].wparam, 2.0f);
  EXPECT_EQ(screen->events[0].lparam, 3.0f);
}

// Every control here covers the origin, and the excluded branches lie nearer than Twice. One
// wrongly offered the touch would therefore appear in the trace ahead of it.
TEST_F(ControlTree, InactiveOrDisabledControlsAndTheirChildrenGetNothing) {
  auto* off = Add<Group>("OffGroup", &manager->gameObject(), {0, 0, -2});
  Add<Probe>("InOff", &off->gameObject(), {0, 0, 0});
  off->SetEnabled(false);
  auto* hidden = Add<Probe>("Hidden", &manager->gameObject(), {0, 0, -1});
  hidden->gameObject().SetActive(false);
  // Only the first control of an object is offered touches.
  auto* twice = Add<Probe>("Twice", &manager->gameObject(), {0, 0, 0});
  // Were the block offered the touch instead of the probe, it would consume it silently and leave
  // the trace empty.
  twice->gameObject().AddComponent<VUIBlock>()->size = {10, 10};
  // A control below a plain object is out of the tree.
  auto* plain = w.Create("Plain");
  plain->transform().SetParent(&manager->transform());
  Add<Probe>("UnderPlain", plain, {0, 0, -5});

  EXPECT_TRUE(Touch(0, 0));
  EXPECT_EQ(trace, (std::vector<std::string>{"Twice", "handler got Twice"}));
}

// The mask reaches 10 units from the centre and the probe behind it 50. At (5, 5) both are hit,
// and the empty trace proves the probe was never asked; at (30, 30) only the probe is hit.
TEST_F(ControlTree, BlockSwallowsEveryTouchTypeInsideItsRectangle) {
  Add<VUIBlock>("Mask", &manager->gameObject(), {0, 0, -1}, {20, 20});
  Add<Probe>("Behind", &manager->gameObject(), {0, 0, 0}, {100, 100});
  for (VUIInputType type : {VUIInputType::Began, VUIInputType::Moved, VUIInputType::Stationary, VUIInputType::Ended})
    EXPECT_TRUE(Touch(5, 5, type));
  EXPECT_TRUE(trace.empty());
  EXPECT_TRUE(Touch(30, 30));
  EXPECT_EQ(trace, (std::vector<std::string>{"Behind", "handler got Behind"}));
}

TEST_F(ControlTree, EventsAreDroppedWithoutAContainerOrAHandler) {
  // Below a plain object that is no container, though the tree's top is further up.
  auto* frame = w.Create("Frame");
  frame->transform().SetParent(&manager->transform());
  auto* orphan = w.CreateWith<Probe>("Orphan");
  orphan->transform().SetParent(&frame->transform());
  orphan->size = {10, 10};
  // Called directly, because dispatch from the manager does not descend through a plain object.
  // The touch still counts as consumed although its event goes nowhere.
  EXPECT_TRUE(orphan->HandleInput({0, VUIInputType::Began, {0, 0}}));
  EXPECT_TRUE(screen->events.empty());
  EXPECT_EQ(trace, std::vector<std::string>{"Orphan"}) << "no container saw the event";
  trace.clear();

  Add<Probe>("Button", &manager->gameObject(), {0, 0, 0});
  // A null handler is allowed: the button goes on consuming touches and only the event is lost.
  manager->SetHandler(nullptr);
  EXPECT_TRUE(Touch(0, 0));
  EXPECT_TRUE(screen->events.empty());

  // A handler that is destroyed stops receiving.
  manager->SetHandler(screen);
  // The fixture's screen pointer must not be used from here on, so the check asks the manager,
  // whose handler now reads as null.
  engine::DestroyImmediate(screen);
  EXPECT_TRUE(Touch(0, 0));
  EXPECT_EQ(manager->handler(), nullptr);
}

// Paths are relative to the manager, with a slash between levels. The requested type may be a base
// class, as VUIContainer is for Group, and an unknown path gives null.
TEST_F(ControlTree, GetControlFindsDescendantsByPath) {
  auto* group = Add<Group>("Group", &manager->gameObject(), {0, 0, 0});
  auto* button = Add<Probe>("Button", &group->gameObject(), {0, 0, 0});
  EXPECT_EQ(manager->GetControl<Probe>("Group/Button"), button);
  EXPECT_EQ(manager->GetControl<VUIContainer>("Group"), group);
  EXPECT_EQ(manager->GetControl<Probe>("Nothing"), nullptr);
}
