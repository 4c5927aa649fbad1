/*
 * Runs the campaign map: it creates the offered levels, hands them to the map widget and turns
 * button events into a level choice or a change of scene. Choosing a level stores it in the shared
 * DataCenter state and raises a prompt; confirming the prompt reads that stored level to pick the
 * next scene. Every change of scene goes through SwitchScene, which records the map in the scene
 * history that "Back" buttons use.
 */
#include "screens/worldmap/UIWorldMap.h"

#include <optional>
#include <stdexcept>

#include "audio/VAudioController.h"
#include "data/DataCenter.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "levels/campaign/GameLevelCreator.h"
#include "screens/frame/ScreenTools.h"
#include "screens/frame/UtilUIUpdateAttribute.h"
#include "screens/worldmap/UtilUIUpdateWorldMapLevel.h"
#include "ui_toolkit/controls/VUIButtonSelect.h"
#include "ui_toolkit/sprites/VUIMeshSprite.h"
#include "ui_toolkit/text/VUILabel.h"

namespace {

// The parent `levels` steps above `object`, or null.
engine::GameObject* Above(engine::GameObject& object, int levels) {
  engine::Transform* t = &object.transform();
  // Stops as soon as the parents run out, so asking for more steps than exist gives null.
  for (int i = 0; i < levels && t; ++i) t = t->parent();
  return t ? &t->gameObject() : nullptr;
}

engine::GameObject* ParentOf(engine::GameObject& object) { return Above(object, 1); }

UtilUIUpdateAttribute* TopBar(engine::GameObject* attribute) {
  return attribute ? attribute->GetComponent<UtilUIUpdateAttribute>() : nullptr;
}

void SetActiveTree(engine::GameObject* object, bool active) {
  if (object) SetActiveRecursively(*object, active);
}

}  // namespace

std::string UIWorldMap::LevelLine(const LevelInfo& level) {
  return "Mode:" + LevelModeName(level.mode) + ", Scene:" + LevelSceneName(level.scene) +
         ", Type:" + (level.type == LevelType::Main ? "Main" : "Branch") + ", Pass:" + (level.pass ? "True" : "False") +
         ", Id:" + std::to_string(level.id);
}

void UIWorldMap::StartMapMusic() {
  DataState& state = DataCenter::State();
  VAudioController* audio = MakeMenuAudioIfMissing(kAudioObjectName);
  // Music already playing under this name is left alone, so coming from another menu does not
  // restart it.
  if (!audio || state.bgmName == kMenuMusic) return;
  audio->PlayAudio(kMenuMusic);
  state.bgmName = kMenuMusic;
}

void UIWorldMap::Start() {
  StartMapMusic();
  // The order of this list matters: the number in a level button's name is a position in it.
  m_levels = GameLevelCreator::CreateLevel();
  for (const auto& level : m_levels) engine::Log::Info(LevelLine(*level));
  DataState& state = DataCenter::State();
  // Clears the level configurations and the temporary mission data before a new level is chosen,
  // so none of it carries over.
  state.SetLevelConfFight(nullptr);
  state.SetLevelConfFind(nullptr);
  state.SetLevelConfSurvive(nullptr);
  state.m_missionTempData.Reset();
  // m_vui is used right below, so nothing more can be done without the root.
  if (!AttachToRoot()) return;
  if (auto* map = m_vui->GetComponentInChildren<UtilUIUpdateWorldMapLevel>(true))
    map->UpdateLevel(m_levels);
  else
    engine::Log::Error("the world map has no UtilUIUpdateWorldMapLevel below its root; no level can be chosen");
  // Comes after UpdateLevel, so the map is filled before it fades in.
  FadeIn();
}

void UIWorldMap::HandleEvent(VUIControl* control, int32_t eventType, float, float, engine::Object*) {
  const std::string& name = NameOf(control);
  // A branch that falls out of the chain plays this sound at the end; events that match no branch
  // return silently.
  const char* sound = kClickSound;
  const bool selected = eventType == VUIButtonSelect::CommandSelect;
  // "Level0", one character and "Button" make 13 characters, with the number at index 6:
  // "Level03Button" gives 3 and so m_levels[2].
  if (name.size() == 13 && name.starts_with("Level0") && name.ends_with("Button") && selected) {
    const int n = name[6] - '0';
    if (n < 1 || n > static_cast<int>(m_levels.size())) {
      engine::Log::Error(name + " has no offered level behind it");
      return;
    }
    // Must come before ShowPrompt, which dereferences the stored level.
    DataCenter::State().SetLevelInfo(m_levels[static_cast<size_t>(n - 1)]);
    SelectEntry(Above(control->gameObject(), 2), ParentOf(control->gameObject()));
    ShowPrompt();
  } else if ((name == "Shop2" || name == "Base2") && selected) {
    SwitchScene(name == "Shop2" ? "Shop" : "Base");
    SelectEntry(Above(control->gameObject(), 2), ParentOf(control->gameObject()));
  } else if ((name == "Shop2Title" || name == "Base2Title") && selected) {
    SwitchScene(name == "Shop2Title" ? "Shop" : "Base");
    // A title button sits one step deeper than "Shop2" and "Base2", so the receiver is three
    // parents up instead of two.
    SelectEntry(Above(control->gameObject(), 3), ParentOf(control->gameObject()));
  } else if (name == "PromptSuitup" && eventType == kClick) {
    // A Course level goes to the tuition scene; every other mode goes to the mission confirmation.
    SwitchScene(DataCenter::State().GetLevelInfo()->mode == LevelMode::Course ? "Tuition" : "MissionConfirm");
    SetActiveTree(UIBlockObj.get(), true);
  } else if (name == "PromptClose" && eventType == kClick) {
    HidePrompt();
    if (m_scrollObj) m_scrollObj->SendMessage("ResetAllSelectBtnFalse");
    SetActiveTree(UIBlockObj.get(), false);
  } else if (name == "Back" && eventType == kClick) {
    Back();
    sound = kBackSound;
  } else if (name == "Function" && HandleTopBarMenu(control, eventType, UIBlockObj.get(), kSlipInThenOut)) {
    return;  // the top bar menu plays its own click
  } else if (const char* scene = TopBarScene(name); scene && eventType == kClick) {
    SwitchScene(scene);
  } else if ((name == "Achievements" || name == "Rank") && eventType == kClick) {
    // Nothing behind these yet; the press still sounds.
  } else {
    return;
  }
  PlayMenuSound(sound);
}

