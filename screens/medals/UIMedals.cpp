/*
 * Builds the medal grid from a cell template and fills a detail window for the chosen medal. Start
 * finds the window and the grid, builds the cells and then shows the medal the select group holds
 * as current. Each cell is named with its medal's 1-based index, and HandleEvent parses that name
 * on a selection to learn which medal to show. Cells and window share ShowMedalIcon, which reads
 * the unlock state from the save.
 */
#include "screens/medals/UIMedals.h"

#include "data/DataCenter.h"
#include "data/conf/ParseInt.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "screens/frame/ScreenTools.h"
#include "screens/frame/UtilUIUpdateAttribute.h"
#include "ui_toolkit/controls/VUIButtonSelect.h"
#include "ui_toolkit/controls/VUIButtonSelectGroupEx2.h"
#include "ui_toolkit/gestures/VUIScroll.h"
#include "ui_toolkit/sprites/VUIMeshSprite.h"
#include "ui_toolkit/text/VUILabel.h"

namespace {

// Gives null when either the path or the component is absent, so callers can skip a part the scene
// lacks.
template <class T>
T* ComponentAt(engine::Transform& parent, const char* path) {
  engine::Transform* t = parent.Find(path);
  return t ? t->gameObject().GetComponent<T>() : nullptr;
}

// The medal's picture on "Icon" and "IconGray" below `holder`; the coloured one shows for
// an unlocked medal, the grey one for a locked medal.
void ShowMedalIcon(engine::Transform& holder, const MedalInfo& medal) {
  const bool unlocked = DataCenter::Save().IsMedalUnlock(medal.id);
  for (const char* child : {"Icon", "IconGray"}) {
    engine::Transform* t = holder.Find(child);
    if (!t) continue;
    if (auto* sprite = t->gameObject().GetComponent<VUIMeshSprite>()) {
      sprite->frameName = medal.iconName;
      sprite->UpdateMesh();
    }
    // The first comparison is true for "Icon" only, and matching it against `unlocked` switches on
    // exactly one of the two children.
    SetActiveRecursively(t->gameObject(), (std::string_view(child) == "Icon") == unlocked);
  }
}

}  // namespace

void UIMedals::Start() {
  AttachToRoot();
  FadeIn();
  if (engine::GameObject* window = FindUI("VUIControl/MedalShowWindow"))
    m_medalShowWindowTransform = &window->transform();
  m_medalScroll = FindUI("VUIControl/Medals");
  UpdateMedalScroll();
  auto* group =
      m_medalScroll ? ComponentAt<VUIButtonSelectGroupEx2>(m_medalScroll->transform(), "ScrollObject") : nullptr;
  // If the group's current index is outside the table, the callee logs it and the window keeps
  // what the scene gave it.
  if (group) UpdateMedalShowWindow(group->current);
  StartMenuMusic();
}

