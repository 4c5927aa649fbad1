/*
 * Exercises the VUITool helpers that need live objects: hierarchy paths, digit splitting, calling
 * a component's method by name, and the bounds of a tree of controls. Each object test builds its
 * own TestWorld. Greeter serves as the target of the calls by name, and its counters show whether
 * a call arrived.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/testing/TestWorld.h"
#include "ui_toolkit/input/VUIControlImpl.h"
#include "ui_toolkit/util/VUITool.h"

namespace {

class Greeter : public engine::Component {
 public:
  int greeted = 0;
  std::string lastName;
  void Greet(std::string name) {
    ++greeted;
    lastName = std::move(name);
  }
  // Throws so that the test can see the exception turned into warnings instead of leaving
  // ObjectFunctionInvoke.
  void Fail() { throw std::runtime_error("the greeter has lost its voice"); }
  // Not declared to the registry: out of reach by name.
  void Hidden() { ++greeted; }
  static void Reflect(engine::TypeInfo<Greeter>& t) {
    t.Message("Greet", &Greeter::Greet).Message("Fail", &Greeter::Fail);
  }
};

}  // namespace

TEST(VUITool, HierarchyIsTheQuotedPathFromTheTopmostAncestor) {
  engine::testing::TestWorld w;
  auto* root = w.Create("VUI");
  auto* mid = w.Create("VUIControl");
  auto* leaf = w.Create("Play");
  mid->transform().SetParent(&root->transform());
  leaf->transform().SetParent(&mid->transform());
  // The quotation marks are part of the returned string.
  EXPECT_EQ(VUITool::GetHierarchy(*leaf), "\"VUI/VUIControl/Play\"");
  EXPECT_EQ(VUITool::GetHierarchy(*root), "\"VUI\"");
}

TEST(VUITool, DigitsLeastSignificantFirst) {
  EXPECT_EQ(VUITool::UintToNumberArray(1203), (std::vector<int32_t>{3, 0, 2, 1}));
  // Zero still yields one digit, not an empty list.
  EXPECT_EQ(VUITool::UintToNumberArray(0), (std::vector<int32_t>{0}));
  EXPECT_EQ(VUITool::UintToNumberArray(4294967295u), (std::vector<int32_t>{5, 9, 2, 7, 6, 9, 4, 9, 2, 4}));
}

TEST(VUITool, InvokesOnlyRegisteredMessagesAndWarnsTwiceOnFailure) {
  engine::Registry::Instance().Register<Greeter>("VUIToolTestGreeter");
  engine::testing::TestWorld w;
  auto* g = w.CreateWith<Greeter>("G");
  engine::LogCapture log;

  VUITool::ObjectFunctionInvoke(*g, "Greet", std::string("Ada"));
  EXPECT_EQ(g->greeted, 1);
  EXPECT_EQ(g->lastName, "Ada");
  EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());

  VUITool::ObjectFunctionInvoke(*g, "Hidden");
  EXPECT_EQ(g->greeted, 1);
  auto warnings = log.Texts(engine::LogLevel::Warning);
  // The first warning gives the reason, the second the bare function name; an unknown name and a
  // throwing method both follow this pattern.
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[0].find("Hidden"), std::string::npos);
  EXPECT_EQ(warnings[1], "functionName:Hidden");

  // Starts from an empty log, so the two warnings counted below belong to the Fail call alone.
  log.Clear();
  VUITool::ObjectFunctionInvoke(*g, "Fail");
  warnings = log.Texts(engine::LogLevel::Warning);
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_EQ(warnings[0], "the greeter has lost its voice");
  EXPECT_EQ(warnings[1], "functionName:Fail");
}

TEST(VUITool, ControlBoundsCoverTheRectanglesOfActiveControls) {
  engine::testing::TestWorld w;
  auto* root = w.Create("Panel");
  root->transform().SetPosition({100, 50, 0});
  auto* a = w.CreateWith<VUIControlImpl>("A");
  // A control's position is its top left corner: with size {10, 4} at y 50 it reaches down to 46.
  a->size = {10, 4};
  a->transform().SetParent(&root->transform());
  a->transform().SetLocalPosition({0, 0, 0});
  auto* b = w.CreateWith<VUIControlImpl>("B");
  b->size = {2, 2};
  b->transform().SetParent(&root->transform());
  b->transform().SetLocalPosition({-5, 10, 1});
  // The scale doubles the 2 x 2 size, so B covers 4 x 4 units.
  b->transform().SetLocalScale({2, 2, 1});
  auto* hidden = w.CreateWith<VUIControlImpl>("Hidden");
  // Large enough to dominate the bounds if an inactive control were counted.
  hidden->size = {1000, 1000};
  hidden->transform().SetParent(&root->transform());
  hidden->gameObject().SetActive(false);

  engine::Bounds abs = VUITool::CalculateAbsoluteControlBounds(root->transform(), true);
  // A spans x 100..110, y 46..50; B spans x 95..99, y 56..60 (scaled twice); z 0..1.
  EXPECT_EQ(abs.min(), glm::vec3(95, 46, 0));
  EXPECT_EQ(abs.max(), glm::vec3(110, 60, 1));

  engine::Bounds rel = VUITool::CalculateRelativeControlBounds(root->transform(), false);
  // The same rectangles less the root's position (100, 50): A's lower edge 46 becomes -4 and B's
  // left edge 95 becomes -5.
  EXPECT_EQ(rel.min(), glm::vec3(-5, -4, 0));
  EXPECT_EQ(rel.max(), glm::vec3(10, 10, 1));

  auto* empty = w.Create("Empty");
  empty->transform().SetPosition({7, 8, 9});
  engine::Bounds none = VUITool::CalculateAbsoluteControlBounds(empty->transform(), false);
  // Without controls the bounds shrink to a point at the transform's own position; the relative
  // form below gives the origin instead.
  EXPECT_EQ(none.center, glm::vec3(7, 8, 9));
  EXPECT_EQ(none.size(), glm::vec3(0));
  EXPECT_EQ(VUITool::CalculateRelativeControlBounds(root->transform(), empty->transform(), false).center, glm::vec3(0));
}
