#pragma once
// The endless run's own small state machine, which drives the building stream. Its current
// and previous state are shared by every machine of the process; the run controller clears
// them when its scene starts, and a machine that goes away clears them when they are its own.

class DashLevelFSM {
 public:
  class State {
   public:
    virtual ~State() = default;
    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void OnUpdate(float deltaTime) { (void)deltaTime; }

    void Enter() { OnEnter(); }
    void Exit() { OnExit(); }
    void Update(float deltaTime) {
      m_continueUpdate = true;
      OnUpdate(deltaTime);
    }
    bool GetContinueUpdate() const { return m_continueUpdate; }
    void SetContinueUpdate(bool value) { m_continueUpdate = value; }

    bool m_continueUpdate = true;
  };

  virtual ~DashLevelFSM() = default;

  // The old state's exit, which becomes the previous state; then the new state's enter.
  void SwitchFSM(State* state);
  void UpdateFSM(float deltaTime);
  static State* GetState() { return m_state; }
  static State* GetPeState() { return preState; }
  // Forgets both states, so that nothing of an earlier scene is exited or returned to.
  static void ClearStates();

 protected:
  // Forgets the shared states that are `state`, which is going away.
  static void Forget(const State* state);

 private:
  inline static State* m_state = nullptr;
  inline static State* preState = nullptr;
};
