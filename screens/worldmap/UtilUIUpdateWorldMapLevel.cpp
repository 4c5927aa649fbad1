/*
 * Turns the list of offered levels into visible map markers and keeps the selected look of the
 * markers, the shop and the base in step. UpdateLevel hides the level buttons, then walks the
 * list, shows the button and badge on the holder of the level's scene, dresses the badge for its
 * mode and staggers its pop-in. Selection runs apart from that: SelectOneBtnStatus clears the
 * entries through ResetAllSelectBtnFalse and then marks one. Parts are found by child path at the
 * moment of use, so the object names in the scene must match the strings here; a missing button or
 * badge is passed over.
 */
#include "screens/worldmap/UtilUIUpdateWorldMapLevel.h"

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "screens/frame/ScreenTools.h"
#include "screens/worldmap/UtilUIWorldMapLevelModeAnimation.h"
#include "ui_toolkit/controls/VUIButtonSelect.h"
#include "ui_toolkit/sprites/VUIMeshSprite.h"

namespace {

constexpr float kBadgePopInterval = 0.1f;  // seconds between the badges' pop-ins, in map order

// A null parent or an unknown path gives null, so lookups can be chained without a check between
// them.
engine::GameObject* Child(engine::GameObject* parent, std::string_view path) {
  engine::Transform* t = parent ? parent->transform().Find(path) : nullptr;
  return t ? &t->gameObject() : nullptr;
}

// The new frame name is stored before UpdateMesh runs, so the mesh is rebuilt with it.
void SetFrame(engine::GameObject* look, const char* frame) {
  auto* sprite = look ? look->GetComponent<VUIMeshSprite>() : nullptr;
  if (!sprite) return;
  sprite->frameName = frame;
  sprite->UpdateMesh();
}

void Select(VUIButtonSelect* button, bool selected) {
  if (button) button->SetSelected(selected);
}

}  // namespace

// The number follows a fixed "Level0", so scene 3 gives "Level03Button"; the scheme suits
// one-digit scenes.
std::string UtilUIUpdateWorldMapLevel::LevelButtonName(int scene) {
  return "Level0" + std::to_string(scene) + "Button";
}

UtilUIUpdateWorldMapLevel::BadgeFrames UtilUIUpdateWorldMapLevel::BadgeFramesOf(LevelMode mode) {
  switch (mode) {
    case LevelMode::Defence:
      return {"WorldMapDefence03", "WorldMapDefence04"};
    case LevelMode::Survive2:
      return {"WorldMapSurviveTitle01", "WorldMapSurviveTitle02"};
    case LevelMode::Defence2:
      return {"WorldMapDefence01", "WorldMapDefence02"};
    case LevelMode::Course:
      return {"WorldMapTrainTitle01", "WorldMapTrainTitle02"};
    default:  // Survive and any other mode
      return {"WorldMapSurviveTitle03", "WorldMapSurviveTitle04"};
  }
}

// The bound is the list's real length, not kHolders, so the loops up to kHolders may run past a
// shorter list and simply get null.
engine::GameObject* UtilUIUpdateWorldMapLevel::Holder(int k) const {
  return k >= 0 && k < static_cast<int>(m_level.size()) ? m_level[static_cast<size_t>(k)].get() : nullptr;
}

VUIButtonSelect* UtilUIUpdateWorldMapLevel::EntryButton(engine::GameObject* holder, const char* path) {
  engine::GameObject* go = Child(holder, path);
  return go ? go->GetComponent<VUIButtonSelect>() : nullptr;
}

// Holders count from 0 and scenes from 1: k = 2 looks for "Level03Button" under the third holder.
VUIButtonSelect* UtilUIUpdateWorldMapLevel::LevelButton(int k) const {
  return EntryButton(Holder(k), LevelButtonName(k + 1).c_str());
}

// Reads the branch's own active flag, so the answer depends on what LevelBtnSetting has switched
// on before.
VUIButtonSelect* UtilUIUpdateWorldMapLevel::Badge(int k) const {
  engine::GameObject* branch = Child(Holder(k), "ModeBranch");
  return EntryButton(Holder(k), branch && branch->activeSelf() ? "ModeBranch/Survive" : "ModeMain/Survive");
}

void UtilUIUpdateWorldMapLevel::SetAllSelectBtnDisable() {
  for (int k = 0; k < kHolders; ++k)
    if (engine::GameObject* button = Child(Holder(k), LevelButtonName(k + 1))) button->SetActive(false);
}

