#pragma once
// The world map's entries: one marker per offered level (holder k carries the button
// "Level0<k>Button" and the mode badges "ModeMain/Survive" and "ModeBranch/Survive"), and the
// shop and base entries, each a button with a title plate ("Title/Shop2Title"). It shows the
// offered levels and keeps exactly one entry looking selected.
#include <memory>
#include <string>
#include <vector>

#include "data/LevelInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"

class VUIButtonSelect;

class UtilUIUpdateWorldMapLevel : public engine::Component {
 public:
  static constexpr int kHolders = 4;  // one per mission scene, Level01 to Level04

  std::vector<engine::Ref<engine::GameObject>> m_level;
  engine::Ref<engine::GameObject> m_base;  // "Base2" and "Title/Base2Title"
  engine::Ref<engine::GameObject> m_shop;  // "Shop2" and "Title/Shop2Title"

  // Shows one marker per level, on the holder of its scene, with its mode's badge. The
  // tutorial map hides the shop and base entries.
  void UpdateLevel(const std::vector<std::shared_ptr<LevelInfo>>& levels);
  void SetAllSelectBtnDisable();
  // Shows the holder's badge of the level's type and gives it the looks of the level's mode.
  void LevelBtnSetting(const LevelInfo& level, engine::GameObject& holder);
  void ResetAllSelectBtnFalse();
  // Selects the entry of `object` (a level holder, the shop or base holder, or their "Title")
  // and unselects every other.
  void SelectOneBtnStatus(engine::GameObject* object);

  // The badge frames (normal, pressed) of a mode.
  struct BadgeFrames {
    const char* normal;
    const char* pressed;
  };
  static BadgeFrames BadgeFramesOf(LevelMode mode);
  // "Level01Button" for scene 1.
  static std::string LevelButtonName(int scene);

  static void Reflect(engine::TypeInfo<UtilUIUpdateWorldMapLevel>& t);

 private:
  // Holder k's parts (k from 0), or null.
  engine::GameObject* Holder(int k) const;
  VUIButtonSelect* LevelButton(int k) const;
  // The badge the holder shows: under "ModeBranch" when that is active, else under "ModeMain".
  VUIButtonSelect* Badge(int k) const;
  static VUIButtonSelect* EntryButton(engine::GameObject* holder, const char* path);
};
