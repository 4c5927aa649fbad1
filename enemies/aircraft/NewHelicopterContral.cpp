/*
 * Pins the player to the seat on every update, then lets him drop and flies on alone until far
 * enough away to hide. Update feeds the stored state to UpdateState: LOAD repeats the pinning,
 * ThrowPlayer switches to MOVE, and Park ends MOVE by going to STATIC, where updates do nothing.
 * The list of hidden parts links Park to the next LOAD, which shows them again.
 */
#include "enemies/aircraft/NewHelicopterContral.h"

#include <cmath>

#include "data/GameMain.h"
#include "enemies/aircraft/BodyVelocity.h"
#include "engine/core/Log.h"

using State = NewHelicopterContral::STATE_CONTRAL;

void NewHelicopterContral::Start() {
  if (GameMain::CurrentPlayer) playerContral = GameMain::CurrentPlayer->GetComponent<PlayerContral>();
  if (!playerContral) engine::Log::Warning(gameObject().name() + ": no player to carry");
}

void NewHelicopterContral::Update() { UpdateState(state); }

glm::vec3 NewHelicopterContral::velocity() const { return BodyVelocity(*this); }

void NewHelicopterContral::SetVelocity(const glm::vec3& value) { SetBodyVelocity(*this, value); }

void NewHelicopterContral::FixedPlayer() {
  if (!playerContral) return;
  PlayerContral& player = *playerContral;
  if (PlayerPoint) player.transform().SetPosition(PlayerPoint->position());
  player.SetStateContral(ContralBase::STATE_CONTRAL::SAT);
  player.SetPlayerOrient(ContralBase::ORIENT::RIGHT);
  player.SetVelocity(glm::vec3(0.0f));
}

// The x speed is read from the body at the moment of release; without a player the state still
// changes to MOVE.
bool NewHelicopterContral::ThrowPlayer() {
  playerFallVelocity.x = velocity().x;
  if (playerContral) {
    playerContral->SetVelocity(playerFallVelocity);
    playerContral->SetStateContral(ContralBase::STATE_CONTRAL::SATJUMP);
  }
  state = State::MOVE;
  return false;
}

void NewHelicopterContral::UpdateState(STATE_CONTRAL current) {
  switch (current) {
    case State::LOAD:
      Show();
      SetVelocity(m_velocity);
      FixedPlayer();
      break;
    case State::MOVE:
      SetVelocity(m_velocity);
      if (HasLeftThePlayer()) Park();
      break;
    default:
      break;
  }
}

// Only x counts, in either direction: with the helicopter at 141 and the player at 100 the gap of
// 41 is enough, while exactly 40 is not. Without a player it never parks.
bool NewHelicopterContral::HasLeftThePlayer() const {
  if (!playerContral) return false;
  return std::abs(transform().position().x - playerContral->transform().position().x) > kParkDistance;
}

void NewHelicopterContral::Park() {
  SetVelocity(glm::vec3(0.0f));
  // Leaving MOVE here keeps the next update from setting the flying velocity again.
  state = State::STATIC;
  for (engine::Transform* child : transform().children()) {
    engine::GameObject& part = child->gameObject();
    // Recording parts that were already off would make Show switch them on later.
    if (!part.activeSelf()) continue;
    part.SetActive(false);
    m_hidden.emplace_back(&part);
  }
}

void NewHelicopterContral::Show() {
  // LOAD calls this on every update; after the first one the list is empty and nothing is left to
  // do.
  for (const auto& part : m_hidden)
    if (part) part->SetActive(true);
  m_hidden.clear();
}

void NewHelicopterContral::Reflect(engine::TypeInfo<NewHelicopterContral>& t) {
  t.Field("m_velocity", &NewHelicopterContral::m_velocity, "flying velocity, with and without the player")
      .Field("playerFallVelocity", &NewHelicopterContral::playerFallVelocity,
             "the player's velocity when thrown out; x becomes the helicopter's")
      .Field("animationHelicopter", &NewHelicopterContral::animationHelicopter, "the model; not driven here")
      .Field("PlayerPoint", &NewHelicopterContral::PlayerPoint, "the seat the player is held in")
      .Field("playerContral", &NewHelicopterContral::playerContral, "the current player's controller, found at start")
      .Field("state", &NewHelicopterContral::state, "LOAD carries the player; MOVE flies on without him");
}
