#pragma once
// Input of the frame: touches with phases, keys, mouse. Raw events (from the window layer
// or a script) are queued and turned into one snapshot at the start of each frame.
// Screen positions are in pixels with the origin at the bottom left.
#include <array>
#include <filesystem>
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <vector>

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
  int fingerId = 0;
  glm::vec2 position{0.0f};
  glm::vec2 deltaPosition{0.0f};
  float deltaTime = 0.0f;
  int tapCount = 1;
  TouchPhase phase = TouchPhase::Began;
};

// Key codes with the usual engine numbering (letters are their lower-case ASCII codes).
enum class KeyCode : int {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = 32,
  Alpha0 = 48,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  A = 97,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Delete = 127,
  UpArrow = 273,
  DownArrow = 274,
  RightArrow = 275,
  LeftArrow = 276,
  F1 = 282,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  RightShift = 303,
  LeftShift = 304,
  RightControl = 305,
  LeftControl = 306,
  RightAlt = 307,
  LeftAlt = 308,
  Menu = 319,
  Mouse0 = 323,
  Mouse1 = 324,
  Mouse2 = 325
};

// Name ("W", "Space", "Escape", "F11", ...) to key code; KeyCode::None when unknown.
KeyCode KeyCodeFromName(const std::string& name);

class InputState {
 public:
  // ---- raw events, applied at the next frame's snapshot ----
  void PointerDown(int fingerId, glm::vec2 position);
  void PointerMove(int fingerId, glm::vec2 position);
  void PointerUp(int fingerId, glm::vec2 position);
  void PointerCancel(int fingerId);
  void KeyDown(KeyCode key);
  void KeyUp(KeyCode key);
  void MouseMove(glm::vec2 position);
  void MouseButton(int button, bool down);
  void MouseScroll(float delta);

  // Events from a script file, keyed by frame number (see engine/README.md for the format).
  // False, with the line logged, on a malformed script.
  bool LoadScript(const std::filesystem::path& file);
  bool ParseScript(const std::string& text, const std::string& sourceName);

  // Turns the queued events into this frame's snapshot.
  void BeginFrame(int frame, float deltaTime);

  const std::vector<Touch>& touches() const { return touches_; }
  bool GetKey(KeyCode k) const;
  bool GetKeyDown(KeyCode k) const;
  bool GetKeyUp(KeyCode k) const;
  bool anyKey() const;
  bool anyKeyDown() const;
  bool GetMouseButton(int b) const;
  bool GetMouseButtonDown(int b) const;
  bool GetMouseButtonUp(int b) const;
  glm::vec2 mousePosition() const { return mouse_; }
  glm::vec2 mouseDelta() const { return mouseDelta_; }
  float mouseScroll() const { return scroll_; }

 private:
  struct RawEvent {
    enum Kind { Down, Move, Up, Cancel, Key, MousePos, MouseBtn, Scroll } kind;
    int id = 0;
    glm::vec2 pos{0.0f};
    bool down = false;
    float value = 0.0f;
  };
  struct Pointer {
    glm::vec2 position{0.0f};
    glm::vec2 lastReported{0.0f};
    bool began = false, moved = false, ended = false, canceled = false;
    bool reportedBegin = false;
    bool reportedEnd = false;
  };
  void Apply(const RawEvent& e);

  std::vector<RawEvent> queue_;
  std::multimap<int, RawEvent> scripted_;
  std::map<int, Pointer> pointers_;
  std::vector<Touch> touches_;
  std::map<int, bool> keysHeld_;
  std::vector<int> keysDown_, keysUp_;
  std::array<bool, 3> mouseHeld_{};
  std::array<bool, 3> mouseDown_{}, mouseUp_{};
  glm::vec2 mouse_{0.0f}, mousePrev_{0.0f}, mouseDelta_{0.0f};
  float scroll_ = 0.0f, pendingScroll_ = 0.0f;
};

class Input {
 public:
  static int touchCount();
  static const Touch& GetTouch(int index);
  static const std::vector<Touch>& touches();
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKey();
  static bool anyKeyDown();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static glm::vec3 mousePosition();
  // "Mouse X", "Mouse Y" (pixels moved this frame), "Mouse ScrollWheel",
  // "Horizontal" (A/D, arrows) and "Vertical" (W/S, arrows); 0 for unknown names.
  static float GetAxis(const std::string& name);
  static bool touchSupported();
  static bool multiTouchEnabled();
};

}  // namespace engine
