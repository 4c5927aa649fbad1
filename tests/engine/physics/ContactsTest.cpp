// Trigger and collision reports: who hears them, once each, and what callbacks may do meanwhile.
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsTestSupport.h"

namespace physics_test {
namespace {

// A trigger gate at the origin and a body whose collider sits on a child object, flying
// through the gate along x. The gate is on the layer of the game's event triggers, which
// only the player's layer reaches.
struct Gate {
  TestWorld w;
  std::vector<std::string> log;
  GameObject* gate = nullptr;
  GameObject* runner = nullptr;  // carries the Rigidbody
  GameObject* feet = nullptr;    // the runner's child with the collider
  Rigidbody* body = nullptr;

  explicit Gate(float startX = -3.0f) {
    gate = MakeBox(w, "Gate", {0, 0, 0}, {1, 2, 1}, LayerMask::PlayerEvent, true);
    gate->AddComponent<ContactRecorder>()->log = &log;
    runner = w.Create("Runner");
    runner->SetLayer(LayerMask::Player);
    runner->transform().SetPosition({startX, 0, 0});
    body = runner->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    runner->AddComponent<ContactRecorder>()->log = &log;
    feet = w.Create("Feet");
    feet->SetLayer(LayerMask::Player);
    feet->transform().SetParent(&runner->transform(), false);
    feet->AddComponent<SphereCollider>()->SetRadius(0.25f);
    feet->AddComponent<ContactRecorder>()->log = &log;
  }
  ContactRecorder& gateRec() { return *gate->GetComponent<ContactRecorder>(); }
};

TEST(Contacts, TriggerCrossedReportsEnterAndExitOnceEachToEverySide) {
  Gate g;
  g.body->SetVelocity({5, 0, 0});

  g.w.StepSeconds(1.2f);  // from x -3 to x 3

  EXPECT_EQ(g.runner->transform().position().y, 0.0f);  // a trigger does not push
  for (const char* who : {"Gate", "Feet", "Runner"}) {
    SCOPED_TRACE(who);
    std::string other = std::string(who) == "Gate" ? "Feet" : "Gate";
    EXPECT_EQ(Matching(g.log, std::string(who) + " TriggerEnter " + other).size(), 1u);
    EXPECT_EQ(Matching(g.log, std::string(who) + " TriggerExit " + other).size(), 1u);
    EXPECT_GT(Matching(g.log, std::string(who) + " TriggerStay " + other).size(), 2u);
  }
  // One step's reports: the gate (created first) hears first, then the collider's object,
  // then the object of its rigid body.
  ASSERT_GE(g.log.size(), 3u);
  EXPECT_EQ(g.log[0], "Gate TriggerEnter Feet");
  EXPECT_EQ(g.log[1], "Feet TriggerEnter Gate");
  EXPECT_EQ(g.log[2], "Runner TriggerEnter Gate");
  EXPECT_TRUE(Matching(g.log, "Collision").empty());
}

struct LeaveCase {
  const char* name;
  std::function<void(Gate&)> leave;
  const char* gateHears;  // the exit the gate gets at once
  friend void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }
};

class LeavingTheTrigger : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(LeavingTheTrigger, ReportsTheExitOnceAtOnce) {
  Gate g(0.0f);  // starts inside
  g.w.Step(3);
  ASSERT_EQ(g.gateRec().Count("TriggerEnter"), 1);

  GetParam().leave(g);
  EXPECT_EQ(g.gateRec().Count("TriggerExit"), 1);
  EXPECT_EQ(Matching(g.log, GetParam().gateHears).size(), 1u);
  // The departed side hears nothing after it was switched off.
  EXPECT_TRUE(Matching(g.log, "Runner TriggerExit").empty());