// Scene numbers map to holders by subtracting 1, so scene 4 uses holder 3. A null level is
// skipped, and one Course level anywhere in the list is enough to hide the shop and the base.
void UtilUIUpdateWorldMapLevel::UpdateLevel(const std::vector<std::shared_ptr<LevelInfo>>& levels) {
  SetAllSelectBtnDisable();
  int shown = 0;
  for (const auto& level : levels) {
    if (!level) continue;
    const int scene = static_cast<int>(level->scene);
    engine::GameObject* holder = Holder(scene - 1);
    if (!holder) {
      // Only a hand-edited campaign file names another scene; its level cannot be shown.
      engine::Log::Error("the world map has no marker for scene " + std::to_string(scene) +
                         "; that level is not shown");
      continue;
    }
    // Has to come before the Badge call below: it activates the type's holder, and Badge looks at
    // that flag to choose between "ModeBranch" and "ModeMain".
    LevelBtnSetting(*level, *holder);
    if (engine::GameObject* button = Child(holder, LevelButtonName(scene))) button->SetActive(true);
    VUIButtonSelect* badge = Badge(scene - 1);
    // The counter rises just for badges that have a pop-in, so the delays run 0.1, 0.2, 0.3
    // seconds without a gap even when a level in between was skipped.
    if (auto* popIn = badge ? badge->GetComponent<UtilUIWorldMapLevelModeAnimation>() : nullptr)
      popIn->RunAnimation(kBadgePopInterval * static_cast<float>(++shown));
    // The tutorial map offers no shop and no base: the entries go with their buttons.
    if (level->mode == LevelMode::Course)
      for (engine::GameObject* entry : {m_shop.get(), m_base.get()})
        if (entry) SetActiveRecursively(*entry, false);
  }
}

// A type other than Main goes to "ModeBranch". Both looks get their frames before UpdateFrame, so
// the button refreshes with the new pair whichever look it shows.
void UtilUIUpdateWorldMapLevel::LevelBtnSetting(const LevelInfo& level, engine::GameObject& holder) {
  const char* typeChild = level.type == LevelType::Main ? "ModeMain" : "ModeBranch";
  engine::GameObject* mode = Child(&holder, typeChild);
  if (!mode) {
    engine::Log::Error(holder.name() + " has no badge holder \"" + typeChild + "\"");
    return;
  }
  mode->SetActive(true);
  engine::GameObject* badge = Child(mode, "Survive");
  if (!badge) return;
  SetActiveRecursively(*badge, true);
  auto* button = badge->GetComponent<VUIButtonSelect>();
  if (!button) return;
  const BadgeFrames frames = BadgeFramesOf(level.mode);
  SetFrame(button->frameNormal.get(), frames.normal);
  SetFrame(button->framePressed.get(), frames.pressed);
  button->UpdateFrame();
}

void UtilUIUpdateWorldMapLevel::ResetAllSelectBtnFalse() {
  for (int k = 0; k < kHolders; ++k) {
    Select(LevelButton(k), false);
    Select(Badge(k), false);
  }
  Select(EntryButton(m_shop.get(), "Shop2"), false);
  Select(EntryButton(m_base.get(), "Base2"), false);
  Select(EntryButton(m_shop.get(), "Title/Shop2Title"), false);
  Select(EntryButton(m_base.get(), "Title/Base2Title"), false);
}

// Clearing first is what keeps two entries from looking selected together. A null or unknown
// object therefore leaves nothing selected.
void UtilUIUpdateWorldMapLevel::SelectOneBtnStatus(engine::GameObject* object) {
  ResetAllSelectBtnFalse();
  if (!object) return;
  for (int k = 0; k < kHolders; ++k) {
    if (object != Holder(k)) continue;
    Select(LevelButton(k), true);
    Select(Badge(k), true);
    return;
  }
  if (m_shop && (object == m_shop.get() || object == Child(m_shop.get(), "Title"))) {
    Select(EntryButton(m_shop.get(), "Shop2"), true);
    Select(EntryButton(m_shop.get(), "Title/Shop2Title"), true);
  } else if (m_base && (object == m_base.get() || object == Child(m_base.get(), "Title"))) {
    Select(EntryButton(m_base.get(), "Base2"), true);
    Select(EntryButton(m_base.get(), "Title/Base2Title"), true);
  }
}

void UtilUIUpdateWorldMapLevel::Reflect(engine::TypeInfo<UtilUIUpdateWorldMapLevel>& t) {
  t.Field("m_level", &UtilUIUpdateWorldMapLevel::m_level, "the four level holders, Level01 to Level04")
      .Field("m_base", &UtilUIUpdateWorldMapLevel::m_base, "the base entry: \"Base2\" and \"Title/Base2Title\"")
      .Field("m_shop", &UtilUIUpdateWorldMapLevel::m_shop, "the shop entry: \"Shop2\" and \"Title/Shop2Title\"")
      .Message("ResetAllSelectBtnFalse", &UtilUIUpdateWorldMapLevel::ResetAllSelectBtnFalse)
      .Message("SelectOneBtnStatus", &UtilUIUpdateWorldMapLevel::SelectOneBtnStatus);
}
