#pragma once
// The common frame of a menu screen: the screen component wires itself to its scene's UI root
// "VUI", fades in, keeps the menu music going, pumps the frame's touches into the root each
// frame, decides on each UI event by the control's object name and the event code, and leaves
// by fading out, straight to the target or through "Loading". Screens derive from it and
// implement HandleEvent as one chain of tests; the helpers below are the steps they share.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "ui_toolkit/controls/VUIFade.h"
#include "ui_toolkit/input/VUI.h"
#include "ui_toolkit/input/VUIControl.h"
#include "ui_toolkit/input/VUIHandler.h"

class VAudioController;

class UIScreenFrame : public engine::Component, public VUIHandler {
 public:
  static constexpr int32_t kClick = 3;     // a click button released inside; a slider knob dragged
  static constexpr int32_t kPushed = 1;    // a push button became pushed; a click button or knob pressed
  static constexpr int32_t kReleased = 2;  // a push button became released; a click button or knob let go

  static constexpr const char* kLoadingScene = "Loading";
  static constexpr const char* kMenuMusic = "Mus_menu";
  static constexpr const char* kClickSound = "Meu_Button_Click";
  static constexpr const char* kBackSound = "Meu_Button_Back";

  // The top bar's slide sounds in the order a screen plays them: opening, closing.
  struct TopBarSounds {
    const char* opening;
    const char* closing;
  };
  static constexpr TopBarSounds kSlipInThenOut{"Meu_ButtonTop_Slipin", "Meu_ButtonTop_Slipout"};
  static constexpr TopBarSounds kSlipOutThenIn{"Meu_ButtonTop_Slipout", "Meu_ButtonTop_Slipin"};

  engine::Ref<VUI> m_vui;

  // The input pump: every touch of the frame's snapshot, in order, to the root; the events
  // they raise reach HandleEvent inside that call.
  void Update() override;

  // The menu audio object's controller, or null when there is none (the sounds are skipped).
  static VAudioController* MenuAudio();
  // Plays a sound event on the menu audio object.
  static void PlayMenuSound(const std::string& name);

 protected:
  // The common start: root and handler, fade-in, menu music.
  void StartFrame();
  // m_vui = the root "VUI"; this screen becomes its handler. False when the scene has no root.
  bool AttachToRoot();
  // The fade control "VUIControl/Fade" of the root, or null.
  VUIFade* Fade() const;
  void FadeIn();
  // Makes a menu audio object when there is none and starts the menu music on it when the
  // recorded music is another; the level music of the chosen level stops.
  static void StartMenuMusic();
  // Makes the menu audio object, named `objectName`, when there is none (or it went with an
  // earlier scene); its controller.
  static VAudioController* MakeMenuAudioIfMissing(const char* objectName);

  // Leaving the screen. Both return false, and do nothing, when `scene` is not a scene of the
  // build (logged): the screen stays usable and nothing is pushed or slotted.
  // Straight: the fade loads `scene` itself.
  bool FadeStraight(const std::string& scene);
  // Through "Loading": `scene` goes into the next-scene slot and the fade loads "Loading".
  bool FadeThroughLoading(const std::string& scene);
  // "Back" to the top of the scene history, popped. An empty history leaves the screen where
  // it is (logged) instead of fading to black with nothing to load.
  bool FadeToLastScene();

  // The object at `path` below the root ("VUIControl/Panel/Credits"), active or not; null
  // when missing.
  engine::GameObject* FindUI(std::string_view path) const;

  // The top bar menu, opened and closed by the push button "Function": the strips slide, the
  // bar's mask shows or hides, the screen's sound plays and `blockObj` (the screen's
  // UIBlockObj) shields the screen below. True when the event was the button's.
  bool HandleTopBarMenu(VUIControl* control, int32_t eventType, engine::GameObject* blockObj, TopBarSounds sounds);
  // The scene a top bar menu item opens ("Dailies" the medals, "VMarket" the bank) for the
  // items that come back to the screen they were opened from; null for any other name.
  static const char* TopBarScene(const std::string& item);
  void ShowAttribute(TopBarSounds sounds);
  void HideAttribute(TopBarSounds sounds);

  // The control's object name, "" without a control.
  static const std::string& NameOf(const VUIControl* control);
  // Plays the clip on the object's clip player; nothing without the object or its player.
  static void PlayClip(engine::GameObject* object, const char* clip);

 private:
  // The fade to leave by; null, logged, when the scene has none.
  VUIFade* LeavingFade() const;
};
