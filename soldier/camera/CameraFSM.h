#pragma once
// The camera's offset states: a static state holding the offset from the player and the
// two focus values (x distance kept when the player faces left or right), and a dynamic
// state that moves them in a straight line to new values and then turns static.
#include <glm/glm.hpp>
#include <memory>

#include "soldier/camera/CameraFSMechine.h"

class CameraFSM : public CameraFSMechine {
 public:
  enum class CameraStateType { STATIC = 0, DYNAMIC = 1 };

  class CameraState : public CameraFSMechine::State {
   public:
    glm::vec3 m_offset{0.0f};
    glm::vec3 leftPos{0.0f};   // x: focus value while the player faces left
    glm::vec3 rightPos{0.0f};  // x: focus value while the player faces right
  };

  class StaticState : public CameraState {
   public:
    StaticState() = default;
    explicit StaticState(const CameraState& other) : CameraState(other) {}
    void SetStaticState(glm::vec3 Offset, float left, float right);
  };

  class DynamicState : public CameraState {
   public:
    explicit DynamicState(CameraFSMechine& machine) : m_machine(&machine) {}
    void SetDynamicState(glm::vec3 Offset, glm::vec3 Direction, float SpendTime, float left, float right, float dleft,
                         float dright);
    void OnEnter() override;
    void OnUpdate(float deltaTime) override;

    glm::vec3 direction{0.0f};
    float spendTime = 0.0f;
    glm::vec3 velocity{0.0f};
    float directionLeft = 0.0f;
    float directionRight = 0.0f;
    float velocityLeft = 0.0f;
    float velocityRight = 0.0f;

   private:
    CameraFSMechine* m_machine;  // the owning machine, which outlives its states' updates
  };

  CameraFSM();

  // STATIC and DYNAMIC fill the reusable state of that kind and switch to it; any other
  // value switches to an empty state.
  void SetState(CameraStateType State, glm::vec3 Offset, glm::vec3 DirectionPosition, float SpendTime, float left,
                float right, float dleft, float dright);
  void Update(float deltaTime) { UpdateFSM(deltaTime); }

  // Read through the current state; zero when there is none.
  glm::vec3 Offset() const;
  glm::vec3 leftPos() const;
  glm::vec3 rightPos() const;

  std::shared_ptr<StaticState> staticState;
  std::shared_ptr<DynamicState> dynamicState;

 private:
  const CameraState* Current() const;
};
