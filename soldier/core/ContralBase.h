#pragma once
// Base of every body controller: the requested state, the state the body is in, and the
// move and fire orientations. Input, AI, scripted sequences and preview screens steer a
// body only by writing these; the controllers decide when a request takes effect.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class ContralBase : public engine::Component {
 public:
  enum class STATE_CONTRAL {
    NOTHING = 0,
    IDLE = 1,
    RUN = 2,
    JUMP = 3,
    KNEE = 4,
    DEAD1 = 5,
    DEAD2 = 6,
    DEAD3 = 7,
    DEAD4 = 8,
    DITHERING = 9,
    SAT = 10,
    SATJUMP = 11,
    DODGE = 12,
    KICK = 13,
    RECEDE = 14,
    HURT_IDLE = 15,
    KNIFE1 = 16,
    KNIFE2 = 17,
    KNIFE3 = 18,
    READY = 19,
  };
  // Shared by the move orientation (RIGHT and LEFT run, anything else stands) and the fire
  // orientation (FIRE_RIGHT and FIRE_LEFT fire, RELOAD reloads, KNIFE stabs, the rest hold fire).
  enum class ORIENT {
    NOTHING = 0,
    RIGHT = 1,
    MIDDLE = 2,
    LEFT = 3,
    FIRE_RIGHT = 4,
    FIRE_LEFT = 5,
    RELOAD = 6,
    KNIFE = 7,
  };

  STATE_CONTRAL StateContral() const { return _stateContral; }
  void SetStateContral(STATE_CONTRAL value) { _stateContral = value; }
  ORIENT PlayerOrient() const { return _playerOrient; }
  void SetPlayerOrient(ORIENT value) { _playerOrient = value; }
  ORIENT FireOrient() const { return _fireOrient; }
  // Ignored while a reload is pending: the controller clears RELOAD itself when it starts
  // the reload clip, so a fire request cannot swallow a reload before it is served.
  void SetFireOrient(ORIENT value) {
    if (_fireOrient != ORIENT::RELOAD) _fireOrient = value;
  }

  // The run rule shared by the soldier and the robot: while not firing the fire
  // orientation follows the move orientation (true); while firing, true when the body
  // runs the way it fires; other values count as the same way.
  bool IsSameOrient(ORIENT PlayerOrt, ORIENT FireOrt);

  static void Reflect(engine::TypeInfo<ContralBase>& t);

  // Facing is the rotation about the vertical axis only: 90 degrees faces right (+x), 270 left.
  static constexpr float kRightYaw = 90.0f;
  static constexpr float kLeftYaw = 270.0f;

  STATE_CONTRAL _stateContral = STATE_CONTRAL::IDLE;
  STATE_CONTRAL CurrentState = STATE_CONTRAL::IDLE;
  ORIENT _playerOrient = ORIENT::NOTHING;
  ORIENT _fireOrient = ORIENT::NOTHING;

 protected:
  // Turns the body to the yaw, keeping the other two angles.
  void FaceYaw(float yaw);
  // RIGHT at yaw 90, LEFT at 270, else NOTHING.
  ORIENT FacingOrient() const;
};
