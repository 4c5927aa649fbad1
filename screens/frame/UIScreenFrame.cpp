/*
 * Gives menu screens their start, input, sounds and exits. StartFrame finds the UI root first,
 * because the fade and the other FindUI lookups go through it; Update then feeds touches to that
 * root, with the screen registered as its handler. The exits test the scene name and the fade
 * before they change anything, so a false result leaves the screen as it was. The menu audio
 * object and the name of its music live in DataCenter's state, so a later screen finds them and
 * does not restart the same track.
 */
#include "screens/frame/UIScreenFrame.h"

#include <optional>
#include <utility>

#include "audio/VAudioController.h"
#include "data/DataCenter.h"
#include "data/LevelInfo.h"
#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "screens/frame/ScreenTools.h"
#include "screens/frame/UtilUIUpdateAttribute.h"
#include "ui_toolkit/input/VUIInputManager.h"

void UIScreenFrame::Update() {
  // A screen that found no root takes no input.
  if (!m_vui) return;
  for (const VUIInput& input : VUIInputManager::GetInput()) m_vui->HandleInput(input);
}

VAudioController* UIScreenFrame::MenuAudio() {
  engine::GameObject* audio = DataCenter::State().audio.get();
  return audio ? audio->GetComponent<VAudioController>() : nullptr;
}

void UIScreenFrame::PlayMenuSound(const std::string& name) {
  if (VAudioController* audio = MenuAudio()) audio->PlayAudio(name);
}

void UIScreenFrame::StartFrame() {
  // Has to come first, since FadeIn looks for the fade below m_vui. When the root is missing the
  // fade is skipped, but the music still starts.
  AttachToRoot();
  FadeIn();
  StartMenuMusic();
}

bool UIScreenFrame::AttachToRoot() {
  m_vui = VUI::Instance("VUI");
  if (!m_vui) {
    engine::Log::Error(gameObject().name() + ": the scene has no UI root \"VUI\"");
    return false;
  }
  // Without this the root's events would not reach this screen's HandleEvent.
  m_vui->SetHandler(this);
  return true;
}

engine::GameObject* UIScreenFrame::FindUI(std::string_view path) const {
  if (!m_vui) return nullptr;
  engine::Transform* t = m_vui->transform().Find(path);
  return t ? &t->gameObject() : nullptr;
}

VUIFade* UIScreenFrame::Fade() const {
  engine::GameObject* go = FindUI("VUIControl/Fade");
  return go ? go->GetComponent<VUIFade>() : nullptr;
}

void UIScreenFrame::FadeIn() {
  // A scene without a fade simply starts visible to this code; only leaving needs the fade and
  // logs its absence.
  if (VUIFade* fade = Fade()) fade->FadeIn();
}

VAudioController* UIScreenFrame::MakeMenuAudioIfMissing(const char* objectName) {
  DataState& state = DataCenter::State();
  if (!state.audio) {
    engine::GameObject* go = engine::GameObject::Create(objectName);
    go->AddComponent<VAudioController>();
    state.audio = go;
    // The recorded music played on the object that is gone; nothing plays on the new one.
    state.bgmName.clear();
  }
  return state.audio->GetComponent<VAudioController>();
}

void UIScreenFrame::StartMenuMusic() {
  DataState& state = DataCenter::State();
  VAudioController* audio = MakeMenuAudioIfMissing("AudioController");
  // The recorded name, not the audio object, tells what is playing. If it is already the menu
  // music, the track runs on without a restart and the level music is not touched.
  if (!audio || state.bgmName == kMenuMusic) return;
  audio->PlayAudio(kMenuMusic);
  state.bgmName = kMenuMusic;
  // The level's track is named after its scene, with "Mus_" in front.
  audio->StopAudio("Mus_" + LevelSceneName(state.GetLevelInfo()->scene));
}

namespace {

// True means refused, so callers give up on true.
bool RefuseUnknownScene(const std::string& scene) {
  if (engine::SceneManager::IsInBuildList(scene)) return false;
  engine::Log::Error("\"" + scene + "\" is not a scene of the build; the screen stays");
  return true;
}

}  // namespace

VUIFade* UIScreenFrame::LeavingFade() const {
  VUIFade* fade = Fade();
  if (!fade) engine::Log::Error(gameObject().name() + ": no fade \"VUIControl/Fade\" to leave by; the screen stays");
  return fade;
}

