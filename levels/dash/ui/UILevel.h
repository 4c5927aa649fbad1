#pragma once
// The UI of the run scene and of every mission level: the screen handler of the scene's UI
// root, which hands every control event to the current state of its machine, and the boards
// and banners that close a level. The level-end trigger ends a level through EndLevel.
#include <cstdint>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "levels/dash/ui/UILevelFSM.h"
#include "ui_toolkit/input/VUI.h"
#include "ui_toolkit/input/VUIHandler.h"

class UILevel : public UILevelFSM, public VUIHandler {
 public:
  // While the end board shows, the game runs this much slower than real time.
  static constexpr float kEndBoardTimeScale = 0.00001f;

  engine::Ref<VUI> m_vui;
  // A full-screen cover that swallows touches while shown.
  engine::Ref<engine::GameObject> m_block;
  // While true no touch reaches the controls.
  bool InputClose = false;
  // True while no input of this frame has steered the player.
  bool isActive = true;

  void Start() override;
  // The current state's update, then the frame's touches to the root unless input is closed.
  void Update() override;
  void HandleEvent(VUIControl* control, int32_t eventType, float wparam, float lparam, engine::Object* data) override;

  // The end of a level: the end board.
  void EndLevel() { ShowEndBroad(); }
  // Slows the game to almost nothing, lets the board work out the payout, then shows it.
  void ShowEndBroad();
  // Real time again and the board out of sight.
  void HideEndBroad();
  // The "MISSION-COMPLETE" banner, after the sticks were let go and input closed.
  void ShowMissionComplete();
  // The stage banners: each switches its object under "VUIControl" on with its children
  // and plays its default clip.
  void ShowMissionStart() { ShowBanner("VUIControl/MISSION-START"); }
  void ShowBaddies() { ShowBanner("VUIControl/baddies"); }
  void ShowMines() { ShowBanner("VUIControl/mines"); }
  void ShowBots() { ShowBanner("VUIControl/bots"); }
  // Every stick under this object lets go, then input closes.
  void ResetButton();

  static void Reflect(engine::TypeInfo<UILevel>& t);

 private:
  // The object at `path` below the root ("VUIControl/EndBroad"), active or not; null, logged,
  // when the scene lacks it.
  engine::GameObject* FindUI(std::string_view path) const;
  void ShowBanner(std::string_view path) const;
  // A board is in view at local (0, 0, z) and out of it at (0, 10000, z).
  void MoveBoard(std::string_view path, bool shown) const;
};
