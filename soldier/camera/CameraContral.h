#pragma once
// The scene camera of every level scene. In the late pass, after every soldier has moved,
// it places itself at the player plus an offset: the x eases towards the focus value of
// the side the player shoots to, y and z come from the offset states, and a decaying shake
// is added. It runs its own timed step list (the scene sections), answers what is in view,
// and can be frozen.
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Transform.h"
#include "soldier/camera/CameraFSM.h"
#include "soldier/core/ContralBase.h"
#include "soldier/script/ActionListBase.h"

class CameraContral : public engine::Component {
 public:
  enum class CameraState { NONE = 0, FOCUS_UP = 1, FOCUS_RIGHT = 2, FOCUS_LEFT = 3, PAUSE = 4 };

  // One camera section, filled in the scene.
  struct SectionData {
    std::string name;             // label only
    glm::vec3 destination{0.0f};  // offset from the player to move to
    float left = 0.0f;            // left focus value at the end of the move
    float right = 0.0f;           // right focus value at the end of the move
    float lastTime = 0.0f;        // seconds the move takes; for section 0, how long the first view is held
    float startTime = 0.0f;

    static void Reflect(engine::StructInfo<SectionData>& s);
  };

  void Start() override;
  void LateUpdate() override;

  // FOCUS_RIGHT and FOCUS_LEFT aim at the current offset state's focus value of that side;
  // other values change nothing. Always true.
  bool SetState(CameraState State);
  CameraState CurrentState() const { return _currentState; }
  void SetCurrentState(CameraState value) {
    SetState(value);
    _currentState = value;
  }

  // The x span visible at the player's depth, centred on the camera.
  glm::vec2 CameraRange() const;
  // Ahead of the player's view (to the right) by less than a margin of 15 units; the half
  // width is measured afresh from the main camera at the player's depth.
  bool IsInCamera(glm::vec3 position) const;
  // Not beyond the right edge of the main camera's view at the point's own depth.
  bool IsBackInCamera(glm::vec3 position) const;

  // A short upward jolt.
  void SetShock();
  void SetShock(glm::vec3 direct, float time);
  void SetRandomShock(float time, float cycle);
  // The shake to add this frame; counts the shake's time.
  glm::vec3 GetShockOffset();

  // The run scene's camera sections (rows of sectionDatas): 0 the intro view held while the
  // helicopter carries the player, 1 the menu view, 2 the play view, 3 the shop view, 4 the
  // menu view on return. The run UI calls these.
  // The play view: the player is thrown out of the helicopter, the camera moves, and the run
  // UI's input opens, on three successive frames; steps still pending are dropped.
  void GotoPlay();
  // The shop view at once, after any pending step.
  void GotoShop();
  // The menu view half a second after any pending step.
  void GotoMenu();
  // The menu view at once, without a move.
  void LocalMenu();
  // The step callbacks: the move to section `currentsection`, the throw out of the intro
  // helicopter, the run UI's input opened, the run's menu shown.
  MonoScriptDelegate SectionDelegate();
  static MonoScriptDelegate ThrowPlayer();
  static MonoScriptDelegate OpenContral();
  static MonoScriptDelegate UIMenuAppear();

  void FrozeCamera() { IsFroze = true; }
  void OpenCamera() { IsFroze = false; }
  void SetDeadLine(float deadline) { DeadWoldLine = deadline; }

  static void Reflect(engine::TypeInfo<CameraContral>& t);

  std::vector<SectionData> sectionDatas;
  engine::Ref<ContralBase> playerContral;
  engine::Ref<engine::Transform> playerTransform;
  glm::vec3 destination{0.0f};
  glm::vec3 currentPosition{0.0f};
  CameraState _currentState = CameraState::NONE;
  std::unique_ptr<CameraFSM> cameraFSM;
  glm::vec3 rightPos{2.0f, 0.0f, 0.0f};
  glm::vec3 leftPos{-2.0f, 0.0f, 0.0f};
  glm::vec3 Offest{0.0f};
  bool Islimited = false;
  bool IsFroze = false;
  float ScreenWidth = 0.0f;   // half the visible width at the player's depth
  float ScreenHeight = 0.0f;  // half the visible height at the player's depth
  glm::vec2 LimitedRange{0.0f};
  float DeadWoldLine = -1.0f;
  ActionListBase actionList;
  glm::vec3 ShockOffset{0.0f};
  float ShockTime = 0.0f;
  float ShockALLTime = 0.1f;  // the shake's half period, seconds
  float amplitude = 0.05f;
  float ShcokCycle = 1.0f;  // half periods the shake lasts
  int currentsection = 1;

 private:
  void MeasureView();
  // The move to section `currentsection`, then the next section is the one after it.
  void MoveToSection();
  // The intro's two steps: the move to the menu view once section 0 was held, the menu after it.
  void QueueIntro();
};
