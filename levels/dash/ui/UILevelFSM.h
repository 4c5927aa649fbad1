#pragma once
// The run scene's UI state machine: one current state receives the frame's update and every
// control event of the scene. The current and the previous state are shared statics, so the
// run's other objects can ask which state the UI is in.
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"

class VUIControl;

class UILevelFSM : public engine::Component {
 public:
  // One state of the run's UI; every hook does nothing unless a state overrides it.
  class State {
   public:
    virtual ~State() = default;
    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void OnUpdate(float /*deltaTime*/) {}
    virtual void HandleEvent(VUIControl* /*control*/, int32_t /*eventType*/, float /*wparam*/, float /*lparam*/,
                             engine::Object* /*data*/) {}

    void Enter() { OnEnter(); }
    void Exit() { OnExit(); }
    void Update(float deltaTime) {
      m_continueUpdate = true;
      OnUpdate(deltaTime);
    }
    bool GetContinueUpdate() const { return m_continueUpdate; }
    void SetContinueUpdate(bool value) { m_continueUpdate = value; }

   protected:
    bool m_continueUpdate = true;
  };

  // The old state's exit, the old state becomes the previous one, then the new state's enter.
  void SwitchFSM(State* state);
  void UpdateFSM(float deltaTime);
  void HandleEventFSM(VUIControl* control, int32_t eventType, float wparam, float lparam, engine::Object* data);
  static State* GetState() { return m_state; }
  static State* GetPeState() { return preState; }

  // The states belong to the machine's scene object: once it is gone no state may answer.
  void OnDestroy() override;

  static void Reflect(engine::TypeInfo<UILevelFSM>&) {}

 private:
  inline static State* m_state = nullptr;
  inline static State* preState = nullptr;
};
