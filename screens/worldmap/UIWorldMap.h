#pragma once
// The campaign's mission picker "WorldMap": one marker per offered level with a badge of its
// mode, a prompt that describes the chosen level and leads to the briefing (or, for the
// tutorial, to the tutorial scene), the shop and base entries and the shared top bar.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/LevelInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "screens/frame/UIScreenFrame.h"

class UIWorldMap : public UIScreenFrame {
 public:
  static constexpr const char* kSceneName = "WorldMap";
  static constexpr const char* kAudioObjectName = "AudioContral";
  static constexpr float kHiddenPromptY = 10000.0f;

  std::vector<std::shared_ptr<LevelInfo>> m_levels;  // the offered levels, in button order
  engine::Ref<engine::GameObject> UIBlockObj;        // shields the map while the top bar or a scene change is on
  engine::Ref<engine::GameObject> m_scrollObj;       // told "ResetAllSelectBtnFalse" when the prompt closes

  void Start() override;
  void HandleEvent(VUIControl* control, int32_t eventType, float wparam, float lparam, engine::Object* data) override;

  // Records this screen on the history and fades out; "Shop", "MissionConfirm" and "Tuition"
  // go through "Loading". False, with nothing recorded, when the fade was refused.
  bool SwitchScene(const std::string& scene);
  void ShowPrompt();
  void HidePrompt();

  // One log line of a level: "Mode:Course, Scene:Level01, Type:Branch, Pass:False, Id:0".
  static std::string LevelLine(const LevelInfo& level);

  static void Reflect(engine::TypeInfo<UIWorldMap>& t);

 private:
  // Starts "Mus_menu" unless it plays; unlike the other menus the map stops no level music.
  static void StartMapMusic();
  // Tells `receiver` to select the entry `entry`.
  static void SelectEntry(engine::GameObject* receiver, engine::GameObject* entry);
  // "Back": the popped scene, recorded again when the fade is refused.
  void Back();
  void MovePrompt(float y) const;
};