  g.w.Step(5);
  EXPECT_EQ(g.gateRec().Count("TriggerExit"), 1);
  EXPECT_EQ(g.gateRec().Count("TriggerEnter"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Contacts, LeavingTheTrigger,
    ::testing::Values(LeaveCase{"Deactivated", [](Gate& g) { g.runner->SetActive(false); }, "Gate TriggerExit Feet"},
                      LeaveCase{"Destroyed", [](Gate& g) { g.w->DestroyImmediate(g.runner); }, "Gate TriggerExit Feet"},
                      LeaveCase{"ColliderDestroyed",
                                [](Gate& g) { g.w->DestroyImmediate(g.feet->GetComponent<SphereCollider>()); },
                                "Gate TriggerExit Feet"}),
    [](const ::testing::TestParamInfo<LeaveCase>& p) { return std::string(p.param.name); });

TEST(Contacts, ColliderSwitchedOffTellsBothSidesAndReentersWhenSwitchedOn) {
  Gate g(0.0f);
  g.w.Step(3);
  auto* collider = g.feet->GetComponent<SphereCollider>();

  collider->SetEnabled(false);
  EXPECT_EQ(Matching(g.log, "Gate TriggerExit Feet").size(), 1u);
  EXPECT_EQ(Matching(g.log, "Feet TriggerExit Gate").size(), 1u);

  collider->SetEnabled(true);
  g.w.Step(3);
  EXPECT_EQ(Matching(g.log, "Gate TriggerEnter Feet").size(), 2u);
}

TEST(Contacts, CallbackThatRemovesALaterPairKeepsTheStepsOtherReports) {
  TestWorld w;
  std::vector<std::string> log;
  GameObject* zone = MakeBox(w, "Zone", {0, 0, 0}, {4, 4, 4}, 0, true);
  auto* zoneRec = zone->AddComponent<ContactRecorder>();
  zoneRec->log = &log;
  Rigidbody* first = MakeBall(w, "First", {0, 0, 0});
  Rigidbody* second = MakeBall(w, "Second", {1, 0, 0});
  Rigidbody* third = MakeBall(w, "Third", {-1, 0, 0});
  for (Rigidbody* rb : {first, second, third}) {
    rb->SetUseGravity(false);
    rb->gameObject().AddComponent<ContactRecorder>()->log = &log;
  }
  // The zone's first report destroys the second ball at once and switches the first one off.
  zoneRec->react = [&](const std::string& hook, Collider& other) {
    if (hook != "TriggerEnter" || &other.gameObject() != &first->gameObject()) return;
    w->DestroyImmediate(&second->gameObject());
    first->gameObject().SetActive(false);
  };

  w.Step(2);

  EXPECT_EQ(Matching(log, "Zone TriggerEnter").size(), 2u);  // First, then Third; never Second
  EXPECT_EQ(Matching(log, "Zone TriggerEnter First").size(), 1u);
  EXPECT_EQ(Matching(log, "Zone TriggerEnter Third").size(), 1u);
  EXPECT_EQ(Matching(log, "Zone TriggerExit First").size(), 1u);  // switched off inside
  EXPECT_TRUE(Matching(log, "Second").empty());                   // never entered, so no exit either
  EXPECT_TRUE(Matching(log, "First TriggerEnter").empty());       // switched off before its turn
  EXPECT_EQ(Matching(log, "Third TriggerEnter Zone").size(), 1u);
}

TEST(Contacts, StaticCollidersAloneReportNothing) {
  TestWorld w;
  std::vector<std::string> log;
  MakeBox(w, "Trigger", {0, 0, 0}, {2, 2, 2}, 0, true)->AddComponent<ContactRecorder>()->log = &log;
  MakeBox(w, "Wall", {0.5f, 0, 0}, {1, 1, 1})->AddComponent<ContactRecorder>()->log = &log;
  GameObject* lift = MakeBox(w, "Lift", {0, 0.5f, 0}, {1, 1, 1});
  lift->AddComponent<Rigidbody>()->SetIsKinematic(true);
  lift->AddComponent<ContactRecorder>()->log = &log;

  w.Step(3);

  // A kinematic body meets triggers, but a solid contact needs a body the solver moves.
  EXPECT_EQ(Matching(log, "Trigger TriggerEnter Lift").size(), 1u);
  EXPECT_TRUE(Matching(log, "Wall").empty());
  EXPECT_TRUE(Matching(log, "Collision").empty());
}

}  // namespace
}  // namespace physics_test
