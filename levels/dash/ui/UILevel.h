#pragma once
// The UI of the run scene and of every mission level: the screen handler of the scene's UI
// root, which hands every control event to the current state of its machine (the run's menu,
// HUD, shop, bank and options), turns the frame's touches and keys into requests to the
// player's controller, and shows the boards and banners over the run. The level-end trigger
// ends a level through EndLevel.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "effects/image/BlurEffect.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "levels/dash/ui/UILevelFSM.h"
#include "soldier/controller/PlayerContral.h"
#include "soldier/controller/PlayerProperty.h"
#include "soldier/skills/BufBase.h"
#include "ui_toolkit/input/VUI.h"
#include "ui_toolkit/input/VUIHandler.h"
#include "ui_toolkit/text/VUILabel.h"

class UILevel : public UILevelFSM, public VUIHandler {
 public:
  enum class UILevelStateType { MENU = 0, GAME = 1, SHOP = 2, IAP = 3, OPTION = 4 };

  // The states; each knows its UILevel (levels/dash/ui/UILevelStates.h).
  class ChangeState;
  class MenuState;
  class GameState;
  class ShopState;
  class IapState;
  class OptionState;

  // While the end board shows, the game runs this much slower than real time.
  static constexpr float kEndBoardTimeScale = 0.00001f;
  // Music volume of the menu and of the run.
  static constexpr float kMenuMusicVolume = 0.6f;
  static constexpr float kRunMusicVolume = 1.0f;

  UILevel();
  ~UILevel() override;

  UILevelStateType currentStateType = UILevelStateType::MENU;
  engine::Ref<VUI> m_vui;
  engine::Ref<engine::GameObject> m_weaponObject;  // "VUIControl/NormalMode/Weapons"
  bool m_snipe = false;                            // nothing sets it
  // A full-screen cover that swallows touches while shown.
  engine::Ref<engine::GameObject> m_block;
  engine::Ref<PlayerContral> playerContral;
  engine::Ref<PlayerProperty> playerProperty;
  engine::Ref<BufBase> bufBase;
  // Blurs the game behind the pause board, the end board and the options panel.
  engine::Ref<BlurEffect> blurEffect;
  engine::Ref<VUILabel> SkillNumber;  // "VUIControl/Skill/Text"
  // While true no touch or key is processed.
  bool InputClose = false;
  std::vector<engine::Ref<engine::GameObject>> UIGamegobjs;
  std::vector<engine::Ref<engine::GameObject>> UIMenuobjs;
  std::vector<engine::Ref<engine::GameObject>> UIShopobjs;
  engine::Ref<engine::GameObject> ShopPanel;  // clips "PanelDOWN" and "PanelUP"
  std::vector<engine::Ref<engine::GameObject>> UIBankobjs;
  engine::Ref<engine::GameObject> IAPPanel;  // clips "PanelDOWN" and "PanelUP"
  std::vector<engine::Ref<engine::GameObject>> UIOptionobjs;
  engine::Ref<engine::GameObject> UIHelp;           // control hints shown with the HUD
  engine::Ref<engine::GameObject> VelmoraAdButton;  // the store button, shown in the menu only
  // True while no input of this frame has steered the player; then the soldier runs right.
  bool isActive = true;
  engine::Ref<engine::AudioSource> BackGroundMusic;

  void Start() override;
  // The current state's update, then, unless input is closed, the frame's touches, the keys
  // and the run to the right.
  void Update() override;
  void HandleEvent(VUIControl* control, int32_t eventType, float wparam, float lparam, engine::Object* data) override;

  // Selects the state of that number (UILevelStateType); any other number selects a state
  // that does nothing.
  void SetState(int32_t stateType);

  // The end of a level: the end board.
  void EndLevel() { ShowEndBroad(); }
  // Slows the game to almost nothing, lets the board work out the payout, then shows it.
  void ShowEndBroad();
  // Real time again and the board out of sight.
  void HideEndBroad();
  void ShowPauseBroad();
  void HidePauseBroad();
  // Another run at once.
  void ResetLevel();
  // Back to the run's menu.
  void ResetMenu();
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
  // The menu, HUD, shop and bank objects off (the options panel is left alone).
  void HideAllUI();

  // Requests to the current player's controller.
  void HandleJoystickLeft(float wparam, float lparam);
  void HandleJoystickRight();
  void HandleJump();
  void HandleDodge();
  void ChangeWeapon();

  bool GetIsSnipe() const { return m_snipe; }
  void UIInSnipeMode();
  void UIOutSnipeMode();
  // The next-scene slot, then the fade out through "Loading".
  void SwitchScene(const std::string& scene);
  // True in a level scene of the campaign (a mission or the tutorial): the scene holds no run
  // controller. There the HUD is played from the start and the end board leads to the results.
  static bool InCampaignLevel();

  // The object at `path` below the root ("VUIControl/EndBroad"), active or not; null, logged,
  // when the scene lacks it.
  engine::GameObject* FindUI(std::string_view path) const;
  // The music source's volume, when the scene has one.
  void SetMusicVolume(float volume);
  // The blur's on/off state flipped (the boards flip it rather than set it).
  void FlipBlur();
  void SetBlur(bool on);
  // Sets the slider at `path` to the saved music and sound options.
  void ShowSavedVolumes(std::string_view musicBar, std::string_view soundBar) const;

  static void Reflect(engine::TypeInfo<UILevel>& t);

  std::unique_ptr<UILevelFSM::State> menuState;
  std::unique_ptr<UILevelFSM::State> gameState;
  std::unique_ptr<UILevelFSM::State> shopState;
  std::unique_ptr<UILevelFSM::State> iapState;
  std::unique_ptr<UILevelFSM::State> optionState;

 private:
  void ShowBanner(std::string_view path) const;
  // A board is in view at local (0, 0, z) and out of it at (0, 10000, z).
  void MoveBoard(std::string_view path, bool shown) const;
  // Steps 5 and 6 of the frame: the keys, then the run to the right.
  void SteerByKeys();
  // The state selected for a number outside the five.
  std::unique_ptr<UILevelFSM::State> m_noState;
  std::unique_ptr<UILevelFSM::State> m_spareState;
};

// Switches every non-null object of the list on or off; with `children`, the whole tree.
void SetObjectsActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active, bool children);