bool UIScreenFrame::FadeStraight(const std::string& scene) {
  if (RefuseUnknownScene(scene)) return false;
  VUIFade* fade = LeavingFade();
  if (!fade) return false;
  fade->FadeOut(scene);
  return true;
}

bool UIScreenFrame::FadeThroughLoading(const std::string& scene) {
  // Both names are tested up front: the target is loaded later by way of "Loading", so a bad one
  // has to be caught before this screen is left.
  if (RefuseUnknownScene(scene) || RefuseUnknownScene(kLoadingScene)) return false;
  VUIFade* fade = LeavingFade();
  if (!fade) return false;
  // Written only once the fade is known to exist, and before it starts, so a refused exit leaves
  // no stale target in the slot.
  UtilUIUpdateAttribute::SetNextScene(scene);
  fade->FadeOut(kLoadingScene);
  return true;
}

bool UIScreenFrame::FadeToLastScene() {
  // This only reads the top of the history; removing it is a separate step below.
  const std::optional<std::string> last = UtilUIUpdateAttribute::GetLastScene();
  if (!last) {
    engine::Log::Error(gameObject().name() + ": \"Back\" with an empty scene history; the screen stays");
    return false;
  }
  // Popped only once the fade is on its way, so a refused name keeps the way back.
  if (!FadeStraight(*last)) return false;
  UtilUIUpdateAttribute::PopLastScene();
  return true;
}

const std::string& UIScreenFrame::NameOf(const VUIControl* control) {
  // Static, because the function returns a reference that must stay valid after the call.
  static const std::string none;
  return control ? control->name() : none;
}

void UIScreenFrame::PlayClip(engine::GameObject* object, const char* clip) {
  if (!object) return;
  if (auto* anim = object->GetComponent<engine::Animation>()) anim->Play(clip);
}

namespace {

UtilUIUpdateAttribute* TopBarOf(engine::GameObject* attribute) {
  return attribute ? attribute->GetComponent<UtilUIUpdateAttribute>() : nullptr;
}

}  // namespace

const char* UIScreenFrame::TopBarScene(const std::string& item) {
  // Item name first, scene name second. They can differ: "Dailies" gives "Medals" and "VMarket"
  // gives "IAP".
  static constexpr std::pair<const char*, const char*> kItems[] = {
      {"Base", "Base"}, {"Dailies", "Medals"}, {"Shop", "Shop"}, {"Options", "Options"}, {"VMarket", "IAP"}};
  for (const auto& [name, scene] : kItems)
    if (item == name) return scene;
  return nullptr;
}

void UIScreenFrame::ShowAttribute(TopBarSounds sounds) {
  // Each step copes with a missing object, so a screen without one of the strips still shows the
  // rest and plays the sound.
  PlayClip(FindUI("VUIControl/Attribute/StatusBar"), "StatusBarAnim");
  PlayClip(FindUI("VUIControl/Attribute/MenuBar"), "MenuBarAnim");
  if (UtilUIUpdateAttribute* bar = TopBarOf(FindUI("VUIControl/Attribute"))) bar->Show();
  PlayMenuSound(sounds.opening);
}

void UIScreenFrame::HideAttribute(TopBarSounds sounds) {
  // The Back clips are the counterparts of those in ShowAttribute; a change to one set usually
  // needs the same in the other.
  PlayClip(FindUI("VUIControl/Attribute/StatusBar"), "StatusBarBackAnim");
  PlayClip(FindUI("VUIControl/Attribute/MenuBar"), "MenuBarBackAnim");
  if (UtilUIUpdateAttribute* bar = TopBarOf(FindUI("VUIControl/Attribute"))) bar->Hide();
  PlayMenuSound(sounds.closing);
}

bool UIScreenFrame::HandleTopBarMenu(VUIControl* control, int32_t eventType, engine::GameObject* blockObj,
                                     TopBarSounds sounds) {
  // False lets the caller go on with its own tests for other controls.
  if (NameOf(control) != "Function") return false;
  if (eventType == kPushed) {
    ShowAttribute(sounds);
    // The shield follows the menu: on while it is open, off once it closes. A null one is allowed.
    if (blockObj) SetActiveRecursively(*blockObj, true);
  } else if (eventType == kReleased) {
    HideAttribute(sounds);
    if (blockObj) SetActiveRecursively(*blockObj, false);
  } else {
    // Other event codes from the same button, such as kClick, count as not handled.
    return false;
  }
  // Played in addition to the slide sound that opening or closing has just started.
  PlayMenuSound(kClickSound);
  return true;
}
