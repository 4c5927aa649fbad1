/*
 * Builds boxes and balls in a test world and turns contact callbacks into lines of text that tests
 * can count and compare. Recorders on several objects usually write to one list, so the order of
 * its lines is the order in which the hooks ran across objects. A recorder's list has to be set
 * before the first hook or count reaches it, and the list must outlive the recorder's use of it.
 * Object names identify the lines, so a test should give its objects distinct ones.
 */
#pragma once
// Small scene builders and a contact recorder shared by the physics tests.
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/TestWorld.h"

namespace physics_test {

using namespace engine;
using engine::testing::TestWorld;
using engine::testing::TestWorldOptions;

// Writes "<object> <hook> <other object>" for every contact hook into a shared list and
// keeps the last collision report.
class ContactRecorder : public Component {
 public:
  std::vector<std::string>* log = nullptr;
  // Optional. Runs inside the hook after the line has been written, so a reaction that destroys or
  // deactivates objects cannot lose the report that set it off.
  std::function<void(const std::string& hook, Collider& other)> react;
  Collision lastCollision;

  void OnTriggerEnter(Collider& c) override { Record("TriggerEnter", c); }
  void OnTriggerStay(Collider& c) override { Record("TriggerStay", c); }
  void OnTriggerExit(Collider& c) override { Record("TriggerExit", c); }
  void OnCollisionEnter(const Collision& c) override { RecordCollision("CollisionEnter", c); }
  void OnCollisionStay(const Collision& c) override { RecordCollision("CollisionStay", c); }
  void OnCollisionExit(const Collision& c) override { RecordCollision("CollisionExit", c); }

  // Counts only this object's own reports: the text must stand at the very start of the line. For
  // Gate, "Gate TriggerEnter Feet" counts and "Feet TriggerEnter Gate" does not.
  int Count(const std::string& hook) const {
    int n = 0;
    for (auto& line : *log)
      if (line.rfind(gameObject().name() + " " + hook + " ", 0) == 0) ++n;
    return n;
  }

 private:
  void Record(const std::string& hook, Collider& other) {
    log->push_back(gameObject().name() + " " + hook + " " + other.gameObject().name());
    if (react) react(hook, other);
  }
  void RecordCollision(const std::string& hook, const Collision& c) {
    // Stored before Record so that a reaction can already read the details of the collision it is
    // reacting to.
    lastCollision = c;
    Record(hook, *c.collider);
  }
};

// Adds no Rigidbody, so the box is static until the test gives it one. Size is the full extent:
// height 1 at y 0 puts the top at 0.5.
inline GameObject* MakeBox(TestWorld& w, const std::string& name, const glm::vec3& position, const glm::vec3& size,
                           int layer = 0, bool trigger = false) {
  GameObject* go = w.Create(name);
  go->SetLayer(layer);
  go->transform().SetPosition(position);
  auto* box = go->AddComponent<BoxCollider>();
  box->SetSize(size);
  box->SetIsTrigger(trigger);
  return go;
}

inline Rigidbody* MakeBall(TestWorld& w, const std::string& name, const glm::vec3& position, float radius = 0.5f,
                           int layer = 0) {
  GameObject* go = w.Create(name);
  go->SetLayer(layer);
  go->transform().SetPosition(position);
  go->AddComponent<SphereCollider>()->SetRadius(radius);
  return go->AddComponent<Rigidbody>();
}

// Finds the fragment anywhere in a line, so a bare name matches both as the reporter and as the
// other side.
inline std::vector<std::string> Matching(const std::vector<std::string>& log, const std::string& fragment) {
  std::vector<std::string> out;
  for (auto& line : log)
    if (line.find(fragment) != std::string::npos) out.push_back(line);
  return out;
}

}  // namespace physics_test