void UIMedals::UpdateMedalScroll() {
  if (!m_medalScroll) {
    engine::Log::Error("the medals screen has no grid \"VUIControl/Medals\"");
    return;
  }
  engine::Transform* rowTemplate = m_medalScroll->transform().Find("ScrollObject/ItemPrefab");
  if (!rowTemplate) {
    engine::Log::Error("the medals screen has no cell template \"Medals/ScrollObject/ItemPrefab\"");
    return;
  }
  const DataConf& conf = DataCenter::Conf();
  const int n = conf.GetMedalCount();
  // With n = 10, i = 0 to 7 take slots 0 to 7, i = 8 takes slot 9 and i = 9 takes slot 11. Slots 8
  // and 10 stay empty.
  for (int i = 0; i < n; ++i) {
    // The last two medals leave a gap before each of them.
    const int slot = i == n - 1 ? n + 1 : i == n - 2 ? n - 1 : i;
    engine::GameObject* cell =
        engine::World::Current().Instantiate(rowTemplate->gameObject(), nullptr, nullptr, rowTemplate->parent());
    if (!cell) continue;
    cell->SetName(std::to_string(i + 1));
    // Slots fill column by column, two to a column. Slot 5 is column 2, lower row: x = 2 * 60 -
    // 175 = -55 and y = 77 - 60 = 17.
    cell->transform().SetLocalPosition(
        {static_cast<float>(slot / 2) * 60.0f - 175.0f, 77.0f - static_cast<float>(slot % 2) * 60.0f, 0.0f});
    ShowMedalIcon(cell->transform(), conf.GetMedalInfoByIndex(i + 1));
    if (i == 0)
      if (auto* button = ComponentAt<VUIButtonSelect>(cell->transform(), "BkBtn")) button->SetSelected(true);
  }
  auto* scroll = ComponentAt<VUIScroll>(m_medalScroll->transform(), "Scroll");
  if (!scroll) {
    engine::Log::Error("the medals screen has no scroll area \"Medals/Scroll\"");
    return;
  }
  // A page is four slots, that is two columns of 60 units, and the division rounds up. With n = 10
  // there are 3 pages, so rangeXMin is -240 and the page stops are -240, -120 and 0.
  const int pages = (n + 3) / 4;
  scroll->rangeXMax = 0.0f;
  scroll->rangeXMin = static_cast<float>(1 - pages) * 120.0f;
  // The borders lie 240 units, or two pages, beyond either end of the range.
  scroll->borderXMin = scroll->rangeXMin - 240.0f;
  scroll->borderXMax = 240.0f;
  scroll->pageX.clear();
  for (int k = 0; k < pages; ++k) scroll->pageX.push_back(scroll->rangeXMin + static_cast<float>(k) * 120.0f);
}

void UIMedals::UpdateMedalShowWindow(int index) {
  const DataConf& conf = DataCenter::Conf();
  // The index can come from a cell's name or from the select group, so it is checked before it
  // reaches the table lookup.
  if (index < 1 || index > conf.GetMedalCount()) {
    engine::Log::Error(std::string("the medals screen has no medal ") + std::to_string(index) + " to show");
    return;
  }
  if (!m_medalShowWindowTransform) return;
  engine::Transform& window = *m_medalShowWindowTransform;
  const MedalInfo& medal = conf.GetMedalInfoByIndex(index);
  if (auto* reward = ComponentAt<VUILabel>(window, "Reward")) reward->SetText(std::to_string(medal.rewardMoney));
  if (auto* details = ComponentAt<VUILabel>(window, "Details")) details->SetText("    " + medal.desc);
  if (auto* progress = ComponentAt<VUILabel>(window, "Progress"))
    progress->SetText(std::string("0/") + std::to_string(medal.conditionParam));
  ShowMedalIcon(window, medal);
}

void UIMedals::HandleEvent(VUIControl* control, int32_t eventType, float, float, engine::Object*) {
  const std::string& name = NameOf(control);
  const char* sound = kClickSound;
  if (name == "BkBtn" && eventType == VUIButtonSelect::CommandSelect) {
    int index = 0;
    // The pressed button is a child of the cell, and the index is in the cell's name, not the
    // button's.
    engine::Transform* cell = control->transform().parent();
    if (cell && ParseInt(cell->gameObject().name(), index))
      UpdateMedalShowWindow(index);
    else
      engine::Log::Error("a medal cell is not named with its medal's index");
    sound = "Meu_Medal";
  } else if (name == "Back" && eventType == kClick) {
    FadeToLastScene();
    sound = kBackSound;
  } else if (name == "Function" && HandleTopBarMenu(control, eventType, UIBlockObj.get(), kSlipOutThenIn)) {
    return;  // the top bar menu plays its own click
  } else if ((name == "Dailies" || name == "Achievements" || name == "Rank") && eventType == kClick) {
    // The medals screen itself, or nothing behind the button yet; the press still sounds.
  } else if (const char* scene = TopBarScene(name); scene && eventType == kClick) {
    SwitchScene(scene);
  } else {
    return;
  }
  // Reached by the handled events that have no sound of their own; an event that matches no branch
  // has returned silently.
  PlayMenuSound(sound);
}

void UIMedals::SwitchScene(const std::string& scene) {
  // Without this check a button for this very screen would fade to it again and record it as its
  // own way back.
  if (scene.empty() || scene == kSceneName) return;
  if (FadeStraight(scene)) UtilUIUpdateAttribute::SetLastScene(kSceneName);
}