bool UIWorldMap::SwitchScene(const std::string& scene) {
  const bool throughLoading = scene == "Shop" || scene == "MissionConfirm" || scene == "Tuition";
  // The history is written only once a fade has been accepted; a refused one leaves it unchanged.
  if (!(throughLoading ? FadeThroughLoading(scene) : FadeStraight(scene))) return false;
  UtilUIUpdateAttribute::SetLastScene(kSceneName);
  return true;
}

void UIWorldMap::Back() {
  const std::optional<std::string> last = UtilUIUpdateAttribute::GetLastScene();
  if (!last) {
    engine::Log::Error("the world map's \"Back\" with an empty scene history; the screen stays");
    return;
  }
  // Popped before the switch, because a successful SwitchScene pushes the map, and a later pop
  // would remove that entry instead. `last` is a copy and outlives the pop; if the switch fails it
  // is pushed back, leaving the history as it was.
  UtilUIUpdateAttribute::PopLastScene();
  if (!SwitchScene(*last)) UtilUIUpdateAttribute::SetLastScene(*last);
}

// The entry travels as the message's argument, so the receiver knows which one to select.
void UIWorldMap::SelectEntry(engine::GameObject* receiver, engine::GameObject* entry) {
  if (receiver) receiver->SendMessage("SelectOneBtnStatus", entry);
}

void UIWorldMap::MovePrompt(float y) const {
  engine::GameObject* prompt = FindUI("VUIControl/Prompt");
  if (!prompt) {
    engine::Log::Error("the world map has no prompt \"VUIControl/Prompt\"");
    return;
  }
  // Only z is carried over; x is set to 0 on each move.
  const float z = prompt->transform().localPosition().z;
  prompt->transform().SetLocalPosition({0.0f, y, z});
}

// A level must already be stored in the state, as it is dereferenced without a test.
void UIWorldMap::ShowPrompt() {
  const LevelInfo& level = *DataCenter::State().GetLevelInfo();
  MovePrompt(0.0f);
  if (engine::GameObject* icon = FindUI("VUIControl/Prompt/Icon"))
    if (auto* sprite = icon->GetComponent<VUIMeshSprite>()) {
      // The picture is named by the scene's enum number, so value 2 shows "SceneIcon2";
      // renumbering the enum changes the pictures.
      sprite->frameName = "SceneIcon" + std::to_string(static_cast<int>(level.scene));
      sprite->UpdateMesh();
    }
  if (UtilUIUpdateAttribute* bar = TopBar(FindUI("VUIControl/Attribute"))) bar->Show2();
  std::string desc, title;
  try {
    // If only the name lookup throws, the description read before it is still shown.
    desc = DataCenter::Conf().GetLevelModeDesc(level.mode);
    title = DataCenter::Conf().GetLevelModeName(level.mode);
  } catch (const std::out_of_range&) {
    engine::Log::Error("the level mode table has no text for mode " + LevelModeName(level.mode));
  }
  // Both labels are written even after a failed lookup, so the previous level's text does not stay
  // on the prompt.
  for (auto [path, text] : {std::pair{"VUIControl/Prompt/Dec", &desc}, std::pair{"VUIControl/Prompt/Text", &title}})
    if (engine::GameObject* go = FindUI(path))
      if (auto* label = go->GetComponent<VUILabel>()) label->SetText(*text);
}

void UIWorldMap::HidePrompt() {
  if (UtilUIUpdateAttribute* bar = TopBar(FindUI("VUIControl/Attribute"))) bar->Hide();
  // The prompt is moved out of view, not deactivated; ShowPrompt brings it back to y 0.
  MovePrompt(kHiddenPromptY);
}

// m_levels is not registered, since Start creates it anew.
void UIWorldMap::Reflect(engine::TypeInfo<UIWorldMap>& t) {
  t.Field("UIBlockObj", &UIWorldMap::UIBlockObj, "shown while the top bar menu is open or the map is left")
      .Field("m_scrollObj", &UIWorldMap::m_scrollObj, "the map's entries, unselected when the prompt closes");
}
