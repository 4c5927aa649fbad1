#pragma once
// A tiny state machine of plain state objects with enter, exit and update. Each camera
// owns its own machine, so no state outlives the scene whose camera made it.
#include <memory>

class CameraFSMechine {
 public:
  // Base of every state; the three hooks do nothing here.
  class State {
   public:
    virtual ~State() = default;
    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void OnUpdate(float /*deltaTime*/) {}

    void Enter() { OnEnter(); }
    void Exit() { OnExit(); }
    void Update(float deltaTime) {
      m_continueUpdate = true;
      OnUpdate(deltaTime);
    }
    bool GetContinueUpdate() const { return m_continueUpdate; }
    void SetContinueUpdate(bool value) { m_continueUpdate = value; }

   private:
    bool m_continueUpdate = true;
  };

  CameraFSMechine() = default;
  // States keep a pointer to their machine.
  CameraFSMechine(const CameraFSMechine&) = delete;
  CameraFSMechine& operator=(const CameraFSMechine&) = delete;
  virtual ~CameraFSMechine() = default;

  // Exits the current state (which becomes the previous one) and enters the new one;
  // switching to the current state exits and enters it again.
  void SwitchFSM(std::shared_ptr<State> state);
  void UpdateFSM(float deltaTime);
  const std::shared_ptr<State>& GetState() const { return m_state; }
  const std::shared_ptr<State>& GetPeState() const { return preState; }

 private:
  std::shared_ptr<State> m_state;
  std::shared_ptr<State> preState;
};
